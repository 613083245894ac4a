#include "RouteChoiceDlg.h"
#include "RoutePlanner.h"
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
        fault.KeepFirst(EmptyExchangeFile("PRESULT.txt"));
        fault.KeepFirst(EmptyExchangeFile("XY.txt"));
        if (!fault) {
            RoutePlanner planner;
            planner.LoadRoutes();
            planner.LoadStopNames();
            planner.WriteRouteSheet();
            fault = planner.exchangeFault;
        }
        if (!fault) {
            fault = ReadExchangeFile("PRESULT.txt").fault;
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
