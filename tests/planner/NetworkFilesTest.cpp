/*
 * Pins the names and colours the planner derives from route indexes: each of the four routes has a
 * route file, a name table and a sheet, a pair of routes names a transfer file, and each index
 * maps to a colour.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "NetworkFiles.h"

namespace {

// Packs red, green and blue into one 0xRRGGBB number, so a colour compares and prints as a single
// hex literal.
uint32_t Hex(Rgb c) {
    return uint32_t{c.red} << 16 | uint32_t{c.green} << 8 | c.blue;
}

TEST(NetworkFiles, RouteFilesAreNamedAfterTheirRoutes) {
    const struct {
        int route;
        const char *routeFile, *nameFile, *sheetFile;
    } rows[] = {
        {.route = 0,
         .routeFile = "PURPLE.txt",
         .nameFile = "PURPLEname.txt",
         .sheetFile = "PURPLEname2.txt"},
        {.route = 1,
         .routeFile = "GREEN.txt",
         .nameFile = "GREENname.txt",
         .sheetFile = "GREENname2.txt"},
        {.route = 2,
         .routeFile = "RED.txt",
         .nameFile = "REDname.txt",
         .sheetFile = "REDname2.txt"},
        {.route = 3,
         .routeFile = "BROWN.txt",
         .nameFile = "BROWNname.txt",
         .sheetFile = "BROWNname2.txt"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(RouteFile(row.route), row.routeFile);
        EXPECT_EQ(RouteNameFile(row.route), row.nameFile);
        EXPECT_EQ(RouteSheetFile(row.route), row.sheetFile);
    }
}

// The start route's digit comes first and the destination's second, so 3 then 1 gives 31, not 13.
TEST(NetworkFiles, TransferFileIsTheTwoRouteIndexes) {
    EXPECT_EQ(TransferFile(0, 0), "00");
    EXPECT_EQ(TransferFile(0, 2), "02");
    EXPECT_EQ(TransferFile(3, 1), "31");
}

TEST(NetworkFiles, RouteColours) {
    EXPECT_EQ(Hex(RouteColour(0)), 0xA362B6u);
    EXPECT_EQ(Hex(RouteColour(1)), 0x0DB151u);
    EXPECT_EQ(Hex(RouteColour(2)), 0xFC2644u);
    EXPECT_EQ(Hex(RouteColour(3)), 0xA55116u);
    // Indexes outside 0 to 3, above or below, fall back to one shared colour.
    EXPECT_EQ(Hex(RouteColour(7)), 0x0000E1u);
    EXPECT_EQ(Hex(RouteColour(-5)), 0x0000E1u);
}

}  // namespace
