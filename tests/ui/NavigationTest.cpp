/*
 * Drives the program through its title screen and main dialog with scripted moves and checks where
 * each move leads. MakeMove performs one move, typing kMarker into a main dialog first.
 * WaitForScreen then waits for the screen the move should reach and accepts a main dialog only
 * when its start field shows kStartText again. ActiveIs and ActiveControlText read the topmost
 * modal window that has not ended. The tests cover the screen sequence and modal depth, Cancel
 * leaving the directory untouched, Reset emptying XY.txt, ten thousand timer-driven moves without
 * piled-up loops, and F1 help on both screens.
 */
#include <QAbstractButton>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "DialogTexts.h"
#include "PlatformTesting.h"
#include "ProgramTest.h"
#include "Trovik.h"
#include "resource.h"

namespace {

// Typed into the starting-point field before a move, so a main dialog that showed it again
// would be the old one, not a fresh one.
constexpr const char* kMarker = "typed before the move";

// Enter, EnterKey and Cancel act on the title screen, and Back and Reset on the main dialog.
// Escape and CloseBox act on whichever screen is current.
enum class Move { Enter, EnterKey, Cancel, Back, Reset, Escape, CloseBox };
// None is the state once the program has ended and no screen is left.
enum class Screen { Title, Main, None };

// Holds one move and the screen expected after it.
struct Step {
    Move move;
    Screen after;
};

// The text of a control in the innermost open dialog, read on the GUI thread.
std::string ActiveControlText(int id) {
    const auto open = PlatformOpenModalWindows();
    // Scans from the top and skips windows that are still listed but whose modal loop has ended.
    // Returns an empty string when every window has ended.
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (it->ended) {
            continue;
        }
        return DialogDriver::ShownText(PlatformDialogControl(it->widget, id));
    }
    return {};
}

bool ActiveIs(const std::string& caption) {
    const auto open = PlatformOpenModalWindows();
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (!it->ended) {
            // Only the topmost window still running decides. A matching caption below it does not
            // count.
            return it->dialog && it->caption == caption && it->widget->isVisible();
        }
    }
    return false;
}

int OpenWindowCount(DialogDriver& d) {
    int count = 0;
    // The list is read inside OnGui so that it is taken on the GUI thread.
    d.OnGui([&]() { count = static_cast<int>(PlatformOpenModalWindows().size()); });
    return count;
}

void MakeMove(DialogDriver& d, Move move, Screen from) {
    // from decides which caption Escape and the close box are sent to.
    const std::string caption = from == Screen::Title ? kTitle : kMain;
    if (from == Screen::Main) {
        d.Type(IDC_COMBO_START, kMarker, kMain);
    }
    switch (move) {
        case Move::Enter:
            // Enter and Cancel are always clicked on the title screen, so cases use them only
            // there.
            d.Click(IDC_ENTER, kTitle);
            break;
        case Move::EnterKey:
            d.PressEnter(kTitle);
            break;
        case Move::Cancel:
            d.Click(IDCANCEL, kTitle);
            break;
        case Move::Back:
            d.Click(IDC_BACK, kMain);
            break;
        case Move::Reset:
            d.Click(IDC_RESET, kMain);
            break;
        case Move::Escape:
            d.PressEscape(caption);
            break;
        case Move::CloseBox:
            d.CloseWindow(caption);
            break;
    }
}

// Waits for the screen a move leads to; a main dialog must be a fresh one.
::testing::AssertionResult WaitForScreen(DialogDriver& d, Screen screen) {
    switch (screen) {
        case Screen::Title:
            return d.WaitForDialog(kTitle);
        case Screen::Main:
            return d.WaitUntil(
                []() {
                    // After Reset or a new Enter, only a start field back at kStartText proves the
                    // dialog no longer holds kMarker.
                    return ActiveIs(kMain) && ActiveControlText(IDC_COMBO_START) == kStartText;
                },
                "a fresh main dialog");
        case Screen::None:
            // The program has ended once the start routine returns; Run checks that then
            // nothing is left open.
            return ::testing::AssertionSuccess();
    }
    // Reached only for a value outside the enum.
    return ::testing::AssertionFailure();
}

class Navigation : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // A whole network: a faulty one would be reported when the main dialog first opens.
        m_network = CopyDefaultNetwork();
    }

    // Holds the file names of the copied network, compared with the sorted directory listing after
    // a run.
    std::vector<std::string> m_network;
};

