/*
 * Decides the directory the program works in before it starts. Arguments become a StartRequest;
 * ChooseWorkDir takes a given directory, else the current one when it holds the stop list, else a
 * per-user directory under XDG_DATA_HOME or HOME. A per-user directory is created and gets the
 * files it lacks from the default network beside the program, each written under a temporary name
 * and renamed. PrepareStart then changes into the chosen directory and returns an exit code (0 for
 * help or version, 2 for wrong usage or a bad given directory, 1 for other failures) or nothing
 * when the program should go on.
 */
#include "StartDir.h"

#include <cstdlib>
#include <ostream>
#include <system_error>

#include "NetworkFiles.h"

namespace fs = std::filesystem;

namespace {

// An unset variable gives nothing; a set but empty one gives an empty string, which
// PerUserNetworkDir rejects as not absolute.
std::optional<std::string> Env(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string(value);
}

// The stop list marks a directory as holding a network.
bool HoldsNetwork(const fs::path& dir) {
    std::error_code ec;
    // An empty path, which current_path gives when it fails, and any status error both count as
    // holding no network.
    return !dir.empty() && fs::is_regular_file(dir / kBusStopFile, ec);
}

fs::path ProgramFile(const char* argv0) {
    std::error_code ec;
    // The /proc link gives the program's own path however it was started; without it, argv[0], or
    // "trovik" when absent, is made absolute against the current directory.
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        return self;
    }
    return fs::absolute(argv0 ? argv0 : "trovik", ec);
}

std::string Reason(const std::error_code& ec) {
    return ec.message();
}

// A copy goes in under a temporary name and is renamed when complete, so a copy cut short
// (a full disk) never leaves a truncated network file that later starts would keep.
std::string CopyMissingFile(const fs::path& from, const fs::path& to) {
    // For the target .../trovik/BusStop.txt the part file is .../trovik/.BusStop.txt.part, in the
    // same directory, so the rename stays on one file system; overwriting replaces a part file
    // left by an earlier cut-short copy.
    std::string partName = ".";
    partName += to.filename().string();
    partName += ".part";
    const fs::path part = to.parent_path() / partName;
    std::error_code ec;
    fs::copy_file(from, part, fs::copy_options::overwrite_existing, ec);
    if (!ec) {
        fs::rename(part, to, ec);
    }
    // ec holds the failure of either the copy or the rename, and in both cases the part file is
    // removed.
    if (ec) {
        std::error_code ignored;
        fs::remove(part, ignored);
        return "cannot copy " + from.string() + " to " + to.string() + ": " + Reason(ec);
    }
    return {};
}

void PrintHelp(std::ostream& out, const fs::path& defaultNetwork, const fs::path& perUser) {
    out << "Usage: trovik [DIR]\n"
           "Finds the buses between two stops of a city network and draws the trip on its "
           "map.\n\n"
           "Trovik reads the network's files from one directory and writes its answer files "
           "there:\n"
           "  DIR, when given;\n"
           "  else the current directory, when it holds a network (BusStop.txt);\n"
           "  else your own network directory, "
        << (perUser.empty() ? fs::path("$XDG_DATA_HOME/trovik") : perUser).string()
        << ",\n"
           "  created on first start and filled from the default network in\n"
           "  "
        << defaultNetwork.string()
        << "\n"
           "  (files missing there are copied in; files already there are kept).\n"
           "trovik-check DIR reports every fault of a network's files.\n\n"
           "Options:\n"
           "  --help     show this text and exit\n"
           "  --version  show the version and exit\n";
}

}  // namespace

const char* TrovikVersion() {
    return TROVIK_VERSION;
}

// Options count only before "--", and a lone "-" is a directory name. Help and version return at
// once, so "--help --bogus" shows help while "--bogus --help" reports the unknown option.
StartRequest ParseStartArguments(const std::vector<std::string>& args) {
    StartRequest request;
    bool optionsEnd = false;
    for (const std::string& arg : args) {
        if (!optionsEnd && arg == "--") {
            optionsEnd = true;
        } else if (!optionsEnd && (arg == "--help" || arg == "-h")) {
            return StartRequest{.kind = StartRequest::Kind::Help};
        } else if (!optionsEnd && arg == "--version") {
            return StartRequest{.kind = StartRequest::Kind::Version};
        } else if (!optionsEnd && arg.size() > 1 && arg[0] == '-') {
            return StartRequest{.kind = StartRequest::Kind::Wrong,
                                .problem = "unknown option " + arg};
        } else if (request.dir) {
            return StartRequest{.kind = StartRequest::Kind::Wrong,
                                .problem = "more than one directory given"};
        } else if (arg.empty()) {
            return StartRequest{.kind = StartRequest::Kind::Wrong,
                                .problem = "the directory name is empty"};
        } else {
            request.dir = fs::path(arg);
        }
    }
    return request;
}

