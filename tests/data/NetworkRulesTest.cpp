/*
 * Table-driven tests of the network checker. Each row starts from BaseNetwork, replaces or deletes
 * whole files, and runs CheckNetwork through FindingLines. The resulting finding lines must equal
 * the row's expected list exactly, in order, and an empty list means the edited network passes.
 * FullPurple builds four matching files for a route at the stop-id limit, so a row can vary only
 * the number of ids. A last test reads the shipped network from TROVIK_DATA_DIR and requires it to
 * hold as many files as NetworkFileNames lists and to raise no finding.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "NetworkCheck.h"
#include "SmallNetwork.h"

namespace {

// Replaces whole files; no content removes the file.
using Edits = std::vector<std::pair<std::string, std::optional<std::string>>>;

// The name becomes the test's name through the lambda at the end of INSTANTIATE_TEST_SUITE_P.
// Googletest needs it to be unique among the rows and made only of letters, digits and
// underscores.
struct CheckRow {
    std::string name;
    Edits edits;
    std::vector<std::string> expected;
};

// The fixture adds nothing of its own; each test reads its case from GetParam.
class NetworkCheckTest : public ::testing::TestWithParam<CheckRow> {};

TEST_P(NetworkCheckTest, ReportsFinding) {
    const CheckRow& row = GetParam();
    NetworkFiles files = BaseNetwork();
    // Edits apply in the row's order, so when a row names the same file twice, the later edit
    // wins.
    for (const auto& [file, content] : row.edits) {
        if (content) {
            files[file] = *content;
        } else {
            files.erase(file);
        }
    }
    // Vector equality checks the count, the order and the exact text of every finding, so one
    // extra or reordered finding fails the row.
    EXPECT_EQ(FindingLines(files), row.expected);
}

// PURPLE with 13 stops, Alpha, Hub and P3 to P13, and the given ids after the 13th.
// Their ids (10, 20, 1002, ...) are no other route's.
Edits FullPurple(const std::string& extraIds) {
    // The route starts with company code 1 and fare 3, the same two leading numbers as the base
    // PURPLE.txt.
    std::string ids = "1 3";
    std::vector<Stop> stops = {{"Alpha", 100, 100}, {"Hub", 200, 200}};
    std::string sheet = "Y7 Alpha Hub";
    std::string stopList = "Alpha Hub Beta Gamma Delta";
    // Passes k = 0 and 1 give ids 10 and 20 for Alpha and Hub. Passes 2 to 12 give 1002 to 1012
    // and stops P3 to P13. For example, k = 2 gives id 1002 and stop P3 at x 120, y 400. The ids
    // rise, so only their count can raise a finding.
    for (int k = 0; k < 13; ++k) {
        ids += ' ';
        ids += std::to_string(k < 2 ? 10 * (k + 1) : 1000 + k);
        if (k >= 2) {
            std::string name = "P";
            name += std::to_string(k + 1);
            stops.push_back({name, 100 + 10 * k, 400});
            sheet += " " + name;
            stopList += " " + name;
        }
    }
    // BusStop.txt is replaced whole because it must name every stop on some route and no other.
    // The list therefore keeps Beta, Gamma and Delta for the other routes and adds P3 to P13. With
    // extraIds "140", the text is "1 3 10 20" (9 characters), then eleven " 10xx" (55 characters),
    // then a space. The 14th id therefore starts at column 66, as FourteenIds expects.
    return {{"PURPLE.txt", ids + " " + extraIds},
            {"PURPLEname.txt", NameFile("Y7", stops)},
            {"PURPLEname2.txt", sheet},
            {"BusStop.txt", stopList}};
}

const std::string kPurpleWithStray =
    NameFile("Y7", {{"Alpha", 100, 100}, {"Hub", 200, 200}, {"-", -1, -1}, {"Stray", 130, 130}});

INSTANTIATE_TEST_SUITE_P(
    Table, NetworkCheckTest,
    ::testing::Values(
        CheckRow{"ValidNetwork", {}, {}},
        CheckRow{"EmptyRouteNeedsNoTransferFiles",
                 {{"GREEN.txt", "2 4\n"},
                  {"GREENname.txt", NameFile("TOV", {})},
                  {"GREENname2.txt", "TOV\n"},
                  {"BusStop.txt", "Alpha Hub Gamma Delta"},
                  {"01", std::nullopt},
                  {"10", std::nullopt},
                  {"12", std::nullopt},
                  {"21", std::nullopt},
                  {"13", std::nullopt},
                  {"31", std::nullopt}},
                 {}},
        CheckRow{
            "MissingRouteFile", {{"RED.txt", std::nullopt}}, {"RED.txt: error: file is missing"}},
        CheckRow{"MissingStopList",
                 {{"BusStop.txt", std::nullopt}},
                 {"BusStop.txt: error: file is missing"}},
        CheckRow{"MissingTransferFile", {{"21", std::nullopt}}, {"21: error: file is missing"}},
        CheckRow{"EmptyRouteFile",
                 {{"PURPLE.txt", ""}},
                 {"PURPLE.txt:1:1: error: file ends before the company code"}},
        CheckRow{"CompanyCodeOutOfRange",
                 {{"GREEN.txt", "3 4 20 30"}},
                 {"GREEN.txt:1:1: error: company code must be 1 (Y7) or 2 (TOV), not 3"}},
        CheckRow{"FareWithDecimals",
                 {{"GREEN.txt", "2 4.50 20 30"}},
                 {"GREEN.txt:1:3: error: fare must be a whole number, not 4.50"}},
        CheckRow{"NegativeFare",
                 {{"GREEN.txt", "2 -4 20 30"}},
                 {"GREEN.txt:1:3: error: fare must be a whole number, not -4"}},
        CheckRow{"FareTotalTooWide",
                 {{"PURPLE.txt", "1 9999997 10 20"}},
                 {"PURPLE.txt:1:3: error: fare 9999997 is too large: a two-bus total must fit in 7 "
                  "characters"}},
        CheckRow{
            "FourteenIds", FullPurple("140"), {"PURPLE.txt:1:66: error: more than 13 stop ids"}},
        CheckRow{"ThirteenIds", FullPurple(""), {}},
        CheckRow{"IdsFalling",
                 {{"PURPLE.txt", "1 3 25 20"}},
                 {"PURPLE.txt:1:8: error: stop id 20 does not rise after 25"}},
        CheckRow{"IdMinusOne",
                 {{"PURPLE.txt", "1 3 -1 20"}},
                 {"PURPLE.txt:1:5: error: -1 is not a stop id: it marks an empty slot"}},
        CheckRow{"IdNotAnInteger",
                 {{"PURPLE.txt", "1 3 10 2O"}},
                 {"PURPLE.txt:1:8: error: stop id must be an integer, not 2O"}},
        CheckRow{"StopXTooSmall",
                 {{"PURPLEname.txt", NameFile("Y7", {{"Alpha", 3, 100}, {"Hub", 200, 200}})}},
                 {"PURPLEname.txt:2:7: error: stop x must be greater than 3, not 3"}},
        CheckRow{"StopXOffMap",
                 {{"PURPLEname.txt", NameFile("Y7", {{"Alpha", 656, 100}, {"Hub", 200, 200}})}},
                 {"PURPLEname.txt:2:7: error: x 656 is off the 656 x 503 map"}},
        CheckRow{"StopYOffMap",
                 {{"PURPLEname.txt", NameFile("Y7", {{"Alpha", 100, 503}, {"Hub", 200, 200}})}},
                 {"PURPLEname.txt:2:11: error: y 503 is off the 656 x 503 map"}},
        CheckRow{
            "StopXNotAnInteger",
            {{"PURPLEname.txt", Replaced(NameFile("Y7", {{"Alpha", 100, 100}, {"Hub", 200, 200}}),
                                         "Alpha 100", "Alpha 1OO")}},
            {"PURPLEname.txt:2:7: error: stop x must be an integer, not 1OO"}},
        CheckRow{"NameFileShort",
                 {{"PURPLEname.txt", "Y7 Alpha 100 100 Hub 200 200"}},
                 {"PURPLEname.txt:1:29: error: file ends before its 13 entries"}},
        CheckRow{"UsedSlotAfterEndMark",
                 {{"PURPLEname.txt", kPurpleWithStray}},
                 {"PURPLEname.txt:5:1: error: used slot after a -1 -1 entry"}},
        CheckRow{
            "PositionWithoutStopId",
            {{"PURPLEname.txt",
              NameFile("Y7", {{"Alpha", 100, 100}, {"Hub", 200, 200}, {"Extra", 130, 130}})}},
            {"PURPLEname.txt:4:1: error: entry 3 has a position but PURPLE.txt has no stop for "
             "it; an empty slot takes -1 -1"}},
        CheckRow{"StopNameTooLong",
                 {{"PURPLEname.txt", NameFile("Y7", {{"Alpha", 100, 100},
                                                     {"Hub", 200, 200},
                                                     {"Twenty_characters_x", -1, -1},
                                                     {"Twenty_characters_xx", -1, -1}})}},
                 {"PURPLEname.txt:5:1: error: word longer than 19 characters"}},
        CheckRow{"CompanyListValueTooLong",
                 {{"BusCompany.txt", "Y7&TOV Y7 TOV_Transport"}},
                 {"BusCompany.txt:1:11: error: word longer than 11 characters"}},
        // Windows-1252, as networks written on older systems have it.
        CheckRow{"NameNotUtf8",
                 {{"BusCompany.txt", "Y7&TOV Y7 TOV Caf\xe9"}},
                 {"BusCompany.txt:1:15: warning: Caf\\xe9 is not UTF-8; Trovik reads it as "
                  "Windows-1252"}},
        CheckRow{"SheetCompanyTooLong",
                 {{"GREENname2.txt", "TOV_Transport Hub Beta"}},
                 {"GREENname2.txt:1:1: error: word longer than 11 characters"}},
        CheckRow{"StopListNameOnNoRoute",
                 {{"BusStop.txt", "Alpha Hub Beta Gamma Delta Epsilon"}},
                 {"BusStop.txt:1:28: error: Epsilon is on no route"}},
        CheckRow{"RouteStopMissingFromStopList",
                 {{"BusStop.txt", "Alpha Hub Beta Gamma"}},
                 {"BROWNname.txt:3:1: error: Delta is missing from BusStop.txt"}},
        CheckRow{"StopNameInOtherCase",
                 {{"REDname.txt", NameFile("Y7", {{"Hub", 200, 200}, {"gamma", 300, 300}})}},
                 {"REDname.txt:3:1: error: gamma is spelled Gamma in BusStop.txt"}},
        CheckRow{"StationNameWithUnderscores",
                 {{"23", "20 20 H_u_b"}},
                 {"23:1:7: error: H_u_b is spelled Hub in BusStop.txt"}},
        CheckRow{"CompanyNameInOtherCase",
                 {{"REDname.txt", NameFile("y7", {{"Hub", 200, 200}, {"Gamma", 300, 300}})}},
                 {"REDname.txt:1:1: error: y7 is spelled Y7 in BusCompany.txt"}},
        CheckRow{"IdOfAStopOnAnotherRoute",
                 {{"RED.txt", "1 2 20 30"}},
                 {"RED.txt:1:8: error: stop id 30 is Beta on GREEN but Gamma on RED"}},
        CheckRow{"StationOnOneRouteOnly",
                 {{"01", "10 20 Alpha"}},
                 {"01:1:7: error: Alpha is not on GREEN"}},
        CheckRow{"StationIdOfAnotherStop",
                 {{"01", "20 30 Hub"}},
                 {"01:1:4: error: Hub has id 20 on GREEN, not 30"}},
        CheckRow{"TransferFileShort",
                 {{"01", "20 20"}},
                 {"01:1:6: error: file ends early: two stop ids and a station name expected"}},
        CheckRow{"SheetListsOtherStops",
                 {{"GREENname2.txt", "TOV Hub Gamma"}},
                 {"GREENname2.txt:1:9: warning: route sheet lists other stops than GREEN"}},
        CheckRow{"SheetListsFewerStops",
                 {{"GREENname2.txt", "TOV Hub"}},
                 {"GREENname2.txt:1:8: warning: route sheet lists other stops than GREEN"}},
        CheckRow{"SheetInOtherOrder",
                 {{"GREENname2.txt", "TOV Beta Hub"}},
                 {"GREENname2.txt:1:5: warning: route sheet lists the stops of GREEN in another "
                  "order"}},
        CheckRow{"StopTwiceOnRoute",
                 {{"PURPLE.txt", "1 3 10 20 25"},
                  {"PURPLEname.txt",
                   NameFile("Y7", {{"Alpha", 100, 100}, {"Hub", 200, 200}, {"Alpha", 100, 100}})},
                  {"PURPLEname2.txt", "Y7 Alpha Hub Alpha"}},
                 {"PURPLEname.txt:4:1: warning: Alpha is listed twice on PURPLE"}},
        CheckRow{"StopAtTwoPositions",
                 {{"GREENname.txt", NameFile("TOV", {{"Hub", 210, 200}, {"Beta", 300, 100}})}},
                 {"GREENname.txt:2:5: warning: Hub is at 200 200 on PURPLE but at 210 200 here"}}),
    [](const ::testing::TestParamInfo<CheckRow>& info) { return info.param.name; });

// ASSERT_EQ ends the test when the file count differs, before the checker runs on an incomplete
// set.
TEST(NetworkCheck, ShippedNetworkHasNoFinding) {
    const NetworkFiles files = ReadNetworkFiles(TROVIK_DATA_DIR);
    ASSERT_EQ(files.size(), NetworkFileNames().size());
    EXPECT_EQ(FindingLines(files), std::vector<std::string>{});
}

}  // namespace
