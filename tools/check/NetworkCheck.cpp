/*
 * Checks a directory that holds a bus network. ReadNetworkFiles loads every file of a fixed name
 * list into memory and records why others could not be read; Checker turns those texts into
 * findings. Checker::Run first reads the stop list, the company list, each route's three files and
 * the transfer files, filling m_routes and two NameSpellings tables. Only then does it run the
 * cross-file checks, which compare names through their canonical spellings. Findings carry a word
 * index until Sort orders them by file and word and Placed turns each index into a line and
 * column. CheckDirectory joins this with the checks on the files the program writes.
 */
#include "NetworkCheck.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>

#include "NameEncoding.h"
#include "NameSpellings.h"
#include "NetworkFiles.h"
#include "WordReader.h"

namespace {

// kRoutes sizes the route array; kSlots bounds the ids and the entries read per route.
constexpr int kRoutes = kRouteCount;
constexpr std::size_t kSlots = kSlotCount;
// The result dialog shows the total of two fares in kFareChars (7) characters.
constexpr int64_t kLargestTotal = 9999999;

// The words of a text as the program reads them, and where each one begins.
std::vector<std::string> SplitWords(std::string_view text, std::vector<std::size_t>* offsets) {
    // Relies on each word being an exact substring of text, so a search from the end of the
    // previous word lands on its start. For "  ab cd" the offsets are 2 and 5. Offsets are
    // appended, so the caller clears the vector first.
    WordReader reader(text);
    std::vector<std::string> words;
    std::string word;
    std::size_t at = 0;
    while (reader.ReadWord(word)) {
        // Only white space lies between the end of one word and the start of the next.
        at = text.find(word, at);
        offsets->push_back(at);
        at += word.size();
        words.push_back(word);
    }
    return words;
}

// Where each line of a text starts, so that many findings in one file cost a search each.
std::vector<std::size_t> LineStarts(std::string_view text) {
    // Always holds 0, plus the position one past every newline. "a\nbc\n" gives 0, 2 and 5, where
    // the last equals the text's length.
    std::vector<std::size_t> starts = {0};
    for (std::size_t at = text.find('\n'); at != std::string_view::npos;
         at = text.find('\n', at + 1)) {
        starts.push_back(at + 1);
    }
    return starts;
}

// 1-based line and column (in bytes) of a byte of a text with those line starts.
std::pair<int, int> LineAndColumn(const std::vector<std::size_t>& lineStarts, std::size_t offset) {
    const auto next = std::upper_bound(lineStarts.begin(), lineStarts.end(), offset);
    const auto line = next - lineStarts.begin();
    return {static_cast<int>(line), static_cast<int>(offset - *(next - 1) + 1)};
}

// File compares this text with SystemReason(EISDIR) to tell a directory from other failures, so
// both sides must come from this function.
std::string SystemReason(int error) {
    return std::strerror(error);
}

// Parses with WordReader::ReadInt, the reader that SplitWords also uses, and is empty when that
// read fails.
std::optional<int32_t> ToInt(const std::string& word) {
    WordReader reader(word);
    int32_t value = 0;
    if (reader.ReadInt(value)) {
        return value;
    }
    return std::nullopt;
}

// "656 x 503", as messages name the map.
std::string MapSize() {
    return std::to_string(kMapWidth) + " x " + std::to_string(kMapHeight);
}

// Word index 0 becomes token 1; token 0 is kept for findings about a file as a whole.
int TokenAt(std::size_t wordIndex) {
    return static_cast<int>(wordIndex) + 1;
}

// One slot of a route name file: a stop name and its position. positionKnown is false when x or y
// was not an integer, and a coordinate that failed holds 0.
struct Entry {
    std::string name;
    int32_t x = 0;
    int32_t y = 0;
    int nameToken = 0;
    bool positionKnown = true;
};

// Everything read for one route from its three files, kept in m_routes by route number.
struct Route {
    bool idsKnown = false;  // the route file was read to its end
    bool hasNameFile = false;
    // Empty when the route file gave no usable fare or a negative one, so CheckFares skips the
    // route.
    std::optional<int32_t> fare;
    std::vector<int32_t> ids;
    std::vector<Entry> entries;
    std::size_t usedSlots = 0;  // slots 0 .. usedSlots-1 hold the route's stops
    bool hasSheet = false;
    std::vector<std::pair<std::string, int>> sheetNames;  // name and its token
};

// One transfer file: from and to are route numbers, and firstId and secondId are the ids its first
// two words give for the station on each route.
struct Transfer {
    int from = 0;
    int to = 0;
    int32_t firstId = 0;
    int32_t secondId = 0;
    std::string station;
};

class Checker {
public:
    Checker(const NetworkFiles& files, const UnreadableFiles& unreadable)
        : m_files(files), m_unreadable(unreadable) {}

