#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <string>
#include <vector>

#include "DialogDriver.h"
#include "Platform.h"
#include "PlatformTesting.h"
#include "TestDialogs.h"

namespace {

using namespace dialogtest;

TEST(MessageMap, DerivedEntriesComeBeforeTheBaseAndCDialogRoutesOkVirtually) {
    DerivedDlg dlg;
    g_log.clear();
    EXPECT_TRUE(dlg.Dispatch(WM_COMMAND, BN_CLICKED, 1001, 0, 0));
    EXPECT_TRUE(dlg.Dispatch(WM_COMMAND, BN_CLICKED, 1002, 0, 0));
    EXPECT_FALSE(dlg.Dispatch(WM_COMMAND, BN_CLICKED, 4711, 0, 0));
    EXPECT_EQ(g_log, (std::vector<std::string>{"Derived.One", "Base.Two"}));
    // IDOK is in CDialog's map only; it reaches the override.
    EXPECT_TRUE(dlg.Dispatch(WM_COMMAND, BN_CLICKED, IDOK, 0, 0));
    EXPECT_EQ(dlg.m_okCalls, 1);
}

TEST(Dialog, DataExchangeBothWays) {
    Install();
    DerivedDlg dlg;
    const int result = RunDialog(dlg, "First", [&](DialogDriver& d) {
        // OnInitDialog wrote the members; the items came later and selected none.
        EXPECT_EQ(d.Text(1010), "line");
        EXPECT_EQ(d.Text(1011), "first\nsecond");
        EXPECT_EQ(d.Text(1012), "<Choose>");
        EXPECT_EQ(d.ComboItems(1012), (std::vector<std::string>{"apple", "Zoo"}));
        EXPECT_EQ(d.ComboSelection(1012), -1);
        d.Type(1010, "typed");
        d.Type(1011, "one\ntwo");
        d.Type(1012, "zo");
        d.PressEnter();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_okCalls, 1);
    EXPECT_EQ(dlg.m_strLine, "typed");
    EXPECT_EQ(dlg.m_strNotes, "one\ntwo");
    EXPECT_EQ(dlg.m_strChoice, "zo");
    // Bound controls let go of their windows when the dialog ends.
    EXPECT_EQ(PlatformWidget(dlg.m_editLine), nullptr);
    EXPECT_EQ(dlg.m_comboChoice.AddString("late"), CB_ERR);
}

TEST(Dialog, ClicksGoThroughTheMessageMaps) {
    Install();
    DerivedDlg dlg;
    g_log.clear();
    RunDialog(dlg, "First", [&](DialogDriver& d) {
        d.Click(1001);
        d.Click(1002);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(g_log, (std::vector<std::string>{"Derived.One", "Base.Two"}));
    EXPECT_EQ(dlg.m_okCalls, 0);
}

// A handler that ends its dialog and runs the next one, as the screens of the program do.
class OuterDlg : public CDialog {
public:
    OuterDlg() : CDialog(100) {}
    int m_depthInside = 0;
    int m_innerResult = 0;
    void OnNext() {
        EndDialog(5);
        CDialog inner(101);
        m_innerResult = inner.DoModal();
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(OuterDlg, CDialog)
ON_BN_CLICKED(1001, OnNext)
END_MESSAGE_MAP()

TEST(Dialog, AHandlerEndsItsDialogAndRunsAnother) {
    Install();
    OuterDlg outer;
    const int result = RunDialog(outer, "First", [&](DialogDriver& d) {
        EXPECT_EQ(d.ModalDepth(), 1);
        d.Click(1001);
        ASSERT_TRUE(d.WaitForDialog("Second"));
        // The first dialog is hidden; its loop waits for the handler to return.
        EXPECT_EQ(d.ModalDepth(), 2);
        EXPECT_EQ(d.OpenCaptions(), (std::vector<std::string>{"Second"}));
        d.PressEscape();
        EXPECT_TRUE(d.WaitForModalDepth(0));
    });
    EXPECT_EQ(result, 5);
    EXPECT_EQ(outer.m_innerResult, IDCANCEL);
    EXPECT_EQ(PlatformModalDepth(), 0);
}

TEST(Dialog, MessageBoxCaptions) {
    Install();
    CDialog dlg(101);
    DialogDriver driver;
    int answer = 0;
    std::vector<std::string> captions;
    const std::string toolkitName = QCoreApplication::applicationName().toStdString();
    driver.Run(
        [&] {
            answer = dlg.MessageBox("Sorry");
            dlg.MessageBox("Text", "Own caption");
            // An application without a name of its own leaves the caption to the toolkit.
            AfxGetApp()->m_pszAppName = nullptr;
            dlg.MessageBox("Unnamed");
            AfxGetApp()->m_pszAppName = "Test program";
        },
        [&](DialogDriver& d) {
            ASSERT_TRUE(d.WaitForMessageBox());
            captions.push_back(d.ActiveCaption());
            EXPECT_EQ(d.AnswerMessageBox(), "Sorry");
            ASSERT_TRUE(d.WaitForMessageBox());
            captions.push_back(d.ActiveCaption());
            d.PressEscape();
            ASSERT_TRUE(d.WaitForMessageBox());
            captions.push_back(d.ActiveCaption());
            d.PressEscape();
        });
    EXPECT_EQ(answer, IDOK);
    EXPECT_FALSE(toolkitName.empty());
    EXPECT_EQ(captions, (std::vector<std::string>{"Test program", "Own caption", toolkitName}));
}

// An open dialog is built from its own copy of its template: a script installed meanwhile
// (here one whose dialog 101 has no system menu) changes nothing of the open dialog.
TEST(Dialog, KeepsItsTemplateWhenAnotherScriptIsInstalled) {
    Install();
    constexpr const char* kReplacement = R"(
101 DIALOG 0, 0, 90, 40
STYLE WS_POPUP | WS_CAPTION
CAPTION "Replaced"
BEGIN
    PUSHBUTTON "Other", 1005, 10, 10, 40, 14
END
)";
    CDialog dlg(101);
    std::string installed = "not run";
    bool hasSystemMenu = false;
    RunDialog(dlg, "Second", [&](DialogDriver& d) {
        d.OnGui([&] { installed = PlatformInstallScript(kReplacement); });
        d.OnGui([&] { hasSystemMenu = dlg.GetSystemMenu(TRUE) != nullptr; });
        EXPECT_EQ(d.SystemMenuItems(),
                  (std::vector<std::pair<UINT, std::string>>{{SC_CLOSE, "&Close\tAlt+F4"}}));
        EXPECT_EQ(d.ActiveCaption(), "Second");
        EXPECT_TRUE(d.HasControl(1001));
        d.PressEscape();
    });
    EXPECT_EQ(installed, "");
    EXPECT_TRUE(hasSystemMenu);
    // The next dialog is built from the script now in use.
    CDialog next(101);
    RunDialog(next, "Replaced", [&](DialogDriver& d) {
        EXPECT_TRUE(d.HasControl(1005));
        d.PressEscape();
    });
    Install();
}

TEST(Dialog, RadioButtonsFormGroupsUntilWsGroup) {
    Install();
    CDialog dlg(102);
    RunDialog(dlg, "Radios", [&](DialogDriver& d) {
        for (int id = 11; id <= 14; ++id) {
            EXPECT_FALSE(d.IsChecked(id)) << id;
        }
        // The group box lies over r1 in template order; the click reaches r1.
        const CRect r1 = d.ControlRect(11);
        d.ClickAt(r1.left + 6, (r1.top + r1.bottom) / 2);
        d.Sync();
        EXPECT_TRUE(d.IsChecked(11));
        d.Click(12);
        d.Click(14);
        d.Sync();
        EXPECT_FALSE(d.IsChecked(11));
        EXPECT_TRUE(d.IsChecked(12));
        EXPECT_FALSE(d.IsChecked(13));
        EXPECT_TRUE(d.IsChecked(14));
        d.PressEscape();
    });
}

TEST(Dialog, MultiLineButtonKeepsItsText) {
    Install();
    CDialog dlg(100);
    RunDialog(dlg, "First", [&](DialogDriver& d) {
        // The platform's reader gives the text as set; Qt shows it broken into
        // lines that fit the button.
        CString kept;
        d.OnGui([&] { dlg.GetDlgItem(1013)->GetWindowText(kept); });
        EXPECT_EQ(kept.Str(), "A button whose label runs over lines");
        const std::string shown = d.Text(1013);
        EXPECT_NE(shown.find('\n'), std::string::npos) << shown;
        d.PressEscape();
    });
}

TEST(CString, InsertLoadStringAndCompare) {
    ASSERT_EQ(PlatformInstallScript("STRINGTABLE\nBEGIN\n 101 \"&About Trovik...\"\nEND\n"), "");
    CString s = "4";
    EXPECT_EQ(s.Insert(0, "$ "), 3);
    EXPECT_EQ(s, "$ 4");
    s.Insert(99, "!");
    EXPECT_EQ(s, "$ 4!");
    CString about;
    EXPECT_TRUE(about.LoadString(101));
    EXPECT_EQ(about, "&About Trovik...");
    EXPECT_FALSE(about.LoadString(999));
    EXPECT_EQ(about, "&About Trovik...");
    EXPECT_FALSE(CString("Beach") == CString("beach"));
    EXPECT_TRUE(CString().IsEmpty());
}

// The driver itself: a script that leaves a window open fails the test and unwinds every
// loop, even one a handler would open after the loop it ended.
void LeaveItOpen() {
    OuterDlg outer;
    DialogDriver driver(300);
    driver.Run([&] { outer.DoModal(); },
               [](DialogDriver& d) {
                   ASSERT_TRUE(d.WaitForDialog("First"));
                   d.Click(1001);
                   ASSERT_TRUE(d.WaitForDialog("Second"));
               });
}

TEST(DialogDriver, ClosesWhatTheScriptLeftOpen) {
    Install();
    EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(LeaveItOpen(), "still open when the script ended");
    EXPECT_EQ(PlatformModalDepth(), 0);
}

}  // namespace
