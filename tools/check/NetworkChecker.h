#pragma once

// The checker's inside, shared by the files that hold its rules: what it reads of each file
// and the checks over them. NetworkCheck.h is the API.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "NameSpellings.h"
#include "NetworkCheck.h"
#include "NetworkFiles.h"

namespace check {

constexpr int kRoutes = kRouteCount;
constexpr std::size_t kSlots = kSlotCount;

// The system's text for an errno value.
std::string SystemReason(int error);

// A word as the program reads it as a number; nothing when the program would stop there.
std::optional<int32_t> ToInt(const std::string& word);

// Findings name a word by its 1-based index in its file.
inline int TokenAt(std::size_t wordIndex) {
    return static_cast<int>(wordIndex) + 1;
}

struct Entry {
    std::string name;
    int32_t x = 0;
    int32_t y = 0;
    int nameToken = 0;
    bool positionKnown = true;
};

struct Route {
    bool idsKnown = false;  // the route file was read to its end
    bool hasNameFile = false;
    std::optional<int32_t> fare;
    std::vector<int32_t> ids;
    std::vector<Entry> entries;
    std::size_t usedSlots = 0;  // slots 0 .. usedSlots-1 hold the route's stops
    bool hasSheet = false;
    std::vector<std::pair<std::string, int>> sheetNames;  // name and its token
};

struct Transfer {
    int from = 0;
    int to = 0;
    int32_t firstId = 0;
    int32_t secondId = 0;
    std::string station;
};

class NetworkChecker {
public:
    NetworkChecker(const NetworkFiles& files, const UnreadableFiles& unreadable)
        : m_files(files), m_unreadable(unreadable) {}

    std::vector<Finding> Run();

private:
    // Findings and the words they point at (NetworkChecker.cpp).
    void Error(const std::string& file, int token, std::string message);
    void Warning(const std::string& file, int token, std::string message);
    const std::string* File(const std::string& name);
    std::vector<std::string> Words(const std::string& file, std::string_view text);
    std::vector<Finding> Placed() const;
    void Sort();

    // What each file holds, read as the program reads it (FileRules.cpp).
    void CheckLength(const std::string& file, int token, const std::string& word,
                     std::size_t limit);
    void ReadStopList();
    void ReadCompanyList();
    void ReadRouteFile(int r);
    bool ReadRouteWords(int r, const std::vector<std::string>& words);
    bool ReadCompany(const std::string& file, const std::vector<std::string>& words);
    void ReadNameFile(int r);
    void CheckSlots(int r);
    void ReadSheet(int r);
    void ReadTransfer(int from, int to);

    // Whether the files agree with each other (NetworkRules.cpp).
    void CheckFares();
    std::set<std::string> RouteStops() const;
    void CheckStopLists();
    void CheckRouteNames(int r);
    void CheckSheetOrder(int r);
    void CheckSharedIds();
    std::optional<std::size_t> SlotOf(int r, const std::string& station) const;
    void CheckTransfer(const Transfer& transfer);

    const NetworkFiles& m_files;
    const UnreadableFiles& m_unreadable;
    std::map<std::string, std::vector<std::size_t>> m_offsets;  // word starts, by file
    std::vector<WordFinding> m_findings;
    std::array<Route, kRoutes> m_routes;
    std::vector<Transfer> m_transfers;
    bool m_hasStopList = false;
    std::vector<std::pair<std::string, int>> m_stopList;
    NameSpellings m_stops{kBusStopFile};
    NameSpellings m_companies{kBusCompanyFile};
    std::map<std::string, std::tuple<int, int32_t, int32_t>> m_positions;
};

}  // namespace check
