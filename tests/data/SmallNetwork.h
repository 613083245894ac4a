#pragma once

#include <string>
#include <vector>

#include "NetworkCheck.h"

// A network small enough to read in a test, for the checker's tests to break one file at a
// time.

struct Stop {
    std::string name;
    int x;
    int y;
};

// A name file: the company, the given stops, and -1 -1 entries up to 13.
std::string NameFile(const std::string& company, const std::vector<Stop>& stops);

// text with the first from replaced by to.
std::string Replaced(std::string text, const std::string& from, const std::string& to);

// Four short routes that meet at Hub, where every transfer is made.
NetworkFiles BaseNetwork();

// The findings of CheckNetwork(files), one line each.
std::vector<std::string> FindingLines(const NetworkFiles& files);
