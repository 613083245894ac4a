/*
 * Runs the network checker against real directories on disk. Each case copies a sound network
 * built from BaseNetwork into its own directory, spoils it in one way and compares the findings
 * with the expected lines. When the tests run as root, the check runs in a forked child that has
 * given up root, so permission cases behave as for an ordinary user. A second test runs the
 * trovik-check program on command lines and compares its exit status and first line of output.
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
#include "SmallNetwork.h"
#include "WorkDir.h"

namespace {

// Directories on disk: files that cannot be read, directories in files' places, exchange
// files and working directories the program could not write.
class CheckDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_temp.emplace(std::filesystem::temp_directory_path(), "trovik-check");
        m_root = m_temp->Path();
        // Reachable by the unprivileged user the root-run cases switch to.
        std::filesystem::permissions(m_root, std::filesystem::perms(0755));
        m_dir = m_root / "net";
        std::filesystem::create_directory(m_dir);
        for (const auto& [name, content] : BaseNetwork()) {
            std::ofstream(m_dir / name, std::ios::binary) << content;
        }
        if (geteuid() == 0) {
            ASSERT_EQ(chown(m_dir.c_str(), kNobody, kNobody), 0);
        }
    }

    void TearDown() override {
        // Cases take owner rights from files and directories; they are added back to every entry,
        // with errors ignored, so that the temporary tree can be removed.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_root, ignored)) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        }
        std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        m_temp.reset();
    }

    // The check of dir as an unprivileged user sees it: under root, in a child process that
    // gives up root first, since root may read and write anything. The lines are the findings;
    // a directory that cannot be opened gives "failure: reason".
    std::vector<std::string> CheckAsUser(const std::filesystem::path& dir) {
        // Runs the check where it is called and turns its result into lines: the failure to open
        // the directory first, then one line per finding.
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
        if (geteuid() != 0) {
            return lines();
        }
        int pipeFds[2];
        if (pipe(pipeFds) != 0) {
            ADD_FAILURE() << "no pipe";
            return {};
        }
        const pid_t child = fork();
        if (child == 0) {
            close(pipeFds[0]);
            // Groups are dropped before the group id, and the group id before the user id, since
            // after setuid the child could no longer change them; the last test makes sure root is
            // really gone. Status 3 marks this step failing.
            if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0 ||
                geteuid() == 0) {
                _exit(3);
            }
            std::string text;
            for (const std::string& line : lines()) {
                text += line + "\n";
            }
            // The whole text goes down the pipe in one write, and a short write gives status 4.
            // _exit ends the child without running exit handlers or flushing the stdio buffers it
            // copied from the parent.
            const bool written =
                write(pipeFds[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
            _exit(written ? 0 : 4);
        }
        // The parent closes its write end so that read returns 0 once the child has exited and
        // closed its own.
        close(pipeFds[1]);
        std::string text;
        char block[4096];
        for (ssize_t got; (got = read(pipeFds[0], block, sizeof block)) > 0;) {
            text.append(block, static_cast<std::size_t>(got));
        }
        close(pipeFds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        // Any outcome but a normal exit with status 0 means the child never ran the check, so no
        // lines are returned.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            ADD_FAILURE() << "the unprivileged child could not run the check (status " << status
                          << ")";
            return {};
        }
        std::vector<std::string> out;
        // Every line was sent with a closing newline, so splitting on newlines gives back exactly
        // the lines sent.
        for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
             start = end + 1) {
            out.push_back(text.substr(start, end - start));
        }
        return out;
    }

    // User and group id that the root-run checks switch to.
    static constexpr uid_t kNobody = 65534;
    std::optional<TempDir> m_temp;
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
    // Mode 0200 leaves a file no read right for the checker, 0555 takes writing from the
    // directory, 0311 takes listing it and 0666 takes searching it. Cases that stop the directory
    // from being opened give one failure line; the others give one finding each, with an empty
    // name before the colon when the finding is about the directory itself.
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
                 for (const std::string& name : NetworkFileNames()) {
                     fs::remove(dir / name);
                 }
             },
         .expected = {": error: no network here: none of its files is there"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row works on its own copy, named after the row, so one row's damage never reaches
        // another.
        const fs::path dir = m_root / row.name;
        // fs::copy with no options copies the files found directly in m_dir into the new
        // directory.
        fs::copy(m_dir, dir);
        // The copy belongs to root again, so it is handed to kNobody, who must be able to write
        // there for the sound network to give no finding.
        if (geteuid() == 0) {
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
    // Status 0 stands for a sound network, help or version, 1 for a network with errors and 2 for
    // a command line or directory the program cannot use. NET and BROKEN in a row are replaced
    // below by the paths of the sound network and its spoiled copy.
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
    std::ofstream(broken / "PURPLE.txt") << "1 3 10 2O";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string arguments = row.arguments;
        std::string expected = row.firstLine;
        for (auto [word, path] : {std::pair{"NET", m_dir.string()}, {"BROKEN", broken.string()}}) {
            for (std::string* text : {&arguments, &expected}) {
                // Moving past the inserted path keeps a path that itself holds the word from being
                // replaced again.
                for (std::size_t at = 0; (at = text->find(word, at)) != std::string::npos;
                     at += path.size()) {
                    text->replace(at, std::string(word).size(), path);
                }
            }
        }
        // Standard error is merged into the pipe, so messages written there are read as output as
        // well.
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
        // Only the first line is compared; when there is no newline, find gives npos and the whole
        // output is taken.
        EXPECT_EQ(output.substr(0, output.find('\n')), expected);
    }
}

}  // namespace