    // Each reader fills m_routes and the spelling tables before any check asks for a canonical
    // spelling, so the order of the calls here matters.
    std::vector<Finding> Run() {
        // No file was found and none failed: the result is one finding for the whole network
        // instead of a missing-file error for each name.
        if (m_files.empty() && m_unreadable.empty()) {
            return {{"", 0, 0, Severity::Error, "no network here: none of its files is there"}};
        }
        ReadStopList();
        ReadCompanyList();
        // Each route's id file comes before its name file, because CheckSlots uses the idsKnown
        // and usedSlots that the id file leaves.
        for (int r = 0; r < kRoutes; ++r) {
            ReadRouteFile(r);
            ReadNameFile(r);
            ReadSheet(r);
        }
        for (int from = 0; from < kRoutes; ++from) {
            for (int to = 0; to < kRoutes; ++to) {
                // Only ordered pairs of distinct routes that both have used slots are read. A
                // transfer file for any other pair is neither read nor reported missing.
                if (from != to && m_routes[from].usedSlots > 0 && m_routes[to].usedSlots > 0) {
                    ReadTransfer(from, to);
                }
            }
        }
        // Runs after all reading, so every use is compared with the final right spelling of its
        // name.
        for (const NameSpellings* names : {&m_stops, &m_companies}) {
            const std::vector<WordFinding> variants = names->Variants();
            m_findings.insert(m_findings.end(), variants.begin(), variants.end());
        }
        CheckFares();
        CheckStopLists();
        for (int r = 0; r < kRoutes; ++r) {
            CheckRouteNames(r);
            CheckSheetOrder(r);
        }
        CheckSharedIds();
        for (const Transfer& transfer : m_transfers) {
            CheckTransfer(transfer);
        }
        // Sort works on word indexes, so it must run before Placed turns them into lines.
        Sort();
        return Placed();
    }

private:
    // A token of 0 marks the file as a whole, and Placed then gives no line.
    void Error(const std::string& file, int token, std::string message) {
        m_findings.push_back({file, token, Severity::Error, std::move(message)});
    }

    void Warning(const std::string& file, int token, std::string message) {
        m_findings.push_back({file, token, Severity::Warning, std::move(message)});
    }

    // A file that failed to read is reported with its reason, and a directory is recognised by the
    // reason text ReadNetworkFiles stores for EISDIR. A file not read at all is reported missing.
    // Callers return on nullptr.
    const std::string* File(const std::string& name) {
        if (const auto unreadable = m_unreadable.find(name); unreadable != m_unreadable.end()) {
            Error(name, 0,
                  unreadable->second == SystemReason(EISDIR)
                      ? "is a directory, not a file"
                      : "file cannot be read: " + unreadable->second);
            return nullptr;
        }
        const auto found = m_files.find(name);
        if (found == m_files.end()) {
            Error(name, 0, "file is missing");
            return nullptr;
        }
        return &found->second;
    }

    // Word offsets are kept per file for Placed. Clearing them first means a file read again keeps
    // only its latest offsets.
    std::vector<std::string> Words(const std::string& file, std::string_view text) {
        std::vector<std::size_t>& offsets = m_offsets[file];
        offsets.clear();
        return SplitWords(text, &offsets);
    }

    // The findings with their words' lines and columns. A place past the last word (a file
    // that ends too early) is the end of the last word.
    std::vector<Finding> Placed() const {
        std::vector<Finding> placed;
        placed.reserve(m_findings.size());
        std::map<std::string, std::vector<std::size_t>> lineStarts;
        for (const WordFinding& finding : m_findings) {
            Finding out{finding.file, 0, 0, finding.severity, finding.message};
            const auto text = m_files.find(finding.file);
            const auto offsets = m_offsets.find(finding.file);
            if (finding.token > 0 && text != m_files.end() && offsets != m_offsets.end()) {
                const std::vector<std::size_t>& starts = offsets->second;
                const auto index = static_cast<std::size_t>(finding.token - 1);
                std::size_t at = 0;
                if (index < starts.size()) {
                    at = starts[index];
                } else if (!starts.empty()) {
                    // The end of the last word: its start plus its length.
                    at = starts.back();
                    while (at < text->second.size() &&
                           std::string_view(" \t\n\r\v\f").find(text->second[at]) ==
                               std::string_view::npos) {
                        ++at;
                    }
                }
                // Line starts are computed once per file, the first time a finding in it needs
                // them.
                auto [lines, isNew] = lineStarts.try_emplace(finding.file);
                if (isNew) {
                    lines->second = LineStarts(text->second);
                }
                std::tie(out.line, out.column) = LineAndColumn(lines->second, at);
            }
            placed.push_back(std::move(out));
        }
        return placed;
    }

