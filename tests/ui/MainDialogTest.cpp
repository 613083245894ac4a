/*
 * Drives the program's main dialog through DialogDriver and checks what it shows when it opens,
 * how its stop and company lists follow BusStop.txt and BusCompany.txt in the working directory,
 * the About entry of its system menu, and the completion offered while a destination is typed.
 * Each test copies or writes the data files before RunMainDialog, because the lists are filled
 * from whatever files exist when the dialog opens. The dialog's modal loop runs in the first
 * closure given to DialogDriver::Run, while the script waits for windows by caption, reads
 * controls and sends keys. Checks that need the Qt widgets themselves go through OnGui. Each
 * script ends by closing the main dialog with Esc or the system Close command.
 */
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "DialogTexts.h"
#include "PlatformTesting.h"
#include "ProgramTest.h"
#include "TrovikDlg.h"
#include "resource.h"

namespace {

using Names = std::vector<std::string>;

// Fixture over ProgramTest with two helpers: one starts a single main dialog, and one sets up a
// data file before that dialog opens.
class MainDialog : public ProgramTest {
protected:
    // Runs one main dialog on its own while script drives it.
    static void RunMainDialog(const std::function<void(DialogDriver&)>& script) {
        DialogDriver driver;
        driver.Run(
            []() {
                // The dialog lives on the first closure's stack, so it is destroyed as soon as
                // DoModal returns after the script has closed it.
                CTrovikDlg dlg;
                dlg.DoModal();
            },
            script);
    }

