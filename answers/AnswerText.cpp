/*
 * Turns answer file text into the strings the result boxes show and the points the map overlay
 * joins. Each reader takes tokens from one WordReader in file order: ReadBounded cuts a word to
 * its box, Prefixed labels only a word that was read, and ReadStopList takes every remaining word,
 * so it comes last.
 */
#include "AnswerText.h"

#include <cstdint>

#include "WordReader.h"

namespace {

// Reads the next word cut to maxChars; an empty string when nothing could be read.
bool ReadBounded(WordReader& reader, std::size_t maxChars, std::string& out) {
    std::string word;
    if (!reader.ReadWord(word)) {
        return false;
    }
    // substr keeps at most maxChars characters: with maxChars 3, "12345" becomes "123", while "12"
    // stays whole.
    out = word.substr(0, maxChars);
    return true;
}

std::string Prefixed(const char* prefix, WordReader& reader, std::size_t maxChars) {
    std::string token;
    // The prefix is added after the cut, so a fare can reach kFareChars plus two characters, and a
    // missing token gives an empty box instead of a bare "$ ".
    return ReadBounded(reader, maxChars, token) ? prefix + token : std::string();
}

// The first name, then " -> " and each further name, until the text ends; the whole text is
// cut to the route box's width.
std::string ReadStopList(WordReader& reader) {
    std::string route;
    if (!ReadBounded(reader, kRouteTextChars, route)) {
        return route;
    }
    std::string name;
    // The width test runs before each name, so the last one may overshoot: at 995 characters,
    // adding " -> Beach" makes 1004, which the resize below cuts to 999.
    while (route.size() < kRouteTextChars && ReadBounded(reader, kStopChars, name)) {
        route += " -> ";
        route += name;
    }
    if (route.size() > kRouteTextChars) {
        route.resize(kRouteTextChars);
    }
    return route;
}

}  // namespace

TripAnswer ReadDirectAnswer(std::string_view resultText) {
    WordReader reader(resultText);
    TripAnswer answer;
    int32_t tripKind = 0;
    // The leading trip kind is read only to step past it; its value is not kept.
    reader.ReadInt(tripKind);
    ReadBounded(reader, kCompanyChars, answer.company1);
    answer.fare1 = Prefixed("$ ", reader, kFareChars);
    answer.busCode1 = Prefixed("N0.", reader, kBusCodeChars);
    answer.route = ReadStopList(reader);
    return answer;
}

TripAnswer ReadTransferAnswer(std::string_view resultText) {
    WordReader reader(resultText);
    TripAnswer answer;
    int32_t tripKind = 0;
    reader.ReadInt(tripKind);
    ReadBounded(reader, kCompanyChars, answer.company1);
    ReadBounded(reader, kCompanyChars, answer.company2);
    answer.fare1 = Prefixed("$ ", reader, kFareChars);
    answer.fare2 = Prefixed("$ ", reader, kFareChars);
    answer.total = Prefixed("$ ", reader, kFareChars);
    answer.busCode1 = Prefixed("N0.", reader, kBusCodeChars);
    answer.busCode2 = Prefixed("N0.", reader, kBusCodeChars);
    ReadBounded(reader, kTransferChars, answer.transfer);
    answer.route = ReadStopList(reader);
    return answer;
}

RouteSheetAnswer ReadRouteSheetAnswer(std::string_view presultText) {
    WordReader reader(presultText);
    RouteSheetAnswer answer;
    // A route sheet has no leading trip kind, so its first word is the company.
    ReadBounded(reader, kCompanyChars, answer.company);
    answer.fare = Prefixed("$ ", reader, kFareChars);
    answer.busCode = Prefixed("N0.", reader, kBusCodeChars);
    answer.route = ReadStopList(reader);
    return answer;
}

std::vector<PathLeg> ReadPathLegs(std::string_view xyText) {
    WordReader reader(xyText);
    std::vector<PathLeg> legs;
    int32_t route = 0, x = 0, y = 0;
    if (!reader.ReadInt(route) || !reader.ReadInt(x) || !reader.ReadInt(y)) {
        return legs;
    }
    legs.push_back({route, {{x, y}}});

    // A value of 3 or less where an x is expected opens the second leg.
    int32_t value = 0;
    bool secondLeg = false;
    // For "2 100 200 150 250 3 300 310" the first leg is route 2 with points (100,200) and
    // (150,250); the 3 opens route 3 at (300,310). An x without a y ends reading.
    while (reader.ReadInt(value)) {
        if (value <= 3) {
            secondLeg = true;
            break;
        }
        if (!reader.ReadInt(y)) {
            break;
        }
        legs.back().points.emplace_back(value, y);
    }
    // A marker without a full point after it leaves only the first leg.
    if (!secondLeg || !reader.ReadInt(x) || !reader.ReadInt(y)) {
        return legs;
    }

    // The second leg takes every further pair as a point.
    legs.push_back({value, {{x, y}}});
    while (reader.ReadInt(x) && reader.ReadInt(y)) {
        legs.back().points.emplace_back(x, y);
    }
    return legs;
}
