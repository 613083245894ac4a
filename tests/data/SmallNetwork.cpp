/*
 * Builds a small network in memory for the checker's tests: a map from file name to file text.
 * BaseNetwork writes its name files through NameFile and gives every pair of routes the same
 * transfer file. Tests edit that map and pass it to FindingLines, which turns CheckNetwork's
 * findings into plain strings for comparison.
 */
#include "SmallNetwork.h"

#include "NetworkFiles.h"

// Each stop becomes a "name x y" line after the company line, and "- -1 -1" lines pad the list up
// to kSlotCount entries. With two stops, the padding covers entries 3 to kSlotCount. With more
// than kSlotCount stops, all of them are written and no padding is added.
std::string NameFile(const std::string& company, const std::vector<Stop>& stops) {
    std::string text = company + "\n";
    for (const Stop& stop : stops) {
        text += stop.name + " " + std::to_string(stop.x) + " " + std::to_string(stop.y) + "\n";
    }
    for (std::size_t k = stops.size(); k < kSlotCount; ++k) {
        text += "- -1 -1\n";
    }
    return text;
}

// The from text must occur in text: otherwise find returns npos and std::string::replace throws
// std::out_of_range.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

NetworkFiles BaseNetwork() {
    NetworkFiles files = {
        {"BusStop.txt", "Alpha\nHub\nBeta\nGamma\nDelta\n"},
        {"BusCompany.txt", "Y7&TOV\nY7\nTOV\n"},
        {"PURPLE.txt", "1 3\n10\n20\n"},
        {"PURPLEname.txt", NameFile("Y7", {{"Alpha", 100, 100}, {"Hub", 200, 200}})},
        {"PURPLEname2.txt", "Y7\nAlpha\nHub\n"},
        {"GREEN.txt", "2 4\n20\n30\n"},
        {"GREENname.txt", NameFile("TOV", {{"Hub", 200, 200}, {"Beta", 300, 100}})},
        {"GREENname2.txt", "TOV\nHub\nBeta\n"},
        {"RED.txt", "1 2\n20\n40\n"},
        {"REDname.txt", NameFile("Y7", {{"Hub", 200, 200}, {"Gamma", 300, 300}})},
        {"REDname2.txt", "Y7\nHub\nGamma\n"},
        {"BROWN.txt", "2 5\n20\n50\n"},
        {"BROWNname.txt", NameFile("TOV", {{"Hub", 200, 200}, {"Delta", 100, 300}})},
        {"BROWNname2.txt", "TOV\nHub\nDelta\n"},
    };
    // All twelve ordered pairs of distinct digits 0 to 3 get "20 20 Hub". Hub has id 20 on each of
    // the four routes, so every transfer is consistent.
    for (const char* pair :
         {"01", "02", "03", "10", "12", "13", "20", "21", "23", "30", "31", "32"}) {
        files[pair] = "20 20 Hub\n";
    }
    return files;
}

// Findings keep CheckNetwork's order, which the table tests compare against.
std::vector<std::string> FindingLines(const NetworkFiles& files) {
    std::vector<std::string> lines;
    for (const Finding& finding : CheckNetwork(files)) {
        lines.push_back(finding.Line());
    }
    return lines;
}
