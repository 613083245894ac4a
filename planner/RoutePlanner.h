#pragma once

#include <cstdint>

#include "ExchangeFiles.h"
#include "NetworkFiles.h"

// The planner's plain record: the four routes' tables and the working values of one query.
// Operations take no arguments and exchange everything else through files in the working
// directory (INPUT.txt, RESULT.txt, XY.txt, PINPUT.txt, PRESULT.txt).
struct RoutePlanner {
    static constexpr int kRoutes = kRouteCount;
    static constexpr int kSlots = kSlotCount;
    static constexpr int kWordSize = static_cast<int>(::kWordSize);

    int32_t startStop = -1;
    int32_t destStop = -1;
    int32_t routeStops[kRoutes][kSlots];
    int32_t routeCompany[kRoutes] = {};
    int32_t routeFare[kRoutes] = {};
    int32_t transferStopFirst = -1;
    int32_t transferStopSecond = -1;
    int32_t startRoute = -1;
    int32_t destRoute = -1;
    int32_t companyFilter = 0;
    int32_t tripKind = -1;
    char stopNames[kRoutes][kSlots][kWordSize] = {};
    char routeCompanyName[kRoutes][kWordSize] = {};
    char transferName[kWordSize] = {};
    int32_t stopX[kRoutes][kSlots] = {};
    int32_t stopY[kRoutes][kSlots] = {};
    // The first exchange file an operation could not read or write: the request that ran
    // them must not show what such a file holds.
    ExchangeFault exchangeFault;

    RoutePlanner();

    // Network files.
    void LoadRoutes();
    void LoadStopNames();

    // Query reading and route matching.
    void ReadQuery();
    void FindStartRoute();
    void FindDestinationRoute();
    void LoadTransfer();

    // Answer writers.
    void WriteTrip();
    void WriteRouteSheet();
};
