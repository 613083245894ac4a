/*
 * Holds at most one pending screen in s_next, which Request overwrites. Run opens the first
 * dialog, then opens the screen last requested, one at a time, until none is pending.
 */
#include "ScreenChain.h"

#include "BusRouteDlg.h"
#include "TrovikDlg.h"

ScreenChain::Screen ScreenChain::s_next = ScreenChain::Screen::None;

void ScreenChain::Request(Screen next) {
    s_next = next;
}

ScreenChain::Screen ScreenChain::Pending() {
    return s_next;
}

void ScreenChain::Run(CDialog& first) {
    s_next = Screen::None;
    first.DoModal();
    bool mainShown = false;
    for (;;) {
        const Screen next = s_next;
        s_next = Screen::None;
        if (next == Screen::Title) {
            CBusRouteDlg dlg;
            dlg.DoModal();
        } else if (next == Screen::Main) {
            CTrovikDlg dlg;
            // Only the first main dialog of a run reports the network files.
            dlg.m_bReportNetwork = !mainShown;
            mainShown = true;
            dlg.DoModal();
        } else {
            return;
        }
    }
}
