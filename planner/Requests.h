#pragma once

#include <string_view>

#include "RoutePlanner.h"

// The two requests the program makes of the planner, each in its one fixed order, on a fresh
// record. The Search button, the particular route flow, the tests, the benchmarks and the
// fuzzers all run them through these functions.

// Writes INPUT.txt as the Search button does: the three texts on one line, as they stand.
ExchangeFault WriteQuery(std::string_view start, std::string_view destination,
                         std::string_view company);

// The search request: LoadRoutes, LoadStopNames, ReadQuery, FindStartRoute,
// FindDestinationRoute, LoadTransfer and WriteTrip, which reads INPUT.txt and writes
// RESULT.txt and XY.txt. Returns the record as the last step left it, with the first
// exchange file that failed in its exchangeFault.
RoutePlanner RunSearchRequest();

// The route sheet request: LoadRoutes, LoadStopNames and WriteRouteSheet, which reads
// PINPUT.txt and writes PRESULT.txt and XY.txt.
RoutePlanner RunRouteSheetRequest();

// Empties XY.txt, so the map shows no path: after a request is over, or when none is made.
ExchangeFault EmptyPathFile();
