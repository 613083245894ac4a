/*
 * Runs one search request per table row against a temporary working directory and checks what it
 * writes. Each row names the start and destination stops and a route string in INPUT.txt, plus
 * optional file changes laid over the shared test network. After RunSearchRequest, the test
 * compares RESULT.txt, XY.txt and everything printed to std::cout with the row's exact expected
 * text, so every space and newline counts. The rows cover one-bus and two-bus trips in both
 * directions, stops that cannot be found, transfer files that are missing or short, falling ids,
 * empty slots and a fare sum past the int32 range.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoutCapture.h"
#include "Requests.h"
#include "RowName.h"
#include "TestNetwork.h"
#include "WorkDir.h"

namespace {

// One table row, and every field is compared byte for byte.
struct TripRow {
    std::string name;
    std::string input;
    FileList changes;  // applied over the test network
    // The expected RESULT.txt contents. Rows whose route string lacks the line still get a trip
    // written, led by -1 instead of 0 or 1.
    std::string result;
    std::string xy;
    // Everything the request prints to std::cout, such as the "case ..." and "i = ..." lines.
    std::string trace;
};

// gtest prints only the row name for a failing parameter, which keeps failure messages short.
void PrintTo(const TripRow& row, std::ostream* out) {
    *out << row.name;
}

// WorkDirTest gives each row its own empty directory, so no row sees files left by another.
class TripTest : public WorkDirTest, public ::testing::WithParamInterface<TripRow> {};

// The search request as the Search button makes it.
TEST_P(TripTest, WritesAnswer) {
    const TripRow& row = GetParam();
    // The network goes in first, so a row's changes can replace or remove its files. INPUT.txt is
    // written last.
    WriteFiles(kTestNetwork);
    WriteFiles(row.changes);
    WriteFiles({{"INPUT.txt", row.input}});
    // Capturing starts here so that only output from the request is compared. The destructor hands
    // std::cout back when the test ends.
    CoutCapture trace;

    RunSearchRequest();

    // ReadFile gives nullopt for a missing file, and nullopt never equals a string. So a row with
    // an empty xy still needs XY.txt to exist with no bytes in it.
    EXPECT_EQ(ReadFile("RESULT.txt"), row.result);
    EXPECT_EQ(ReadFile("XY.txt"), row.xy);
    EXPECT_EQ(trace.Text(), row.trace);
}

// PURPLE with falling ids, against the rule that ids rise along a route.
const FileList kFallingPurple = {{"PURPLE.txt", "1 3 55 54 53 52 51"}};

// PURPLE with 13 stops, S0 to S12, and falling ids 113 down to 101.
const FileList kFullFallingPurple = {
    {"PURPLE.txt", "1 3 113 112 111 110 109 108 107 106 105 104 103 102 101"},
    {"PURPLEname.txt", R"(Y7 S0 100 200 S1 101 201 S2 102 202 S3 103 203 S4 104 204 S5 105 205
S6 106 206 S7 107 207 S8 108 208 S9 109 209 S10 110 210 S11 111 211 S12 112 212)"}};

// PURPLE with an empty slot (id -1, "none -1 -1") between Market and City_Hall.
FileList GappedPurple() {
    // Copies the standard stop names and inserts the empty slot at index 2. That keeps the name
    // table lined up with the -1 that is the third id in PURPLE.txt.
    std::vector<std::string> slots = kPurpleStops;
    slots.insert(slots.begin() + 2, "none -1 -1");
    return {{"PURPLE.txt", "1 3 1 2 -1 3 4 5"}, {"PURPLEname.txt", NameTable("Y7", slots)}};
}
// Built once, at static initialisation, and shared by the gap rows.
const FileList kGappedPurple = GappedPurple();

// Adds a file named "20" to the gapped network. The GapOnSecondLegOfTwoBackward row relies on it,
// since its second leg starts at City_Hall.
FileList WithTransferBack() {
    FileList files = kGappedPurple;
    files.push_back({"20", "3 3 City_Hall\n"});
    return files;
}
const FileList kGappedPurpleWithTransferBack = WithTransferBack();

// Shared by OneBusForward and ImpossibleOnOneRouteWrittenInFull. The coordinates are the same
// whether the result leads with 0 or -1.
constexpr const char* kHarbourToMuseumXy = "0 110 210 120 220 130 230 140 240 ";
// City_Hall appears twice in a row here: it ends the first leg and starts the second.
constexpr const char* kHarbourToStadiumResult =
    "Harbour Market City_Hall City_Hall Library Hospital Stadium ";
constexpr const char* kHarbourToStadiumXy =
    "0 110 210 120 220 130 230 2 303 403 320 420 321 421 322 422 ";

INSTANTIATE_TEST_SUITE_P(
    Table, TripTest,
    ::testing::Values(
        TripRow{"OneBusForward",
                "Harbour Museum Y7&TOV",
                {},
                "0 Y7 3 0 Harbour Market City_Hall Museum \n",
                kHarbourToMuseumXy,
                "case 1.1\n"},
        TripRow{"OneBusBackward",
                "Museum Harbour Y7&TOV",
                {},
                "0 Y7 3 0 Museum City_Hall Market Harbour ",
                "0 140 240 130 230 120 220 110 210 ",
                "case1.2\n"},
        TripRow{"SameStopRunsBackward",
                "Market Market Y7&TOV",
                {},
                "0 Y7 3 0 Market ",
                "0 120 220 ",
                "case1.2\n"},
        TripRow{"TwoBusesForward",
                "Harbour Stadium Y7&TOV",
                {},
                std::string("1 Y7 Y7 3 4 7 0 2 City_Hall ") + kHarbourToStadiumResult,
                kHarbourToStadiumXy,
                "case 2.1.1\ncase 2.2.1\n"},
        TripRow{"TwoBusesBackward",
                "Stadium Park Y7&TOV",
                {},
                "1 Y7 TOV 4 5 9 2 1 Station Stadium Hospital Station Airport Park\n",
                "2 322 422 321 421 1 511 611 510 610 505 605 ",
                "case 2.1.2\ncase 2.2.2\ni = 2\ni = 1\n"},
        TripRow{"StartIsTransferStop",
                "Park Harbour Y7&TOV",
                {},
                "1 TOV Y7 5 3 8 1 0 Park Park Park Museum City_Hall Market Harbour\n",
                "1 505 605 0 150 250 140 240 130 230 120 220 110 210 ",
                "case 2.1.2\ncase 2.2.2\ni = 4\ni = 3\ni = 2\ni = 1\n"},
        TripRow{"DestinationIsTransferStop",
                "Harbour Park Y7&TOV",
                {},
                "1 Y7 TOV 3 5 8 0 1 Park Harbour Market City_Hall Museum Park Park\n",
                "0 110 210 120 220 130 230 140 240 150 250 1 505 605 ",
                "case 2.1.1\ncase 2.2.2\n"},
        TripRow{"ImpossibleOnOneRouteWrittenInFull",
                "Harbour Museum TOV",
                {},
                "-1 Y7 3 0 Harbour Market City_Hall Museum \n",
                kHarbourToMuseumXy,
                "case 1.1\n"},
        TripRow{"ImpossibleOnTwoRoutesWrittenInFull",
                "Harbour Stadium TOV",
                {},
                std::string("-1 Y7 Y7 3 4 7 0 2 City_Hall ") + kHarbourToStadiumResult,
                kHarbourToStadiumXy,
                "case 2.1.1\ncase 2.2.1\n"},
        TripRow{
            "FaresAddedWithoutOverflow",
            "Harbour Stadium Y7&TOV",
            {{"PURPLE.txt", "1 2147483647 1 2 3 4 5"}, {"RED.txt", "1 1 3 20 21 22"}},
            std::string("1 Y7 Y7 2147483647 1 2147483648 0 2 City_Hall ") + kHarbourToStadiumResult,
            kHarbourToStadiumXy,
            "case 2.1.1\ncase 2.2.1\n"},
        TripRow{"StartFoundNowhere", "Nowhere Museum Y7&TOV", {}, "-1 ", "", ""},
        TripRow{"DestinationFoundNowhere", "Harbour Nowhere Y7&TOV", {}, "-1 ", "", ""},
        TripRow{"EmptySlotName", "none Museum Y7&TOV", {}, "-1 ", "", ""},
        TripRow{"NoTransferFile", "Beach Harbour Y7&TOV", {}, "-1 TOV Y7 6 3 9 3 0 - ", "", ""},
        TripRow{"TransferFileWithOneId",
                "Beach Harbour Y7&TOV",
                {{"30", "31"}},
                "-1 TOV Y7 6 3 9 3 0 - ",
                "",
                ""},
        TripRow{"TransferFileWithoutName",
                "Beach Museum Y7&TOV",
                {{"30", "31 1"}},
                "1 TOV Y7 6 3 9 3 0 - Beach Castle Harbour Market City_Hall Museum ",
                "3 730 830 731 831 0 110 210 120 220 130 230 140 240 ",
                "case 2.1.1\ncase 2.2.1\n"},
        TripRow{"TransferStopNotOnFirstRoute",
                "Beach Museum Y7&TOV",
                {{"30", "99 1 Far"}},
                "1 TOV Y7 6 3 9 3 0 Far Beach Castle Tower Harbour Market City_Hall Museum ",
                "3 730 830 731 831 732 832 0 110 210 120 220 130 230 140 240 ",
                "case 2.1.1\ncase 2.2.1\n"},
        TripRow{"TransferStopNotOnSecondRoute",
                "Beach Museum Y7&TOV",
                {{"30", "31 77 Far"}},
                "1 TOV Y7 6 3 9 3 0 Far Beach Castle ",
                "3 730 830 731 831 ",
                "case 2.1.1\n"},
        TripRow{"FallingIdsBackwardStopsAtSlot0", "Harbour Museum Y7&TOV", kFallingPurple,
                "0 Y7 3 0 Harbour ", "0 110 210 ", "case1.2\n"},
        TripRow{"FallingIdsForwardStopsBeforeEmptySlot", "Museum Harbour Y7&TOV", kFallingPurple,
                "0 Y7 3 0 Museum Park \n", "0 140 240 150 250 ", "case 1.1\n"},
        TripRow{"FullRouteForwardStopsAtSlot12", "S1 S0 Y7&TOV", kFullFallingPurple,
                "0 Y7 3 0 S1 S2 S3 S4 S5 S6 S7 S8 S9 S10 S11 S12 \n",
                "0 101 201 102 202 103 203 104 204 105 205 106 206 107 207 108 208 109 209 110 "
                "210 111 211 112 212 ",
                "case 1.1\n"},
        // A leg never walks through an empty slot: its "-1 -1" would read as a second leg.
        TripRow{"GapForwardStopsBeforeEmptySlot", "Harbour Museum Y7&TOV", kGappedPurple,
                "0 Y7 3 0 Harbour Market \n", "0 110 210 120 220 ", "case 1.1\n"},
        TripRow{"GapBackwardStopsBeforeEmptySlot", "Museum Harbour Y7&TOV", kGappedPurple,
                "0 Y7 3 0 Museum City_Hall ", "0 140 240 130 230 ", "case1.2\n"},
        TripRow{"GapOnFirstLegOfTwo", "Harbour Stadium Y7&TOV", kGappedPurple,
                "1 Y7 Y7 3 4 7 0 2 City_Hall Harbour Market City_Hall Library Hospital Stadium ",
                "0 110 210 120 220 2 303 403 320 420 321 421 322 422 ", "case 2.1.1\ncase 2.2.1\n"},
        TripRow{"GapOnSecondLegOfTwoBackward", "Stadium Harbour Y7&TOV",
                kGappedPurpleWithTransferBack,
                "1 Y7 Y7 4 3 7 2 0 City_Hall Stadium Hospital Library City_Hall City_Hall \n",
                "2 322 422 321 421 320 420 303 403 0 130 230 ", "case 2.1.2\ncase 2.2.2\ni = 3\n"},
        TripRow{"ShortTripReplacesLongerAnswer",
                "Market Market Y7&TOV",
                {{"RESULT.txt", std::string(5000, 'x') + "\n"},
                 {"XY.txt", "0 110 210 120 220 130 230 140 240 150 250 1 505 605 "}},
                "0 Y7 3 0 Market ",
                "0 120 220 ",
                "case1.2\n"}),
    RowName());

}  // namespace