    // The file is removed first so that content from an earlier case never survives. With nullopt
    // the file stays missing; otherwise it is written with exactly the given text.
    static void WriteOrRemove(const std::string& name, const std::optional<std::string>& text) {
        std::filesystem::remove(name);
        if (text) {
            WriteFile(name, *text);
        }
    }
};

TEST_F(MainDialog, OpensWithStartingTextsStopIndexAndFocusOnSearch) {
    CopyDataFile("BusStop.txt");
    CopyDataFile("BusCompany.txt");
    RunMainDialog([](DialogDriver& d) {
        // An ASSERT inside the script returns from this lambda on failure, so no later step runs
        // against a dialog that never came up.
        ASSERT_TRUE(d.WaitForDialog(kMain));
        // BusCompany.txt holds "Y7&TOV", yet no item is selected: the fields show texts only.
        EXPECT_EQ(d.Text(IDC_COMBO_START), kStartText);
        EXPECT_EQ(d.Text(IDC_COMBO_DEST), kDestText);
        EXPECT_EQ(d.Text(IDC_COMBO_COMPANY), kCompanyText);
        // A selection of -1 means no item is selected. All three fields are checked.
        for (int id : {IDC_COMBO_START, IDC_COMBO_DEST, IDC_COMBO_COMPANY}) {
            EXPECT_EQ(d.ComboSelection(id), -1) << "list " << id;
        }
        // One item for each word of the copied BusStop.txt, the same count as the 36 entries of
        // the index checked below.
        EXPECT_EQ(d.ComboItems(IDC_COMBO_START).size(), 36u);
        EXPECT_EQ(d.ComboItems(IDC_COMBO_COMPANY), (Names{"Y7&TOV", "Y7", "TOV"}));
        // The index text is compared with its tab characters exactly, so any change in spacing
        // fails this check.
        EXPECT_EQ(d.Text(IDC_INDEX),
                  "1.Playground 2.Dog_Race\t 3.Hospital 4.Living_Area_3 5.Swimming_Pool "
                  "6.High_School_2 7.Stadium 8.High_School_1 9.City_Hall 10.Night_Club "
                  "11.University\t 12.Library 13.City_Water_Company 14.Powerhouse 15.Bank_2 "
                  "16.Living_Area_2 17.Horse_Race 18.Hotel_2\t\t 19.Bank_1 20.Board_Of_Health "
                  "21.Primary_School 22.Living_Area_4 23.Culture_Center 24.Golf_Club\t 25.Beach "
                  "26.High_Living_Area 27.Game_Arcade 28.Hotel_1\t\t 29.Casino\t\t 30.Bazaar "
                  "31.Living_Area_1 32.Museum 33.Y7_Tower 34.Police_Station 35.Airport\t\t "
                  "36.Bunder");
        // Focus is read on the GUI thread through the platform layer. The topmost open modal
        // window here is the main dialog, and its focus must be on the Search control.
        d.OnGui([]() {
            const auto open = PlatformOpenModalWindows();
            ASSERT_FALSE(open.empty());
            EXPECT_EQ(open.back().widget->focusWidget(),
                      PlatformDialogControl(open.back().widget, IDC_SEARCH));
        });
        d.PressEscape(kMain);
    });
}

// Both stop lists hold every word of BusStop.txt, sorted; the company list holds the words
// of BusCompany.txt in file order. A missing file gives an empty list and no message.
TEST_F(MainDialog, ListsFollowTheFiles) {
    // busStop and busCompany are the file contents, and nullopt means the file is removed. stops
    // and companies are the expected list items.
    struct Case {
        const char* name;
        std::optional<std::string> busStop;
        std::optional<std::string> busCompany;
        Names stops;
        Names companies;
    };
    // For example, "Casino\nBeach\nAirport\n" gives Airport, Beach, Casino in both stop lists,
    // while "TOV\nY7&TOV\nY7\n" keeps its file order. In the overlong case the 26-letter word
    // keeps its first 19 letters and the 16-letter one its first 11.
    const Case cases[] = {
        {"any order, line end after the last word",
         "Casino\nBeach\nAirport\n",
         "TOV\nY7&TOV\nY7\n",
         {"Airport", "Beach", "Casino"},
         {"TOV", "Y7&TOV", "Y7"}},
        {"no line end after the last word",
         "Casino Beach Airport",
         "Y7 TOV",
         {"Airport", "Beach", "Casino"},
         {"Y7", "TOV"}},
        {"tabs, blank lines and carriage returns separate words too",
         "\r\n\tMuseum\t\tBazaar \r\n\r\n  Bunder\r\n",
         "Y7\r\n",
         {"Bazaar", "Bunder", "Museum"},
         {"Y7"}},
        {"the same name twice gives two equal items",
         "Beach Casino Beach\n",
         "Y7 Y7\n",
         {"Beach", "Beach", "Casino"},
         {"Y7", "Y7"}},
        {"overlong words are cut to 19 and 11 characters",
         "ABCDEFGHIJKLMNOPQRSTUVWXYZ Beach\n",
         "ABCDEFGHIJKLMNOP Y7\n",
         {"ABCDEFGHIJKLMNOPQRS", "Beach"},
         {"ABCDEFGHIJK", "Y7"}},
        {"missing BusStop.txt", std::nullopt, "Y7\n", {}, {"Y7"}},
        {"missing BusCompany.txt", "Beach\n", std::nullopt, {"Beach"}, {}},
        {"both missing", std::nullopt, std::nullopt, {}, {}},
        {"empty files", "", " \n", {}, {}},
    };
    // Both files are rewritten before a fresh dialog opens for each case, so no case depends on
    // the one before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteOrRemove("BusStop.txt", c.busStop);
        WriteOrRemove("BusCompany.txt", c.busCompany);
        RunMainDialog([&](DialogDriver& d) {
            ASSERT_TRUE(d.WaitForDialog(kMain));
            EXPECT_EQ(d.ComboItems(IDC_COMBO_START), c.stops);
            EXPECT_EQ(d.ComboItems(IDC_COMBO_DEST), c.stops);
            EXPECT_EQ(d.ComboItems(IDC_COMBO_COMPANY), c.companies);
            // The company field keeps its starting text even when its list is empty.
            EXPECT_EQ(d.Text(IDC_COMBO_COMPANY), kCompanyText);
            // Nothing but the main dialog is open: no message about the files.
            EXPECT_EQ(d.OpenCaptions(), (Names{kMain}));
            d.PressEscape(kMain);
        });
    }
}

