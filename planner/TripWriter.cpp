#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string_view>

#include "RoutePlanner.h"

namespace {

struct LegEnding {
    const char* text;  // written after the name of the leg's last stop
    bool lineEnd;      // whether that ending holds a line end
};

struct LegCase {
    const char* trace;
    LegEnding ending;
    bool traceSlots;  // one "i = k" line per stop passed before the last
};

struct Leg {
    LegCase forward;
    LegCase backward;
};

constexpr LegEnding kSpace = {" ", false};
constexpr LegEnding kSpaceLineEnd = {" \n", true};
constexpr LegEnding kLineEnd = {"\n", true};

constexpr Leg kOnlyLeg = {{"case 1.1", kSpaceLineEnd, false}, {"case1.2", kSpace, false}};
constexpr Leg kFirstLeg = {{"case 2.1.1", kSpace, false}, {"case 2.1.2", kSpace, false}};
constexpr Leg kSecondLeg = {{"case 2.2.1", kSpace, false}, {"case 2.2.2", kLineEnd, true}};

bool IsRoute(int32_t route) {
    return route >= 0 && route < RoutePlanner::kRoutes;
}

// Readers split RESULT.txt on white space, so an empty name (a name file that broke off)
// would shift every later token; it is written as "-" instead.
std::string_view Word(const char (&field)[RoutePlanner::kWordSize]) {
    const std::string_view word(field, strnlen(field, RoutePlanner::kWordSize));
    return word.empty() ? std::string_view("-") : word;
}

class TripFiles {
public:
    explicit TripFiles(const RoutePlanner& planner)
        : m_planner(planner), m_xy("XY.txt"), m_result("RESULT.txt") {}

    std::ostream& Result() { return m_result; }

    // Walks route r from stop id a to stop id b, both ends included. The walk stays inside
    // the slot table: a start id the route does not hold gives an empty leg, and an end id
    // that the walk cannot reach ends the leg at the last filled slot in its direction.
    void WriteLeg(int32_t r, int32_t a, int32_t b, const Leg& leg) {
        const auto& stops = m_planner.routeStops[r];
        int k = 0;
        while (k < RoutePlanner::kSlots && stops[k] != a) {
            ++k;
        }
        if (k == RoutePlanner::kSlots) {
            return;
        }
        const int step = a < b ? 1 : -1;
        const LegCase& legCase = a < b ? leg.forward : leg.backward;
        const bool reachable = Reaches(stops, k, step, b);

        std::cout << legCase.trace << '\n';
        m_xy << r << ' ';
        while (stops[k] != b) {
            if (legCase.traceSlots) {
                std::cout << "i = " << k << '\n';
            }
            WriteStop(r, k, " ");
            const int next = k + step;
            if (!reachable && (next < 0 || next >= RoutePlanner::kSlots || stops[next] == -1)) {
                if (legCase.ending.lineEnd) {
                    m_result << '\n';
                }
                return;
            }
            k = next;
        }
        WriteStop(r, k, legCase.ending.text);
    }

private:
    static bool Reaches(const int32_t (&stops)[RoutePlanner::kSlots], int k, int step, int32_t b) {
        for (; k >= 0 && k < RoutePlanner::kSlots; k += step) {
            if (stops[k] == b) {
                return true;
            }
        }
        return false;
    }

    void WriteStop(int32_t r, int k, const char* ending) {
        m_result << Word(m_planner.stopNames[r][k]) << ending;
        m_xy << m_planner.stopX[r][k] << ' ' << m_planner.stopY[r][k] << ' ';
    }

    const RoutePlanner& m_planner;
    std::ofstream m_xy;
    std::ofstream m_result;
};

}  // namespace

void RoutePlanner::WriteTrip() {
    TripFiles files(*this);
    std::ostream& result = files.Result();

    if (!IsRoute(startRoute) || !IsRoute(destRoute)) {
        result << "-1 ";
        return;
    }

    const int32_t s = startRoute;
    const int32_t d = destRoute;
    if (s == d) {
        result << tripKind << ' ' << Word(routeCompanyName[s]) << ' ' << routeFare[s] << ' ' << s
               << ' ';
        files.WriteLeg(s, startStop, destStop, kOnlyLeg);
        return;
    }

    // Without a transfer file there is no station to change at, so the trip cannot be made.
    const bool haveTransfer = transferStopFirst != -1 && transferStopSecond != -1;
    const int64_t total = int64_t{routeFare[s]} + routeFare[d];
    result << (haveTransfer ? tripKind : -1) << ' ' << Word(routeCompanyName[s]) << ' '
           << Word(routeCompanyName[d]) << ' ' << routeFare[s] << ' ' << routeFare[d] << ' '
           << total << ' ' << s << ' ' << d << ' ' << Word(transferName) << ' ';
    if (!haveTransfer) {
        return;
    }
    files.WriteLeg(s, startStop, transferStopFirst, kFirstLeg);
    files.WriteLeg(d, transferStopSecond, destStop, kSecondLeg);
}
