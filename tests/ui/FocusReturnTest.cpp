/*
 * Checks that keyboard focus goes back to the control that held it once a message box or dialog
 * opened over it closes. Each case starts a fresh driver on the title screen or the main dialog,
 * moves the focus by keys, waits until it sits on the case's control, opens and closes something
 * over it, and waits for the focus to be there again. EscapeAll then closes whatever is left so
 * the run ends. Press, OpenConfirm, OpenChooser and AnswerHelp hold the key sequences the cases
 * share.
 */
#include <functional>
#include <string>
#include <vector>

#include "BusRouteDlg.h"
#include "DialogDriver.h"
#include "DialogTexts.h"
#include "ProgramTest.h"
#include "TrovikDlg.h"
#include "resource.h"

namespace {

using Focus = DialogDriver::Focus;

// Backtab is sent with Shift, as Shift+Tab arrives; any other key goes without modifiers. A times
// of zero or less sends nothing.
void Press(DialogDriver& d, int key, const std::string& caption, int times = 1) {
    for (int i = 0; i < times; ++i) {
        d.PressKey(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier, caption);
    }
}

// Shift+Tab twice from Search reaches map button 36; Enter opens its confirm dialog.
void OpenConfirm(DialogDriver& d) {
    Press(d, Qt::Key_Backtab, kMain, 2);
    d.PressEnter(kMain);
    ASSERT_TRUE(d.WaitForDialog(kConfirm));
}

// Tab to the Particular button and Enter open the route chooser.
void OpenChooser(DialogDriver& d) {
    Press(d, Qt::Key_Tab, kMain);
    d.PressEnter(kMain);
    ASSERT_TRUE(d.WaitForDialog(kChooser));
}

void AnswerHelp(DialogDriver& d, const std::string& caption) {
    // F1 opens the window's help box; the check asks only that its text is not empty, not for
    // particular wording.
    d.PressF1(caption);
    EXPECT_NE(d.AnswerMessageBox(), "");
}

// Presses Esc on whatever is open until nothing is.
void EscapeAll(DialogDriver& d) {
    // At most five presses, so a window that ignores Esc cannot loop forever.
    for (int i = 0; i < 5 && !d.ActiveCaption().empty(); ++i) {
        // Depth is taken before the press, so a press that closes nothing fails the wait rather
        // than being repeated.
        const int depth = d.ModalDepth();
        d.PressEscape(d.ActiveCaption());
        ASSERT_TRUE(d.WaitUntil([&] { return d.ModalDepth() < depth; }, "Esc to close a window"));
    }
}

class FocusReturnTest : public NetworkProgramTest {};

// Whatever opens over a window and closes again, the keyboard focus goes back to the control
// that had it, in the window below, so that the next key works there without a click.
TEST_F(FocusReturnTest, FocusGoesBackToItsControlWhenABoxOrDialogCloses) {
    // titleScreen picks CBusRouteDlg instead of CTrovikDlg; focus is the window and control that
    // must hold the focus both before and after openAndClose.
    struct Case {
        const char* name;
        bool titleScreen = false;
        std::function<void(DialogDriver&)> reach;  // puts the focus where the row wants it
        Focus focus;
        std::function<void(DialogDriver&)> openAndClose;
    };
    const Case cases[] = {
        {.name = "help box over the title screen",
         .titleScreen = true,
         .reach = [](DialogDriver&) {},
         .focus = {kTitle, IDC_ENTER},
         .openAndClose = [](DialogDriver& d) { AnswerHelp(d, kTitle); }},
        {.name = "help box over the main dialog, in the destination list",
         .reach = [](DialogDriver& d) { Press(d, Qt::Key_Tab, kMain, 3); },
         .focus = {kMain, IDC_COMBO_DEST},
         .openAndClose = [](DialogDriver& d) { AnswerHelp(d, kMain); }},
        {.name = "About box from the system menu, on the Particular button",
         .reach = [](DialogDriver& d) { Press(d, Qt::Key_Tab, kMain); },
         .focus = {kMain, IDC_PARTICULAR},
         .openAndClose =
             [](DialogDriver& d) {
                 // The About box is reached through the system menu, not a key, so the focus must
                 // survive a menu pick as well.
                 d.PickSystemMenuItem(IDM_ABOUTBOX, kMain);
                 ASSERT_TRUE(d.WaitForDialog("About Trovik"));
                 d.PressEnter("About Trovik");
             }},
        {.name = "confirm dialog closed with Esc, on map button 36",
         .reach = [](DialogDriver& d) { Press(d, Qt::Key_Backtab, kMain, 2); },
         .focus = {kMain, IDC_STOP36},
         .openAndClose =
             [](DialogDriver& d) {
                 d.PressEnter(kMain);
                 ASSERT_TRUE(d.WaitForDialog(kConfirm));
                 d.PressEscape(kConfirm);
             }},
        {.name = "confirm dialog closed with a choice, on map button 36",
         .reach = [](DialogDriver& d) { Press(d, Qt::Key_Backtab, kMain, 2); },
         .focus = {kMain, IDC_STOP36},
         .openAndClose =
             [](DialogDriver& d) {
                 d.PressEnter(kMain);
                 ASSERT_TRUE(d.WaitForDialog(kConfirm));
                 // Two Tabs and Down select a radio button, so Enter closes the dialog with a
                 // choice instead of giving the no-choice message of the case below.
                 Press(d, Qt::Key_Tab, kConfirm, 2);
                 Press(d, Qt::Key_Down, kConfirm);
                 d.PressEnter(kConfirm);
             }},
        {.name = "help box over the confirm dialog, on Cancel",
         .reach =
             [](DialogDriver& d) {
                 OpenConfirm(d);
                 Press(d, Qt::Key_Tab, kConfirm);
             },
         .focus = {kConfirm, IDCANCEL},
         .openAndClose = [](DialogDriver& d) { AnswerHelp(d, kConfirm); }},
        {.name = "no-choice message over the confirm dialog, on OK",
         .reach = [](DialogDriver& d) { OpenConfirm(d); },
         .focus = {kConfirm, IDOK},
         .openAndClose =
             [](DialogDriver& d) {
                 // Enter with no radio button chosen brings up this message instead of closing the
                 // dialog.
                 d.PressEnter(kConfirm);
                 EXPECT_EQ(d.AnswerMessageBox(), "Please choose either of them!");
             }},
        {.name = "help box over the route chooser, on No.2",
         .reach =
             [](DialogDriver& d) {
                 OpenChooser(d);
                 Press(d, Qt::Key_Tab, kChooser);
                 Press(d, Qt::Key_Down, kChooser, 2);
             },
         .focus = {kChooser, IDC_ROUTE2},
         .openAndClose = [](DialogDriver& d) { AnswerHelp(d, kChooser); }},
        {.name = "help box over the route sheet, on Print",
         .reach =
             [](DialogDriver& d) {
                 OpenChooser(d);
                 Press(d, Qt::Key_Tab, kChooser);
                 Press(d, Qt::Key_Down, kChooser);
                 d.PressEnter(kChooser);
                 // The route sheet appears under the chooser's own caption, so the wait is for its
                 // Print control rather than for a new window.
                 ASSERT_TRUE(d.WaitUntil([&] { return d.HasControl(IDC_PRINT, kChooser); },
                                         "the route sheet"));
                 // The sheet's fields take the focus too: Tab on until Print has it.
                 for (int i = 0; i < 12 && d.KeyboardFocus().id != IDC_PRINT; ++i) {
                     // Bounded to twelve Tabs; if Print is never reached, the focus wait in the
                     // run loop fails.
                     Press(d, Qt::Key_Tab, kChooser);
                 }
             },
         .focus = {kChooser, IDC_PRINT},
         .openAndClose = [](DialogDriver& d) { AnswerHelp(d, kChooser); }},
        {.name = "help box over the result, on Print",
         .reach =
             [](DialogDriver& d) {
                 d.Type(IDC_COMBO_START, "Beach", kMain);
                 d.Type(IDC_COMBO_DEST, "Bazaar", kMain);
                 // Enter runs the search from Beach to Bazaar, which opens the result window; one
                 // Tab there reaches Print.
                 d.PressEnter(kMain);
                 ASSERT_TRUE(d.WaitForDialog(kResult));
                 Press(d, Qt::Key_Tab, kResult);
             },
         .focus = {kResult, IDC_PRINT},
         .openAndClose = [](DialogDriver& d) { AnswerHelp(d, kResult); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh driver per case, so each case starts from a newly opened dialog with its default
        // focus.
        DialogDriver driver;
        driver.Run(
            [&] {
                if (c.titleScreen) {
                    CBusRouteDlg dlg;
                    dlg.DoModal();
                } else {
                    CTrovikDlg dlg;
                    dlg.DoModal();
                }
            },
            [&](DialogDriver& d) {
                ASSERT_TRUE(d.WaitForDialog(c.titleScreen ? kTitle : kMain));
                c.reach(d);
                // This first wait shows reach worked, so a failure in the second wait is about the
                // focus coming back, not about getting there.
                ASSERT_TRUE(d.WaitUntil([&] { return d.KeyboardFocus() == c.focus; },
                                        "the focus to be where the row starts"));
                c.openAndClose(d);
                ASSERT_TRUE(d.WaitUntil([&] { return d.KeyboardFocus() == c.focus; },
                                        "the focus to come back"))
                    << ::testing::PrintToString(d.KeyboardFocus());
                // Closing everything lets DoModal return so Run ends before the next case.
                EscapeAll(d);
            });
    }
}

}  // namespace
