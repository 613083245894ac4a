#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

enum class Severity { Warning, Error };

// One problem of a network: a word of a file, a file as a whole (line 0), or the directory
// (no file).
struct Finding {
    std::string file;  // bare name; empty for the directory itself
    int line = 0;      // 1-based, as compilers count; 0 for the file as a whole
    int column = 0;    // 1-based byte in the line
    Severity severity = Severity::Error;
    std::string message;

    // "file:line:column: severity: message", or "file: severity: message" for a whole file.
    std::string Line() const;
};

// The network's files by bare name; a name that is not in the map is a missing file.
using NetworkFiles = std::map<std::string, std::string>;
// Files that are there but could not be read, by bare name: the system's reason.
using UnreadableFiles = std::map<std::string, std::string>;

// Every file a network may hold: stop and company lists, the route, name and route sheet
// files of the four routes, and the twelve transfer files of pairs of different routes.
std::vector<std::string> NetworkFileNames();

// The files the program writes and reads back for each request.
std::vector<std::string> ExchangeFileNames();

// Reads the files of NetworkFileNames() that exist in dir; those that exist but cannot be
// read go to unreadable when given.
NetworkFiles ReadNetworkFiles(const std::filesystem::path& dir,
                              UnreadableFiles* unreadable = nullptr);

// Every problem of the network, ordered by file (in NetworkFileNames() order), line and
// column. Line and column count the bytes of files as given.
std::vector<Finding> CheckNetwork(const NetworkFiles& files,
                                  const UnreadableFiles& unreadable = {});

// Whether the program could answer in dir: the directory and every exchange file that is
// there must be writable, and no exchange file may be a directory.
std::vector<Finding> CheckExchangeFiles(const std::filesystem::path& dir);

// A directory as a whole: its network and its exchange files. Nothing but the reason when
// dir cannot be opened at all (missing, not a directory, not readable).
struct DirectoryCheck {
    std::optional<std::string> failure;  // "No such file or directory", ...
    std::vector<Finding> findings;
};
DirectoryCheck CheckDirectory(const std::filesystem::path& dir);

bool HasError(const std::vector<Finding>& findings);

// A word of a file as a message shows it: cut to a readable length, with control bytes and
// bytes that are not UTF-8 written as \xNN.
std::string QuotedWord(std::string_view word);
