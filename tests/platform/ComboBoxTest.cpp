/*
 * Checks the platform's CComboBox inside a real modal dialog built from a small script. The script
 * has two drop-down lists, id 1 sorted and id 2 plain. ProbeDlg binds them through DoDataExchange,
 * runs the test's probe once OnInitDialog of the base has run, and ends the dialog at once with
 * IDOK, so no user input is needed. The tests cover the order AddString keeps, how SelectString
 * searches and wraps, reselecting an item to restore its text, and a combo box never bound to a
 * window.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Platform.h"
#include "PlatformTesting.h"

namespace {

// Only control 1 has CBS_SORT, which is what lets the sorted and plain lists be compared side by
// side.
constexpr const char* kScript = R"(
300 DIALOG 0, 0, 200, 100
CAPTION "Lists"
FONT 12, "MS Sans Serif"
BEGIN
    COMBOBOX 1, 10, 10, 95, 80, CBS_DROPDOWN | CBS_SORT | WS_VSCROLL
    COMBOBOX 2, 10, 30, 95, 80, CBS_DROPDOWN | WS_VSCROLL
END
)";

// Runs a check inside OnInitDialog, with the lists bound, and ends the dialog at once.
class ProbeDlg : public CDialog {
public:
    explicit ProbeDlg(std::function<void(ProbeDlg&)> probe)
        : CDialog(300), m_probe(std::move(probe)) {}
    CComboBox m_comboSorted;
    CComboBox m_comboPlain;
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, 1, m_comboSorted);
        DDX_Control(pDX, 2, m_comboPlain);
    }
    BOOL OnInitDialog() override {
        // The base call runs first so that the lists are bound before the probe touches them.
        CDialog::OnInitDialog();
        m_probe(*this);
        // Ending the dialog inside OnInitDialog makes DoModal return IDOK as soon as the probe is
        // done.
        EndDialog(IDOK);
        return TRUE;
    }

private:
    std::function<void(ProbeDlg&)> m_probe;
};

// Installs the script again on each call, and an empty return string means success. A failed
// install stops the probe before any dialog is built.
void Probe(const std::function<void(ProbeDlg&)>& probe) {
    ASSERT_EQ(PlatformInstallScript(kScript), "");
    ProbeDlg dlg(probe);
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

std::string EditText(CWnd& wnd) {
    CString s;
    wnd.GetWindowText(s);
    return s.Str();
}

// Reads the items in index order, from 0 to GetCount() - 1.
std::vector<std::string> Items(CComboBox& combo) {
    std::vector<std::string> items;
    for (int i = 0; i < combo.GetCount(); ++i) {
        CString s;
        combo.GetLBText(i, s);
        items.push_back(s.Str());
    }
    return items;
}

// In the sorted list the order ignores case, so Bank_1 comes before bank_2, and the duplicate
// Beach is kept. The plain list must match the input order exactly.
TEST(ComboBox, AddStringSortsWithoutRegardToCaseOnlyWhenAsked) {
    Probe([](ProbeDlg& dlg) {
        const char* names[] = {"Bazaar", "airport", "Casino", "bank_2", "Bank_1",
                               "Beach",  "10_Pier", "_x",     "Beach"};
        dlg.m_comboSorted.SetWindowText("<Choose>");
        for (const char* name : names) {
            const int at = dlg.m_comboSorted.AddString(name);
            CString there;
            dlg.m_comboSorted.GetLBText(at, there);
            // Each returned index is checked straight away, because a later insert into the sorted
            // list can move earlier items.
            EXPECT_EQ(there, name) << "AddString returns the new item's index";
            dlg.m_comboPlain.AddString(name);
        }
        EXPECT_EQ(Items(dlg.m_comboSorted),
                  (std::vector<std::string>{"_x", "10_Pier", "airport", "Bank_1", "bank_2",
                                            "Bazaar", "Beach", "Beach", "Casino"}));
        EXPECT_EQ(Items(dlg.m_comboPlain),
                  (std::vector<std::string>(std::begin(names), std::end(names))));
        // Adding items selects none and leaves the field's text as it was.
        EXPECT_EQ(dlg.m_comboSorted.GetCurSel(), CB_ERR);
        EXPECT_EQ(dlg.m_comboPlain.GetCurSel(), CB_ERR);
        EXPECT_EQ(EditText(dlg.m_comboSorted), "<Choose>");
        EXPECT_EQ(EditText(dlg.m_comboPlain), "");
    });
}

// SelectString starts at the item after startAfter, wraps round to the top and ends with
// startAfter itself. It matches a case-insensitive prefix. Example: startAfter 3 with "ap" first
// checks item 4 "b", which fails, then wraps to item 0 "Apple" and returns 0.
TEST(ComboBox, SelectStringSearchesAfterTheStartRoundToIt) {
    struct Case {
        const char* name;
        int startAfter;
        const char* text;
        int expected;  // -1: nothing changes
    };
    const Case cases[] = {
        {"from the top", -1, "ap", 0},
        {"after the first", 0, "ap", 1},
        {"after the second", 1, "ap", 3},
        {"wraps to the top", 3, "ap", 0},
        {"case-insensitive", 1, "APPLE", 3},
        {"whole text", 3, "apple", 0},
        {"skips to a later item", 0, "banana", 2},
        {"wraps round to the start item itself", 2, "banana", 2},
        {"start beyond the end means from the top", 10, "ap", 0},
        {"empty text takes the next item", 1, "", 2},
        {"the design's start after item 1 finds item 2 first", 1, "b", 2},
        {"no match", 1, "cherry", -1},
        {"longer than every item", -1, "apple pies", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Probe([&](ProbeDlg& dlg) {
            for (const char* item : {"Apple", "apricot", "Banana", "apple pie", "b"}) {
                dlg.m_comboPlain.AddString(item);
            }
            // A known selection and edit text are set first, so the no-match cases can prove that
            // nothing changed.
            dlg.m_comboPlain.SetCurSel(4);
            dlg.m_comboPlain.SetWindowText("typed");
            const int found = dlg.m_comboPlain.SelectString(c.startAfter, c.text);
            if (c.expected < 0) {
                EXPECT_EQ(found, CB_ERR);
                EXPECT_EQ(dlg.m_comboPlain.GetCurSel(), 4);
                EXPECT_EQ(EditText(dlg.m_comboPlain), "typed");
            } else {
                EXPECT_EQ(found, c.expected);
                EXPECT_EQ(dlg.m_comboPlain.GetCurSel(), c.expected);
                CString item;
                dlg.m_comboPlain.GetLBText(c.expected, item);
                // On a match, the edit field shows the whole item text, not the search text.
                EXPECT_EQ(EditText(dlg.m_comboPlain), item.Str());
            }
        });
    }
}

TEST(ComboBox, SelectingTheSelectedItemAgainRestoresItsText) {
    Probe([](ProbeDlg& dlg) {
        dlg.m_comboPlain.AddString("Beach");
        dlg.m_comboPlain.SetCurSel(0);
        dlg.m_comboPlain.SetWindowText("Bea");
        EXPECT_EQ(dlg.m_comboPlain.SelectString(-1, "beach"), 0);
        EXPECT_EQ(EditText(dlg.m_comboPlain), "Beach");
    });
}

// This combo box is never bound to a window, so every call fails quietly. GetLBText still empties
// its target.
TEST(ComboBox, ControlsOutsideAnOpenDialogDoNothing) {
    CComboBox combo;
    EXPECT_EQ(combo.AddString("x"), CB_ERR);
    EXPECT_EQ(combo.SelectString(-1, "x"), CB_ERR);
    EXPECT_EQ(combo.GetCount(), 0);
    CString text = "keep";
    combo.GetLBText(0, text);
    EXPECT_TRUE(text.IsEmpty());
}

}  // namespace
