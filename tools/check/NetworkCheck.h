#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

enum class Severity { Warning, Error };

// One problem of a network: a token of a file, or the file as a whole (token 0).
struct Finding {
    std::string file;
    int token = 0;  // 1-based index of the word in the file, counted as the program reads it
    Severity severity = Severity::Error;
    std::string message;

    // "file:token: severity: message"
    std::string Line() const;
};

// The network's files by bare name; a name that is not in the map is a missing file.
using NetworkFiles = std::map<std::string, std::string>;

// Every file a network may hold: stop and company lists, the route, name and route sheet
// files of the four routes, and the twelve transfer files of pairs of different routes.
std::vector<std::string> NetworkFileNames();

// Reads the files of NetworkFileNames() that exist in dir.
NetworkFiles ReadNetworkFiles(const std::filesystem::path& dir);

// Every problem of the network, ordered by file (in NetworkFileNames() order) and token.
std::vector<Finding> CheckNetwork(const NetworkFiles& files);

bool HasError(const std::vector<Finding>& findings);
