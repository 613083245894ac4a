/*
 * Runs the whole search and route-sheet requests against the network shipped with the program and
 * checks every answer against the network itself. Each test starts in a fresh working directory
 * holding a copy of that network, and SetUp loads its routes and stop names into a RoutePlanner
 * and reads the stop list. Ask writes a query, runs the search and reads RESULT.txt and XY.txt
 * back. TripFault parses those two files into legs, LegFault checks each leg against the loaded
 * routes, and Report sums up the faults a test gathered.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "CoutCapture.h"
#include "NetworkFiles.h"
#include "Requests.h"
#include "WordReader.h"
#include "WorkDir.h"

namespace {

namespace fs = std::filesystem;

// Every search writes its files anew, thousands of times per test: a memory file system keeps
// that quick when the disk is busy. TMPDIR, when set, wins.
fs::path ScratchRoot() {
    // A failing is_directory call fills error instead of throwing and counts as no directory.
    std::error_code error;
    if (std::getenv("TMPDIR") == nullptr && fs::is_directory("/dev/shm", error)) {
        return "/dev/shm";
    }
    return fs::temp_directory_path();
}

std::string FileText(const char* name) {
    // When ReadTextFile gives no text, the empty string takes its place.
    return ReadTextFile(name).value_or("");
}

struct Answer {
    std::string result;  // RESULT.txt
    std::string xy;      // XY.txt
};

struct Point {
    int32_t x;
    int32_t y;
    bool operator==(const Point&) const = default;
};

struct Leg {
    // -1 marks a leg with no route; LegFault answers "no leg" for any index outside 0 to
    // kRoutes-1.
    int route = -1;
    std::vector<std::string> names;
    std::vector<Point> points;
};

// Each test works in a fresh temporary directory holding a copy of the shipped network,
// as the program's working directory does.
class DefaultNetworkTest : public WorkDirTest {
protected:
    DefaultNetworkTest() : WorkDirTest(ScratchRoot()) {}

    void SetUp() override {
        // The base SetUp runs first, so the network is copied into the fresh working directory and
        // loaded from there.
        WorkDirTest::SetUp();
        CopyDefaultNetwork();
        m_network.LoadRoutes();
        m_network.LoadStopNames();
        m_stops = ReadWords(FileText(kBusStopFile));
        // The trip writer's trace would flood the test log.
        m_trace.emplace();
    }

    void TearDown() override {
        // The capture ends before the base TearDown, in reverse order of SetUp.
        m_trace.reset();
        WorkDirTest::TearDown();
    }

    // Runs one search as the Search button does and returns the answer files.
    Answer Ask(const std::string& start, const std::string& dest, const std::string& company) {
        WriteQuery(start, dest, company);
        RunSearchRequest();
        // Clearing after every search keeps the captured trace from growing over the thousands of
        // searches a test makes.
        m_trace->Clear();
        return {FileText(kResultFile), FileText(kXyFile)};
    }

    // Names of route r's stops in slot order, up to the first empty slot (-1) or kSlots slots.
    std::vector<std::string> RouteNames(int r) const {
        std::vector<std::string> names;
        for (int k = 0; k < RoutePlanner::kSlots && m_network.routeStops[r][k] != -1; ++k) {
            names.emplace_back(m_network.stopNames[r][k]);
        }
        return names;
    }

    std::optional<Point> PositionOn(int r, const std::string& name) const {
        // The first slot of route r with that name gives the position; a name not on the route
        // gives nullopt, which never equals a point.
        for (int k = 0; k < RoutePlanner::kSlots && m_network.routeStops[r][k] != -1; ++k) {
            if (name == m_network.stopNames[r][k]) {
                return Point{m_network.stopX[r][k], m_network.stopY[r][k]};
            }
        }
        return std::nullopt;
    }

    // Empty when the leg is a run of neighbouring stops of its route, ridden either way,
    // whose points are those stops' positions; otherwise what is wrong.
    std::string LegFault(const Leg& leg) const {
        if (leg.route < 0 || leg.route >= RoutePlanner::kRoutes || leg.names.empty()) {
            return "no leg";
        }
        const std::vector<std::string> route = RouteNames(leg.route);
        bool isRun = false;
        // Tries every starting slot in both directions: for route A B C D, the names C B match
        // from slot 2 with step -1. k is signed so that walking back past slot 0 fails the bound
        // test instead of wrapping around.
        for (std::size_t i = 0; i < route.size() && !isRun; ++i) {
            for (const int step : {1, -1}) {
                bool all = true;
                for (std::size_t j = 0; j < leg.names.size() && all; ++j) {
                    const long k = static_cast<long>(i) + step * static_cast<long>(j);
                    all = k >= 0 && k < static_cast<long>(route.size()) &&
                          route[static_cast<std::size_t>(k)] == leg.names[j];
                }
                isRun = isRun || all;
            }
        }
        if (!isRun) {
            return "leg is not a run of route " + std::to_string(leg.route);
        }
        if (leg.points.size() != leg.names.size()) {
            return "leg has " + std::to_string(leg.points.size()) + " points for " +
                   std::to_string(leg.names.size()) + " stops";
        }
        // Each point must be exactly the position of its stop on the leg's route, in the same
        // order as the names.
        for (std::size_t j = 0; j < leg.names.size(); ++j) {
            if (PositionOn(leg.route, leg.names[j]) != leg.points[j]) {
                return "point " + std::to_string(j) + " is not the position of " + leg.names[j];
            }
        }
        return "";
    }

    // Empty when the answer is a sound one- or two-bus trip from start to dest.
    std::string TripFault(const std::string& start, const std::string& dest,
                          const Answer& answer) const {
        const std::vector<std::string> tokens = ReadWords(answer.result);
        std::vector<Leg> legs;
        std::vector<int32_t> xy;
        WordReader xyReader(answer.xy);
        for (int32_t value = 0; xyReader.ReadInt(value);) {
            xy.push_back(value);
        }
        // An x of 3 or less is the route index that opens the next leg.
        for (std::size_t i = 0; i < xy.size();) {
            if (xy[i] <= 3) {
                legs.push_back({xy[i++], {}, {}});
            } else if (i + 1 < xy.size() && !legs.empty()) {
                legs.back().points.push_back({xy[i], xy[i + 1]});
                i += 2;
            } else {
                return "XY.txt is malformed";
            }
        }
        std::vector<std::string> names;
        // A one-bus answer needs kind, company, fare, route index and at least one name; its names
        // start at token 4 and its only leg must carry the route of token 3.
        if (tokens.size() >= 5 && tokens[0] == "0") {
            names.assign(tokens.begin() + 4, tokens.end());
            if (legs.size() != 1 || tokens[3] != std::to_string(legs[0].route)) {
                return "XY.txt does not hold the one leg";
            }
            legs[0].names = names;
        } else if (tokens.size() >= 11 && tokens[0] == "1") {
            // A two-bus answer has nine tokens before its names: kind, two companies, two fares,
            // the total, two route indexes and the transfer station.
            names.assign(tokens.begin() + 9, tokens.end());
            const std::string& transfer = tokens[8];
            std::size_t split = 0;
            // The split is where the transfer station is named twice in a row: for Beach City_Hall
            // City_Hall Casino with transfer City_Hall, split is 1, so the first leg is Beach
            // City_Hall and the second City_Hall Casino.
            while (split + 1 < names.size() &&
                   !(names[split] == transfer && names[split + 1] == transfer)) {
                ++split;
            }
            if (split + 1 >= names.size()) {
                return "the transfer station is not named twice in a row";
            }
            // The two legs must carry the answer's two route indexes, and those indexes must
            // differ.
            if (legs.size() != 2 || tokens[6] != std::to_string(legs[0].route) ||
                tokens[7] != std::to_string(legs[1].route) || tokens[6] == tokens[7]) {
                return "XY.txt does not hold the two legs";
            }
            legs[0].names.assign(names.begin(), names.begin() + static_cast<long>(split) + 1);
            legs[1].names.assign(names.begin() + static_cast<long>(split) + 1, names.end());
        } else {
            return "no one-bus or two-bus answer";
        }
        // names holds at least one name in both branches, so front and back always exist here.
        if (names.front() != start || names.back() != dest) {
            return "the trip runs from " + names.front() + " to " + names.back();
        }
        for (const Leg& leg : legs) {
            if (const std::string fault = LegFault(leg); !fault.empty()) {
                return fault;
            }
        }
        return "";
    }

    // The route indexes of a one- or two-bus answer.
    static std::pair<int, int> Routes(const Answer& answer) {
        const std::vector<std::string> tokens = ReadWords(answer.result);
        // A one-bus answer gives its single route index twice, so a caller can test both halves
        // alike; at throws on a shorter answer, which fails the test.
        if (tokens.size() > 7 && tokens[0] == "1") {
            return {std::stoi(tokens[6]), std::stoi(tokens[7])};
        }
        return {std::stoi(tokens.at(3)), std::stoi(tokens.at(3))};
    }

    static std::string Report(const std::vector<std::string>& faults) {
        std::string text = std::to_string(faults.size()) + " faults, the first ones:\n";
        // Only the first 20 faults are listed, after the full count.
        for (std::size_t i = 0; i < faults.size() && i < 20; ++i) {
            text += faults[i] + "\n";
        }
        return text;
    }

    RoutePlanner m_network;
    std::vector<std::string> m_stops;

private:
    std::optional<CoutCapture> m_trace;
};

TEST_F(DefaultNetworkTest, StopListIsTheMapIndex) {
    // The stop file must list these 36 names in exactly this order, and the company file the three
    // choices.
    const std::vector<std::string> index = {"Playground",
                                            "Dog_Race",
                                            "Hospital",
                                            "Living_Area_3",
                                            "Swimming_Pool",
                                            "High_School_2",
                                            "Stadium",
                                            "High_School_1",
                                            "City_Hall",
                                            "Night_Club",
                                            "University",
                                            "Library",
                                            "City_Water_Company",
                                            "Powerhouse",
                                            "Bank_2",
                                            "Living_Area_2",
                                            "Horse_Race",
                                            "Hotel_2",
                                            "Bank_1",
                                            "Board_Of_Health",
                                            "Primary_School",
                                            "Living_Area_4",
                                            "Culture_Center",
                                            "Golf_Club",
                                            "Beach",
                                            "High_Living_Area",
                                            "Game_Arcade",
                                            "Hotel_1",
                                            "Casino",
                                            "Bazaar",
                                            "Living_Area_1",
                                            "Museum",
                                            "Y7_Tower",
                                            "Police_Station",
                                            "Airport",
                                            "Bunder"};
    EXPECT_EQ(m_stops, index);
    EXPECT_EQ(ReadWords(FileText(kBusCompanyFile)),
              (std::vector<std::string>{"Y7&TOV", "Y7", "TOV"}));
}

TEST_F(DefaultNetworkTest, EveryPairGetsASoundTripWithBothCompanies) {
    // 36 stops give 1260 ordered pairs of different stops, each searched with both companies;
    // faults are gathered instead of stopping at the first one.
    ASSERT_EQ(m_stops.size(), 36u);
    std::vector<std::string> faults;
    for (const std::string& start : m_stops) {
        for (const std::string& dest : m_stops) {
            if (start == dest) {
                continue;
            }
            const Answer answer = Ask(start, dest, "Y7&TOV");
            if (const std::string fault = TripFault(start, dest, answer); !fault.empty()) {
                faults.push_back(start + " to " + dest + ": " + fault + " in " + answer.result +
                                 " | " + answer.xy);
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << Report(faults);
}

TEST_F(DefaultNetworkTest, OneCompanyRefusesExactlyTheTripsThatNeedTheOther) {
    // Codes 1 and 2 are compared with routeCompany, the company of each route in the loaded
    // network.
    const std::vector<std::pair<int32_t, std::string>> companies = {{1, "Y7"}, {2, "TOV"}};
    std::vector<std::string> faults;
    for (const std::string& start : m_stops) {
        for (const std::string& dest : m_stops) {
            if (start == dest) {
                continue;
            }
            const Answer both = Ask(start, dest, "Y7&TOV");
            // The both-company answer fixes the routes; for a one-bus answer the first and second
            // route are the same.
            const auto [first, second] = Routes(both);
            for (const auto& [code, word] : companies) {
                const Answer one = Ask(start, dest, word);
                // A single company must refuse, with -1 first, exactly when either route belongs
                // to another company; when it does answer, its RESULT.txt and XY.txt must equal
                // the both-company answer.
                const bool needsOther =
                    m_network.routeCompany[first] != code || m_network.routeCompany[second] != code;
                const bool refused = ReadWords(one.result).at(0) == "-1";
                if (refused != needsOther ||
                    (!refused && (one.result != both.result || one.xy != both.xy))) {
                    faults.push_back(start + " to " + dest + " with " + word + ": " + one.result);
                }
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << Report(faults);
}

TEST_F(DefaultNetworkTest, RouteSheetShowsItsRoute) {
    for (int r = 0; r < RoutePlanner::kRoutes; ++r) {
        SCOPED_TRACE("route " + std::to_string(r));
        // The route sheet request reads the route index from its input file.
        std::ofstream(kPinputFile) << r << '\n';
        RunRouteSheetRequest();

        // The sheet reads company, fare, route index and then the stop names, which must be all of
        // route r in slot order.
        const std::vector<std::string> sheet = ReadWords(FileText(kPresultFile));
        ASSERT_GE(sheet.size(), 3u);
        EXPECT_EQ(sheet[0], m_network.routeCompanyName[r]);
        EXPECT_EQ(sheet[2], std::to_string(r));
        const std::vector<std::string> names(sheet.begin() + 3, sheet.end());
        EXPECT_EQ(names, RouteNames(r));

        Leg leg{r, names, {}};
        std::vector<int32_t> xy;
        const std::string xyText = FileText(kXyFile);
        WordReader reader(xyText);
        for (int32_t value = 0; reader.ReadInt(value);) {
            xy.push_back(value);
        }
        // XY.txt holds the route index followed by x y pairs, so its count of values is odd.
        ASSERT_EQ(xy.size() % 2, 1u);
        EXPECT_EQ(xy[0], r);
        for (std::size_t i = 1; i + 1 < xy.size(); i += 2) {
            leg.points.push_back({xy[i], xy[i + 1]});
        }
        // LegFault checks that the points are the stops' positions, in the order of the names.
        EXPECT_EQ(LegFault(leg), "");
    }
}

}  // namespace