    // Compares the byte count with limit, so a multi-byte UTF-8 name meets the limit with fewer
    // letters. The length error and the encoding warning can both fire for one word.
    void CheckLength(const std::string& file, int token, const std::string& word,
                     std::size_t limit) {
        if (word.size() > limit) {
            Error(file, token, "word longer than " + std::to_string(limit) + " characters");
        }
        // Such a name works, but only where the bytes match; it is shown as Windows-1252.
        if (!IsUtf8(word)) {
            Warning(file, token,
                    QuotedWord(word) + " is not UTF-8; Trovik reads it as Windows-1252");
        }
    }

    void ReadStopList() {
        const std::string* text = File(kBusStopFile);
        if (!text) {
            return;
        }
        // Set only when the file can be read, even when it is empty. CheckStopLists reports route
        // stops missing from the list only when this is set.
        m_hasStopList = true;
        const auto words = Words(kBusStopFile, *text);
        for (std::size_t i = 0; i < words.size(); ++i) {
            CheckLength(kBusStopFile, TokenAt(i), words[i], kNameChars);
            // The stop list is the reference file of m_stops, so its spellings win over those of
            // every other file.
            m_stops.Add(kBusStopFile, TokenAt(i), words[i]);
            m_stopList.emplace_back(words[i], TokenAt(i));
        }
    }

    void ReadCompanyList() {
        const std::string* text = File(kBusCompanyFile);
        if (!text) {
            return;
        }
        const auto words = Words(kBusCompanyFile, *text);
        for (std::size_t i = 0; i < words.size(); ++i) {
            CheckLength(kBusCompanyFile, TokenAt(i), words[i], kCompanyChars);
            m_companies.Add(kBusCompanyFile, TokenAt(i), words[i]);
        }
    }

    // Reads as the program does: the first token that is not an integer ends the file.
    void ReadRouteFile(int r) {
        const std::string file = RouteFile(r);
        const std::string* text = File(file);
        if (!text) {
            return;
        }
        Route& route = m_routes[r];
        // usedSlots takes the number of ids read even when reading stopped early. With idsKnown
        // false, CheckSlots may then extend it from the name file.
        route.idsKnown = ReadRouteWords(r, Words(file, *text));
        route.usedSlots = route.ids.size();
    }

    // False when the program would stop reading before the end of the file.
    bool ReadRouteWords(int r, const std::vector<std::string>& words) {
        const std::string file = RouteFile(r);
        Route& route = m_routes[r];
        if (words.empty()) {
            Error(file, 1, "file ends before the company code");
            return false;
        }
        const auto code = ToInt(words[0]);
        // An integer code other than 1 or 2 is reported and reading goes on. Only a non-integer
        // ends the reading, as it does in the program.
        if (!code || (*code != 1 && *code != 2)) {
            Error(file, 1, "company code must be 1 (Y7) or 2 (TOV), not " + QuotedWord(words[0]));
            if (!code) {
                return false;
            }
        }
        if (words.size() < 2) {
            Error(file, 2, "file ends before the fare");
            return false;
        }
        const auto fare = ToInt(words[1]);
        // A negative fare is reported and left out of route.fare. A non-integer fare ends the
        // reading.
        if (!fare || *fare < 0) {
            Error(file, 2, "fare must be a whole number, not " + QuotedWord(words[1]));
            if (!fare) {
                return false;
            }
        } else {
            route.fare = *fare;
        }
        for (std::size_t i = 2; i < words.size(); ++i) {
            const auto id = ToInt(words[i]);
            if (!id) {
                Error(file, TokenAt(i), "stop id must be an integer, not " + QuotedWord(words[i]));
                return false;
            }
            // The first id past kSlots is reported and the rest are ignored. The return is still
            // true, so the ids read so far count as the whole route.
            if (route.ids.size() == kSlots) {
                Error(file, TokenAt(i), "more than " + std::to_string(kSlots) + " stop ids");
                return true;
            }
            // A -1 or a falling id is reported but still kept, so the next id is compared with it.
            // For 5 3 4, 3 is reported after 5, and 4 then passes against 3.
            if (*id == -1) {
                Error(file, TokenAt(i), "-1 is not a stop id: it marks an empty slot");
            } else if (!route.ids.empty() && *id <= route.ids.back()) {
                Error(file, TokenAt(i),
                      "stop id " + QuotedWord(words[i]) + " does not rise after " +
                          std::to_string(route.ids.back()));
            }
            route.ids.push_back(*id);
        }
        return true;
    }

