/*
 * Tests the network checker both on an in-memory network and on directories on disk. BaseNetwork
 * builds a small sound network. Each row of the ReportsFinding table applies whole-file edits to
 * it and compares the full, ordered list of finding lines. CheckDirectoryTest copies the base
 * network into a fresh temporary directory for each row and breaks it on disk. Under root it runs
 * the check in a forked child that has dropped to an unprivileged id and sends its lines back
 * through a pipe. Further tests run the built program through a shell and check the data directory
 * shipped with it.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "NetworkCheck.h"

namespace {

struct Stop {
    std::string name;
    int x;
    int y;
};

// A name file: the company, the given stops, and -1 -1 entries up to 13.
std::string NameFile(const std::string& company, const std::vector<Stop>& stops) {
    std::string text = company + "\n";
    for (const Stop& stop : stops) {
        text += stop.name + " " + std::to_string(stop.x) + " " + std::to_string(stop.y) + "\n";
    }
    for (std::size_t k = stops.size(); k < 13; ++k) {
        text += "- -1 -1\n";
    }
    return text;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // Replaces only the first occurrence of from. If from does not occur, find returns npos and
    // std::string::replace throws std::out_of_range.
    return text.replace(text.find(from), from.size(), to);
}

// Four short routes that meet at Hub, where every transfer is made.
NetworkFiles BaseNetwork() {
    // Company codes 1 and 2 match the second and third lines of BusCompany.txt, Y7 and TOV. Each
    // route file holds a company code, a fare and two ids. The second id is always 20, for Hub,
    // and Hub is at 200 200 in every name file. Each other stop lies on one route only.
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
    // One transfer file for each ordered pair of distinct route digits 0 to 3, twelve in all, each
    // naming Hub with id 20 on both routes. Digit 1 is GREEN, as the rows for file 01 and the
    // empty-GREEN row show.
    for (const char* pair :
         {"01", "02", "03", "10", "12", "13", "20", "21", "23", "30", "31", "32"}) {
        files[pair] = "20 20 Hub\n";
    }
    return files;
}

// Replaces whole files; no content removes the file.
using Edits = std::vector<std::pair<std::string, std::optional<std::string>>>;

// name is also the gtest parameter name, so it must be unique and hold only letters, digits and
// underscores. expected is the whole ordered list of finding lines; empty means a sound network.
struct CheckRow {
    std::string name;
    Edits edits;
    std::vector<std::string> expected;
};

class NetworkCheckTest : public ::testing::TestWithParam<CheckRow> {};

TEST_P(NetworkCheckTest, ReportsFinding) {
    const CheckRow& row = GetParam();
    NetworkFiles files = BaseNetwork();
    // Edits are applied in order, so a later edit of the same file wins. nullopt erases the file,
    // so the checker sees it as missing.
    for (const auto& [file, content] : row.edits) {
        if (content) {
            files[file] = *content;
        } else {
            files.erase(file);
        }
    }
    std::vector<std::string> lines;
    for (const Finding& finding : CheckNetwork(files)) {
        lines.push_back(finding.Line());
    }
    // The whole list is compared, so an extra or reordered finding fails the row just as a missing
    // one does.
    EXPECT_EQ(lines, row.expected);
}

// PURPLE with 13 stops, Alpha, Hub and P3 to P13, and the given ids after the 13th.
// Their ids (10, 20, 1002, ...) are no other route's.
Edits FullPurple(const std::string& extraIds) {
    // Ids are 10 and 20 for Alpha and Hub, then 1002 to 1012 for P3 to P13. The line "1 3 10 20
    // 1002 ... 1012" is therefore 64 characters long. The space added before extraIds puts a 14th
    // id at column 66, as the FourteenIds row expects.
    std::string ids = "1 3";
    std::vector<Stop> stops = {{"Alpha", 100, 100}, {"Hub", 200, 200}};
    std::string sheet = "Y7 Alpha Hub";
    std::string stopList = "Alpha Hub Beta Gamma Delta";
    for (int k = 0; k < 13; ++k) {
        ids += " " + std::to_string(k < 2 ? 10 * (k + 1) : 1000 + k);
        if (k >= 2) {
            const std::string name = "P" + std::to_string(k + 1);
            // x runs from 120 to 220 in steps of 10, all at y 400. ThirteenIds expects these
            // positions to give no finding.
            stops.push_back({name, 100 + 10 * k, 400});
            sheet += " " + name;
            stopList += " " + name;
        }
    }
    // BusStop.txt is replaced as well, since a route stop missing from it is itself a finding, as
    // RouteStopMissingFromStopList shows.
    return {{"PURPLE.txt", ids + " " + extraIds},
            {"PURPLEname.txt", NameFile("Y7", stops)},
            {"PURPLEname2.txt", sheet},
            {"BusStop.txt", stopList}};
}

const std::string kPurpleWithStray =
    NameFile("Y7", {{"Alpha", 100, 100}, {"Hub", 200, 200}, {"-", -1, -1}, {"Stray", 130, 130}});

// Each row breaks one thing in the base network; two rows must stay sound. Worked positions: in "2
// 4.50 20 30" the fare is at 1:3. A fare of 9999997 plus GREEN's 4 or BROWN's 5 passes seven
// digits. "Y7 Alpha 100 100 Hub 200 200" ends at column 28, so its end-of-file finding is at 1:29.
// In "Alpha Hub Beta Gamma Delta Epsilon", Epsilon starts at column 28. The last argument names
// each instance after its row.
INSTANTIATE_TEST_SUITE_P(
    Table, NetworkCheckTest,
    ::testing::Values(
        CheckRow{"ValidNetwork", {}, {}},
        CheckRow{"EmptyRouteNeedsNoTransferFiles",
                 {{"GREEN.txt", "2 4\n"},
                  {"GREENname.txt", NameFile("TOV", {})},
                  {"GREENname2.txt", "TOV\n"},
                  {"BusStop.txt", "Alpha Hub Gamma Delta"},
                  {"01", std::nullopt},
                  {"10", std::nullopt},
                  {"12", std::nullopt},
                  {"21", std::nullopt},
                  {"13", std::nullopt},
                  {"31", std::nullopt}},
                 {}},
        CheckRow{
            "MissingRouteFile", {{"RED.txt", std::nullopt}}, {"RED.txt: error: file is missing"}},
        CheckRow{"MissingStopList",
                 {{"BusStop.txt", std::nullopt}},
                 {"BusStop.txt: error: file is missing"}},
        CheckRow{"MissingTransferFile", {{"21", std::nullopt}}, {"21: error: file is missing"}},
        CheckRow{"EmptyRouteFile",
                 {{"PURPLE.txt", ""}},
                 {"PURPLE.txt:1:1: error: file ends before the company code"}},
        CheckRow{"CompanyCodeOutOfRange",
                 {{"GREEN.txt", "3 4 20 30"}},
                 {"GREEN.txt:1:1: error: company code must be 1 (Y7) or 2 (TOV), not 3"}},
        CheckRow{"FareWithDecimals",
                 {{"GREEN.txt", "2 4.50 20 30"}},
                 {"GREEN.txt:1:3: error: fare must be a whole number, not 4.50"}},
        CheckRow{"NegativeFare",
                 {{"GREEN.txt", "2 -4 20 30"}},
                 {"GREEN.txt:1:3: error: fare must be a whole number, not -4"}},
        CheckRow{"FareTotalTooWide",
                 {{"PURPLE.txt", "1 9999997 10 20"}},
                 {"PURPLE.txt:1:3: error: fare 9999997 is too large: a two-bus total must fit in 7 "
                  "characters"}},
        CheckRow{
            "FourteenIds", FullPurple("140"), {"PURPLE.txt:1:66: error: more than 13 stop ids"}},
        CheckRow{"ThirteenIds", FullPurple(""), {}},
        CheckRow{"IdsFalling",
                 {{"PURPLE.txt", "1 3 25 20"}},
                 {"PURPLE.txt:1:8: error: stop id 20 does not rise after 25"}},
        CheckRow{"IdMinusOne",
                 {{"PURPLE.txt", "1 3 -1 20"}},
                 {"PURPLE.txt:1:5: error: -1 is not a stop id: it marks an empty slot"}},
        CheckRow{"IdNotAnInteger",
                 {{"PURPLE.txt", "1 3 10 2O"}},
                 {"PURPLE.txt:1:8: error: stop id must be an integer, not 2O"}},
        CheckRow{"StopXTooSmall",
                 {{"PURPLEname.txt", NameFile("Y7", {{"Alpha", 3, 100}, {"Hub", 200, 200}})}},
                 {"PURPLEname.txt:2:7: error: stop x must be greater than 3, not 3"}},
        CheckRow{"StopXOffMap",
                 {{"PURPLEname.txt", NameFile("Y7", {{"Alpha", 656, 100}, {"Hub", 200, 200}})}},
                 {"PURPLEname.txt:2:7: error: x 656 is off the 656 x 503 map"}},
        CheckRow{"StopYOffMap",
                 {{"PURPLEname.txt", NameFile("Y7", {{"Alpha", 100, 503}, {"Hub", 200, 200}})}},
                 {"PURPLEname.txt:2:11: error: y 503 is off the 656 x 503 map"}},
        CheckRow{
            "StopXNotAnInteger",
            {{"PURPLEname.txt", Replaced(NameFile("Y7", {{"Alpha", 100, 100}, {"Hub", 200, 200}}),
                                         "Alpha 100", "Alpha 1OO")}},
            {"PURPLEname.txt:2:7: error: stop x must be an integer, not 1OO"}},
        CheckRow{"NameFileShort",
                 {{"PURPLEname.txt", "Y7 Alpha 100 100 Hub 200 200"}},
                 {"PURPLEname.txt:1:29: error: file ends before its 13 entries"}},
        CheckRow{"UsedSlotAfterEndMark",
                 {{"PURPLEname.txt", kPurpleWithStray}},
                 {"PURPLEname.txt:5:1: error: used slot after a -1 -1 entry"}},
        CheckRow{
            "PositionWithoutStopId",
            {{"PURPLEname.txt",
              NameFile("Y7", {{"Alpha", 100, 100}, {"Hub", 200, 200}, {"Extra", 130, 130}})}},
            {"PURPLEname.txt:4:1: error: entry 3 has a position but PURPLE.txt has no stop for "
             "it; an empty slot takes -1 -1"}},
        CheckRow{"StopNameTooLong",
                 {{"PURPLEname.txt", NameFile("Y7", {{"Alpha", 100, 100},
                                                     {"Hub", 200, 200},
                                                     {"Twenty_characters_x", -1, -1},
                                                     {"Twenty_characters_xx", -1, -1}})}},
                 {"PURPLEname.txt:5:1: error: word longer than 19 characters"}},
        CheckRow{"CompanyListValueTooLong",
                 {{"BusCompany.txt", "Y7&TOV Y7 TOV_Transport"}},
                 {"BusCompany.txt:1:11: error: word longer than 11 characters"}},
        // Windows-1252, as networks written on older systems have it.
        CheckRow{"NameNotUtf8",
                 {{"BusCompany.txt", "Y7&TOV Y7 TOV Caf\xe9"}},
                 {"BusCompany.txt:1:15: warning: Caf\\xe9 is not UTF-8; Trovik reads it as "
                  "Windows-1252"}},
        CheckRow{"SheetCompanyTooLong",
                 {{"GREENname2.txt", "TOV_Transport Hub Beta"}},
                 {"GREENname2.txt:1:1: error: word longer than 11 characters"}},
        CheckRow{"StopListNameOnNoRoute",
                 {{"BusStop.txt", "Alpha Hub Beta Gamma Delta Epsilon"}},
                 {"BusStop.txt:1:28: error: Epsilon is on no route"}},
        CheckRow{"RouteStopMissingFromStopList",
                 {{"BusStop.txt", "Alpha Hub Beta Gamma"}},
                 {"BROWNname.txt:3:1: error: Delta is missing from BusStop.txt"}},
        CheckRow{"StopNameInOtherCase",
                 {{"REDname.txt", NameFile("Y7", {{"Hub", 200, 200}, {"gamma", 300, 300}})}},
                 {"REDname.txt:3:1: error: gamma is spelled Gamma in BusStop.txt"}},
        CheckRow{"StationNameWithUnderscores",
                 {{"23", "20 20 H_u_b"}},
                 {"23:1:7: error: H_u_b is spelled Hub in BusStop.txt"}},
        CheckRow{"CompanyNameInOtherCase",
                 {{"REDname.txt", NameFile("y7", {{"Hub", 200, 200}, {"Gamma", 300, 300}})}},
                 {"REDname.txt:1:1: error: y7 is spelled Y7 in BusCompany.txt"}},
        CheckRow{"IdOfAStopOnAnotherRoute",
                 {{"RED.txt", "1 2 20 30"}},
                 {"RED.txt:1:8: error: stop id 30 is Beta on GREEN but Gamma on RED"}},
        CheckRow{"StationOnOneRouteOnly",
                 {{"01", "10 20 Alpha"}},
                 {"01:1:7: error: Alpha is not on GREEN"}},
        CheckRow{"StationIdOfAnotherStop",
                 {{"01", "20 30 Hub"}},
                 {"01:1:4: error: Hub has id 20 on GREEN, not 30"}},
        CheckRow{"TransferFileShort",
                 {{"01", "20 20"}},
                 {"01:1:6: error: file ends early: two stop ids and a station name expected"}},
        CheckRow{"SheetListsOtherStops",
                 {{"GREENname2.txt", "TOV Hub Gamma"}},
                 {"GREENname2.txt:1:9: warning: route sheet lists other stops than GREEN"}},
        CheckRow{"SheetListsFewerStops",
                 {{"GREENname2.txt", "TOV Hub"}},
                 {"GREENname2.txt:1:8: warning: route sheet lists other stops than GREEN"}},
        CheckRow{"SheetInOtherOrder",
                 {{"GREENname2.txt", "TOV Beta Hub"}},
                 {"GREENname2.txt:1:5: warning: route sheet lists the stops of GREEN in another "
                  "order"}},
        CheckRow{"StopTwiceOnRoute",
                 {{"PURPLE.txt", "1 3 10 20 25"},
                  {"PURPLEname.txt",
                   NameFile("Y7", {{"Alpha", 100, 100}, {"Hub", 200, 200}, {"Alpha", 100, 100}})},
                  {"PURPLEname2.txt", "Y7 Alpha Hub Alpha"}},
                 {"PURPLEname.txt:4:1: warning: Alpha is listed twice on PURPLE"}},
        CheckRow{"StopAtTwoPositions",
                 {{"GREENname.txt", NameFile("TOV", {{"Hub", 210, 200}, {"Beta", 300, 100}})}},
                 {"GREENname.txt:2:5: warning: Hub is at 200 200 on PURPLE but at 210 200 here"}}),
    [](const ::testing::TestParamInfo<CheckRow>& info) { return info.param.name; });

// Where a finding points: line and column of the word, as an editor counts them.
TEST(NetworkCheck, PositionsAreLinesAndColumns) {
    struct Row {
        const char* name;
        std::string routeFile;
        std::string expected;
    };
    const Row rows[] = {
        {.name = "word on the first line",
         .routeFile = "1 3 10 2O",
         .expected = "PURPLE.txt:1:8: error: stop id must be an integer, not 2O"},
        {.name = "word after blank lines and indentation",
         .routeFile = "1 3\n10\n\n   2O\n",
         .expected = "PURPLE.txt:4:4: error: stop id must be an integer, not 2O"},
        {.name = "tabs count as one column each",
         .routeFile = "1\t3\n\t\t10 2O",
         .expected = "PURPLE.txt:2:6: error: stop id must be an integer, not 2O"},
        {.name = "Windows line ends",
         .routeFile = "1 3\r\n10\r\n2O\r\n",
         .expected = "PURPLE.txt:3:1: error: stop id must be an integer, not 2O"},
        {.name = "columns count bytes of UTF-8",
         .routeFile = "1 3\n\xc3\xa9\xc3\xa9",
         .expected = "PURPLE.txt:2:1: error: stop id must be an integer, not \xc3\xa9\xc3\xa9"},
        {.name = "file that ends early points past its last word",
         .routeFile = "1\n\n",
         .expected = "PURPLE.txt:1:2: error: file ends before the fare"},
        {.name = "empty file points at its start",
         .routeFile = "",
         .expected = "PURPLE.txt:1:1: error: file ends before the company code"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NetworkFiles files = BaseNetwork();
        files["PURPLE.txt"] = row.routeFile;
        std::vector<std::string> lines;
        for (const Finding& finding : CheckNetwork(files)) {
            lines.push_back(finding.Line());
        }
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), row.expected);
    }
}

// Words from files are shown cut and escaped, so a finding is one readable line.
TEST(NetworkCheck, QuotedWords) {
    struct Row {
        const char* name;
        std::string word;
        std::string shown;
    };
    const Row rows[] = {
        {.name = "plain word", .word = "City_Hall", .shown = "City_Hall"},
        {.name = "UTF-8 as it is",
         .word = "Caf\xc3\xa9_\xe2\x82\xac",
         .shown = "Caf\xc3\xa9_\xe2\x82\xac"},
        {.name = "control bytes",
         .word = std::string("a\x01\x1b[2Jb\x7f\0c", 10),
         .shown = "a\\x01\\x1b[2Jb\\x7f\\x00c"},
        {.name = "Windows-1252 bytes", .word = "Caf\xe9", .shown = "Caf\\xe9"},
        {.name = "lone continuation byte", .word = "\x80x", .shown = "\\x80x"},
        {.name = "sequence cut short", .word = "\xe2\x82", .shown = "\\xe2\\x82"},
        {.name = "overlong form",
         .word = "\xc0\xaf\xe0\x80\xaf",
         .shown = "\\xc0\\xaf\\xe0\\x80\\xaf"},
        {.name = "surrogate", .word = "\xed\xa0\x80", .shown = "\\xed\\xa0\\x80"},
        {.name = "past U+10FFFF", .word = "\xf4\x90\x80\x80", .shown = "\\xf4\\x90\\x80\\x80"},
        {.name = "forty bytes stay whole",
         .word = std::string(40, 'w'),
         .shown = std::string(40, 'w')},
        {.name = "longer words are cut",
         .word = std::string(41, 'w'),
         .shown = std::string(40, 'w') + "... (41 bytes)"},
        {.name = "ten megabytes",
         .word = std::string(10'000'000, 'w'),
         .shown = std::string(40, 'w') + "... (10000000 bytes)"},
        {.name = "a cut keeps UTF-8 characters whole",
         .word = std::string(39, 'w') + "\xc3\xa9" + "tail",
         .shown = std::string(39, 'w') + "\xc3\xa9... (45 bytes)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(QuotedWord(row.word), row.shown);
    }
}

TEST(NetworkCheck, LongWordMakesAShortLine) {
    NetworkFiles files = BaseNetwork();
    files["PURPLE.txt"] = "1 3 10 " + std::string(10'000'000, '7') + "x";
    const std::vector<Finding> findings = CheckNetwork(files);
    ASSERT_FALSE(findings.empty());
    EXPECT_EQ(findings.front().Line(), "PURPLE.txt:1:8: error: stop id must be an integer, not " +
                                           std::string(40, '7') + "... (10000001 bytes)");
}

// Directories on disk: files that cannot be read, directories in files' places, exchange
// files and working directories the program could not write.
class CheckDirectoryTest : public ::testing::Test {
protected:
    // mkdtemp fills in the XXXXXX in place, so pattern becomes the created directory's path; a
    // null return means no directory was made. Files are written in binary mode, so their bytes,
    // line ends included, reach disk unchanged.
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "trovik-check-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        // Reachable by the unprivileged user the root-run cases switch to.
        std::filesystem::permissions(m_root, std::filesystem::perms(0755));
        m_dir = m_root / "net";
        std::filesystem::create_directory(m_dir);
        for (const auto& [name, content] : BaseNetwork()) {
            std::ofstream(m_dir / name, std::ios::binary) << content;
        }
        // Under root, the net directory is given to the id the child later switches to.
        if (geteuid() == 0) {
            ASSERT_EQ(chown(m_dir.c_str(), kNobody, kNobody), 0);
        }
    }

    // Each entry gets owner read, write and search back as it is visited. This undoes the 0555,
    // 0311 and 0666 modes that rows leave, so remove_all can empty the tree. Errors go to ignored,
    // so teardown never fails a test.
    void TearDown() override {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_root, ignored)) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        }
        std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(m_root, ignored);
    }

    // The check of dir as an unprivileged user sees it: under root, in a child process that
    // gives up root first, since root may read and write anything. The lines are the findings;
    // a directory that cannot be opened gives "failure: reason".
    std::vector<std::string> CheckAsUser(const std::filesystem::path& dir) {
        // The check, shared by both paths: a failure to open the directory comes first, then the
        // findings in their order.
        const auto lines = [&dir]() {
            std::vector<std::string> out;
            const DirectoryCheck check = CheckDirectory(dir);
            if (check.failure) {
                out.push_back("failure: " + *check.failure);
            }
            for (const Finding& finding : check.findings) {
                out.push_back(finding.Line());
            }
            return out;
        };
        // Without root, permission modes already bind this process, so the check runs directly.
        if (geteuid() != 0) {
            return lines();
        }
        int pipeFds[2];
        if (pipe(pipeFds) != 0) {
            ADD_FAILURE() << "no pipe";
            return {};
        }
        // The child gets a copy of both pipe ends. Each side closes the end it does not use, so
        // the parent's read sees end of file once the child exits.
        const pid_t child = fork();
        if (child == 0) {
            close(pipeFds[0]);
            // Groups are dropped first, then the group id, then the user id; once setuid gives up
            // root, the other two calls would be refused. The geteuid test catches a switch that
            // did not take. _exit, rather than exit, keeps the child from running exit handlers
            // and flushing stdio buffers copied from the parent.
            if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0 ||
                geteuid() == 0) {
                _exit(3);
            }
            std::string text;
            for (const std::string& line : lines()) {
                text += line + "\n";
            }
            // A short write counts as a failure (status 4), so the parent never parses half an
            // answer.
            const bool written =
                write(pipeFds[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
            _exit(written ? 0 : 4);
        }
        // The parent must close its write end here, or read would wait forever with a writer still
        // open.
        close(pipeFds[1]);
        std::string text;
        char block[4096];
        for (ssize_t got; (got = read(pipeFds[0], block, sizeof block)) > 0;) {
            text.append(block, static_cast<std::size_t>(got));
        }
        close(pipeFds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        // Status 3 means the user switch failed and 4 means a short write. Either way the row
        // fails with no lines instead of reporting root's view.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            ADD_FAILURE() << "the unprivileged child could not run the check (status " << status
                          << ")";
            return {};
        }
        std::vector<std::string> out;
        // Each line the child sent ends in a newline, so splitting on newlines gets back exactly
        // those lines and nothing after them.
        for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
             start = end + 1) {
            out.push_back(text.substr(start, end - start));
        }
        return out;
    }

    // Serves both as the user and group id the child switches to and as the owner given to test
    // directories under root.
    static constexpr uid_t kNobody = 65534;
    std::filesystem::path m_root;
    std::filesystem::path m_dir;
};

TEST_F(CheckDirectoryTest, FilesAndDirectoriesAsTheyAre) {
    namespace fs = std::filesystem;
    struct Row {
        const char* name;
        std::function<void(const fs::path&)> setUp;
        std::vector<std::string> expected;
    };
    const auto makeDir = [](const fs::path& path) {
        fs::remove(path);
        fs::create_directory(path);
    };
    const auto chmod = [](const fs::path& path, unsigned mode) {
        fs::permissions(path, fs::perms(mode));
    };
    // Modes used: 0200 leaves RED.txt writable but not readable by its owner and closed to others.
    // 0555 removes write from the directory. 0311 removes listing but keeps search. 0666 keeps
    // listing but removes search. Directory-level findings have an empty file part, and a
    // directory that cannot be opened gives a failure line instead of findings.
    const Row rows[] = {
        {.name = "a sound network", .setUp = [](const fs::path&) {}, .expected = {}},
        {.name = "a network file that cannot be read",
         .setUp = [&](const fs::path& dir) { chmod(dir / "RED.txt", 0200); },
         .expected = {"RED.txt: error: file cannot be read: Permission denied"}},
        {.name = "a directory in a network file's place",
         .setUp = [&](const fs::path& dir) { makeDir(dir / "BusStop.txt"); },
         .expected = {"BusStop.txt: error: is a directory, not a file"}},
        {.name = "a directory in an exchange file's place",
         .setUp = [&](const fs::path& dir) { makeDir(dir / "XY.txt"); },
         .expected = {"XY.txt: error: is a directory: the program cannot write its file there"}},
        {.name = "an exchange file that cannot be written",
         .setUp =
             [&](const fs::path& dir) {
                 // The file is created writable, then made read-only, so the checker finds it
                 // present but not writable.
                 std::ofstream(dir / "RESULT.txt") << "2\n";
                 chmod(dir / "RESULT.txt", 0444);
             },
         .expected = {"RESULT.txt: error: file cannot be written (Permission denied): the "
                      "program could not answer here"}},
        {.name = "a working directory that cannot be written",
         .setUp = [&](const fs::path& dir) { chmod(dir, 0555); },
         .expected = {": error: the directory cannot be written (Permission denied): the "
                      "program writes its requests and answers here"}},
        {.name = "a directory that cannot be read",
         .setUp = [&](const fs::path& dir) { chmod(dir, 0311); },
         .expected = {"failure: Permission denied"}},
        {.name = "a directory that cannot be searched",
         .setUp = [&](const fs::path& dir) { chmod(dir, 0666); },
         .expected = {"failure: Permission denied"}},
        {.name = "a file in the directory's place",
         .setUp =
             [](const fs::path& dir) {
                 // remove_all comes first, because a directory left at this path would stop
                 // ofstream from creating a file there.
                 fs::remove_all(dir);
                 std::ofstream(dir) << "x";
             },
         .expected = {"failure: Not a directory"}},
        {.name = "no directory",
         .setUp = [](const fs::path& dir) { fs::remove_all(dir); },
         .expected = {"failure: No such file or directory"}},
        {.name = "an empty directory",
         .setUp =
             [](const fs::path& dir) {
                 // Only the names the checker expects are removed; the directory itself stays.
                 for (const std::string& name : NetworkFileNames()) {
                     fs::remove(dir / name);
                 }
             },
         .expected = {": error: no network here: none of its files is there"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path dir = m_root / row.name;
        // Each row gets its own copy, named after the row, so one row's damage stays out of the
        // others. fs::copy with no options copies the files directly inside m_dir, which is all
        // the base network holds.
        fs::copy(m_dir, dir);
        if (geteuid() == 0) {
            // Only the row's directory changes owner. Under root the copied files stay root's, so
            // the child meets them through their permission bits for others.
            ASSERT_EQ(chown(dir.c_str(), kNobody, kNobody), 0);
        }
        row.setUp(dir);
        EXPECT_EQ(CheckAsUser(dir), row.expected);
    }
}

// Exit status and first line of the program for its command lines.
TEST_F(CheckDirectoryTest, CommandLine) {
    struct Row {
        const char* name;
        std::string arguments;
        int status;
        std::string firstLine;
    };
    // NET and BROKEN in the arguments and in the expected lines stand for the sound and the broken
    // directory, and are replaced before each run. Status 0 is expected for a sound network, help
    // and version, 1 for a network with findings, and 2 for usage errors.
    const Row rows[] = {
        {.name = "sound network", .arguments = "NET", .status = 0, .firstLine = ""},
        {.name = "network with errors",
         .arguments = "BROKEN",
         .status = 1,
         .firstLine = "BROKEN/PURPLE.txt:1:8: error: stop id must be an integer, not 2O"},
        {.name = "help",
         .arguments = "--help",
         .status = 0,
         .firstLine = "usage: trovik-check [DIR]"},
        {.name = "version",
         .arguments = "--version",
         .status = 0,
         .firstLine = "trovik-check " TROVIK_VERSION},
        {.name = "unknown option",
         .arguments = "--fix NET",
         .status = 2,
         .firstLine = "trovik-check: unknown option --fix"},
        {.name = "two directories",
         .arguments = "NET NET",
         .status = 2,
         .firstLine = "trovik-check: one directory at most"},
        {.name = "no such directory",
         .arguments = "NET/none",
         .status = 2,
         .firstLine =
             "trovik-check: cannot read the directory NET/none: No such file or directory"},
    };
    namespace fs = std::filesystem;
    const fs::path broken = m_root / "BROKEN";
    fs::copy(m_dir, broken);
    // BROKEN is the base network with a route file whose first finding is at 1:8.
    std::ofstream(broken / "PURPLE.txt") << "1 3 10 2O";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string arguments = row.arguments;
        std::string expected = row.firstLine;
        for (auto [word, path] : {std::pair{"NET", m_dir.string()}, {"BROKEN", broken.string()}}) {
            for (std::string* text : {&arguments, &expected}) {
                // Each search resumes past the inserted path, so text inside a path already
                // inserted is not matched again.
                for (std::size_t at = 0; (at = text->find(word, at)) != std::string::npos;
                     at += path.size()) {
                    text->replace(at, std::string(word).size(), path);
                }
            }
        }
        // 2>&1 merges standard error into the pipe, so usage messages are read as the first line
        // too.
        const std::string command = std::string(TROVIK_CHECK_PROGRAM) + " " + arguments + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string output;
        char block[4096];
        for (std::size_t got; (got = fread(block, 1, sizeof block, pipe)) > 0;) {
            output.append(block, got);
        }
        const int status = pclose(pipe);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), row.status);
        // Only the first line is compared. With no newline, find gives npos and substr keeps the
        // whole output, so empty output matches the sound network's empty line.
        EXPECT_EQ(output.substr(0, output.find('\n')), expected);
    }
}

TEST(NetworkCheck, ShippedNetworkHasNoFinding) {
    // Reads the directory named by TROVIK_DATA_DIR. The file count must match NetworkFileNames
    // before any finding is compared.
    const NetworkFiles files = ReadNetworkFiles(TROVIK_DATA_DIR);
    ASSERT_EQ(files.size(), NetworkFileNames().size());
    std::vector<std::string> lines;
    for (const Finding& finding : CheckNetwork(files)) {
        lines.push_back(finding.Line());
    }
    EXPECT_EQ(lines, std::vector<std::string>{});
}

}  // namespace
