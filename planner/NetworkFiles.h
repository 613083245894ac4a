#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The names of the files the program reads and writes in its working directory, the sizes of
// the network they describe, the longest words they hold, where the map lies in the main
// dialog and the colour each route is drawn in. The planner, the dialogs, the checker, the
// picture generator, the tests, the fuzzers and the benchmarks all take them from here.

// Route index r names route kRouteNames[r]; every loop over the routes runs in this order.
inline constexpr int kRouteCount = 4;
inline constexpr std::array<const char*, kRouteCount> kRouteNames = {"PURPLE", "GREEN", "RED",
                                                                     "BROWN"};

// Slots 0 to 12 of a route: the most stops a route can have.
inline constexpr int kSlotCount = 13;

// A stop name is one word of at most 19 characters; kWordSize holds it and its NUL.
inline constexpr std::size_t kNameChars = 19;
inline constexpr std::size_t kWordSize = kNameChars + 1;
// Company names and fares are shown in boxes of these widths; a two-bus total must fit too.
inline constexpr std::size_t kCompanyChars = 11;
inline constexpr std::size_t kFareChars = 7;

// The network: the two lists of the main dialog and, per route, its stop ids, its stop names
// with their map positions, and its route sheet.
inline constexpr const char* kBusStopFile = "BusStop.txt";
inline constexpr const char* kBusCompanyFile = "BusCompany.txt";

inline std::string RouteFile(int r) {
    return std::string(kRouteNames[r]) + ".txt";
}
inline std::string RouteNameFile(int r) {
    return std::string(kRouteNames[r]) + "name.txt";
}
inline std::string RouteSheetFile(int r) {
    return std::string(kRouteNames[r]) + "name2.txt";
}

// The transfer file of a pair of routes is named by their two indexes, with no extension:
// "02" for PURPLE to RED.
inline std::string TransferFile(int from, int to) {
    return {static_cast<char>('0' + from), static_cast<char>('0' + to)};
}

// The exchange files: the query and its answer, the map path, the chosen route and its sheet.
inline constexpr const char* kInputFile = "INPUT.txt";
inline constexpr const char* kResultFile = "RESULT.txt";
inline constexpr const char* kXyFile = "XY.txt";
inline constexpr const char* kPinputFile = "PINPUT.txt";
inline constexpr const char* kPresultFile = "PRESULT.txt";

// The map picture, and the client point of the main dialog where its pixel (0, 0) lies.
inline constexpr int32_t kMapWidth = 656;
inline constexpr int32_t kMapHeight = 503;
inline constexpr int kMapLeft = 55;
inline constexpr int kMapTop = 155;

struct Rgb {
    std::uint8_t red, green, blue;
    constexpr bool operator==(const Rgb&) const = default;
};

// The colour of each route's line on the map, by route index; a route index outside 0 to 3
// is drawn in kNoRouteColour.
inline constexpr std::array<Rgb, kRouteCount> kRouteColours = {{
    {163, 98, 182},  // PURPLE
    {13, 177, 81},   // GREEN
    {252, 38, 68},   // RED
    {165, 81, 22},   // BROWN
}};
inline constexpr Rgb kNoRouteColour = {0, 0, 225};

constexpr Rgb RouteColour(int routeIndex) {
    return routeIndex >= 0 && routeIndex < kRouteCount ? kRouteColours[routeIndex] : kNoRouteColour;
}