    void ReadNameFile(int r) {
        const std::string file = RouteNameFile(r);
        const std::string* text = File(file);
        Route& route = m_routes[r];
        if (!text) {
            return;
        }
        // Set before the words are read, so CheckSheetOrder compares the sheet even with an empty
        // or short name file.
        route.hasNameFile = true;
        const auto words = Words(file, *text);
        if (words.empty()) {
            Error(file, 1, "file ends before the company name");
            return;
        }
        CheckLength(file, 1, words[0], kCompanyChars);
        m_companies.Add(file, 1, words[0]);
        std::size_t i = 1;
        // At most kSlots entries are read; words past them are not looked at.
        while (route.entries.size() < kSlots) {
            // Fewer than three words are left for an entry, and the error goes one past the last
            // word. A company, two entries and one stray word make 8 words, so i is 7 and the
            // token is 9.
            if (i + 3 > words.size()) {
                Error(file, TokenAt(words.size()),
                      "file ends before its " + std::to_string(kSlots) + " entries");
                break;
            }
            Entry entry{words[i], 0, 0, TokenAt(i)};
            CheckLength(file, entry.nameToken, entry.name, kNameChars);
            // The program stops reading at a bad number; the check reads on to find more.
            const auto x = ToInt(words[i + 1]);
            const auto y = ToInt(words[i + 2]);
            if (!x) {
                Error(file, TokenAt(i + 1),
                      "stop x must be an integer, not " + QuotedWord(words[i + 1]));
            }
            if (!y) {
                Error(file, TokenAt(i + 2),
                      "stop y must be an integer, not " + QuotedWord(words[i + 2]));
            }
            // A bad coordinate keeps the entry, with its position unknown and that coordinate 0,
            // so the later entries keep their slot numbers.
            entry.positionKnown = x && y;
            entry.x = x.value_or(0);
            entry.y = y.value_or(0);
            route.entries.push_back(entry);
            i += 3;
        }
        CheckSlots(r);
    }

    void CheckSlots(int r) {
        const std::string file = RouteNameFile(r);
        Route& route = m_routes[r];
        // A route file read to its end fixes the used slots at its id count. Otherwise usedSlots
        // grows from the ids read over entries whose position is unknown or has no -1. With no ids
        // and the entries (a 10 20) (b 30 40) (c -1 -1), it becomes 2.
        if (!route.idsKnown) {
            // Without a whole route file, a route's stops are the entries up to the first -1.
            while (route.usedSlots < route.entries.size() &&
                   (!route.entries[route.usedSlots].positionKnown ||
                    (route.entries[route.usedSlots].x != -1 &&
                     route.entries[route.usedSlots].y != -1))) {
                ++route.usedSlots;
            }
        }
        bool ended = false;
        for (std::size_t k = 0; k < route.entries.size(); ++k) {
            const Entry& entry = route.entries[k];
            const bool used = k < route.usedSlots;
            const bool endMark = entry.positionKnown && (entry.x == -1 || entry.y == -1);
            // Only used slots become spelling uses, so a name in an empty slot can neither set a
            // right spelling nor be reported as a variant.
            if (used) {
                m_stops.Add(file, entry.nameToken, entry.name);
            }
            // Once an end mark has been met, a used slot or any entry without a -1 is an error and
            // skips the position checks. Further -1 entries pass.
            if (ended && (used || !endMark)) {
                Error(file, entry.nameToken, "used slot after a -1 -1 entry");
                continue;
            }
            // A used position needs x from 4 to kMapWidth - 1 and y from 0 to kMapHeight - 1. A
            // used entry whose x is -1 fails the greater-than-3 check.
            if (used && entry.positionKnown) {
                if (entry.x <= 3) {
                    Error(file, entry.nameToken + 1,
                          "stop x must be greater than 3, not " + std::to_string(entry.x));
                } else if (entry.x >= kMapWidth) {
                    Error(file, entry.nameToken + 1,
                          "x " + std::to_string(entry.x) + " is off the " + MapSize() + " map");
                }
                if (entry.y < 0 || entry.y >= kMapHeight) {
                    Error(file, entry.nameToken + 2,
                          "y " + std::to_string(entry.y) + " is off the " + MapSize() + " map");
                }
            } else if (!used && !endMark) {
                // An unused slot must be an end mark. An entry whose position is unknown is not
                // one, so it lands here too.
                Error(file, entry.nameToken,
                      "entry " + std::to_string(k + 1) + " has a position but " + RouteFile(r) +
                          " has no stop for it; an empty slot takes -1 -1");
            }
            // ended turns true only after the end mark itself has been checked, so the first -1 -1
            // entry is never reported.
            ended = ended || endMark;
        }
    }

