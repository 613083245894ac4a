/*
 * Cross-file rules of the network check, run on what the per-file readers left in m_routes,
 * m_stopList and m_transfers. Stops are compared by what m_stops.Canonical returns for their
 * names, and a route is looked at only over the slots it uses, bounded also by its entries.
 * Problems go through Error and Warning against a file and a 1-based word. CheckRouteNames keeps
 * m_positions across its calls, so the first route checked that places a stop sets the coordinates
 * later routes are compared with.
 */
#include <algorithm>

#include "NetworkChecker.h"

namespace check {

namespace {

// The result dialog shows the total of two fares in kFareChars (7) characters.
constexpr int64_t kLargestTotal = 9999999;

}  // namespace

// A fare is reported when another route's fare is no larger and the two add past 9999999; the sum
// is taken in 64 bits so it cannot wrap. With 6000000 and 4000000 the total 10000000 is too long,
// and only the 6000000 route gets the error, on its second word. Two equal fares are each
// reported. The break keeps it to one finding per route.
void NetworkChecker::CheckFares() {
    for (int r = 0; r < kRoutes; ++r) {
        if (!m_routes[r].fare) {
            continue;
        }
        for (int other = 0; other < kRoutes; ++other) {
            // Of the two fares, the larger one is reported.
            if (other != r && m_routes[other].fare && *m_routes[other].fare <= *m_routes[r].fare &&
                int64_t{*m_routes[r].fare} + *m_routes[other].fare > kLargestTotal) {
                Error(RouteFile(r), 2,
                      "fare " + std::to_string(*m_routes[r].fare) +
                          " is too large: a two-bus total must fit in " +
                          std::to_string(kFareChars) + " characters");
                break;
            }
        }
    }
}

// Union over all routes of the stops in used slots; the bound on entries.size() keeps a route
// whose name list is shorter than usedSlots in range.
std::set<std::string> NetworkChecker::RouteStops() const {
    std::set<std::string> names;
    for (const Route& route : m_routes) {
        for (std::size_t k = 0; k < route.usedSlots && k < route.entries.size(); ++k) {
            names.insert(m_stops.Canonical(route.entries[k].name));
        }
    }
    return names;
}

// Checks both ways: each stop-list entry must be on some route, and, only when the stop list file
// exists, each used stop of a route must be listed, reported at its name in that route's name
// file.
void NetworkChecker::CheckStopLists() {
    const std::set<std::string> onRoutes = RouteStops();
    std::set<std::string> listed;
    for (const auto& [name, token] : m_stopList) {
        listed.insert(m_stops.Canonical(name));
        if (!onRoutes.contains(m_stops.Canonical(name))) {
            Error(kBusStopFile, token, QuotedWord(name) + " is on no route");
        }
    }
    if (!m_hasStopList) {
        return;
    }
    for (int r = 0; r < kRoutes; ++r) {
        const Route& route = m_routes[r];
        for (std::size_t k = 0; k < route.usedSlots && k < route.entries.size(); ++k) {
            const Entry& entry = route.entries[k];
            if (!listed.contains(m_stops.Canonical(entry.name))) {
                Error(RouteNameFile(r), entry.nameToken,
                      QuotedWord(entry.name) + " is missing from " + kBusStopFile);
            }
        }
    }
}

// Warns on a stop named twice in one route's used slots. A stop with a known position is recorded
// in m_positions on first sight; a later, different route placing it elsewhere is warned at
// nameToken + 1, the word after the name. Differing positions within one route are not compared.
void NetworkChecker::CheckRouteNames(int r) {
    const Route& route = m_routes[r];
    std::set<std::string> seen;
    for (std::size_t k = 0; k < route.usedSlots && k < route.entries.size(); ++k) {
        const Entry& entry = route.entries[k];
        const std::string& name = m_stops.Canonical(entry.name);
        if (!seen.insert(name).second) {
            Warning(RouteNameFile(r), entry.nameToken,
                    QuotedWord(entry.name) + " is listed twice on " + kRouteNames[r]);
        }
        if (!entry.positionKnown) {
            continue;
        }
        const auto [placed, isNew] = m_positions.try_emplace(name, r, entry.x, entry.y);
        const auto& [firstRoute, x, y] = placed->second;
        if (!isNew && firstRoute != r && (x != entry.x || y != entry.y)) {
            Warning(RouteNameFile(r), entry.nameToken + 1,
                    QuotedWord(entry.name) + " is at " + std::to_string(x) + " " +
                        std::to_string(y) + " on " + kRouteNames[firstRoute] + " but at " +
                        std::to_string(entry.x) + " " + std::to_string(entry.y) + " here");
        }
    }
}

// Needs both the sheet and the name file. The first differing index decides where the warning
// points, then sorted copies decide its wording.
void NetworkChecker::CheckSheetOrder(int r) {
    const Route& route = m_routes[r];
    if (!route.hasSheet || !route.hasNameFile) {
        return;
    }
    std::vector<std::string> stops;
    for (std::size_t k = 0; k < route.usedSlots && k < route.entries.size(); ++k) {
        stops.push_back(m_stops.Canonical(route.entries[k].name));
    }
    std::vector<std::string> listed;
    for (const auto& [name, token] : route.sheetNames) {
        listed.push_back(m_stops.Canonical(name));
    }
    if (listed == stops) {
        return;
    }
    const auto differ = std::mismatch(listed.begin(), listed.end(), stops.begin(), stops.end());
    const std::size_t at = static_cast<std::size_t>(differ.first - listed.begin());
    // Token 1 is the company; a list that stops short is marked just past its end.
    const int token = static_cast<int>(at) + 2;
    std::sort(listed.begin(), listed.end());
    std::sort(stops.begin(), stops.end());
    if (listed == stops) {
        Warning(
            RouteSheetFile(r), token,
            std::string("route sheet lists the stops of ") + kRouteNames[r] + " in another order");
    } else {
        Warning(RouteSheetFile(r), token,
                std::string("route sheet lists other stops than ") + kRouteNames[r]);
    }
}

// The planner finds a stop by its id on every route, so one id must not stand for two
// stops.
void NetworkChecker::CheckSharedIds() {
    // Maps each id to the first stop name and route seen with it, reading ids only up to the
    // shorter of ids and entries. A clash is reported only for different names on different
    // routes.
    std::map<int32_t, std::pair<std::string, int>> stopOfId;
    for (int r = 0; r < kRoutes; ++r) {
        const Route& route = m_routes[r];
        for (std::size_t k = 0; k < route.ids.size() && k < route.entries.size(); ++k) {
            const std::string& name = m_stops.Canonical(route.entries[k].name);
            const auto [known, isNew] = stopOfId.try_emplace(route.ids[k], name, r);
            const auto& [firstName, firstRoute] = known->second;
            if (!isNew && firstName != name && firstRoute != r) {
                // Id k is word k + 2 counted from zero, so the first id is token 3.
                Error(RouteFile(r), TokenAt(k + 2),
                      "stop id " + std::to_string(route.ids[k]) + " is " + QuotedWord(firstName) +
                          " on " + kRouteNames[firstRoute] + " but " + QuotedWord(name) + " on " +
                          kRouteNames[r]);
            }
        }
    }
}

// The slot of a stop on a route, by name.
std::optional<std::size_t> NetworkChecker::SlotOf(int r, const std::string& station) const {
    // Returns the first used slot whose canonical name equals station; the caller passes station
    // already made canonical.
    const Route& route = m_routes[r];
    for (std::size_t k = 0; k < route.usedSlots && k < route.entries.size(); ++k) {
        if (m_stops.Canonical(route.entries[k].name) == station) {
            return k;
        }
    }
    return std::nullopt;
}

// Checks each end of a transfer: token 1 holds the id on the from route, token 2 the id on the to
// route, and the station name is token 3. An id is compared only when the route file was read to
// its end.
void NetworkChecker::CheckTransfer(const Transfer& transfer) {
    const std::string file = TransferFile(transfer.from, transfer.to);
    const std::string& station = m_stops.Canonical(transfer.station);
    const std::array<std::pair<int, int32_t>, 2> ends = {std::pair{transfer.from, transfer.firstId},
                                                         std::pair{transfer.to, transfer.secondId}};
    for (int token = 1; const auto& [r, id] : ends) {
        const auto slot = SlotOf(r, station);
        if (!slot) {
            Error(file, 3, QuotedWord(transfer.station) + " is not on " + kRouteNames[r]);
        } else if (m_routes[r].idsKnown && m_routes[r].ids[*slot] != id) {
            Error(file, token,
                  QuotedWord(transfer.station) + " has id " +
                      std::to_string(m_routes[r].ids[*slot]) + " on " + kRouteNames[r] + ", not " +
                      std::to_string(id));
        }
        ++token;
    }
}

}  // namespace check