TEST_F(Navigation, ScreensMovesAndEndings) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"Cancel on the first title screen", {{Move::Cancel, Screen::None}}},
        {"Esc on the first title screen", {{Move::Escape, Screen::None}}},
        {"close box of the first title screen", {{Move::CloseBox, Screen::None}}},
        {"Enter, then the main dialog's close box",
         {{Move::Enter, Screen::Main}, {Move::CloseBox, Screen::None}}},
        {"Enter key, then Esc", {{Move::EnterKey, Screen::Main}, {Move::Escape, Screen::None}}},
        {"Enter, Back, Cancel on the second title screen",
         {{Move::Enter, Screen::Main}, {Move::Back, Screen::Title}, {Move::Cancel, Screen::None}}},
        {"Enter, Back, Enter gives a fresh main dialog",
         {{Move::Enter, Screen::Main},
          {Move::Back, Screen::Title},
          {Move::Enter, Screen::Main},
          {Move::Escape, Screen::None}}},
        {"Reset twice, Back, Esc on the title screen",
         {{Move::Enter, Screen::Main},
          {Move::Reset, Screen::Main},
          {Move::Reset, Screen::Main},
          {Move::Back, Screen::Title},
          {Move::Escape, Screen::None}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts a fresh program run, so the cases share no window state.
        RunProgram([&](DialogDriver& d) {
            ASSERT_TRUE(d.WaitForDialog(kTitle));
            Screen screen = Screen::Title;
            for (const Step& step : c.steps) {
                MakeMove(d, step.move, screen);
                ASSERT_TRUE(WaitForScreen(d, step.after));
                screen = step.after;
                // A step that leads to None must be the last in its case. The check after the loop
                // fails any case that never reaches None.
                if (screen == Screen::None) {
                    break;
                }
                // Only the screen on view has a modal loop; ended screens have none left.
                EXPECT_EQ(d.ModalDepth(), 1);
                EXPECT_EQ(OpenWindowCount(d), 1);
                if (screen == Screen::Main) {
                    // A fresh main dialog shows the default destination and company texts and has
                    // no start selection, -1.
                    EXPECT_EQ(d.Text(IDC_COMBO_DEST, kMain), kDestText);
                    EXPECT_EQ(d.Text(IDC_COMBO_COMPANY, kMain), kCompanyText);
                    EXPECT_EQ(d.ComboSelection(IDC_COMBO_START, kMain), -1);
                }
            }
            EXPECT_EQ(screen, Screen::None);
        });
    }
}

TEST_F(Navigation, CancelOnTheTitleScreenTouchesNoFile) {
    RunProgram([&](DialogDriver& d) {
        ASSERT_TRUE(d.WaitForDialog(kTitle));
        d.Click(IDCANCEL, kTitle);
    });
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_dir)) {
        names.push_back(entry.path().filename().string());
    }
    // Sorting makes the comparison independent of the order in which the directory is listed.
    std::sort(names.begin(), names.end());
    // Any file created or removed by the run makes the two lists differ.
    EXPECT_EQ(names, m_network);
}