    void ReadSheet(int r) {
        const std::string file = RouteSheetFile(r);
        const std::string* text = File(file);
        if (!text) {
            return;
        }
        Route& route = m_routes[r];
        // Set before parsing, so CheckSheetOrder runs for a readable sheet even when it lists no
        // stops.
        route.hasSheet = true;
        const auto words = Words(file, *text);
        if (words.empty()) {
            Error(file, 1, "file ends before the company name");
            return;
        }
        CheckLength(file, 1, words[0], kCompanyChars);
        m_companies.Add(file, 1, words[0]);
        // Each word after the company is a stop name in sheet order, kept with its token for
        // CheckSheetOrder.
        for (std::size_t i = 1; i < words.size(); ++i) {
            CheckLength(file, TokenAt(i), words[i], kNameChars);
            m_stops.Add(file, TokenAt(i), words[i]);
            route.sheetNames.emplace_back(words[i], TokenAt(i));
        }
    }

    void ReadTransfer(int from, int to) {
        const std::string file = TransferFile(from, to);
        const std::string* text = File(file);
        if (!text) {
            return;
        }
        const auto words = Words(file, *text);
        // Words after the third are ignored. A file with fewer words gets its error one past its
        // last word.
        if (words.size() < 3) {
            Error(file, TokenAt(words.size()),
                  "file ends early: two stop ids and a station name expected");
            return;
        }
        Transfer transfer{from, to, 0, 0, words[2]};
        for (std::size_t i = 0; i < 2; ++i) {
            const auto id = ToInt(words[i]);
            // A bad id drops the whole transfer, so its station is neither added as a spelling nor
            // checked.
            if (!id) {
                Error(file, TokenAt(i), "stop id must be an integer, not " + QuotedWord(words[i]));
                return;
            }
            (i == 0 ? transfer.firstId : transfer.secondId) = *id;
        }
        // The station is always token 3.
        CheckLength(file, 3, transfer.station, kNameChars);
        m_stops.Add(file, 3, transfer.station);
        m_transfers.push_back(transfer);
    }