fs::path PerUserNetworkDir(const StartPlace& place) {
    // Relative values are invalid for these variables and are ignored, as desktops do.
    if (place.xdgDataHome && fs::path(*place.xdgDataHome).is_absolute()) {
        return fs::path(*place.xdgDataHome) / "trovik";
    }
    if (place.home && fs::path(*place.home).is_absolute()) {
        return fs::path(*place.home) / ".local" / "share" / "trovik";
    }
    return {};
}

WorkDirChoice ChooseWorkDir(const std::optional<fs::path>& given, const StartPlace& place) {
    if (given) {
        std::error_code ec;
        // A given directory need not hold a network; only its existence and kind are checked here.
        const fs::file_status status = fs::status(*given, ec);
        if (!fs::exists(status)) {
            return {.problem = given->string() + ": no such directory"};
        }
        if (!fs::is_directory(status)) {
            return {.problem = given->string() + ": not a directory"};
        }
        return {.source = WorkDirChoice::Source::Given, .dir = *given};
    }
    if (HoldsNetwork(place.currentDir)) {
        return {.source = WorkDirChoice::Source::Current, .dir = place.currentDir};
    }
    const fs::path perUser = PerUserNetworkDir(place);
    if (perUser.empty()) {
        return {.problem =
                    "neither XDG_DATA_HOME nor HOME names a directory for your network; "
                    "name one: trovik DIR"};
    }
    // The per-user directory may not exist yet; FillFromDefaultNetwork creates it.
    return {.source = WorkDirChoice::Source::PerUser, .dir = perUser};
}

std::string FillFromDefaultNetwork(const fs::path& dir, const fs::path& defaultNetwork) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        return "cannot create " + dir.string() + ": " + Reason(ec);
    }
    fs::directory_iterator it(defaultNetwork, ec);
    if (ec) {
        return "cannot read the default network " + defaultNetwork.string() + ": " + Reason(ec);
    }
    // Only regular files are copied; subdirectories and entries whose type cannot be read are
    // skipped.
    for (const fs::directory_entry& entry : it) {
        std::error_code entryError;
        if (!entry.is_regular_file(entryError)) {
            continue;
        }
        const fs::path target = dir / entry.path().filename();
        // Whatever is there, even a dangling link, is the user's and stays.
        if (fs::exists(fs::symlink_status(target, entryError))) {
            continue;
        }
        // The first failed copy ends the fill; files already copied stay.
        std::string problem = CopyMissingFile(entry.path(), target);
        if (!problem.empty()) {
            return problem;
        }
    }
    return {};
}

fs::path DefaultNetworkDir(const fs::path& programFile) {
    // lexically_normal folds "..": a program at /opt/t/bin/trovik with a relative part such as
    // ../net gives /opt/t/net.
    return (programFile.parent_path() / TROVIK_NETWORK_FROM_PROGRAM).lexically_normal();
}

std::optional<int> PrepareStart(int argc, char** argv, std::ostream& out, std::ostream& err) {
    // argv[0] is skipped; argc of 0 gives no arguments.
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const StartRequest request = ParseStartArguments(args);
    std::error_code ec;
    const StartPlace place{.currentDir = fs::current_path(ec),
                           .home = Env("HOME"),
                           .xdgDataHome = Env("XDG_DATA_HOME")};
    // Computed before the switch so the help text can name the default network.
    const fs::path defaultNetwork = DefaultNetworkDir(ProgramFile(argc > 0 ? argv[0] : nullptr));
    switch (request.kind) {
        case StartRequest::Kind::Help:
            PrintHelp(out, defaultNetwork, PerUserNetworkDir(place));
            return 0;
        case StartRequest::Kind::Version:
            out << "trovik " << TrovikVersion() << '\n';
            return 0;
        case StartRequest::Kind::Wrong:
            err << "trovik: " << request.problem << "\nUsage: trovik [DIR]   (trovik --help)\n";
            return 2;
        case StartRequest::Kind::Run:
            break;
    }
    const WorkDirChoice choice = ChooseWorkDir(request.dir, place);
    if (choice.source == WorkDirChoice::Source::None) {
        err << "trovik: " << choice.problem << '\n';
        return 2;
    }
    if (choice.source == WorkDirChoice::Source::PerUser) {
        // A network already there still serves when the default one cannot be copied; the
        // program then reports whatever is missing from it.
        const std::string problem = FillFromDefaultNetwork(choice.dir, defaultNetwork);
        if (!problem.empty()) {
            err << "trovik: " << problem << '\n';
            // A copy failure ends the start only when the directory still lacks the stop list.
            if (!HoldsNetwork(choice.dir)) {
                return 1;
            }
        }
    }
    fs::current_path(choice.dir, ec);
    if (ec) {
        err << "trovik: cannot work in " << choice.dir.string() << ": " << Reason(ec) << '\n';
        // A bad directory the user named is a usage fault (2); any other directory failing is 1.
        return choice.source == WorkDirChoice::Source::Given ? 2 : 1;
    }
    return std::nullopt;
}
