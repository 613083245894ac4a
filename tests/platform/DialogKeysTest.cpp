/*
 * Drives modal dialogs through DialogDriver with simulated keys, mouse clicks and system-menu
 * picks on the Qt-based platform. Each test calls Install first so the shared dialog script is in
 * place. RunDialog runs the dialog's modal loop while the driver's script acts on it, and OnGui
 * runs code on the GUI thread where the widgets live. The tests cover Esc, Enter, the close box,
 * F1 help, an auto-repeated Enter, a multi-line edit that keeps Enter, Enter with no default
 * button, and the system menu opened by Alt+Space or a right click.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <functional>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "Platform.h"
#include "PlatformTesting.h"
#include "TestDialogs.h"

namespace {

using namespace dialogtest;

// Each case gets a fresh DerivedDlg, so m_okCalls counts only that case's calls to the OK handler.
TEST(Dialog, KeysEscEnterAndF1) {
    Install();
    struct Case {
        const char* name;
        std::function<void(DialogDriver&)> keys;
        int result;
        int okCalls;
    };
    const std::vector<Case> cases = {
        {"Esc cancels", [](DialogDriver& d) { d.PressEscape(); }, IDCANCEL, 0},
        {"Enter presses the default button", [](DialogDriver& d) { d.PressEnter(); }, IDOK, 1},
        {"close box cancels", [](DialogDriver& d) { d.CloseWindow(); }, IDCANCEL, 0},
        {"F1 shows the application's help",
         [](DialogDriver& d) {
             // F1 opens a message box. The driver waits for "First" to be active again before
             // pressing Esc, so that Esc reaches the dialog rather than the box.
             d.PressF1();
             EXPECT_EQ(d.AnswerMessageBox(), "Pick two stops.");
             ASSERT_TRUE(d.WaitForDialog("First"));
             d.PressEscape();
         },
         IDCANCEL, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DerivedDlg dlg;
        const int result = RunDialog(dlg, "First", [&](DialogDriver& d) { c.keys(d); });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(dlg.m_okCalls, c.okCalls);
    }
}

// The last QKeyEvent argument marks the key as auto-repeated. Sent straight to the focused widget,
// it must neither close the dialog nor call OK.
TEST(Dialog, AHeldEnterActsOnce) {
    Install();
    DerivedDlg dlg;
    const int result = RunDialog(dlg, "First", [&](DialogDriver& d) {
        d.OnGui([&] {
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
            QCoreApplication::sendEvent(PlatformWidget(dlg)->focusWidget(), &repeat);
        });
        EXPECT_EQ(d.ModalDepth(), 1);
        EXPECT_EQ(dlg.m_okCalls, 0);
        d.PressEscape();
    });
    EXPECT_EQ(result, IDCANCEL);
}

// Dialog 103's edit 1010 takes Enter as a newline, so the dialog stays open at depth 1 and the
// text becomes "\na".
TEST(Dialog, AMultiLineEditThatWantsEnterKeepsIt) {
    Install();
    CDialog dlg(103);
    const int result = RunDialog(dlg, "Notes", [&](DialogDriver& d) {
        d.Type(1010, "a");
        d.OnGui([&] { dlg.GetDlgItem(1010)->SetFocus(); });
        d.PressEnter();
        d.Sync();
        EXPECT_EQ(d.ModalDepth(), 1);
        EXPECT_EQ(d.Text(1010), "\na");
        d.PressEscape();
    });
    EXPECT_EQ(result, IDCANCEL);
}

// Without a default button Enter is OK; on a focused push button it presses that button.
TEST(Dialog, EnterWithoutADefaultButton) {
    Install();
    struct Case {
        const char* name;
        int focus;
        int result;
    };
    // Enter in the edit gives IDOK. With the Close button focused, Enter presses that button and
    // gives IDCANCEL.
    for (const Case c : {Case{"in the edit", 1010, IDOK}, Case{"on Close", IDCANCEL, IDCANCEL}}) {
        SCOPED_TRACE(c.name);
        CDialog dlg(101);
        const int result = RunDialog(dlg, "Second", [&](DialogDriver& d) {
            d.OnGui([&] { dlg.GetDlgItem(c.focus)->SetFocus(); });
            d.PressEnter();
        });
        EXPECT_EQ(result, c.result);
    }
}

TEST(Dialog, SystemMenuSendsItsCommandsToOnSysCommand) {
    Install();
    DerivedDlg dlg;
    // The log is cleared so that only this run's OnSysCommand entries are compared.
    g_log.clear();
    const int result = RunDialog(dlg, "First", [&](DialogDriver& d) {
        EXPECT_EQ(d.SystemMenuItems(),
                  (std::vector<std::pair<UINT, std::string>>{
                      {SC_CLOSE, "&Close\tAlt+F4"}, {0, "-"}, {0x10, "&About..."}}));
        d.PickSystemMenuItem(0x10);
        EXPECT_EQ(d.AnswerMessageBox(), "About box");
        ASSERT_TRUE(d.WaitForDialog("First"));
        // Alt+Space and a right click on the free area open the menu.
        d.PressKey(Qt::Key_Space, Qt::AltModifier);
        EXPECT_TRUE(
            d.WaitUntil([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
                        "the system menu"));
        // Each popup is closed before the next way of opening the menu is tried.
        d.OnGui([] { QApplication::activePopupWidget()->close(); });
        d.ClickAt(5, 5, Qt::RightButton);
        EXPECT_TRUE(
            d.WaitUntil([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
                        "the system menu by the mouse"));
        d.OnGui([] { QApplication::activePopupWidget()->close(); });
        d.PickSystemMenuItem(SC_CLOSE);
    });
    EXPECT_EQ(result, IDCANCEL);
    // 16 is the 0x10 About item, and 61536 is SC_CLOSE, which also ends the dialog with IDCANCEL.
    EXPECT_EQ(g_log, (std::vector<std::string>{"SysCommand 16", "SysCommand 61536"}));
}

TEST(Dialog, NoSystemMenuOnAControl) {
    Install();
    DerivedDlg dlg;
    RunDialog(dlg, "First", [&](DialogDriver& d) {
        const CRect r = d.ControlRect(1001);
        // A right click at the centre of control 1001 must not open the system menu.
        d.ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2, Qt::RightButton);
        bool popup = true;
        // Popup state is read on the GUI thread, because that is where the widgets live.
        d.OnGui([&] { popup = QApplication::activePopupWidget() != nullptr; });
        EXPECT_FALSE(popup);
        d.PressEscape();
    });
}

}  // namespace
