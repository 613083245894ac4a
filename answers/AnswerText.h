#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "NetworkFiles.h"

// Readers of the answer files as the result dialogs, the route sheet and the map overlay see
// them. Each takes the file's text, so the dialogs, their tests and the fuzzers share one
// reading. Every token is bounded by the box that shows it; a token that is not there leaves
// its box empty.

// Widths of the boxes' reading buffers, in characters, beside kCompanyChars and kFareChars.
inline constexpr std::size_t kBusCodeChars = 3;
inline constexpr std::size_t kTransferChars = kNameChars;
inline constexpr std::size_t kStopChars = 31;
inline constexpr std::size_t kRouteTextChars = 999;

// The texts of a one-bus or two-bus result, ready for the boxes ("N0." and "$ " included).
// The second bus's fields, the total and the transfer stay empty for one bus.
struct TripAnswer {
    std::string company1, company2;
    std::string fare1, fare2, total;
    std::string busCode1, busCode2;
    std::string transfer;
    std::string route;  // stop names joined by " -> "
};

TripAnswer ReadDirectAnswer(std::string_view resultText);
TripAnswer ReadTransferAnswer(std::string_view resultText);

// The texts of a route sheet (PRESULT.txt).
struct RouteSheetAnswer {
    std::string company, fare, busCode, route;
};

RouteSheetAnswer ReadRouteSheetAnswer(std::string_view presultText);

// The legs of a path file (XY.txt) as the overlay draws them: each leg a route index and the
// points to join, in map pixels.
struct PathLeg {
    int routeIndex = 0;
    std::vector<std::pair<int, int>> points;
};

std::vector<PathLeg> ReadPathLegs(std::string_view xyText);
