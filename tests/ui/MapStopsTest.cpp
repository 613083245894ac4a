/*
 * Checks the main dialog's map buttons. Each button opens the "Comfirm" dialog, whose two radio
 * buttons choose whether that button's stop goes into the starting point or the destination field.
 * DoPick clicks a button, then the radios, then OK, and waits for the modal depth to fall back to
 * 1 before any field is read. ExpectField checks a field's text and whether a list item is
 * selected behind it. ConfirmChoice reads g_nConfirmChoice on the GUI thread, and every finished
 * or cancelled confirm expects it back at 0. The cases cover keyboard-only use, OK without a
 * choice, cancelling, typed text, and stop files whose names differ from the map's.
 */
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "DialogTexts.h"
#include "ProgramTest.h"
#include "TrovikDlg.h"
#include "resource.h"

namespace {

// All 36 map buttons in the order of their ids. The index test walks them in this order, switching
// fields each time.
constexpr int kMapButtons[] = {
    IDC_STOP1,  IDC_STOP2,  IDC_STOP3,  IDC_STOP4,  IDC_STOP5,  IDC_STOP6,  IDC_STOP7,  IDC_STOP8,
    IDC_STOP9,  IDC_STOP10, IDC_STOP11, IDC_STOP12, IDC_STOP13, IDC_STOP14, IDC_STOP15, IDC_STOP16,
    IDC_STOP17, IDC_STOP18, IDC_STOP19, IDC_STOP20, IDC_STOP21, IDC_STOP22, IDC_STOP23, IDC_STOP24,
    IDC_STOP25, IDC_STOP26, IDC_STOP27, IDC_STOP28, IDC_STOP29, IDC_STOP30, IDC_STOP31, IDC_STOP32,
    IDC_STOP33, IDC_STOP34, IDC_STOP35, IDC_STOP36};

// One click of a map button: the radio buttons clicked in the confirm dialog, then OK.
struct Pick {
    // radios are clicked in the given order, so when both are listed the last click decides the
    // field.
    int button = 0;
    std::vector<int> radios;
};

// Fixture on NetworkProgramTest. Each test opens its own main dialog through RunMain.
class MapStopsTest : public NetworkProgramTest {
protected:
    // Runs a main dialog, lets script work it, then closes it with Esc.
    static void RunMain(const std::function<void(DialogDriver&)>& script) {
        DialogDriver driver;
        driver.Run(
            [] {
                CTrovikDlg dlg;
                dlg.DoModal();
            },
            [&](DialogDriver& d) {
                ASSERT_TRUE(d.WaitForDialog("Trovik"));
                script(d);
                // The script must leave the main dialog on top, because this Esc is what closes it
                // and lets Run return.
                d.PressEscape("Trovik");
            });
    }

    // The confirm dialog's loop is over and the map button's handler has returned.
    static void WaitForConfirmToClose(DialogDriver& d) {
        // A depth of 1 means only the main dialog's loop is left, so fields read after this show
        // what the map button's handler did.
        ASSERT_TRUE(d.WaitForModalDepth(1));
        EXPECT_EQ(d.ActiveCaption(), "Trovik");
    }

    static void DoPick(DialogDriver& d, const Pick& pick) {
        d.Click(pick.button, "Trovik");
        // The confirm dialog is found by its caption, "Comfirm".
        ASSERT_TRUE(d.WaitForDialog("Comfirm"));
        for (int radio : pick.radios) {
            d.Click(radio, "Comfirm");
        }
        d.Click(IDOK, "Comfirm");
        WaitForConfirmToClose(d);
    }

    // The field's text, and the selected item when the field shows one.
    static void ExpectField(DialogDriver& d, int comboId, const std::string& text,
                            bool itemSelected) {
        EXPECT_EQ(d.Text(comboId, "Trovik"), text);
        const int sel = d.ComboSelection(comboId, "Trovik");
        // When no item should be selected, only -1 is checked, since the text alone is already
        // compared above.
        if (!itemSelected) {
            EXPECT_EQ(sel, -1);
            return;
        }
        const std::vector<std::string> items = d.ComboItems(comboId, "Trovik");
        // The selection is bounds-checked before indexing, so a bad index fails the test and is
        // never used to read past the items.
        ASSERT_GE(sel, 0);
        ASSERT_LT(sel, static_cast<int>(items.size()));
        EXPECT_EQ(items[sel], text);
    }

