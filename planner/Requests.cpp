/*
 * Runs the planner's two requests, each on a fresh RoutePlanner in the step order the later steps
 * rely on, and writes or empties the exchange files around them.
 */
#include "Requests.h"

#include <string>

#include "NetworkFiles.h"

ExchangeFault WriteQuery(std::string_view start, std::string_view destination,
                         std::string_view company) {
    // Texts are joined with single spaces as they stand, so a text holding a space is read back as
    // more than one word.
    std::string query(start);
    query += ' ';
    query += destination;
    query += ' ';
    query += company;
    query += '\n';
    return WriteExchangeFile(kInputFile, query);
}

RoutePlanner RunSearchRequest() {
    RoutePlanner planner;
    planner.LoadRoutes();
    planner.LoadStopNames();
    planner.ReadQuery();
    planner.FindStartRoute();
    planner.FindDestinationRoute();
    planner.LoadTransfer();
    planner.WriteTrip();
    return planner;
}

RoutePlanner RunRouteSheetRequest() {
    RoutePlanner planner;
    planner.LoadRoutes();
    planner.LoadStopNames();
    planner.WriteRouteSheet();
    return planner;
}

ExchangeFault EmptyPathFile() {
    return EmptyExchangeFile(kXyFile);
}