// Splits the shipped BusStop.txt on white space, as the lists do, and compares the byte-order sort
// of those words with both stop lists.
TEST_F(MainDialog, ShippedStopNamesAreSorted) {
    CopyDataFile("BusStop.txt");
    Names names;
    {
        // ReadFile's result is dereferenced without a check, so the copied file must be readable
        // at this point.
        std::istringstream words(*ReadFile("BusStop.txt"));
        for (std::string w; words >> w;) {
            names.push_back(w);
        }
    }
    // The shipped names first differ at letters of the same case, so a plain sort orders them
    // as the lists do.
    std::sort(names.begin(), names.end());
    RunMainDialog([&](DialogDriver& d) {
        ASSERT_TRUE(d.WaitForDialog(kMain));
        EXPECT_EQ(d.ComboItems(IDC_COMBO_START), names);
        EXPECT_EQ(d.ComboItems(IDC_COMBO_DEST), names);
        d.PressEscape(kMain);
    });
}

TEST_F(MainDialog, AboutFromTheSystemMenuReturnsToTheSameDialog) {
    CopyDataFile("BusStop.txt");
    CopyDataFile("BusCompany.txt");
    RunMainDialog([](DialogDriver& d) {
        ASSERT_TRUE(d.WaitForDialog(kMain));
        const auto items = d.SystemMenuItems(kMain);
        ASSERT_GE(items.size(), 2u);
        // The separator is reported as id 0 with the text "-", and it must come just before the
        // About item.
        EXPECT_EQ(items[items.size() - 2], (std::pair<UINT, std::string>{0, "-"}));
        EXPECT_EQ(items.back(), (std::pair<UINT, std::string>{IDM_ABOUTBOX, "&About Trovik..."}));

        // Text is typed into two fields first so the test can show that the trip through the About
        // box leaves them alone.
        d.Type(IDC_COMBO_START, "Beach", kMain);
        d.Type(IDC_COMBO_COMPANY, "TOV", kMain);
        d.PickSystemMenuItem(IDM_ABOUTBOX, kMain);
        ASSERT_TRUE(d.WaitForDialog(kAbout));
        // A depth of 2 shows that the About box runs modally on top of the main dialog, which is
        // still open.
        EXPECT_EQ(d.ModalDepth(), 2);
        d.Click(IDOK, kAbout);
        ASSERT_TRUE(d.WaitForDialog(kMain));
        EXPECT_EQ(d.ModalDepth(), 1);
        EXPECT_EQ(d.Text(IDC_COMBO_START), "Beach");
        EXPECT_EQ(d.Text(IDC_COMBO_COMPANY), "TOV");
        d.PressEscape(kMain);
    });
}

// Only the upper bits of a system command count: 0x10 to 0x1F all mean About. Other
// commands keep their usual effect; Close ends the dialog.
TEST_F(MainDialog, SystemCommands) {
    CopyDataFile("BusStop.txt");
    RunMainDialog([](DialogDriver& d) {
        ASSERT_TRUE(d.WaitForDialog(kMain));
        // The two ends of the range named above; each must open the About box, which is then
        // closed with Esc before the next command.
        for (UINT command : {0x10u, 0x1Fu}) {
            SCOPED_TRACE(command);
            d.OnGui([command]() {
                // The topmost modal window is still the main dialog here, so the command goes to
                // it.
                CDialog* dlg = PlatformOpenModalWindows().back().dialog;
                // Queued: the About box runs its own loop.
                QMetaObject::invokeMethod(
                    qApp, [dlg, command]() { dlg->SendMessage(WM_SYSCOMMAND, command, 0); },
                    Qt::QueuedConnection);
            });
            ASSERT_TRUE(d.WaitForDialog(kAbout));
            d.PressEscape(kAbout);
            ASSERT_TRUE(d.WaitForDialog(kMain));
        }
        // SC_CLOSE ends the main dialog itself, so the script needs no Esc after it.
        d.PickSystemMenuItem(SC_CLOSE, kMain);
    });
}

}  // namespace

