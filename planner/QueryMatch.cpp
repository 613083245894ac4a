/*
 * Turns the query in INPUT.txt into stop ids, matched routes and a trip kind, then loads the
 * transfer between the two routes. The steps must run in order: ReadQuery fills startStop,
 * destStop and companyFilter; FindStartRoute sets startRoute and a first tripKind;
 * FindDestinationRoute picks destRoute and settles tripKind; LoadTransfer reads the file for that
 * route pair.
 */
#include <cstring>
#include <string_view>

#include "RoutePlanner.h"
#include "WordReader.h"

namespace {

bool IsRoute(int32_t route) {
    return route >= 0 && route < RoutePlanner::kRoutes;
}

std::string_view Field(const char (&field)[RoutePlanner::kWordSize]) {
    return {field, strnlen(field, RoutePlanner::kWordSize)};
}

// The id of the last route (in route order) whose name table holds word; unchanged when
// none does.
void LookUpStop(const RoutePlanner& planner, std::string_view word, int32_t& stop) {
    for (int r = 0; r < RoutePlanner::kRoutes; ++r) {
        for (int k = 0; k < RoutePlanner::kSlots; ++k) {
            if (Field(planner.stopNames[r][k]) == word) {
                stop = planner.routeStops[r][k];
                break;
            }
        }
    }
}

// Routes first..last (inclusive) that serve stop: the highest one wins. An id of -1 marks
// an empty slot and is never matched as a stop.
void ScanRoutes(const RoutePlanner& planner, int32_t stop, int first, int last, int32_t& route) {
    if (stop == -1) {
        return;
    }
    for (int r = first; r <= last; ++r) {
        for (int k = 0; k < RoutePlanner::kSlots; ++k) {
            if (planner.routeStops[r][k] == stop) {
                route = r;
                break;
            }
        }
    }
}

}  // namespace

void RoutePlanner::ReadQuery() {
    // A missing INPUT.txt reads like an empty one: no name found, both companies.
    const ExchangeRead input = ReadExchangeFile(kInputFile);
    exchangeFault.KeepFirst(input.fault);
    WordReader reader(input.text);

    char word[kWordSize];
    // A name longer than kWordSize - 1 characters is cut to that length before it is looked up.
    if (reader.ReadWord(word, kWordSize)) {
        LookUpStop(*this, word, startStop);
    }
    if (reader.ReadWord(word, kWordSize)) {
        LookUpStop(*this, word, destStop);
    }
    // No third word, or "Y7&TOV", means any company (0); "Y7" is 1 and any other word is 2,
    // compared against routeCompany.
    companyFilter = 0;
    if (reader.ReadWord(word, kWordSize)) {
        const std::string_view company = word;
        if (company == "Y7&TOV") {
            companyFilter = 0;
        } else if (company == "Y7") {
            companyFilter = 1;
        } else {
            companyFilter = 2;
        }
    }
}

void RoutePlanner::FindStartRoute() {
    ScanRoutes(*this, startStop, 0, kRoutes - 1, startRoute);
    if (!IsRoute(startRoute)) {
        tripKind = -1;
    } else if (companyFilter == 0) {
        tripKind = 0;
    } else {
        // With a filter, the trip is allowed only when the start route's company equals the filter
        // value.
        tripKind = companyFilter == routeCompany[startRoute] ? 0 : -1;
    }
}

void RoutePlanner::FindDestinationRoute() {
    if (IsRoute(startRoute)) {
        // Routes from startRoute upward are tried first, highest wins: start on route 1 with the
        // destination served by routes 0 and 3 gives 3; served by 0 only, the second scan gives 0.
        ScanRoutes(*this, destStop, startRoute, kRoutes - 1, destRoute);
        if (destRoute == -1) {
            ScanRoutes(*this, destStop, 0, startRoute - 1, destRoute);
        }
    }
    // A start that failed the company check stays -1, but destRoute has still been found above, so
    // LoadTransfer and the answer writer can use it.
    if (tripKind == -1) {
        return;
    }
    if (!IsRoute(startRoute) || !IsRoute(destRoute)) {
        tripKind = -1;
    } else if (companyFilter == 0 || companyFilter == routeCompany[destRoute]) {
        // 0 is a trip on one route, 1 a trip with a change between two routes.
        tripKind = startRoute == destRoute ? 0 : 1;
    } else {
        tripKind = -1;
    }
}

void RoutePlanner::LoadTransfer() {
    if (!IsRoute(startRoute) || !IsRoute(destRoute)) {
        return;
    }
    const auto text = ReadTextFile(TransferFile(startRoute, destRoute).c_str());
    if (!text) {
        return;
    }
    WordReader reader(*text);
    // Values the file lacks keep the -1 set by LoadRoutes, which the trip writer reads as no
    // transfer.
    reader.ReadInt(transferStopFirst);
    reader.ReadInt(transferStopSecond);
    reader.ReadWord(transferName, kWordSize);
}
