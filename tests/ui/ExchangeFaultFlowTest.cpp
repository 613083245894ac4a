#include <spawn.h>
#include <sys/wait.h>

#include <QComboBox>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "DialogTexts.h"
#include "ExchangeFaultCase.h"
#include "PlatformTesting.h"
#include "ProgramTest.h"
#include "RouteChoiceDlg.h"
#include "Trovik.h"
#include "Unprivileged.h"
#include "resource.h"

namespace {

enum class Flow { Search, ParticularRoute };

struct FaultRow {
    const char* name;
    Flow flow;
    const char* file;  // the file refused; also the one the message names
    Refusal refusal;
};

// An earlier request's answers, left in the working directory. Whatever of them a request
// could not replace must not be shown as its answer.
const std::vector<std::pair<const char*, const char*>> kEarlierAnswers = {
    {"INPUT.txt", "Beach Casino Y7&TOV\n"},
    {"RESULT.txt", "0 TOV 4 3 Beach Police_Station Casino \n"},
    {"XY.txt", "3 156 455 147 397 165 339 "},
    {"PINPUT.txt", "3\n"},
    {"PRESULT.txt", "TOV 4 3 Hotel_2 Stadium "},
};

// The main dialog is the only window and shows no trip.
bool OnlyMainWithNothingDrawn() {
    const auto open = PlatformOpenModalWindows();
    return open.size() == 1 && open[0].dialog && open[0].caption == kMain && !open[0].ended &&
           PlatformOverlayLineCount(open[0].widget) == 0;
}

class ExchangeFaultFlowTest : public NetworkProgramTest {
protected:
    // The file as the refusal wants it, with the earlier answers in every other file.
    void Prepare(const FaultRow& row) {
        if (row.refusal != Refusal::ReadOnlyDir) {
            for (const auto& [name, text] : kEarlierAnswers) {
                WriteFile(name, text);
                const bool refused =
                    name == std::string(row.file) && (row.refusal == Refusal::ReadOnlyFile ||
                                                      row.refusal == Refusal::OtherUsersFile);
                if (!refused) {
                    ASSERT_TRUE(GiveToChild(name, 0644));
                }
            }
        }
        ASSERT_TRUE(SetUpRefusal(row.refusal, row.file));
    }

    // Runs the program from its start routine to the request, answers the one message box
    // and ends the program from the fresh main dialog.
    void Run(const FaultRow& row) {
        const std::string expected = std::string("Trovik cannot write ") + row.file +
                                     " in the folder " + m_dir.string() + ": " +
                                     std::strerror(RefusalError(row.refusal)) + ".";
        RunFromMainDialog([&](DialogDriver& d) {
            if (row.flow == Flow::Search) {
                d.Type(IDC_COMBO_START, "Playground", kMain);
                d.Type(IDC_COMBO_DEST, "Casino", kMain);
                d.Click(IDC_SEARCH, kMain);
            } else {
                d.Click(IDC_PARTICULAR, kMain);
                ASSERT_TRUE(d.WaitForDialog(kChooser));
                d.Click(IDC_ROUTE1, kChooser);
                d.Click(IDC_ROUTE_SEARCH, kChooser);
            }
            ASSERT_TRUE(d.WaitForMessageBox());
            EXPECT_EQ(d.MessageBoxText(), expected);
            // No answer and no route sheet under the box, and no trip on the map.
            EXPECT_EQ(d.OpenCaptions(), (std::vector<std::string>{kMain, kMain}));
            d.OnGui([] {
                const auto open = PlatformOpenModalWindows();
                ASSERT_FALSE(open.empty());
                EXPECT_TRUE(open[0].dialog);
                EXPECT_EQ(PlatformOverlayLineCount(open[0].widget), 0);
            });
            d.CloseMessageBox();
            // One box only: what follows is the fresh main dialog.
            ASSERT_TRUE(d.WaitUntil(OnlyMainWithNothingDrawn, "the main dialog"));
            EXPECT_EQ(d.MessageBoxText(), "");
            d.OnGui([&] {
                // The chosen route is kept for the chooser's next opening.
                if (row.flow == Flow::ParticularRoute) {
                    EXPECT_EQ(g_nChosenRoute, 1);
                }
            });
            d.PressEscape(kMain);
        });
    }
};

// Threads other than this one would leave the forked child with locks nobody releases.
::testing::AssertionResult SingleThreaded() {
    std::size_t threads = 0;
    for ([[maybe_unused]] const auto& task :
         std::filesystem::directory_iterator("/proc/self/task")) {
        ++threads;
    }
    if (threads != 1) {
        return ::testing::AssertionFailure() << threads << " threads before fork";
    }
    return ::testing::AssertionSuccess();
}

// Runs the current test alone in a fresh copy of this program, where no other test has started
// threads yet. Spawning is safe with threads about; forking and going on in the child is not.
::testing::AssertionResult RunAloneInFreshProcess() {
    constexpr const char* kAlone = "TROVIK_TEST_ALONE";
    if (std::getenv(kAlone) != nullptr) {
        return ::testing::AssertionFailure() << "threads even in a process of its own";
    }
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string filter =
        std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    char* argv[] = {program.data(), filter.data(), nullptr};
    std::vector<std::string> env;
    for (char** var = environ; *var != nullptr; ++var) {
        env.emplace_back(*var);
    }
    env.push_back(std::string(kAlone) + "=1");
    std::vector<char*> envp;
    for (std::string& var : env) {
        envp.push_back(var.data());
    }
    envp.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) {
        return ::testing::AssertionFailure() << "cannot start " << program;
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return ::testing::AssertionFailure() << "the test failed in its own process (above)";
    }
    return ::testing::AssertionSuccess();
}