namespace {

// The stop lists offer their own entries that begin with what is typed, whatever its case;
// Down and Enter take the offer and give the entry's own text with its item selected, while
// text typed and left (Tab on) stays as typed.
TEST_F(MainDialog, StopListsCompleteWhatIsTyped) {
    // typed is sent key by key into the destination field, and offered is the completer's expected
    // list. accept chooses Down and Enter over Tab, and text is the field's expected final text.
    struct Case {
        const char* name;
        std::string typed;
        Names offered;
        bool accept;
        std::string text;
    };
    // For "living_area_", all four Living_Area_ entries are offered in list order. Down highlights
    // the first and Enter takes it, so the field ends as Living_Area_1 with that item selected.
    const Case cases[] = {
        {.name = "play, taken",
         .typed = "play",
         .offered = {"Playground"},
         .accept = true,
         .text = "Playground"},
        {.name = "PLAY in capitals, taken",
         .typed = "PLAY",
         .offered = {"Playground"},
         .accept = true,
         .text = "Playground"},
        {.name = "living_area_, first taken",
         .typed = "living_area_",
         .offered = {"Living_Area_1", "Living_Area_2", "Living_Area_3", "Living_Area_4"},
         .accept = true,
         .text = "Living_Area_1"},
        {.name = "play, left as typed",
         .typed = "play",
         .offered = {"Playground"},
         .accept = false,
         .text = "play"},
        {.name = "beach in full, left as typed",
         .typed = "beach",
         .offered = {"Beach"},
         .accept = false,
         .text = "beach"},
        {.name = "nothing begins with it",
         .typed = "xyz",
         .offered = {},
         .accept = false,
         .text = "xyz"},
    };
    CopyDataFile("BusStop.txt");
    CopyDataFile("BusCompany.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunMainDialog([&](DialogDriver& d) {
            ASSERT_TRUE(d.WaitForDialog(kMain));
            // The destination field is emptied first so that the typed keys are the field's whole
            // text.
            d.Type(IDC_COMBO_DEST, "", kMain);
            // Search, Particular, Starting Point, Destination.
            for (int i = 0; i < 3; ++i) {
                d.PressKey(Qt::Key_Tab, Qt::NoModifier, kMain);
            }
            // Three Tabs must land on the destination field. If they don't, the typed keys would
            // go elsewhere, so the case stops here.
            ASSERT_EQ(d.KeyboardFocus(), (DialogDriver::Focus{kMain, IDC_COMBO_DEST}));
            d.TypeKeys(c.typed, kMain);
            Names offered;
            bool shown = false;
            // The popup state and the completion model are read on the GUI thread. The model holds
            // only the rows that match what was typed.
            d.OnGui([&] {
                auto* combo = qobject_cast<QComboBox*>(PlatformDialogControl(
                    PlatformOpenModalWindows().back().widget, IDC_COMBO_DEST));
                ASSERT_NE(combo, nullptr);
                ASSERT_NE(combo->completer(), nullptr);
                shown = combo->completer()->popup()->isVisible();
                QAbstractItemModel* model = combo->completer()->completionModel();
                for (int row = 0; row < model->rowCount(); ++row) {
                    offered.push_back(model->index(row, 0).data().toString().toStdString());
                }
            });
            // The popup shows only when something is offered. With nothing offered, the model's
            // rows are not compared.
            EXPECT_EQ(shown, !c.offered.empty());
            if (!c.offered.empty()) {
                EXPECT_EQ(offered, c.offered);
            }
            if (c.accept) {
                d.PressKey(Qt::Key_Down, Qt::NoModifier, kMain);
                d.PressKey(Qt::Key_Return, Qt::NoModifier, kMain);
            } else {
                d.PressKey(Qt::Key_Tab, Qt::NoModifier, kMain);
            }
            d.Sync();
            // Passing kMain reads the field from the main dialog by caption after the popup has
            // closed.
            EXPECT_EQ(d.Text(IDC_COMBO_DEST, kMain), c.text);
            const Names items = d.ComboItems(IDC_COMBO_DEST, kMain);
            const int sel = d.ComboSelection(IDC_COMBO_DEST, kMain);
            if (c.accept) {
                ASSERT_GE(sel, 0);
                // The selected item must carry the same text as the field, so the offer ends as a
                // real list item and not just as copied text.
                EXPECT_EQ(items[static_cast<std::size_t>(sel)], c.text);
            } else {
                EXPECT_EQ(sel, -1);
            }
            // Taking an offer searches nothing: the main dialog is still alone.
            EXPECT_EQ(d.OpenCaptions(), Names{kMain});
            d.PressEscape(kMain);
        });
    }
}

}  // namespace