    static int ConfirmChoice(DialogDriver& d) {
        int choice = -1;
        // The global is read on the GUI thread, not on the script's thread.
        d.OnGui([&] { choice = g_nConfirmChoice; });
        return choice;
    }
};

TEST_F(MapStopsTest, ConfirmedStopLandsInTheChosenField) {
    struct Case {
        const char* name;
        std::vector<Pick> picks;
        std::string start, dest;
    };
    // In "last radio click counts", Starting Point and then Destination are clicked, so only the
    // destination gets Beach. The start keeps kStartText with nothing selected.
    const Case cases[] = {
        {.name = "button 25 as starting point, 30 as destination",
         .picks = {{.button = IDC_STOP25, .radios = {IDC_STARTING_POINT}},
                   {.button = IDC_STOP30, .radios = {IDC_DESTINATION}}},
         .start = "Beach",
         .dest = "Bazaar"},
        {.name = "button 30 as starting point",
         .picks = {{.button = IDC_STOP30, .radios = {IDC_STARTING_POINT}}},
         .start = "Bazaar",
         .dest = kDestText},
        {.name = "last radio click counts",
         .picks = {{.button = IDC_STOP25, .radios = {IDC_STARTING_POINT, IDC_DESTINATION}}},
         .start = kStartText,
         .dest = "Beach"},
        {.name = "same stop in both fields",
         .picks = {{.button = IDC_STOP1, .radios = {IDC_STARTING_POINT}},
                   {.button = IDC_STOP1, .radios = {IDC_DESTINATION}}},
         .start = "Playground",
         .dest = "Playground"},
        {.name = "a later pick replaces an earlier one",
         .picks = {{.button = IDC_STOP25, .radios = {IDC_STARTING_POINT}},
                   {.button = IDC_STOP36, .radios = {IDC_STARTING_POINT}}},
         .start = "Bunder",
         .dest = kDestText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunMain([&](DialogDriver& d) {
            for (const Pick& pick : c.picks) {
                DoPick(d, pick);
            }
            // An expected text equal to the starting text means the pick never reached this field,
            // so no item may be selected there.
            ExpectField(d, IDC_COMBO_START, c.start, c.start != kStartText);
            ExpectField(d, IDC_COMBO_DEST, c.dest, c.dest != kDestText);
            EXPECT_EQ(ConfirmChoice(d), 0);
        });
    }
}

// Each button's label names an entry of the stop index beside the map; the button must put
// that entry's stop into the field.
TEST_F(MapStopsTest, EveryButtonPicksTheStopOfItsIndexEntry) {
    RunMain([&](DialogDriver& d) {
        std::map<std::string, std::string> nameByNumber;
        // Each index entry is "number.name", and tabs count as white space here. Splitting
        // "25.Beach" at its first dot maps "25" to "Beach".
        std::istringstream index(d.Text(IDC_INDEX, "Trovik"));
        for (std::string entry; index >> entry;) {
            const std::size_t dot = entry.find('.');
            ASSERT_NE(dot, std::string::npos) << entry;
            nameByNumber[entry.substr(0, dot)] = entry.substr(dot + 1);
        }
        // 36 distinct numbers, one for each map button, or the pairing below could not hold.
        ASSERT_EQ(nameByNumber.size(), 36u);
        bool destination = false;
        for (int button : kMapButtons) {
            const std::string label = d.Text(button, "Trovik");
            SCOPED_TRACE("button " + label);
            // Each button's label must be one of the index numbers, so a button without an entry
            // stops the test.
            ASSERT_EQ(nameByNumber.count(label), 1u);
            DoPick(d, {.button = button,
                       .radios = {destination ? IDC_DESTINATION : IDC_STARTING_POINT}});
            ExpectField(d, destination ? IDC_COMBO_DEST : IDC_COMBO_START, nameByNumber[label],
                        true);
            // Switching fields after each button tries both radios across the 36 buttons, and it
            // keeps each pick's expected field apart from the last one.
            destination = !destination;
        }
    });
}

// With the keyboard alone: Shift+Tab from Search reaches the index, then map button 36; Enter
// opens the confirm dialog, whose arrows move the check between its two radio buttons.
TEST_F(MapStopsTest, KeyboardOnlyPicksTheFieldTheArrowsReach) {
    // keys are pressed inside the confirm dialog once it is up, and radio is the one expected
    // checked afterwards.
    struct Case {
        const char* name;
        std::vector<int> keys;
        int radio;
    };
    const Case cases[] = {
        {.name = "Tab, Tab, Down",
         .keys = {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Down},
         .radio = IDC_DESTINATION},
        {.name = "Tab, Tab, Up wraps round",
         .keys = {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Up},
         .radio = IDC_DESTINATION},
        {.name = "Tab, Tab, Right, Left",
         .keys = {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Right, Qt::Key_Left},
         .radio = IDC_STARTING_POINT},
        {.name = "Shift+Tab, Down wraps round",
         .keys = {Qt::Key_Backtab, Qt::Key_Down},
         .radio = IDC_STARTING_POINT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunMain([&](DialogDriver& d) {
            // The first Shift+Tab from Search reaches the index and the second reaches map button
            // 36.
            d.PressKey(Qt::Key_Backtab, Qt::ShiftModifier, "Trovik");
            d.PressKey(Qt::Key_Backtab, Qt::ShiftModifier, "Trovik");
            EXPECT_EQ(d.KeyboardFocus(), (DialogDriver::Focus{"Trovik", IDC_STOP36}));
            // Enter on the focused map button opens the confirm dialog, just as a click does.
            d.PressEnter("Trovik");
            ASSERT_TRUE(d.WaitForDialog("Comfirm"));
            for (int key : c.keys) {
                // Backtab is sent together with Shift, as it is in the main dialog above.
                d.PressKey(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier,
                           "Comfirm");
            }
            EXPECT_EQ(d.IsChecked(IDC_STARTING_POINT, "Comfirm"), c.radio == IDC_STARTING_POINT);
            EXPECT_EQ(d.IsChecked(IDC_DESTINATION, "Comfirm"), c.radio == IDC_DESTINATION);
            d.PressEnter("Comfirm");
            WaitForConfirmToClose(d);
            const bool start = c.radio == IDC_STARTING_POINT;
            // Button 36 stands for Bunder, which must reach only the field whose radio ended up
            // checked.
            ExpectField(d, IDC_COMBO_START, start ? "Bunder" : kStartText, start);
            ExpectField(d, IDC_COMBO_DEST, start ? kDestText : "Bunder", !start);
            EXPECT_EQ(ConfirmChoice(d), 0);
        });
    }
}

TEST_F(MapStopsTest, OkWithoutChoiceAsksAndKeepsTheDialogOpen) {
    RunMain([&](DialogDriver& d) {
        d.Click(IDC_STOP25, "Trovik");
        ASSERT_TRUE(d.WaitForDialog("Comfirm"));
        d.Click(IDOK, "Comfirm");
        // The message box is answered and its text compared. The confirm dialog must still be up
        // afterwards, at depth 2 over the main dialog.
        EXPECT_EQ(d.AnswerMessageBox(), kNoChoiceMessage);
        ASSERT_TRUE(d.WaitForDialog("Comfirm"));
        EXPECT_EQ(d.ModalDepth(), 2);
        // Nothing reaches the starting point while the confirm dialog is still waiting for a
        // choice.
        ExpectField(d, IDC_COMBO_START, kStartText, false);

        // Enter is OK as well, and still asks.
        d.PressEnter("Comfirm");
        EXPECT_EQ(d.AnswerMessageBox(), kNoChoiceMessage);
        ASSERT_TRUE(d.WaitForDialog("Comfirm"));

        // Once a radio is chosen, OK closes the dialog and the stop of button 25, Beach, lands in
        // the field.
        d.Click(IDC_STARTING_POINT, "Comfirm");
        d.Click(IDOK, "Comfirm");
        WaitForConfirmToClose(d);
        ExpectField(d, IDC_COMBO_START, "Beach", true);
    });
}

TEST_F(MapStopsTest, CancelAfterChoiceChangesNothingAndForgetsTheChoice) {
    struct Case {
        const char* name;
        // Each case closes the confirm dialog a different way after a radio has been clicked.
        std::function<void(DialogDriver&)> cancel;
    };
    const Case cases[] = {
        {.name = "Cancel button", .cancel = [](DialogDriver& d) { d.Click(IDCANCEL, "Comfirm"); }},
        {.name = "Esc", .cancel = [](DialogDriver& d) { d.PressEscape("Comfirm"); }},
        {.name = "close box", .cancel = [](DialogDriver& d) { d.CloseWindow("Comfirm"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunMain([&](DialogDriver& d) {
            d.Click(IDC_STOP25, "Trovik");
            ASSERT_TRUE(d.WaitForDialog("Comfirm"));
            d.Click(IDC_STARTING_POINT, "Comfirm");
            c.cancel(d);
            WaitForConfirmToClose(d);
            ExpectField(d, IDC_COMBO_START, kStartText, false);
            ExpectField(d, IDC_COMBO_DEST, kDestText, false);
            // Cancelling also leaves g_nConfirmChoice at 0, the same as a finished pick.
            EXPECT_EQ(ConfirmChoice(d), 0);

            // The next confirm dialog needs a choice again.
            d.Click(IDC_STOP30, "Trovik");
            ASSERT_TRUE(d.WaitForDialog("Comfirm"));
            // Neither radio starts checked, so a choice from a cancelled dialog is not carried
            // into the next one.
            EXPECT_FALSE(d.IsChecked(IDC_STARTING_POINT, "Comfirm"));
            EXPECT_FALSE(d.IsChecked(IDC_DESTINATION, "Comfirm"));
            d.Click(IDOK, "Comfirm");
            EXPECT_EQ(d.AnswerMessageBox(), kNoChoiceMessage);
            ASSERT_TRUE(d.WaitForDialog("Comfirm"));
            d.PressEscape("Comfirm");
            WaitForConfirmToClose(d);
            ExpectField(d, IDC_COMBO_START, kStartText, false);
        });
    }
}

TEST_F(MapStopsTest, TypedTextInTheChosenFieldIsReplaced) {
    RunMain([&](DialogDriver& d) {
        d.Type(IDC_COMBO_START, "Bea", "Trovik");
        d.Type(IDC_COMBO_DEST, "my own words", "Trovik");
        // Picking for the starting point replaces the partial text "Bea" with the full item and
        // selects it.
        DoPick(d, {.button = IDC_STOP25, .radios = {IDC_STARTING_POINT}});
        ExpectField(d, IDC_COMBO_START, "Beach", true);
        // The destination was not chosen, so its free text stays exactly as typed.
        EXPECT_EQ(d.Text(IDC_COMBO_DEST, "Trovik"), "my own words");
    });
}

// Other stop files: names missing from the lists, and names that only begin an item.
TEST_F(MapStopsTest, MatchingOnOtherStopLists) {
    struct Case {
        const char* name = "";
        const char* busStop = "";
        // The defaults expect both fields to keep their starting texts, which is what happens when
        // no name matches.
        int radio = IDC_STARTING_POINT;  // the field the map's stop 25 is picked for
        std::string start = kStartText;
        std::string dest = kDestText;
    };
    const Case cases[] = {
        {.name = "missing name, starting point",
         .busStop = "Airport Bazaar Casino Museum\n",
         .radio = IDC_STARTING_POINT,
         .start = kStartText,
         .dest = kDestText},
        {.name = "missing name, destination",
         .busStop = "Airport Bazaar Casino Museum\n",
         .radio = IDC_DESTINATION,
         .start = kStartText,
         .dest = kDestText},
        // Sorted: Beach, Beach_Hut, Beach_Side, Zoo. The search starts at the third item.
        {.name = "a longer name from the third item on wins over the exact one",
         .busStop = "Zoo Beach_Side Beach Beach_Hut",
         .radio = IDC_STARTING_POINT,
         .start = "Beach_Side",
         .dest = kDestText},
        // Sorted: Bazaar, Beach_Hut, Casino, Zoo. Nothing from the third item on, so it wraps.
        {.name = "wraps round to the first two items",
         .busStop = "Casino Beach_Hut Zoo Bazaar",
         .radio = IDC_DESTINATION,
         .start = kStartText,
         .dest = "Beach_Hut"},
        {.name = "case does not matter",
         .busStop = "Airport beach Casino",
         .radio = IDC_STARTING_POINT,
         .start = "beach",
         .dest = kDestText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stop list is written before the dialog opens. Each case replaces the whole file.
        WriteFile("BusStop.txt", c.busStop);
        RunMain([&](DialogDriver& d) {
            // Map button 25 stands for Beach. Where its stop lands depends on which names of the
            // written list begin with it, ignoring case, as the cases' comments trace.
            DoPick(d, {.button = IDC_STOP25, .radios = {c.radio}});
            // A field that stays at its starting text must have no selection; any other text must
            // be a selected item of the written list.
            ExpectField(d, IDC_COMBO_START, c.start, c.start != kStartText);
            ExpectField(d, IDC_COMBO_DEST, c.dest, c.dest != kDestText);
            EXPECT_EQ(ConfirmChoice(d), 0);
        });
    }
}

}  // namespace
