/*
 * Checks how a planner that has loaded the test network turns INPUT.txt into a query and a trip.
 * ReadQuery takes a start name, a destination name and a company word; FindStartRoute and
 * FindDestinationRoute look the names up in the stop tables and set the route, the stop id and
 * tripKind, which is 0 for one bus, 1 for two and -1 for none. LoadTransfer then reads the file
 * named by the two routes. Each test loads through LoadedPlanner and makes the calls in the order
 * a request does.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "RoutePlanner.h"
#include "RowName.h"
#include "TestNetwork.h"
#include "WorkDir.h"

namespace {

// Expected query state after the three calls; changes replace network files before anything is
// loaded.
struct MatchRow {
    std::string name;
    std::optional<std::string> input;  // INPUT.txt; none means missing
    FileList changes;                  // applied over the test network
    int32_t startStop;
    int32_t destStop;
    int32_t companyFilter;
    int32_t startRoute;
    int32_t destRoute;
    int32_t tripKind;
};

void PrintTo(const MatchRow& row, std::ostream* out) {
    *out << row.name;
}

// The test network with a row's changes and query in the working directory, and a planner
// that has read its routes and stop names, as every request starts.
class QueryTest : public WorkDirTest {
protected:
    // Writes the network first and the row's changes second, so the changes win, then the query,
    // and only then loads routes and stop names, which the later calls look names up in.
    static RoutePlanner LoadedPlanner(const FileList& changes,
                                      const std::optional<std::string>& input) {
        WriteFiles(kTestNetwork);
        WriteFiles(changes);
        WriteFiles({{"INPUT.txt", input}});
        RoutePlanner planner;
        planner.LoadRoutes();
        planner.LoadStopNames();
        return planner;
    }
};

class MatchTest : public QueryTest, public ::testing::WithParamInterface<MatchRow> {};

TEST_P(MatchTest, GivesVerdict) {
    const MatchRow& row = GetParam();
    RoutePlanner planner = LoadedPlanner(row.changes, row.input);
    // A value no query maps to, so a ReadQuery that leaves the filter unset fails the check.
    planner.companyFilter = 5;

    planner.ReadQuery();
    planner.FindStartRoute();
    planner.FindDestinationRoute();

    EXPECT_EQ(planner.startStop, row.startStop);
    EXPECT_EQ(planner.destStop, row.destStop);
    EXPECT_EQ(planner.companyFilter, row.companyFilter);
    EXPECT_EQ(planner.startRoute, row.startRoute);
    EXPECT_EQ(planner.destRoute, row.destRoute);
    EXPECT_EQ(planner.tripKind, row.tripKind);
}

// A RED table that also lists Market, under RED's own id 20.
const FileList kMarketOnRed = {{"REDname.txt", R"(Y7
City_Hall 303 403
Market 320 420
Hospital 321 421
Stadium 322 422
)"}};

// Its first stop differs from the query's word only after 19 characters, so the cut comparison
// still matches slot 0, stop 1.
const FileList kLongNameOnPurple = {
    {"PURPLEname.txt", "Y7 Living_Area_Number_Three_West 110 210 Market 120 220"}};

// The company word maps Y7&TOV or no word to 0, exactly Y7 to 1, and any other word to 2. A name
// on several routes gives the highest route, and the stop id comes from that route's slot where it
// matched: with kMarketOnRed, Market is slot 1 of RED, whose id there is 20. Two buses are needed
// whenever the destination's route differs from the start's, above or below it. A route outside
// the filter's company makes tripKind -1, as does a name not found, including the empty-slot name
// none; names match case-sensitively.
INSTANTIATE_TEST_SUITE_P(
    Table, MatchTest,
    ::testing::Values(
        // name, INPUT.txt, changes: startStop destStop filter startRoute destRoute tripKind
        MatchRow{"OneRoute", "Harbour Museum Y7&TOV\n", {}, 1, 4, 0, 0, 0, 0},
        MatchRow{
            "StopOnTwoRoutesTakesHighestRoute", "City_Hall Library Y7&TOV", {}, 3, 20, 0, 2, 2, 0},
        MatchRow{"NameOnTwoRoutesTakesLaterRoutesId", "Market Stadium Y7&TOV", kMarketOnRed, 20, 22,
                 0, 2, 2, 0},
        MatchRow{"DestinationAlsoOnHigherRouteMakesTwoBuses",
                 "Harbour City_Hall Y7&TOV",
                 {},
                 1,
                 3,
                 0,
                 0,
                 2,
                 1},
        MatchRow{"DestinationAlsoOnLowerRouteStaysOneBus",
                 "Library City_Hall Y7&TOV",
                 {},
                 20,
                 3,
                 0,
                 2,
                 2,
                 0},
        MatchRow{"DestinationOnlyBeforeStartRoute", "Library Park Y7&TOV", {}, 20, 5, 0, 2, 1, 1},
        MatchRow{"BothCompaniesAcrossCompanies", "Harbour Airport Y7&TOV", {}, 1, 10, 0, 0, 1, 1},
        MatchRow{"Y7DestinationOfOtherCompany", "Harbour Airport Y7", {}, 1, 10, 1, 0, 1, -1},
        MatchRow{"Y7BothRoutesY7", "Harbour Stadium Y7", {}, 1, 22, 1, 0, 2, 1},
        MatchRow{"TovStartOfOtherCompany", "Harbour Beach TOV", {}, 1, 30, 2, 0, 3, -1},
        MatchRow{"TovOneRoute", "Beach Tower TOV", {}, 30, 32, 2, 3, 3, 0},
        MatchRow{"LowerCaseY7MeansTov", "Harbour Museum y7", {}, 1, 4, 2, 0, 0, -1},
        MatchRow{"AnyOtherWordMeansTov", "Beach Tower Bus", {}, 30, 32, 2, 3, 3, 0},
        MatchRow{"NamesAreCaseSensitive", "harbour Museum Y7&TOV", {}, -1, 4, 0, -1, -1, -1},
        MatchRow{"StartFoundNowhere", "Nowhere Museum Y7&TOV", {}, -1, 4, 0, -1, -1, -1},
        MatchRow{"DestinationFoundNowhere", "Harbour Nowhere Y7&TOV", {}, 1, -1, 0, 0, -1, -1},
        MatchRow{"EmptySlotNameCountsAsNotFound", "none Harbour Y7&TOV", {}, -1, 1, 0, -1, -1, -1},
        MatchRow{"DestinationOnEmptySlotName", "Harbour none Y7&TOV", {}, 1, -1, 0, 0, -1, -1},
        MatchRow{"InputMissing", std::nullopt, {}, -1, -1, 0, -1, -1, -1},
        MatchRow{"InputEmpty", "", {}, -1, -1, 0, -1, -1, -1},
        MatchRow{"InputOneWord", "Harbour\n", {}, 1, -1, 0, 0, -1, -1},
        MatchRow{"InputTwoWordsMeansBothCompanies", "Beach Tower", {}, 30, 32, 0, 3, 3, 0},
        MatchRow{"InputOverSeveralLines", "  Harbour\n\tMuseum \r\n\n Y7 ", {}, 1, 4, 1, 0, 0, 0},
        MatchRow{"OverlongWordsComparedCutTo19", "Living_Area_Number_Three_East Market",
                 kLongNameOnPurple, 1, 2, 0, 0, 0, 0}),
    RowName());

// Expected fields after LoadTransfer: the two transfer stop ids and the transfer stop's name.
struct TransferRow {
    std::string name;
    std::string input;
    FileList changes;
    int32_t first;
    int32_t second;
    std::string transferName;
};

void PrintTo(const TransferRow& row, std::ostream* out) {
    *out << row.name;
}

class TransferTest : public QueryTest, public ::testing::WithParamInterface<TransferRow> {};

TEST_P(TransferTest, ReadsTransferFile) {
    const TransferRow& row = GetParam();
    RoutePlanner planner = LoadedPlanner(row.changes, row.input);
    // A name LoadTransfer never reads, so rows that leave the name alone can be told apart from
    // rows that overwrite it.
    std::strcpy(planner.transferName, "Old");
    planner.ReadQuery();
    planner.FindStartRoute();
    planner.FindDestinationRoute();

    planner.LoadTransfer();

    EXPECT_EQ(planner.transferStopFirst, row.first);
    EXPECT_EQ(planner.transferStopSecond, row.second);
    EXPECT_STREQ(planner.transferName, row.transferName.c_str());
}

// The start and destination routes name the file, so Harbour to Stadium reads 02 and one bus on
// BROWN reads 33. The file holds two ids and a name; reading stops at a token that is not an id,
// later tokens are ignored, and a name longer than 19 characters is cut. It is read even when the
// company filter rules the trip out, and not at all when either route is unknown; a missing file
// leaves the ids at -1 and the old name in place.
INSTANTIATE_TEST_SUITE_P(
    Table, TransferTest,
    ::testing::Values(
        TransferRow{"FileOfRoutePair", "Harbour Stadium Y7&TOV", {}, 3, 3, "City_Hall"},
        TransferRow{
            "OneBusOnBrownReads33", "Beach Tower Y7&TOV", {{"33", "31 32 Loop\n"}}, 31, 32, "Loop"},
        TransferRow{"MissingFileKeepsFields", "Beach Tower Y7&TOV", {}, -1, -1, "Old"},
        TransferRow{"ReadForImpossibleTrip", "Harbour Stadium TOV", {}, 3, 3, "City_Hall"},
        TransferRow{"OnlyTwoIdsKeepsName", "Beach Museum", {{"30", "31 1"}}, 31, 1, "Old"},
        TransferRow{"WordForIdStopsReading", "Beach Museum", {{"30", "31 x Gate"}}, 31, -1, "Old"},
        TransferRow{"FurtherTokensIgnored",
                    "Beach Museum",
                    {{"30", "31 1 Gate and more\n9"}},
                    31,
                    1,
                    "Gate"},
        TransferRow{"OverlongNameCutTo19",
                    "Beach Museum",
                    {{"30", "31 1 Transfer_Station_Number_Twenty"}},
                    31,
                    1,
                    "Transfer_Station_Nu"},
        TransferRow{"NoStartRouteReadsNothing", "Nowhere Museum", {}, -1, -1, "Old"},
        TransferRow{"NoDestinationRouteReadsNothing", "Harbour Nowhere", {}, -1, -1, "Old"}),
    RowName());

}  // namespace
