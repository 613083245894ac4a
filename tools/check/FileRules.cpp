/*
 * Reads each file of a bus network as a list of words and records errors and warnings against the
 * 1-based index of the offending word. Separate methods read the stop and company lists, each
 * route's id file, name file and sheet, and the transfer file between two routes; each one returns
 * early when File yields no text. Names go into the m_stops and m_companies spelling tables as
 * they are met. For any one route, ReadRouteFile must run before ReadNameFile, because CheckSlots
 * relies on the idsKnown flag and the usedSlots count that the route file sets.
 */
#include "NameEncoding.h"
#include "NetworkChecker.h"

namespace check {

namespace {

// "656 x 503", as messages name the map.
std::string MapSize() {
    return std::to_string(kMapWidth) + " x " + std::to_string(kMapHeight);
}

}  // namespace

void NetworkChecker::CheckLength(const std::string& file, int token, const std::string& word,
                                 std::size_t limit) {
    // The limit is compared with the byte count, so a name in multi-byte UTF-8 reaches it with
    // fewer letters. The length error and the encoding warning are independent, and one word can
    // get both.
    if (word.size() > limit) {
        Error(file, token, "word longer than " + std::to_string(limit) + " characters");
    }
    // Such a name works, but only where the bytes match; it is shown as Windows-1252.
    if (!IsUtf8(word)) {
        Warning(file, token, QuotedWord(word) + " is not UTF-8; Trovik reads it as Windows-1252");
    }
}

void NetworkChecker::ReadStopList() {
    const std::string* text = File(kBusStopFile);
    if (!text) {
        return;
    }
    // Set as soon as the file can be read, even when it holds no words, so an empty list still
    // counts as present.
    m_hasStopList = true;
    const auto words = Words(kBusStopFile, *text);
    for (std::size_t i = 0; i < words.size(); ++i) {
        CheckLength(kBusStopFile, TokenAt(i), words[i], kNameChars);
        // Each word is both a spelling use and an entry of m_stopList, which keeps its token for
        // later findings.
        m_stops.Add(kBusStopFile, TokenAt(i), words[i]);
        m_stopList.emplace_back(words[i], TokenAt(i));
    }
}

void NetworkChecker::ReadCompanyList() {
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
void NetworkChecker::ReadRouteFile(int r) {
    const std::string file = RouteFile(r);
    const std::string* text = File(file);
    if (!text) {
        return;
    }
    Route& route = m_routes[r];
    // usedSlots takes the count of ids read even when reading stopped early. With idsKnown false,
    // CheckSlots may then extend it from the name file.
    route.idsKnown = ReadRouteWords(r, Words(file, *text));
    route.usedSlots = route.ids.size();
}

// False when the program would stop reading before the end of the file.
bool NetworkChecker::ReadRouteWords(int r, const std::vector<std::string>& words) {
    const std::string file = RouteFile(r);
    Route& route = m_routes[r];
    if (words.empty()) {
        Error(file, 1, "file ends before the company code");
        return false;
    }
    const auto code = ToInt(words[0]);
    // A code that is an integer but neither 1 nor 2 is reported and reading goes on. Only a
    // non-integer ends the reading, because the program stops there.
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
    // A negative fare is reported but not stored, so route.fare stays empty. A non-integer fare
    // also ends the reading.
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
        // The first id past kSlots is reported and the rest are ignored. The return is still true:
        // the ids already read stand as the known route.
        if (route.ids.size() == kSlots) {
            Error(file, TokenAt(i), "more than " + std::to_string(kSlots) + " stop ids");
            return true;
        }
        // A -1 or a falling id is reported but still pushed, so the next id is compared with it.
        // For 5 3 4, 3 is reported as not rising after 5, and 4 then passes against 3.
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

// The first word of a name file or a route sheet: the company that runs the route.
bool NetworkChecker::ReadCompany(const std::string& file, const std::vector<std::string>& words) {
    // Returns false only for an empty file. The company is always token 1 and is checked against
    // the company-name limit.
    if (words.empty()) {
        Error(file, 1, "file ends before the company name");
        return false;
    }
    CheckLength(file, 1, words[0], kCompanyChars);
    m_companies.Add(file, 1, words[0]);
    return true;
}

void NetworkChecker::ReadNameFile(int r) {
    const std::string file = RouteNameFile(r);
    const std::string* text = File(file);
    Route& route = m_routes[r];
    if (!text) {
        return;
    }
    // Set before any word is read, so an empty or short name file still counts as present.
    route.hasNameFile = true;
    const auto words = Words(file, *text);
    if (!ReadCompany(file, words)) {
        return;
    }
    std::size_t i = 1;
    // At most kSlots entries are read; any words after them are not looked at.
    while (route.entries.size() < kSlots) {
        // Fewer than three words remain for an entry. The error is placed one past the last word:
        // a company, two entries and one stray word make 8 words, so i is 7 and the token is 9.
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
        // A bad coordinate keeps the entry, with its position unknown and that coordinate 0, so
        // the later entries keep their slot numbers.
        entry.positionKnown = x && y;
        entry.x = x.value_or(0);
        entry.y = y.value_or(0);
        route.entries.push_back(entry);
        i += 3;
    }
    CheckSlots(r);
}

void NetworkChecker::CheckSlots(int r) {
    const std::string file = RouteNameFile(r);
    Route& route = m_routes[r];
    // Only an incomplete route file lets the name file decide the used slots. Take 2 ids and the
    // entries (a 10 20) (b 30 40) (c 50 60) (d -1 -1): usedSlots rises from 2 to 3 and stops at d.
    if (!route.idsKnown) {
        // Without a whole route file, a route's stops are the entries up to the first -1.
        while (
            route.usedSlots < route.entries.size() &&
            (!route.entries[route.usedSlots].positionKnown ||
             (route.entries[route.usedSlots].x != -1 && route.entries[route.usedSlots].y != -1))) {
            ++route.usedSlots;
        }
    }
    bool ended = false;
    for (std::size_t k = 0; k < route.entries.size(); ++k) {
        const Entry& entry = route.entries[k];
        const bool used = k < route.usedSlots;
        const bool endMark = entry.positionKnown && (entry.x == -1 || entry.y == -1);
        if (used) {
            // Only used slots count as spelling uses, so a name in an empty slot never becomes a
            // right spelling.
            m_stops.Add(file, entry.nameToken, entry.name);
        }
        // After the first end mark, a used slot or an entry without a -1 is an error and skips the
        // position checks. Further -1 entries pass.
        if (ended && (used || !endMark)) {
            Error(file, entry.nameToken, "used slot after a -1 -1 entry");
            continue;
        }
        if (used && entry.positionKnown) {
            // A used position needs x from 4 to kMapWidth - 1 and y from 0 to kMapHeight - 1. A
            // used entry whose x is -1 therefore gets the greater-than-3 error.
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
            // An unused slot must be an end mark. An entry whose position is unknown is not one,
            // so it is reported here too.
            Error(file, entry.nameToken,
                  "entry " + std::to_string(k + 1) + " has a position but " + RouteFile(r) +
                      " has no stop for it; an empty slot takes -1 -1");
        }
        // ended is set only after the end mark itself has been checked, so the first -1 -1 entry
        // is never reported.
        ended = ended || endMark;
    }
}

void NetworkChecker::ReadSheet(int r) {
    const std::string file = RouteSheetFile(r);
    const std::string* text = File(file);
    if (!text) {
        return;
    }
    Route& route = m_routes[r];
    route.hasSheet = true;
    const auto words = Words(file, *text);
    if (!ReadCompany(file, words)) {
        return;
    }
    // Every word after the company is a stop name in sheet order, kept together with its token.
    for (std::size_t i = 1; i < words.size(); ++i) {
        CheckLength(file, TokenAt(i), words[i], kNameChars);
        m_stops.Add(file, TokenAt(i), words[i]);
        route.sheetNames.emplace_back(words[i], TokenAt(i));
    }
}

void NetworkChecker::ReadTransfer(int from, int to) {
    const std::string file = TransferFile(from, to);
    const std::string* text = File(file);
    if (!text) {
        return;
    }
    const auto words = Words(file, *text);
    // Words after the third are ignored. A file with fewer words gets its error one past its last
    // word.
    if (words.size() < 3) {
        Error(file, TokenAt(words.size()),
              "file ends early: two stop ids and a station name expected");
        return;
    }
    Transfer transfer{from, to, 0, 0, words[2]};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto id = ToInt(words[i]);
        // A bad id drops the whole transfer, and its station is not added as a spelling.
        if (!id) {
            Error(file, TokenAt(i), "stop id must be an integer, not " + QuotedWord(words[i]));
            return;
        }
        (i == 0 ? transfer.firstId : transfer.secondId) = *id;
    }
    // The station is token 3 whatever the ids hold.
    CheckLength(file, 3, transfer.station, kNameChars);
    m_stops.Add(file, 3, transfer.station);
    m_transfers.push_back(transfer);
}

}  // namespace check
