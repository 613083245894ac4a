#pragma once

// Drives the real dialogs in tests. The test thread runs the code under test (usually a
// DoModal) while a script runs on a helper thread and works the dialogs by control id:
//
//     DialogDriver driver;
//     driver.Run([&] { CConfirmDlg dlg; dlg.DoModal(); },
//                [&](DialogDriver& d) {
//                    ASSERT_TRUE(d.WaitForDialog("Comfirm"));
//                    d.Click(IDOK);
//                    EXPECT_EQ(d.AnswerMessageBox(), "Please choose either of them!");
//                    d.PressEscape();
//                });
//
// Every call from the script runs on the GUI thread; clicks, keys and menu picks are queued,
// so a click that opens a nested dialog returns at once. Waits are bounded (timeoutMs, 5 s by
// default) and report what was open instead. When the script ends (or an assertion ends it),
// Run waits for the code under test to finish; whatever is still open after the bound is
// closed, the test fails, and nothing hangs.
//
// Controls are found in the active dialog (the innermost open one), or in the innermost open
// dialog with the given caption when one is named.

#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Platform.h"

class QWidget;

class DialogDriver {
public:
    explicit DialogDriver(int timeoutMs = 5000) : m_timeoutMs(timeoutMs) {}

    // Runs body on this (the GUI) thread and script on a helper thread; returns when both
    // are done. Fails the test when windows were still open after the script.
    void Run(const std::function<void()>& body, const std::function<void(DialogDriver&)>& script);

    // Waiting
    ::testing::AssertionResult WaitForDialog(const std::string& caption);
    ::testing::AssertionResult WaitForMessageBox();
    // Waits until no dialog or message box is open (the code under test has unwound).
    ::testing::AssertionResult WaitForNoWindows();
    ::testing::AssertionResult WaitForModalDepth(int depth);
    // Waits until fn (run on the GUI thread) returns true.
    ::testing::AssertionResult WaitUntil(const std::function<bool()>& fn, const std::string& what);

    // What is open
    std::string ActiveCaption();              // caption of the innermost open window, "" when none
    int ModalDepth();                         // running DoModal loops
    std::vector<std::string> OpenCaptions();  // open windows, innermost last

    // Message boxes
    std::string MessageBoxText();  // text of the open message box, "" when none
    void CloseMessageBox();        // presses its OK button (queued)
    // Waits for a message box, returns its text and closes it; "" and a failure when none.
    std::string AnswerMessageBox();

    // Waits for the platform's print dialog and cancels it; returns once the printing call
    // that opened it has returned.
    ::testing::AssertionResult CancelPrintDialog();

    // Controls (queued actions)
    void Click(int id, const std::string& caption = {});
    // Replaces the text of an edit or of a combo box's edit field, as typing would.
    void Type(int id, const std::string& text, const std::string& caption = {});
    void PressEnter(const std::string& caption = {});
    void PressEscape(const std::string& caption = {});
    void PressF1(const std::string& caption = {});
    // Any key, with Qt's key and modifier codes, where the keyboard would send it: to an open
    // popup (a list's completions), else to the focused control of the window.
    void PressKey(int key, int modifiers, const std::string& caption = {});
    // Types the text key by key (printable ASCII) into the focused control, as the keyboard
    // would, so that what reacts to typing (completion) sees it.
    void TypeKeys(const std::string& text, const std::string& caption = {});
    // The close box of the window's title bar.
    void CloseWindow(const std::string& caption = {});
    // Opens the system menu (Alt+Space) and picks the item with that command id; a failure
    // when there is no such item.
    void PickSystemMenuItem(UINT id, const std::string& caption = {});
    // The system menu's items: (id, text), separators as (0, "-").
    std::vector<std::pair<UINT, std::string>> SystemMenuItems(const std::string& caption = {});
    // A mouse click at a client point of the dialog, through whatever lies on top there.
    void ClickAt(int x, int y, Qt::MouseButton button = Qt::LeftButton,
                 const std::string& caption = {});

    // Reading controls: what Qt shows, never through the platform's own readers.
    //
    // Where the keyboard input goes: the active window's caption and the id of its focused
    // control (0 for a control outside the templates, such as a message box's button).
    struct Focus {
        std::string caption;
        int id = 0;
        bool operator==(const Focus&) const = default;
        friend void PrintTo(const Focus& f, std::ostream* os) {
            *os << "control " << f.id << " of \"" << f.caption << "\"";
        }
    };
    Focus KeyboardFocus();
    bool HasControl(int id, const std::string& caption = {});
    // An edit's or a combo box's text, a label's shown text, a button's label as Qt has it
    // (with its mnemonic marks, and the line breaks of a multi-line button).
    std::string Text(int id, const std::string& caption = {});
    // The same for a control at hand; GUI thread only (for WaitUntil conditions).
    static std::string ShownText(QWidget* control);
    std::vector<std::string> ComboItems(int id, const std::string& caption = {});
    int ComboSelection(int id, const std::string& caption = {});
    bool IsChecked(int id, const std::string& caption = {});
    bool IsVisible(int id, const std::string& caption = {});
    // The control's rectangle in the dialog's client area, in pixels.
    CRect ControlRect(int id, const std::string& caption = {});

    // Pixels of the dialog's client area (one pixel per device-independent pixel).
    QImage Grab(const std::string& caption = {});
    COLORREF Pixel(int x, int y, const std::string& caption = {});

    // Runs fn on the GUI thread and waits for it.
    void OnGui(const std::function<void()>& fn);
    // Waits until every action queued so far has been carried out.
    void Sync() {
        OnGui([] {});
    }

private:
    QWidget* Window(const std::string& caption);           // GUI thread only
    QWidget* Control(int id, const std::string& caption);  // GUI thread only
    void Post(const std::function<void()>& fn);

    int m_timeoutMs;
};
