#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// How the program picks its working directory before any window opens: the directory named
// on the command line; else the current directory when it holds a network; else the user's
// own network directory, filled from the default network installed with the program.

// What the command line asks for.
struct StartRequest {
    enum class Kind { Run, Help, Version, Wrong };
    Kind kind = Kind::Run;
    std::optional<std::filesystem::path> dir{};  // trovik DIR
    std::string problem{};                       // for Wrong: what is wrong with the line
};

StartRequest ParseStartArguments(const std::vector<std::string>& args);

// What the choice depends on, gathered by the caller so that tests can set every part.
struct StartPlace {
    std::filesystem::path currentDir{};
    std::optional<std::string> home{};         // $HOME
    std::optional<std::string> xdgDataHome{};  // $XDG_DATA_HOME
};

struct WorkDirChoice {
    enum class Source { Given, Current, PerUser, None };
    Source source = Source::None;
    std::filesystem::path dir{};
    std::string problem{};  // for None: why no directory could be chosen
};

WorkDirChoice ChooseWorkDir(const std::optional<std::filesystem::path>& given,
                            const StartPlace& place);

// The user's own network directory: $XDG_DATA_HOME/trovik, else $HOME/.local/share/trovik.
// Empty when neither variable holds an absolute path.
std::filesystem::path PerUserNetworkDir(const StartPlace& place);

// Creates dir when needed and copies in each file of defaultNetwork that dir lacks; files
// already in dir are left as they are. Returns what went wrong, or an empty text.
std::string FillFromDefaultNetwork(const std::filesystem::path& dir,
                                   const std::filesystem::path& defaultNetwork);

// The default network installed beside the program: <prefix>/share/trovik/network for
// <prefix>/bin/trovik (the build tree links the same relative place to the sources' data/).
std::filesystem::path DefaultNetworkDir(const std::filesystem::path& programFile);

// Handles the command line: prints help, the version or a problem and returns the exit
// status, or settles the working directory, makes it current and returns nothing, when the
// program is to run.
std::optional<int> PrepareStart(int argc, char** argv, std::ostream& out, std::ostream& err);

// The version, as the build sets it.
const char* TrovikVersion();
