/*
 * Tests the startup path: turning command-line arguments into a StartRequest, choosing the working
 * directory, filling a user directory from the shipped default network, finding that network
 * beside the program, and PrepareStart, which ties these together. Most tests run a table of
 * cases, each under SCOPED_TRACE, so a failing expectation names its case. Fixture tests derive
 * from WorkDirTest and use its m_dir, WriteFile and ReadFile. The PrepareStart tests expect that
 * help, version and usage errors leave the current path at m_dir and write nothing into it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "StartDir.h"
#include "WorkDir.h"

namespace fs = std::filesystem;

namespace {

// directory_iterator yields entries in no set order, so the names are sorted to make whole-list
// comparisons stable; it does not descend, and a symlink is listed as itself even when it dangles.
std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The table pins the parser's rules: "--" ends option parsing, so "--help" after it is a directory
// name; a lone "-" is a name, not an option; help wins even when a directory is also given; more
// than one name, or an empty one, is Wrong with a problem text.
TEST(StartArguments, CommandLines) {
    using Kind = StartRequest::Kind;
    struct Case {
        const char* name{};
        std::vector<std::string> args{};
        Kind kind{};
        std::optional<std::string> dir{};
        std::string problem{};
    };
    const Case cases[] = {
        {.name = "none", .args = {}, .kind = Kind::Run},
        {.name = "a directory", .args = {"net"}, .kind = Kind::Run, .dir = "net"},
        {.name = "help", .args = {"--help"}, .kind = Kind::Help},
        {.name = "short help", .args = {"-h"}, .kind = Kind::Help},
        {.name = "version", .args = {"--version"}, .kind = Kind::Version},
        {.name = "help wins over a directory", .args = {"net", "--help"}, .kind = Kind::Help},
        {.name = "a directory named like an option after --",
         .args = {"--", "--help"},
         .kind = Kind::Run,
         .dir = "--help"},
        {.name = "a lone dash is a name", .args = {"-"}, .kind = Kind::Run, .dir = "-"},
        {.name = "unknown option",
         .args = {"-platform"},
         .kind = Kind::Wrong,
         .problem = "unknown option -platform"},
        {.name = "two directories",
         .args = {"a", "b"},
         .kind = Kind::Wrong,
         .problem = "more than one directory given"},
        {.name = "empty name",
         .args = {""},
         .kind = Kind::Wrong,
         .problem = "the directory name is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StartRequest request = ParseStartArguments(c.args);
        EXPECT_EQ(request.kind, c.kind);
        // request.dir holds a path, so it is turned into an optional string; a request without a
        // directory then compares as nullopt against cases that leave dir unset.
        EXPECT_EQ(request.dir ? std::optional(request.dir->string()) : std::nullopt, c.dir);
        EXPECT_EQ(request.problem, c.problem);
    }
}

// An empty subclass only gives these tests the suite name StartDir while keeping WorkDirTest's
// setup and helpers.
class StartDir : public WorkDirTest {};

// The cases set out the order of choice: a given directory wins even over a network in the current
// one; then the current directory if it holds BusStop.txt as a file; then trovik under
// XDG_DATA_HOME if that is absolute and not empty; then HOME/.local/share/trovik; otherwise
// Source::None with a problem text.
TEST_F(StartDir, ChoiceOfTheWorkingDirectory) {
    using Source = WorkDirChoice::Source;
    const fs::path withNetwork = m_dir / "with";
    const fs::path without = m_dir / "without";
    fs::create_directories(withNetwork);
    fs::create_directories(without);
    WriteFile(withNetwork / "BusStop.txt", "Beach\n");
    WriteFile(m_dir / "plain-file", "x");
    fs::create_directories(without / "BusStop.txt");  // a directory is no network

    struct Case {
        const char* name{};
        std::optional<fs::path> given{};
        fs::path current{};
        std::optional<std::string> home{};
        std::optional<std::string> xdg{};
        Source source{};
        fs::path dir{};
        std::string problem{};
    };
    const Case cases[] = {
        {.name = "given directory, even with a network here",
         .given = without,
         .current = withNetwork,
         .source = Source::Given,
         .dir = without},
        {.name = "given directory that does not exist",
         .given = m_dir / "missing",
         .current = withNetwork,
         .source = Source::None,
         .problem = (m_dir / "missing").string() + ": no such directory"},
        {.name = "given file",
         .given = m_dir / "plain-file",
         .current = withNetwork,
         .source = Source::None,
         .problem = (m_dir / "plain-file").string() + ": not a directory"},
        {.name = "current directory holding a network",
         .current = withNetwork,
         .home = "/home/u",
         .source = Source::Current,
         .dir = withNetwork},
        {.name = "current directory without one: XDG_DATA_HOME",
         .current = without,
         .home = "/home/u",
         .xdg = "/data/u",
         .source = Source::PerUser,
         .dir = "/data/u/trovik"},
        {.name = "no XDG_DATA_HOME: under HOME",
         .current = without,
         .home = "/home/u",
         .source = Source::PerUser,
         .dir = "/home/u/.local/share/trovik"},
        {.name = "a relative XDG_DATA_HOME is ignored",
         .current = without,
         .home = "/home/u",
         .xdg = "data",
         .source = Source::PerUser,
         .dir = "/home/u/.local/share/trovik"},
        {.name = "an empty XDG_DATA_HOME is ignored",
         .current = without,
         .home = "/home/u",
         .xdg = "",
         .source = Source::PerUser,
         .dir = "/home/u/.local/share/trovik"},
        {.name = "no usable HOME either",
         .current = {},
         .home = "",
         .source = Source::None,
         .problem = "neither XDG_DATA_HOME nor HOME names a directory for your network; "
                    "name one: trovik DIR"},
    };
    // The last case passes an empty current path and an empty HOME, so every source fails and the
    // problem asks for a directory on the command line.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // HOME and XDG_DATA_HOME come from the case rather than the process, so each case decides
        // which of them exists.
        const WorkDirChoice choice =
            ChooseWorkDir(c.given, {.currentDir = c.current, .home = c.home, .xdgDataHome = c.xdg});
        EXPECT_EQ(choice.source, c.source);
        EXPECT_EQ(choice.dir, c.dir);
        EXPECT_EQ(choice.problem, c.problem);
    }
}

// The empty "subfolder" in the shipped network is never copied: only its three files appear in the
// user directory.
TEST_F(StartDir, FillCopiesWhatIsMissingAndKeepsWhatIsThere) {
    const fs::path shipped = m_dir / "share" / "trovik" / "network";
    fs::create_directories(shipped / "subfolder");
    WriteFile(shipped / "BusStop.txt", "Beach Casino\n");
    WriteFile(shipped / "RED.txt", "Y7 2 1 2 3\n");
    WriteFile(shipped / "01", "3 4 City_Hall\n");
    const fs::path user = m_dir / "data" / "trovik";

    // First start: the directory and its parents are made, every file comes in.
    EXPECT_EQ(FillFromDefaultNetwork(user, shipped), "");
    EXPECT_EQ(Names(user), (std::vector<std::string>{"01", "BusStop.txt", "RED.txt"}));
    EXPECT_EQ(ReadFile(user / "RED.txt"), "Y7 2 1 2 3\n");

    // The user edits one file, deletes another and adds one of their own.
    WriteFile(user / "RED.txt", "TOV 9 1 2\n");
    fs::remove(user / "01");
    WriteFile(user / "INPUT.txt", "Beach Casino Y7\n");
    fs::remove(user / "BusStop.txt");
    // BusStop.txt is swapped for a link to a file that does not exist, so a second fill must
    // neither follow it nor replace it.
    fs::create_symlink(user / "nowhere", user / "BusStop.txt");

    // The second fill brings back the deleted 01 but keeps the edited RED.txt and the user's own
    // INPUT.txt.
    EXPECT_EQ(FillFromDefaultNetwork(user, shipped), "");
    EXPECT_EQ(ReadFile(user / "RED.txt"), "TOV 9 1 2\n");
    EXPECT_EQ(ReadFile(user / "01"), "3 4 City_Hall\n");
    EXPECT_EQ(ReadFile(user / "INPUT.txt"), "Beach Casino Y7\n");
    // A link of the user's stays a link, even a dangling one.
    EXPECT_TRUE(fs::is_symlink(user / "BusStop.txt"));
    EXPECT_EQ(Names(user), (std::vector<std::string>{"01", "BusStop.txt", "INPUT.txt", "RED.txt"}));
}

// rfind(prefix, 0) == 0 is a starts-with check: only the start of each message is fixed, and the
// reason after ": " is left free.
TEST_F(StartDir, FillReportsWhatItCannotDo) {
    WriteFile(m_dir / "a-file", "x");
    fs::create_directories(m_dir / "shipped");
    // Creating a directory under a regular file fails, so the error names the path that could not
    // be made; the second call's shipped directory is missing, so reading it fails.
    EXPECT_EQ(FillFromDefaultNetwork(m_dir / "a-file" / "trovik", m_dir / "shipped")
                  .rfind("cannot create " + (m_dir / "a-file" / "trovik").string() + ": ", 0),
              0u);
    EXPECT_EQ(FillFromDefaultNetwork(m_dir / "user", m_dir / "none")
                  .rfind("cannot read the default network " + (m_dir / "none").string() + ": ", 0),
              0u);
}

// The default network is found from the program's path: up from its bin directory, then
// share/trovik/network, so /opt/x/bin/trovik gives /opt/x/share/trovik/network.
TEST(StartDirPaths, DefaultNetworkLiesBesideTheProgram) {
    EXPECT_EQ(DefaultNetworkDir("/opt/x/bin/trovik"), fs::path("/opt/x/share/trovik/network"));
    EXPECT_EQ(DefaultNetworkDir("/stage/usr/bin/trovik"),
              fs::path("/stage/usr/share/trovik/network"));
}

// PrepareStart returns the status to exit with when the program should stop: 0 with help or
// version on out, 2 with a "trovik: " message on err.
TEST_F(StartDir, HelpAndVersionPrintAndEndWithoutTouchingTheDirectory) {
    struct Case {
        const char* name{};
        std::vector<std::string> args{};
        int status{};
        std::string outStart{};
        std::string errStart{};
    };
    const Case cases[] = {
        {.name = "help", .args = {"--help"}, .status = 0, .outStart = "Usage: trovik [DIR]\n"},
        {.name = "version",
         .args = {"--version"},
         .status = 0,
         .outStart = std::string("trovik ") + TrovikVersion() + "\n"},
        {.name = "wrong", .args = {"-x"}, .status = 2, .errStart = "trovik: unknown option -x\n"},
        {.name = "missing directory",
         .args = {"missing"},
         .status = 2,
         .errStart = "trovik: missing: no such directory\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // argv needs a program name first and mutable char pointers; they point into storage,
        // which must outlive the PrepareStart call.
        std::vector<std::string> storage = {"trovik"};
        storage.insert(storage.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        for (std::string& s : storage) {
            argv.push_back(s.data());
        }
        std::ostringstream out;
        std::ostringstream err;
        const std::optional<int> status =
            PrepareStart(static_cast<int>(argv.size()), argv.data(), out, err);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(out.str().rfind(c.outStart, 0), 0u) << out.str();
        EXPECT_EQ(err.str().rfind(c.errStart, 0), 0u) << err.str();
        // Neither the working directory nor m_dir may change: these requests end before any
        // directory is chosen or filled.
        EXPECT_EQ(fs::current_path(), m_dir);
        EXPECT_TRUE(fs::is_empty(m_dir));
    }
}

// A usable directory makes PrepareStart return nullopt, meaning go on, with the current path moved
// to that directory; a given directory gets no copy of the default network, so it stays empty.
TEST_F(StartDir, GivenDirectoryBecomesTheWorkingDirectory) {
    fs::create_directories(m_dir / "net");
    std::string self = "trovik";
    std::string dir = (m_dir / "net").string();
    char* argv[] = {self.data(), dir.data()};
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(PrepareStart(2, argv, out, err), std::nullopt);
    EXPECT_EQ(fs::current_path(), m_dir / "net");
    EXPECT_EQ(out.str() + err.str(), "");
    EXPECT_TRUE(fs::is_empty(m_dir / "net"));
}

}  // namespace
