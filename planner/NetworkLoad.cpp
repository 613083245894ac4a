/*
 * Loads the planner's network tables from per-route files: LoadRoutes resets the query's working
 * values and every stop slot to -1, then reads each route's company, fare and stop ids;
 * LoadStopNames reads each route's company name and, per slot, a stop name and its coordinates. A
 * route whose file cannot be read keeps company and fare 0 and all slots empty.
 */
#include <string>

#include "RoutePlanner.h"
#include "WordReader.h"

void RoutePlanner::LoadRoutes() {
    startRoute = -1;
    destRoute = -1;
    startStop = -1;
    destStop = -1;
    for (auto& route : routeStops) {
        for (auto& id : route) {
            id = -1;
        }
    }
    transferStopFirst = -1;
    transferStopSecond = -1;

    for (int r = 0; r < kRoutes; ++r) {
        routeCompany[r] = 0;
        routeFare[r] = 0;
        const auto text = ReadTextFile(RouteFile(r).c_str());
        if (!text) {
            continue;
        }
        WordReader reader(*text);
        reader.ReadInt(routeCompany[r]);
        reader.ReadInt(routeFare[r]);
        // Ids past the 13th have no slot; they are ignored.
        for (int k = 0; k < kSlots && reader.ReadInt(routeStops[r][k]); ++k) {
        }
    }
}

void RoutePlanner::LoadStopNames() {
    for (int r = 0; r < kRoutes; ++r) {
        for (int k = 0; k < kSlots; ++k) {
            // Coordinates are reset to 0 here but names are not, so a route whose name file is
            // missing keeps whatever names the record already holds.
            stopX[r][k] = 0;
            stopY[r][k] = 0;
        }
    }

    for (int r = 0; r < kRoutes; ++r) {
        const auto text = ReadTextFile(RouteNameFile(r).c_str());
        if (!text) {
            continue;
        }
        WordReader reader(*text);
        reader.ReadWord(routeCompanyName[r], kWordSize);
        for (int k = 0; k < kSlots; ++k) {
            reader.ReadWord(stopNames[r][k], kWordSize);
            reader.ReadInt(stopX[r][k]);
            reader.ReadInt(stopY[r][k]);
        }
    }
}
