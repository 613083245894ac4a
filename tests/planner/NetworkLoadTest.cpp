/*
 * Checks that LoadRoutes and LoadStopNames fill a planner's arrays from the route files and name
 * tables in the working directory. Each table-driven case writes one PURPLE file, scrambles every
 * field with impossible values, loads, and compares route 0 against the expected content padded to
 * the full slot count, so both what is read and what is reset are checked. Reading stops at the
 * first token that does not parse, missing files leave zeros and -1 slots, and one route's missing
 * file does not stop the others being read.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "RoutePlanner.h"
#include "RowName.h"
#include "TestNetwork.h"
#include "WorkDir.h"

namespace {

// Fills every field with values no loader would produce, so a field the loader forgets to
// set shows up.
void Scramble(RoutePlanner& planner) {
    planner.startStop = 7;
    planner.destStop = 8;
    planner.startRoute = 1;
    planner.destRoute = 2;
    planner.transferStopFirst = 9;
    planner.transferStopSecond = 10;
    // Covers every route and every slot, so any entry LoadRoutes leaves untouched still reads 77.
    for (int r = 0; r < RoutePlanner::kRoutes; ++r) {
        planner.routeCompany[r] = 77;
        planner.routeFare[r] = 77;
        for (int k = 0; k < RoutePlanner::kSlots; ++k) {
            planner.routeStops[r][k] = 77;
            planner.stopX[r][k] = 77;
            planner.stopY[r][k] = 77;
        }
    }
}

// Pads an expected id list with -1 up to the full slot count, matching how unread slots are left:
// Slots({1, 2}) gives 1, 2 and then -1 in every other slot.
std::vector<int32_t> Slots(std::vector<int32_t> ids) {
    ids.resize(RoutePlanner::kSlots, -1);
    return ids;
}

// One PURPLE.txt content and what route 0 must hold after loading: company and fare are the first
// two numbers, and the rest are stop ids.
struct RouteFileRow {
    std::string name;
    std::optional<std::string> purple;  // PURPLE.txt; none means missing
    int32_t company;
    int32_t fare;
    std::vector<int32_t> slots;
};

void PrintTo(const RouteFileRow& row, std::ostream* out) {
    *out << row.name;
}

class RouteFileTest : public WorkDirTest, public ::testing::WithParamInterface<RouteFileRow> {};

TEST_P(RouteFileTest, LoadsRoute) {
    const RouteFileRow& row = GetParam();
    // Only PURPLE.txt exists, so routes 1 to 3 load from missing files and show what a missing
    // file yields.
    WriteFiles({{"PURPLE.txt", row.purple}});
    RoutePlanner planner;
    Scramble(planner);

    planner.LoadRoutes();

    EXPECT_EQ(planner.routeCompany[0], row.company);
    EXPECT_EQ(planner.routeFare[0], row.fare);
    EXPECT_EQ(
        std::vector<int32_t>(std::begin(planner.routeStops[0]), std::end(planner.routeStops[0])),
        Slots(row.slots));
    // LoadRoutes also sets the query state to -1, so the scrambled values must be gone after it.
    EXPECT_EQ(planner.startStop, -1);
    EXPECT_EQ(planner.destStop, -1);
    EXPECT_EQ(planner.startRoute, -1);
    EXPECT_EQ(planner.destRoute, -1);
    EXPECT_EQ(planner.transferStopFirst, -1);
    EXPECT_EQ(planner.transferStopSecond, -1);
    // A missing route file leaves company 0 and an empty first slot.
    for (int r = 1; r < RoutePlanner::kRoutes; ++r) {
        EXPECT_EQ(planner.routeCompany[r], 0) << "route " << r;
        EXPECT_EQ(planner.routeStops[r][0], -1) << "route " << r;
    }
}

// Ids end at the first token that does not parse whole as a 32-bit number, after the thirteenth
// id, or at the end of the file; any white space separates tokens. If the company is not a number,
// the fare and ids are not read either. A -1 in the file is stored like any other id, even though
// -1 also marks an empty slot.
INSTANTIATE_TEST_SUITE_P(
    Table, RouteFileTest,
    ::testing::Values(
        RouteFileRow{"FiveIds", "1 3 1 2 3 9 10", 1, 3, {1, 2, 3, 9, 10}},
        RouteFileRow{"OnePerLine", "1\n3\n1\n2\n3\n9\n10\n", 1, 3, {1, 2, 3, 9, 10}},
        RouteFileRow{"TabsAndCarriageReturns", "1\t3\r\n1  2\r\n\t3", 1, 3, {1, 2, 3}},
        RouteFileRow{"ThirteenIds",
                     "2 4 1 2 3 4 5 6 7 8 9 10 11 12 13",
                     2,
                     4,
                     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        RouteFileRow{"FurtherIdsIgnored",
                     "2 4 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15",
                     2,
                     4,
                     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        RouteFileRow{"OnlyCompanyAndFare", "1 3\n", 1, 3, {}},
        RouteFileRow{"OnlyCompany", "1", 1, 0, {}}, RouteFileRow{"Empty", "", 0, 0, {}},
        RouteFileRow{"Missing", std::nullopt, 0, 0, {}},
        RouteFileRow{"WordEndsIds", "1 3 1 2 x 4", 1, 3, {1, 2}},
        RouteFileRow{"NumberWithTrailingLettersEndsIds", "1 3 1 2 3abc 4", 1, 3, {1, 2}},
        RouteFileRow{"OutOfRangeEndsIds", "1 3 1 99999999999 3", 1, 3, {1}},
        RouteFileRow{"CompanyNotANumber", "Y7 3 1 2", 0, 0, {}},
        RouteFileRow{"MinusOneStoredLikeAnyId", "1 3 1 -1 5", 1, 3, {1, -1, 5}}),
    RowName());

// A slot's name and map position, compared whole so that one EXPECT_EQ checks every slot.
struct Entry {
    std::string name;
    int32_t x;
    int32_t y;
    bool operator==(const Entry&) const = default;
};

void PrintTo(const Entry& entry, std::ostream* out) {
    *out << entry.name << ' ' << entry.x << ' ' << entry.y;
}

// Expected result of reading PURPLEname.txt: the company word, then the name, x and y of each
// listed slot.
struct NameFileRow {
    std::string name;
    std::optional<std::string> purpleNames;  // PURPLEname.txt; none means missing
    std::string company;
    std::vector<Entry> entries;  // slots not listed: empty name at 0 0
};

void PrintTo(const NameFileRow& row, std::ostream* out) {
    *out << row.name;
}

class NameFileTest : public WorkDirTest, public ::testing::WithParamInterface<NameFileRow> {};

TEST_P(NameFileTest, LoadsNames) {
    const NameFileRow& row = GetParam();
    WriteFiles({{"PURPLEname.txt", row.purpleNames}});
    RoutePlanner planner;
    Scramble(planner);

    planner.LoadStopNames();

    EXPECT_STREQ(planner.routeCompanyName[0], row.company.c_str());
    std::vector<Entry> expected = row.entries;
    expected.resize(RoutePlanner::kSlots, Entry{"", 0, 0});
    std::vector<Entry> actual;
    for (int k = 0; k < RoutePlanner::kSlots; ++k) {
        // Each name must end inside its kWordSize buffer before it is read as a C string;
        // otherwise the push_back below would read past it.
        ASSERT_LT(strnlen(planner.stopNames[0][k], RoutePlanner::kWordSize),
                  size_t{RoutePlanner::kWordSize});
        actual.push_back({planner.stopNames[0][k], planner.stopX[0][k], planner.stopY[0][k]});
    }
    EXPECT_EQ(actual, expected);
    // Route 3's name table is never written, so its last slot, scrambled to 77, must come back as
    // 0 0; this shows that routes without a file are reset too.
    EXPECT_EQ(planner.stopX[3][12], 0);
    EXPECT_EQ(planner.stopY[3][12], 0);
}

// The company line followed by thirteen stops, one per slot, each with distinct coordinates so
// that a shifted slot shows.
constexpr const char* kThirteen = R"(Y7
Harbour 110 210
Market 120 220
City_Hall 130 230
Museum 140 240
Park 150 250
Quay 160 260
Mill 170 270
Fort 180 280
Gate 190 290
Dock 200 300
Pier 210 310
Hill 220 320
Cape 230 330
)";

const std::vector<Entry> kThirteenEntries = {
    {"Harbour", 110, 210}, {"Market", 120, 220}, {"City_Hall", 130, 230}, {"Museum", 140, 240},
    {"Park", 150, 250},    {"Quay", 160, 260},   {"Mill", 170, 270},      {"Fort", 180, 280},
    {"Gate", 190, 290},    {"Dock", 200, 300},   {"Pier", 210, 310},      {"Hill", 220, 320},
    {"Cape", 230, 330}};

// Reading goes token by token across any white space and stops for good where a number is expected
// and a word stands, leaving that slot's name set and its position 0 0, as Market shows. Words
// longer than 19 characters keep their first 19, so the company and stop names fit the field with
// its terminator.
INSTANTIATE_TEST_SUITE_P(
    Table, NameFileTest,
    ::testing::Values(
        NameFileRow{"ThirteenEntries", kThirteen, "Y7", kThirteenEntries},
        NameFileRow{"FourteenthEntryIgnored", std::string(kThirteen) + "Extra 999 999\n", "Y7",
                    kThirteenEntries},
        NameFileRow{"AllOnOneLine",
                    "TOV Beach 730 830 none -1 -1",
                    "TOV",
                    {{"Beach", 730, 830}, {"none", -1, -1}}},
        NameFileRow{"Missing", std::nullopt, "", {}},
        NameFileRow{"Short",
                    "Y7\nHarbour 110 210\nMarket 120 220\n",
                    "Y7",
                    {{"Harbour", 110, 210}, {"Market", 120, 220}}},
        NameFileRow{"WordWhereXExpectedEndsReading",
                    "Y7 Harbour 110 210 Market east 220 Park 150 250",
                    "Y7",
                    {{"Harbour", 110, 210}, {"Market", 0, 0}}},
        NameFileRow{"OverlongWordsCutTo19",
                    "Company_Name_Of_Twenty_Four Nineteen_Characters 10 20 "
                    "Twenty_Characters_Ab 30 40 Much_Longer_Than_The_Field_Allows 50 60",
                    "Company_Name_Of_Twe",
                    {{"Nineteen_Characters", 10, 20},
                     {"Twenty_Characters_A", 30, 40},
                     {"Much_Longer_Than_Th", 50, 60}}}),
    RowName());

class NetworkLoadTest : public WorkDirTest {};

// Writing GREEN.txt as none after the network removes only that file, so routes 2 and 3 must still
// come from the test network.
TEST_F(NetworkLoadTest, MissingRouteFileLeavesOtherRoutesRead) {
    WriteFiles(kTestNetwork);
    WriteFiles({{"GREEN.txt", std::nullopt}});
    RoutePlanner planner;
    Scramble(planner);

    planner.LoadRoutes();

    // The missing route reads as company 0, fare 0 and no stops.
    EXPECT_EQ(planner.routeCompany[1], 0);
    EXPECT_EQ(planner.routeFare[1], 0);
    EXPECT_EQ(
        std::vector<int32_t>(std::begin(planner.routeStops[1]), std::end(planner.routeStops[1])),
        Slots({}));
    EXPECT_EQ(
        std::vector<int32_t>(std::begin(planner.routeStops[2]), std::end(planner.routeStops[2])),
        Slots({3, 20, 21, 22}));
    EXPECT_EQ(
        std::vector<int32_t>(std::begin(planner.routeStops[3]), std::end(planner.routeStops[3])),
        Slots({30, 31, 32}));
    // RED.txt starts with 1 4, giving company 1 and fare 4; BROWN.txt gives 2 and 6.
    EXPECT_EQ(planner.routeCompany[2], 1);
    EXPECT_EQ(planner.routeFare[2], 4);
    EXPECT_EQ(planner.routeCompany[3], 2);
    EXPECT_EQ(planner.routeFare[3], 6);
}

}  // namespace
