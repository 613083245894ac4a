#include "NetworkFiles.h"
#include "Requests.h"
#include "RouteChoiceDlg.h"
#include "RouteSheetDlg.h"
#include "TrovikDlg.h"

// The "Particular Bus Route Searching" button: shows one whole route.
void CTrovikDlg::OnParticularRoute() {
    CRouteChoiceDlg choiceDlg(nullptr);
    choiceDlg.DoModal();

    // The chooser wrote its choice to PINPUT.txt; the route sheet writer reads it from there.
    // As for a search, the old sheet and path are gone before the planner runs, and nothing
    // is shown when a file fails.
    ExchangeFault fault = choiceDlg.m_writeFault;
    if (!fault && g_nChosenRoute != -1) {
        fault.KeepFirst(EmptyExchangeFile(kPresultFile));
        fault.KeepFirst(EmptyPathFile());
        if (!fault) {
            fault = RunRouteSheetRequest().exchangeFault;
        }
        if (!fault) {
            fault = ReadExchangeFile(kPresultFile).fault;
        }
        if (!fault && DrawRouteOverlay()) {
            CRouteSheetDlg sheetDlg(nullptr);
            sheetDlg.DoModal();
        }
    }
    if (fault) {
        ReportExchangeFault(fault);
    }
    OnReset();
}