    // Each route is reported at most once, at its fare token 2, against the first other route
    // whose fare is no larger and whose sum with it passes kLargestTotal. The sum is taken in
    // int64_t, so two large int32_t fares cannot overflow. With fares 6000000 and 5000000 only the
    // first is reported; two fares of 5000000 sum to 10000000, and both are reported.
    void CheckFares() {
        for (int r = 0; r < kRoutes; ++r) {
            if (!m_routes[r].fare) {
                continue;
            }
            for (int other = 0; other < kRoutes; ++other) {
                // Of the two fares, the larger one is reported.
                if (other != r && m_routes[other].fare &&
                    *m_routes[other].fare <= *m_routes[r].fare &&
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

    // The canonical names of all used slots. k is also bounded by the entries, because usedSlots
    // from a route file can exceed the number of entries read.
    std::set<std::string> RouteStops() const {
        std::set<std::string> names;
        for (const Route& route : m_routes) {
            for (std::size_t k = 0; k < route.usedSlots && k < route.entries.size(); ++k) {
                names.insert(m_stops.Canonical(route.entries[k].name));
            }
        }
        return names;
    }

    // Each stop-list name that is on no route is an error. Then, only when the stop list was read,
    // each used route stop missing from it is an error, so a missing list does not add one error
    // per stop.
    void CheckStopLists() {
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

    // A name used twice on one route gets a warning. The first known position of each name, in
    // route order, is kept in m_positions, and a later route that places the name elsewhere gets a
    // warning. Positions that differ within one route are not compared.
    void CheckRouteNames(int r) {
        const Route& route = m_routes[r];
        std::set<std::string> seen;
        for (std::size_t k = 0; k < route.usedSlots && k < route.entries.size(); ++k) {
            const Entry& entry = route.entries[k];
            const std::string& name = m_stops.Canonical(entry.name);
            if (!seen.insert(name).second) {
                Warning(RouteNameFile(r), entry.nameToken,
                        QuotedWord(entry.name) + " is listed twice on " + kRouteNames[r]);
            }
            // The duplicate check above also covers entries whose position is unknown; only the
            // position check skips them.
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

    void CheckSheetOrder(int r) {
        const Route& route = m_routes[r];
        // Both the sheet and the name file must have been read.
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
        // at is the first index where the lists differ. For the sheet A C B against the stops A B
        // C it is 1, which gives token 3.
        const auto differ = std::mismatch(listed.begin(), listed.end(), stops.begin(), stops.end());
        const std::size_t at = static_cast<std::size_t>(differ.first - listed.begin());
        // Token 1 is the company; a list that stops short is marked just past its end.
        const int token = static_cast<int>(at) + 2;
        // If the sorted copies are equal, the sheet has the same stops in another order, as A C B
        // against A B C does.
        std::sort(listed.begin(), listed.end());
        std::sort(stops.begin(), stops.end());
        if (listed == stops) {
            Warning(RouteSheetFile(r), token,
                    std::string("route sheet lists the stops of ") + kRouteNames[r] +
                        " in another order");
        } else {
            Warning(RouteSheetFile(r), token,
                    std::string("route sheet lists other stops than ") + kRouteNames[r]);
        }
    }

    // The planner finds a stop by its id on every route, so one id must not stand for two
    // stops.
    void CheckSharedIds() {
        // Maps each id to the first canonical name and route that used it. An id that names a
        // different stop on another route is an error; differences within one route are not
        // reported here.
        std::map<int32_t, std::pair<std::string, int>> stopOfId;
        for (int r = 0; r < kRoutes; ++r) {
            const Route& route = m_routes[r];
            // Ids and entries are paired by slot, up to the shorter list. Id k is word k + 2 of
            // the route file, hence TokenAt(k + 2).
            for (std::size_t k = 0; k < route.ids.size() && k < route.entries.size(); ++k) {
                const std::string& name = m_stops.Canonical(route.entries[k].name);
                const auto [known, isNew] = stopOfId.try_emplace(route.ids[k], name, r);
                const auto& [firstName, firstRoute] = known->second;
                if (!isNew && firstName != name && firstRoute != r) {
                    Error(RouteFile(r), TokenAt(k + 2),
                          "stop id " + std::to_string(route.ids[k]) + " is " +
                              QuotedWord(firstName) + " on " + kRouteNames[firstRoute] + " but " +
                              QuotedWord(name) + " on " + kRouteNames[r]);
                }
            }
        }
    }

    // The slot of a stop on a route, by name.
    std::optional<std::size_t> SlotOf(int r, const std::string& station) const {
        // A linear search over the used slots; the first slot with the station's canonical name
        // wins.
        const Route& route = m_routes[r];
        for (std::size_t k = 0; k < route.usedSlots && k < route.entries.size(); ++k) {
            if (m_stops.Canonical(route.entries[k].name) == station) {
                return k;
            }
        }
        return std::nullopt;
    }

    // Looks for the station on both routes: the from route with the file's first id (token 1) and
    // the to route with its second id (token 2). A station missing from a route is reported at
    // token 3.
    void CheckTransfer(const Transfer& transfer) {
        const std::string file = TransferFile(transfer.from, transfer.to);
        const std::string& station = m_stops.Canonical(transfer.station);
        const std::array<std::pair<int, int32_t>, 2> ends = {
            std::pair{transfer.from, transfer.firstId}, std::pair{transfer.to, transfer.secondId}};
        for (int token = 1; const auto& [r, id] : ends) {
            const auto slot = SlotOf(r, station);
            if (!slot) {
                Error(file, 3, QuotedWord(transfer.station) + " is not on " + kRouteNames[r]);
            } else if (m_routes[r].idsKnown && m_routes[r].ids[*slot] != id) {
                Error(file, token,
                      QuotedWord(transfer.station) + " has id " +
                          std::to_string(m_routes[r].ids[*slot]) + " on " + kRouteNames[r] +
                          ", not " + std::to_string(id));
            }
            ++token;
        }
    }

    // Orders findings by the position of their file in NetworkFileNames, then by token. A file not
    // in that list, such as the empty name of a whole-network finding, ranks last. stable_sort
    // keeps findings at one place in the order they were made.
    void Sort() {
        const std::vector<std::string> order = NetworkFileNames();
        const auto rank = [&order](const std::string& file) {
            return std::find(order.begin(), order.end(), file) - order.begin();
        };
        std::stable_sort(m_findings.begin(), m_findings.end(),
                         [&rank](const WordFinding& a, const WordFinding& b) {
                             const auto rankA = rank(a.file);
                             const auto rankB = rank(b.file);
                             return rankA != rankB ? rankA < rankB : a.token < b.token;
                         });
    }

    const NetworkFiles& m_files;
    const UnreadableFiles& m_unreadable;
    std::map<std::string, std::vector<std::size_t>> m_offsets;  // word starts, by file
    std::vector<WordFinding> m_findings;
    std::array<Route, kRoutes> m_routes;
    std::vector<Transfer> m_transfers;
    bool m_hasStopList = false;
    std::vector<std::pair<std::string, int>> m_stopList;
    // The stop list and the company list are the reference files, so their spellings are the right
    // ones.
    NameSpellings m_stops{kBusStopFile};
    NameSpellings m_companies{kBusCompanyFile};
    // Keyed by canonical stop name: the route and position where the name first had a known
    // position.
    std::map<std::string, std::tuple<int, int32_t, int32_t>> m_positions;
};

}  // namespace

// Gives file:line:column: severity: message, and leaves out the line and column when line is 0, as
// for findings about a whole file.
std::string Finding::Line() const {
    std::string place = file;
    if (line > 0) {
        place += ":" + std::to_string(line) + ":" + std::to_string(column);
    }
    return place + (severity == Severity::Error ? ": error: " : ": warning: ") + message;
}

// The stop list, then the company list, then each route's id, name and sheet files, then a
// transfer file for every ordered pair of distinct routes. This order is also the order of the
// findings.
std::vector<std::string> NetworkFileNames() {
    std::vector<std::string> names = {kBusStopFile, kBusCompanyFile};
    for (int r = 0; r < kRoutes; ++r) {
        names.push_back(RouteFile(r));
        names.push_back(RouteNameFile(r));
        names.push_back(RouteSheetFile(r));
    }
    for (int from = 0; from < kRoutes; ++from) {
        for (int to = 0; to < kRoutes; ++to) {
            if (from != to) {
                names.push_back(TransferFile(from, to));
            }
        }
    }
    return names;
}

std::vector<std::string> ExchangeFileNames() {
    return {kInputFile, kResultFile, kXyFile, kPinputFile, kPresultFile};
}

// Missing files are skipped without a note. Any other failure is recorded under the file's name in
// unreadable, when it is given. A file is stored only when it was read to its end.
NetworkFiles ReadNetworkFiles(const std::filesystem::path& dir, UnreadableFiles* unreadable) {
    NetworkFiles files;
    for (const std::string& name : NetworkFileNames()) {
        const std::string path = (dir / name).string();
        // Non-blocking, so a pipe by the name does not hang the check.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            // ENOENT is left out of unreadable, so File reports the file as missing.
            if (errno != ENOENT && unreadable) {
                (*unreadable)[name] = SystemReason(errno);
            }
            continue;
        }
        struct stat info {};
        std::string text;
        int error = 0;
        if (::fstat(fd, &info) != 0) {
            error = errno;
        } else if (S_ISDIR(info.st_mode)) {
            // EISDIR is stored as the reason text that File recognises.
            error = EISDIR;
        } else if (!S_ISREG(info.st_mode)) {
            if (unreadable) {
                (*unreadable)[name] = "not a regular file";
            }
            ::close(fd);
            continue;
        } else {
            char block[4096];
            for (;;) {
                const ssize_t got = ::read(fd, block, sizeof block);
                if (got > 0) {
                    text.append(block, static_cast<std::size_t>(got));
                } else {
                    // EINTR leaves error at 0 with got negative, so the loop reads again. Any
                    // other read error, or the end of the file, ends the loop.
                    error = got < 0 && errno != EINTR ? errno : 0;
                    if (got == 0 || error != 0) {
                        break;
                    }
                }
            }
        }
        ::close(fd);
        // A read that failed part way keeps nothing of the file.
        if (error != 0) {
            if (unreadable) {
                (*unreadable)[name] = SystemReason(error);
            }
        } else {
            files.emplace(name, std::move(text));
        }
    }
    return files;
}

// Each call builds a fresh Checker, so no state carries over from one network to the next.
std::vector<Finding> CheckNetwork(const NetworkFiles& files, const UnreadableFiles& unreadable) {
    return Checker(files, unreadable).Run();
}

namespace {

// Whether this process (its effective user) may write path: the system's reason when not.
std::optional<std::string> NotWritable(const std::filesystem::path& path) {
    // AT_EACCESS makes the test use the effective user and group ids.
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        return SystemReason(errno);
    }
    return std::nullopt;
}

}  // namespace

// Gives one directory-wide error when the directory cannot be written. Then it gives one error per
// exchange file that exists and is either a directory or not writable.
std::vector<Finding> CheckExchangeFiles(const std::filesystem::path& dir) {
    std::vector<Finding> findings;
    const auto dirReason = NotWritable(dir);
    if (dirReason) {
        findings.push_back({"", 0, 0, Severity::Error,
                            "the directory cannot be written (" + *dirReason +
                                "): the program writes its requests and answers here"});
    }
    for (const std::string& name : ExchangeFileNames()) {
        const std::filesystem::path path = dir / name;
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) {
            // A file that is not there yet is made by the program, when the directory lets it.
            continue;
        }
        if (S_ISDIR(info.st_mode)) {
            findings.push_back({name, 0, 0, Severity::Error,
                                "is a directory: the program cannot write its file there"});
        } else if (const auto reason = NotWritable(path); reason) {
            findings.push_back(
                {name, 0, 0, Severity::Error,
                 "file cannot be written (" + *reason + "): the program could not answer here"});
        }
    }
    return findings;
}

// When the directory cannot be opened or searched, failure holds the system's reason and there are
// no findings. Otherwise the exchange-file findings come first, followed by the already sorted
// network findings.
DirectoryCheck CheckDirectory(const std::filesystem::path& dir) {
    DirectoryCheck check;
    DIR* opened = ::opendir(dir.c_str());
    if (!opened) {
        check.failure = SystemReason(errno);
        return check;
    }
    ::closedir(opened);
    // Files are opened by name inside the directory, which takes the right to search it.
    if (::faccessat(AT_FDCWD, dir.c_str(), X_OK, AT_EACCESS) != 0) {
        check.failure = SystemReason(errno);
        return check;
    }
    UnreadableFiles unreadable;
    const NetworkFiles files = ReadNetworkFiles(dir, &unreadable);
    check.findings = CheckExchangeFiles(dir);
    const std::vector<Finding> network = CheckNetwork(files, unreadable);
    check.findings.insert(check.findings.end(), network.begin(), network.end());
    return check;
}

// True when any finding is an error; warnings alone leave it false.
bool HasError(const std::vector<Finding>& findings) {
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding& finding) { return finding.severity == Severity::Error; });
}

// Printable ASCII and well-formed UTF-8 sequences are shown as they are, and any other byte as \x
// and two hex digits. A 50-letter ASCII word shows its first 40 letters followed by "... (50
// bytes)".
std::string QuotedWord(std::string_view word) {
    // Long enough for any name the program takes, short enough for one line of a terminal.
    constexpr std::size_t kShown = 40;
    std::string out;
    std::size_t i = 0;
    std::size_t shownBytes = 0;
    while (i < word.size() && shownBytes < kShown) {
        const auto byte = static_cast<unsigned char>(word[i]);
        // The length of a well-formed UTF-8 sequence starting here, or 0.
        std::size_t length = 0;
        // Tabs, newlines and other control bytes fall outside 0x20 to 0x7e and are escaped.
        if (byte >= 0x20 && byte < 0x7f) {
            length = 1;
        } else if (byte >= 0xc2 && byte <= 0xf4) {
            length = byte < 0xe0 ? 2 : byte < 0xf0 ? 3 : 4;
            // A sequence cut short by the end of the word is escaped byte by byte.
            if (i + length > word.size()) {
                length = 0;
            }
            for (std::size_t k = 1; k < length; ++k) {
                const auto next = static_cast<unsigned char>(word[i + k]);
                if ((next & 0xc0) != 0x80) {
                    length = 0;
                    break;
                }
            }
            // Overlong forms, surrogates and code points past U+10FFFF.
            if (length >= 3) {
                const auto second = static_cast<unsigned char>(word[i + 1]);
                if ((byte == 0xe0 && second < 0xa0) || (byte == 0xed && second >= 0xa0) ||
                    (byte == 0xf0 && second < 0x90) || (byte == 0xf4 && second >= 0x90)) {
                    length = 0;
                }
            }
        }
        if (length == 0) {
            static const char* const kHex = "0123456789abcdef";
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
            length = 1;
        } else {
            out.append(word.substr(i, length));
        }
        i += length;
        // A sequence is never split, so a multi-byte one may carry shownBytes past kShown, for
        // example from 39 to 43.
        shownBytes += length;
    }
    // Only a truncated word gets the suffix, which gives its full length in bytes.
    if (i < word.size()) {
        out += "... (" + std::to_string(word.size()) + " bytes)";
    }
    return out;
}
