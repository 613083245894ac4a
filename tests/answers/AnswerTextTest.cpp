/*
 * Checks how the texts of answer files are read into display fields: ReadDirectAnswer and
 * ReadTransferAnswer fill a TripAnswer from a one-bus or two-bus answer, ReadRouteSheetAnswer
 * fills a RouteSheetAnswer, and ReadPathLegs splits a point file into legs. Each case hands the
 * file text straight to the reader. Cut-off, overlong and unreadable texts show which fields stay
 * empty and how long texts are cut.
 */
#include "AnswerText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct DirectCase {
    const char* name;
    const char* file;
    TripAnswer expected;
};

TEST(AnswerText, DirectAnswerTexts) {
    // A one-bus answer reads kind, company, fare, route index and stop names, so "0 Y7 3 2 Stadium
    // ..." gives company Y7, fare "$ 3", bus code "N0.2" and the names joined by " -> ". In the
    // overlong row the company is cut to 11 characters, the fare to 7 digits, the route index to 3
    // digits and each stop name to 31 characters.
    const DirectCase cases[] = {
        {"three stops, line end",
         "0 Y7 3 2 Stadium Hospital City_Hall \n",
         {"Y7", "", "$ 3", "", "", "N0.2", "", "", "Stadium -> Hospital -> City_Hall"}},
        {"ends with a space",
         "0 Y7 3 2 Stadium Hospital City_Hall ",
         {"Y7", "", "$ 3", "", "", "N0.2", "", "", "Stadium -> Hospital -> City_Hall"}},
        {"last name without white space is still shown",
         "0 Y7 3 2 Stadium Hospital",
         {"Y7", "", "$ 3", "", "", "N0.2", "", "", "Stadium -> Hospital"}},
        {"same stop", "0 TOV 12 0 Beach ", {"TOV", "", "$ 12", "", "", "N0.0", "", "", "Beach"}},
        {"missing file or empty", "", {}},
        {"ends after the fare", "0 Y7 3 ", {"Y7", "", "$ 3", "", "", "", "", "", ""}},
        {"first token not a number ends the reading", "x Y7 3 2 Beach ", {}},
        {"overlong tokens are cut",
         "0 ABCDEFGHIJKLMNOP 123456789 12345 Beach ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ ",
         {"ABCDEFGHIJK", "", "$ 1234567", "", "", "N0.123", "", "",
          "Beach -> " + std::string(31, 'Z')}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TripAnswer a = ReadDirectAnswer(c.file);
        EXPECT_EQ(a.company1, c.expected.company1);
        EXPECT_EQ(a.fare1, c.expected.fare1);
        EXPECT_EQ(a.busCode1, c.expected.busCode1);
        EXPECT_EQ(a.route, c.expected.route);
        // A one-bus answer leaves the second company, the total and the transfer empty in every
        // row.
        EXPECT_EQ(a.company2, "");
        EXPECT_EQ(a.total, "");
        EXPECT_EQ(a.transfer, "");
    }
}

TEST(AnswerText, TransferAnswerTexts) {
    // A two-bus answer reads kind, both companies, both fares, the total, both route indexes, the
    // transfer station and then the stop names, where the transfer station is named twice in a
    // row, once closing each leg.
    const TripAnswer a =
        ReadTransferAnswer("1 Y7 TOV 3 4 9 0 1 City_Hall Beach City_Hall City_Hall Casino ");
    EXPECT_EQ(a.company1, "Y7");
    EXPECT_EQ(a.company2, "TOV");
    EXPECT_EQ(a.fare1, "$ 3");
    EXPECT_EQ(a.fare2, "$ 4");
    EXPECT_EQ(a.total, "$ 9");  // shown as the file gives it, not recomputed
    EXPECT_EQ(a.busCode1, "N0.0");
    EXPECT_EQ(a.busCode2, "N0.1");
    EXPECT_EQ(a.transfer, "City_Hall");
    EXPECT_EQ(a.route, "Beach -> City_Hall -> City_Hall -> Casino");

    const TripAnswer lineEnd =
        ReadTransferAnswer("1 Y7 TOV 3 4 7 0 1 City_Hall Beach City_Hall City_Hall Casino\n");
    EXPECT_EQ(lineEnd.route, a.route);

    // With -1 first, the transfer field takes the "-" token and no names follow, so the route
    // stays empty.
    const TripAnswer noTransfer = ReadTransferAnswer("-1 Y7 TOV 3 4 7 0 1 - ");
    EXPECT_EQ(noTransfer.transfer, "-");
    EXPECT_EQ(noTransfer.route, "");

    // Reading stops where the text ends, so every field after the first fare stays empty.
    const TripAnswer shortFile = ReadTransferAnswer("1 Y7 TOV 3");
    EXPECT_EQ(shortFile.fare1, "$ 3");
    EXPECT_EQ(shortFile.fare2, "");
    EXPECT_EQ(shortFile.total, "");
    EXPECT_EQ(shortFile.busCode2, "");
}

TEST(AnswerText, RouteTextIsBoundedTo999Characters) {
    // Two hundred stop names join to far more than the bound, so the route is cut to exactly
    // kRouteTextChars and still starts with the first stops in order.
    std::string file = "0 Y7 3 2";
    for (int i = 0; i < 200; ++i) {
        file += " Stop_Number_" + std::to_string(i);
    }
    const TripAnswer a = ReadDirectAnswer(file);
    EXPECT_EQ(a.route.size(), kRouteTextChars);
    EXPECT_EQ(a.route.rfind("Stop_Number_0 -> Stop_Number_1 -> ", 0), 0u);

    // Dropping the leading "0 " turns the one-bus answer into a route-sheet answer, whose route is
    // cut to the same bound.
    const RouteSheetAnswer sheet = ReadRouteSheetAnswer(file.substr(2));
    EXPECT_EQ(sheet.route.size(), kRouteTextChars);
}

TEST(AnswerText, RouteSheetTexts) {
    // A route-sheet answer reads company, fare, route index and stop names, with no kind in front;
    // fields past the end of the text stay empty.
    struct Case {
        const char* name;
        const char* file;
        RouteSheetAnswer expected;
    } const cases[] = {
        {"three stops",
         "Y7 4 2 Stadium Hospital City_Hall ",
         {"Y7", "$ 4", "N0.2", "Stadium -> Hospital -> City_Hall"}},
        {"route 0, fare 12", "TOV 12 0 Beach ", {"TOV", "$ 12", "N0.0", "Beach"}},
        {"company only", "Y7 4 2 ", {"Y7", "$ 4", "N0.2", ""}},
        {"missing", "", {"", "", "", ""}},
        {"ends after the company", "Y7", {"Y7", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RouteSheetAnswer a = ReadRouteSheetAnswer(c.file);
        EXPECT_EQ(a.company, c.expected.company);
        EXPECT_EQ(a.fare, c.expected.fare);
        EXPECT_EQ(a.busCode, c.expected.busCode);
        EXPECT_EQ(a.route, c.expected.route);
    }
}

using Points = std::vector<std::pair<int, int>>;

TEST(AnswerText, PathLegs) {
    struct Leg {
        int route;
        Points points;
    };
    // The first number always opens a leg. After it, a value of 3 or less where an x is due opens
    // the second leg, and inside the second leg every value is read as an x again, as "1 10 10 2
    // 30" shows. A leg with no whole point is dropped, text ends the reading, and any run of white
    // space separates numbers.
    struct Case {
        const char* name;
        const char* file;
        std::vector<Leg> legs;
    } const cases[] = {
        {"one leg", "2 100 50 200 80 ", {{2, {{100, 50}, {200, 80}}}}},
        {"two legs",
         "0 100 50 200 80 1 200 80 300 90 ",
         {{0, {{100, 50}, {200, 80}}}, {1, {{200, 80}, {300, 90}}}}},
        {"3 opens the second leg",
         "0 100 50 3 10 10 20 20",
         {{0, {{100, 50}}}, {3, {{10, 10}, {20, 20}}}}},
        {"0 opens the second leg", "1 100 50 0 10 10", {{1, {{100, 50}}}, {0, {{10, 10}}}}},
        {"negative opens the second leg",
         "1 100 50 -5 10 10",
         {{1, {{100, 50}}}, {-5, {{10, 10}}}}},
        {"a route index inside the second leg is an x",
         "0 100 50 1 10 10 2 30",
         {{0, {{100, 50}}}, {1, {{10, 10}, {2, 30}}}}},
        {"ends after the second route index", "0 100 50 200 80 1 ", {{0, {{100, 50}, {200, 80}}}}},
        {"single pair", "7 100 50", {{7, {{100, 50}}}}},
        {"empty", "", {}},
        {"too short", "1 100", {}},
        {"text ends the reading", "0 100 50 200 80 abc 300 90", {{0, {{100, 50}, {200, 80}}}}},
        {"line ends and runs of blanks", "0\n100   50\t200\n80\n", {{0, {{100, 50}, {200, 80}}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto legs = ReadPathLegs(c.file);
        ASSERT_EQ(legs.size(), c.legs.size());
        for (std::size_t i = 0; i < legs.size(); ++i) {
            EXPECT_EQ(legs[i].routeIndex, c.legs[i].route);
            EXPECT_EQ(legs[i].points, c.legs[i].points);
        }
    }
}

}  // namespace
