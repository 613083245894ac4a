/*
 * NetworkChecker checks a network's files and reports each problem at the word where it lies. Run
 * first reads the stop and company lists, then each route's route, name and sheet files, then the
 * transfer files between routes in use, and only then runs the cross-file checks. Findings are
 * kept as a 1-based word index per file. Words records where each word of a file starts, and
 * Placed later turns those indices into lines and columns, so a file must be split through Words
 * for its findings to get a place.
 */
#include "NetworkChecker.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "WordReader.h"

namespace check {

namespace {

// The words of a text as the program reads them, and where each one begins.
std::vector<std::string> SplitWords(std::string_view text, std::vector<std::size_t>* offsets) {
    WordReader reader(text);
    std::vector<std::string> words;
    std::string word;
    std::size_t at = 0;
    while (reader.ReadWord(word)) {
        // Only white space lies between the end of one word and the start of the next.
        at = text.find(word, at);
        // offsets[i] is the byte where words[i] starts, so the two vectors stay the same length.
        offsets->push_back(at);
        at += word.size();
        words.push_back(word);
    }
    return words;
}

// Where each line of a text starts, so that many findings in one file cost a search each.
std::vector<std::size_t> LineStarts(std::string_view text) {
    // The first line always starts at 0, and each newline starts a line at the next byte: "a\nb"
    // gives {0, 2}.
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

}  // namespace

std::string SystemReason(int error) {
    return std::strerror(error);
}

std::optional<int32_t> ToInt(const std::string& word) {
    WordReader reader(word);
    int32_t value = 0;
    // Empty when WordReader cannot read a 32-bit integer from the whole word.
    if (reader.ReadInt(value)) {
        return value;
    }
    return std::nullopt;
}

std::vector<Finding> NetworkChecker::Run() {
    if (m_files.empty() && m_unreadable.empty()) {
        // Empty file name and token 0: a finding for the directory with no place.
        return {{"", 0, 0, Severity::Error, "no network here: none of its files is there"}};
    }
    ReadStopList();
    ReadCompanyList();
    for (int r = 0; r < kRoutes; ++r) {
        ReadRouteFile(r);
        ReadNameFile(r);
        ReadSheet(r);
    }
    for (int from = 0; from < kRoutes; ++from) {
        for (int to = 0; to < kRoutes; ++to) {
            // Transfer files are read only between two different routes that both have used slots;
            // for any other pair nothing is read or reported.
            if (from != to && m_routes[from].usedSlots > 0 && m_routes[to].usedSlots > 0) {
                ReadTransfer(from, to);
            }
        }
    }
    // Spelling variants are gathered only after every file has been read, so each spelling of a
    // name has been seen.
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
    // Sort comes before Placed because Placed keeps the order of m_findings.
    Sort();
    return Placed();
}

void NetworkChecker::Error(const std::string& file, int token, std::string message) {
    m_findings.push_back({file, token, Severity::Error, std::move(message)});
}

void NetworkChecker::Warning(const std::string& file, int token, std::string message) {
    m_findings.push_back({file, token, Severity::Warning, std::move(message)});
}

const std::string* NetworkChecker::File(const std::string& name) {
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

std::vector<std::string> NetworkChecker::Words(const std::string& file, std::string_view text) {
    // operator[] creates the entry for the file, and clear() drops any offsets from an earlier
    // split.
    std::vector<std::size_t>& offsets = m_offsets[file];
    offsets.clear();
    return SplitWords(text, &offsets);
}

// The findings with their words' lines and columns. A place past the last word (a file
// that ends too early) is the end of the last word.
std::vector<Finding> NetworkChecker::Placed() const {
    std::vector<Finding> placed;
    placed.reserve(m_findings.size());
    std::map<std::string, std::vector<std::size_t>> lineStarts;
    for (const WordFinding& finding : m_findings) {
        Finding out{finding.file, 0, 0, finding.severity, finding.message};
        const auto text = m_files.find(finding.file);
        const auto offsets = m_offsets.find(finding.file);
        // Token 0, or a file whose words were never split, keeps line and column 0: the finding is
        // for the whole file.
        if (finding.token > 0 && text != m_files.end() && offsets != m_offsets.end()) {
            const std::vector<std::size_t>& starts = offsets->second;
            const auto index = static_cast<std::size_t>(finding.token - 1);
            std::size_t at = 0;
            if (index < starts.size()) {
                at = starts[index];
            } else if (!starts.empty()) {
                // The end of the last word: its start plus its length.
                at = starts.back();
                // This stops at the first white space byte after the last word's start. If the
                // last word "12" starts at byte 5, at ends at 7.
                while (at < text->second.size() &&
                       std::string_view(" \t\n\r\v\f").find(text->second[at]) ==
                           std::string_view::npos) {
                    ++at;
                }
            }
            // A file's line starts are computed once, at its first finding.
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

void NetworkChecker::Sort() {
    const std::vector<std::string> order = NetworkFileNames();
    const auto rank = [&order](const std::string& file) {
        // A file not in the list, such as the empty name of the directory, ranks at order.size(),
        // after every known file.
        return std::find(order.begin(), order.end(), file) - order.begin();
    };
    // Because the sort is stable, findings with the same file and token keep the order they were
    // added in.
    std::stable_sort(m_findings.begin(), m_findings.end(),
                     [&rank](const WordFinding& a, const WordFinding& b) {
                         const auto rankA = rank(a.file);
                         const auto rankB = rank(b.file);
                         return rankA != rankB ? rankA < rankB : a.token < b.token;
                     });
}

}  // namespace check

std::vector<Finding> CheckNetwork(const NetworkFiles& files, const UnreadableFiles& unreadable) {
    // A new checker serves each call, so no state carries over from one call to the next.
    return check::NetworkChecker(files, unreadable).Run();
}