// Every way a working directory can refuse a request's file: one message naming the file, the
// folder and the reason; no answer shown, nothing drawn, the program goes on. Each case runs
// in a child process as a user that permissions apply to.
TEST_F(ExchangeFaultFlowTest, OneMessageAndTheMainDialogAgain) {
    // A run of the whole program has Qt's threads by now, and forking needs a single thread.
    if (!SingleThreaded()) {
        EXPECT_TRUE(RunAloneInFreshProcess());
        return;
    }
    const FaultRow rows[] = {
        {"Search, read-only folder", Flow::Search, "INPUT.txt", Refusal::ReadOnlyDir},
        {"Search, INPUT read-only", Flow::Search, "INPUT.txt", Refusal::ReadOnlyFile},
        {"Search, INPUT another user's", Flow::Search, "INPUT.txt", Refusal::OtherUsersFile},
        {"Search, INPUT a directory", Flow::Search, "INPUT.txt", Refusal::DirectoryInPlace},
        {"Search, INPUT on a full disk", Flow::Search, "INPUT.txt", Refusal::FullDisk},
        {"Search, RESULT read-only", Flow::Search, "RESULT.txt", Refusal::ReadOnlyFile},
        {"Search, RESULT another user's", Flow::Search, "RESULT.txt", Refusal::OtherUsersFile},
        {"Search, RESULT a directory", Flow::Search, "RESULT.txt", Refusal::DirectoryInPlace},
        {"Search, RESULT on a full disk", Flow::Search, "RESULT.txt", Refusal::FullDisk},
        {"Search, XY read-only", Flow::Search, "XY.txt", Refusal::ReadOnlyFile},
        {"Search, XY another user's", Flow::Search, "XY.txt", Refusal::OtherUsersFile},
        {"Search, XY a directory", Flow::Search, "XY.txt", Refusal::DirectoryInPlace},
        {"Search, XY on a full disk", Flow::Search, "XY.txt", Refusal::FullDisk},
        {"Route, read-only folder", Flow::ParticularRoute, "PINPUT.txt", Refusal::ReadOnlyDir},
        {"Route, PINPUT read-only", Flow::ParticularRoute, "PINPUT.txt", Refusal::ReadOnlyFile},
        {"Route, PINPUT another user's", Flow::ParticularRoute, "PINPUT.txt",
         Refusal::OtherUsersFile},
        {"Route, PINPUT a directory", Flow::ParticularRoute, "PINPUT.txt",
         Refusal::DirectoryInPlace},
        {"Route, PINPUT on a full disk", Flow::ParticularRoute, "PINPUT.txt", Refusal::FullDisk},
        {"Route, PRESULT read-only", Flow::ParticularRoute, "PRESULT.txt", Refusal::ReadOnlyFile},
        {"Route, PRESULT another user's", Flow::ParticularRoute, "PRESULT.txt",
         Refusal::OtherUsersFile},
        {"Route, PRESULT a directory", Flow::ParticularRoute, "PRESULT.txt",
         Refusal::DirectoryInPlace},
        {"Route, PRESULT on a full disk", Flow::ParticularRoute, "PRESULT.txt", Refusal::FullDisk},
        {"Route, XY read-only", Flow::ParticularRoute, "XY.txt", Refusal::ReadOnlyFile},
        {"Route, XY another user's", Flow::ParticularRoute, "XY.txt", Refusal::OtherUsersFile},
        {"Route, XY a directory", Flow::ParticularRoute, "XY.txt", Refusal::DirectoryInPlace},
        {"Route, XY on a full disk", Flow::ParticularRoute, "XY.txt", Refusal::FullDisk},
    };
    for (const FaultRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row in a fresh working directory of its own.
        TearDown();
        SetUp();
        g_nChosenRoute = -1;
        Prepare(row);
        if (HasFatalFailure()) {
            continue;
        }
        ASSERT_TRUE(SingleThreaded());
        EXPECT_TRUE(RunUnprivileged([&] { Run(row); }));
    }
}

}  // namespace