TEST_F(Navigation, ResetLeavesAnEmptyPathFile) {
    struct Case {
        const char* name;
        std::optional<std::string> before;
    };
    const Case cases[] = {
        {"XY.txt missing", std::nullopt},
        {"XY.txt holding a trip", "0 100 200 300 400 2 500 120 510 300 \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the file each time means the first case truly starts without XY.txt, and the
        // second does not inherit a file.
        std::filesystem::remove("XY.txt");
        if (c.before) {
            WriteFile("XY.txt", *c.before);
        }
        RunProgram([&](DialogDriver& d) {
            ASSERT_TRUE(d.WaitForDialog(kTitle));
            MakeMove(d, Move::Enter, Screen::Title);
            ASSERT_TRUE(WaitForScreen(d, Screen::Main));
            MakeMove(d, Move::Reset, Screen::Main);
            ASSERT_TRUE(WaitForScreen(d, Screen::Main));
            // An optional holding "" demands a file that exists and is empty. A missing file reads
            // as nullopt and fails.
            EXPECT_EQ(ReadFile("XY.txt"), std::optional<std::string>(""));
            d.PressEscape(kMain);
        });
    }
}

// A long session must not pile up modal loops: after every move only the screen on view
// has one, and closing it ends the program. The moves are made on the GUI thread by a timer,
// each as soon as the next screen is up, so ten thousand of them take seconds.
TEST_F(Navigation, TenThousandMoves) {
    constexpr int kMoves = 10000;
    int moves = 0;
    int resets = 0;
    bool finished = false;
    std::string failure;
    std::string expected = kTitle;

    QTimer timer;
    // With interval 0, the timer fires whenever the event loop runs timers, including inside the
    // program's nested modal loops.
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&]() {
        const auto open = PlatformOpenModalWindows();
        // Returns while a screen is closing or not yet shown, so each move waits for the next
        // screen to be up.
        if (finished || open.empty() || open.back().ended || !open.back().widget->isVisible()) {
            return;  // between two screens
        }
        const OpenModalWindow& screen = open.back();
        // At every move, exactly one window and one modal loop may be open.
        if (open.size() != 1 || PlatformModalDepth() != 1) {
            failure = "move " + std::to_string(moves) + ": " + std::to_string(open.size()) +
                      " windows and " + std::to_string(PlatformModalDepth()) + " modal loops open";
        } else if (screen.caption != expected) {
            failure = "move " + std::to_string(moves) + ": \"" + screen.caption +
                      "\" instead of \"" + expected + "\"";
        } else if (expected == kMain && ActiveControlText(IDC_COMBO_START) != kStartText) {
            failure = "move " + std::to_string(moves) + ": the main dialog is not a fresh one";
        }
        // On a failure or after the last move, the screen on view is closed. That ends the program
        // and lets RunProgram return.
        if (!failure.empty() || moves == kMoves) {
            finished = true;
            screen.widget->close();  // the close box of the screen on view
            return;
        }
        int id = IDC_ENTER;
        expected = kMain;
        if (screen.caption == kMain) {
            CWnd start;
            start.Attach(PlatformHandle(PlatformDialogControl(screen.widget, IDC_COMBO_START)),
                         IDC_COMBO_START);
            // The marker set before Reset or Back lets the next main dialog prove it is fresh.
            start.SetWindowText(kMarker);
            start.Detach();
            // Visits to the main dialog alternate between Reset and Back, so the screens run
            // Title, Main, Main, Title, Main, Main and so on.
            id = (resets++ % 2 == 0) ? IDC_RESET : IDC_BACK;
            expected = id == IDC_RESET ? kMain : kTitle;
        }
        ++moves;
        qobject_cast<QAbstractButton*>(PlatformDialogControl(screen.widget, id))->click();
    });
    timer.start();

    RunProgram([&](DialogDriver& d) {
        int seen = -1;
        bool done = false;
        while (!done) {
            // Bounded per step of progress, so a stuck screen fails within the driver's bound.
            ASSERT_TRUE(d.WaitUntil([&]() { return finished || moves != seen; }, "the next move"));
            // seen and done are copied on the GUI thread, where the timer writes moves and
            // finished.
            d.OnGui([&]() {
                seen = moves;
                done = finished;
            });
        }
    });
    // Stopped after RunProgram returns, since the program has ended by then and no screen is left
    // for it.
    timer.stop();
    EXPECT_EQ(failure, "");
    EXPECT_EQ(moves, kMoves);
}

TEST_F(Navigation, HelpOnF1OnEitherScreenNamesTheWorkingDirectory) {
    RunProgram([&](DialogDriver& d) {
        ASSERT_TRUE(d.WaitForDialog(kTitle));
        const std::string help = theApp.m_strHelpText.Str();
        EXPECT_NE(help.find("Search"), std::string::npos);
        EXPECT_NE(help.find("Particular Bus Route Searching"), std::string::npos);
        // The working directory must appear on a line of its own in the help text.
        EXPECT_NE(help.find("\n" + std::filesystem::current_path().string() + "\n"),
                  std::string::npos);
        d.PressF1(kTitle);
        // F1 on the title screen must show exactly that text.
        EXPECT_EQ(d.AnswerMessageBox(), help);
        ASSERT_TRUE(d.WaitForDialog(kTitle));

        MakeMove(d, Move::Enter, Screen::Title);
        ASSERT_TRUE(WaitForScreen(d, Screen::Main));
        // Text typed before F1 shows whether the help leaves the same dialog as it was.
        d.Type(IDC_COMBO_START, "Beach", kMain);
        d.PressF1(kMain);
        EXPECT_EQ(d.AnswerMessageBox(), help);
        // Back on the same main dialog, as it was.
        ASSERT_TRUE(d.WaitForDialog(kMain));
        EXPECT_EQ(d.Text(IDC_COMBO_START, kMain), "Beach");
        EXPECT_EQ(d.ModalDepth(), 1);
        d.PressEscape(kMain);
    });
}

}  // namespace
