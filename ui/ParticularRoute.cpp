#include "RouteChoiceDlg.h"
#include "RoutePlanner.h"
#include "RouteSheetDlg.h"
#include "TrovikDlg.h"

// The "Particular Bus Route Searching" button: shows one whole route.
void CTrovikDlg::OnParticularRoute() {
    CRouteChoiceDlg choiceDlg(nullptr);
    choiceDlg.DoModal();

    // The chooser wrote its choice to PINPUT.txt; the route sheet writer reads it from there.
    if (g_nChosenRoute != -1) {
        RoutePlanner planner;
        planner.LoadRoutes();
        planner.LoadStopNames();
        planner.WriteRouteSheet();

        DrawRouteOverlay();

        CRouteSheetDlg sheetDlg(nullptr);
        sheetDlg.DoModal();
    }
    OnReset();
}
