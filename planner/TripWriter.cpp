#include <cstdint>
#include <cstring>
#include <iostream>
#include <sstream>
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
    explicit TripFiles(const RoutePlanner& planner) : m_planner(planner) {}

    std::ostream& Result() { return m_result; }

    // Walks route r from stop id a to stop id b, both ends included. The walk stays inside
    // the slot table and never enters an empty slot (id -1): a start id the route does not
    // hold gives an empty leg, and the leg ends at the last filled slot before b when it
    // cannot reach b that way.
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

        std::cout << legCase.trace << '\n';
        m_xy << r << ' ';
        while (stops[k] != b) {
            if (legCase.traceSlots) {
                std::cout << "i = " << k << '\n';
            }
            WriteStop(r, k, " ");
            const int next = k + step;
            if (next < 0 || next >= RoutePlanner::kSlots || stops[next] == -1) {
                if (legCase.ending.lineEnd) {
                    m_result << '\n';
                }
                return;
            }
            k = next;
        }
        WriteStop(r, k, legCase.ending.text);
    }

    // Both files replace what was there; the first that cannot be written is the fault.
    ExchangeFault Save() const {
        ExchangeFault fault = WriteExchangeFile(kXyFile, m_xy.view());
        fault.KeepFirst(WriteExchangeFile(kResultFile, m_result.view()));
        return fault;
    }

private:
    void WriteStop(int32_t r, int k, const char* ending) {
        m_result << Word(m_planner.stopNames[r][k]) << ending;
        m_xy << m_planner.stopX[r][k] << ' ' << m_planner.stopY[r][k] << ' ';
    }

    const RoutePlanner& m_planner;
    std::ostringstream m_xy;
    std::ostringstream m_result;
};

void WriteAnswer(const RoutePlanner& planner, TripFiles& files) {
    std::ostream& result = files.Result();

    if (!IsRoute(planner.startRoute) || !IsRoute(planner.destRoute)) {
        result << "-1 ";
        return;
    }

    const int32_t s = planner.startRoute;
    const int32_t d = planner.destRoute;
    if (s == d) {
        result << planner.tripKind << ' ' << Word(planner.routeCompanyName[s]) << ' '
               << planner.routeFare[s] << ' ' << s << ' ';
        files.WriteLeg(s, planner.startStop, planner.destStop, kOnlyLeg);
        return;
    }

    // Without a transfer file there is no station to change at, so the trip cannot be made.
    const bool haveTransfer = planner.transferStopFirst != -1 && planner.transferStopSecond != -1;
    const int64_t total = int64_t{planner.routeFare[s]} + planner.routeFare[d];
    result << (haveTransfer ? planner.tripKind : -1) << ' ' << Word(planner.routeCompanyName[s])
           << ' ' << Word(planner.routeCompanyName[d]) << ' ' << planner.routeFare[s] << ' '
           << planner.routeFare[d] << ' ' << total << ' ' << s << ' ' << d << ' '
           << Word(planner.transferName) << ' ';
    if (!haveTransfer) {
        return;
    }
    files.WriteLeg(s, planner.startStop, planner.transferStopFirst, kFirstLeg);
    files.WriteLeg(d, planner.transferStopSecond, planner.destStop, kSecondLeg);
}

}  // namespace

void RoutePlanner::WriteTrip() {
    TripFiles files(*this);
    WriteAnswer(*this, files);
    exchangeFault.KeepFirst(files.Save());
}
