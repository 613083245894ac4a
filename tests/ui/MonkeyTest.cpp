// A long random session: the whole program on the offscreen platform, worked by a seeded
// random user who clicks every control of whichever window is on top, presses keys, opens
// the system menu, picks in the lists, types sense and garbage, and cancels print dialogs.
// After every action the program must be on a known screen with no more windows than that
// screen allows, XY.txt must be empty or a well-formed path, and a result window must show
// what its answer file holds.
//
// TROVIK_MONKEY_ACTIONS and TROVIK_MONKEY_SEED set the length and the seed; a failure names
// both, with the actions that led to it. scripts/monkey.sh runs long sessions.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "Monkey.h"
#include "NetworkFiles.h"
#include "PlatformTesting.h"
#include "ProgramTest.h"
#include "Trovik.h"
#include "WordReader.h"

namespace {

using namespace monkey;

constexpr int kDefaultActions = 3000;
constexpr std::uint64_t kDefaultSeed = 20261217;

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

// The offscreen platform complains of every popup menu it cannot grab the keyboard for.
QtMessageHandler g_nextHandler = nullptr;

void QuietPopupWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("This plugin does not support"))) {
        return;
    }
    g_nextHandler(type, context, text);
}

class MonkeyTest : public NetworkProgramTest {
protected:
    void SetUp() override {
        NetworkProgramTest::SetUp();
        g_nextHandler = qInstallMessageHandler(QuietPopupWarnings);
    }
    void TearDown() override {
        qInstallMessageHandler(g_nextHandler);
        NetworkProgramTest::TearDown();
    }
};

TEST_F(MonkeyTest, LongRandomSession) {
    const int actions = static_cast<int>(EnvNumber("TROVIK_MONKEY_ACTIONS", kDefaultActions));
    const std::uint64_t seed = EnvNumber("TROVIK_MONKEY_SEED", kDefaultSeed);
    std::printf("monkey: seed %llu, %d actions (TROVIK_MONKEY_SEED=%llu to repeat)\n",
                static_cast<unsigned long long>(seed), actions,
                static_cast<unsigned long long>(seed));

    std::vector<std::string> stops;
    const std::string stopList = ReadTextOf(kBusStopFile).value_or("");
    WordReader reader(stopList);
    for (std::string word; reader.ReadWord(word);) {
        stops.push_back(word);
    }
    ASSERT_EQ(stops.size(), 36u);

    Monkey monkey(seed, stops);
    std::atomic<bool> stop{false};
    std::atomic<int> starts{0};
    DialogDriver driver(20000);
    driver.Run(
        [&] {
            // The program is started again whenever the session ends it.
            while (!stop) {
                ++starts;
                theApp.InitInstance();
            }
        },
        [&](DialogDriver& d) {
            using Clock = std::chrono::steady_clock;
            const auto begin = Clock::now();
            const long startKb = ResidentKilobytes();
            std::deque<std::string> recent;
            std::vector<Kind> deepest;
            int printDialogs = 0;
            int seen[static_cast<int>(Kind::Message) + 1] = {};
            for (int action = 0; action <= actions; ++action) {
                const std::string last = recent.empty() ? "the start" : recent.back();
                const auto rested = d.WaitUntil(&Monkey::Resting, "the program to rest");
                Settled now;
                if (rested) {
                    d.OnGui([&] { now = monkey.Check(); });
                } else {
                    now.fault = rested.message();
                }
                if (!now.fault.empty()) {
                    std::string trail;
                    for (const std::string& step : recent) {
                        trail += "\n    " + step;
                    }
                    ADD_FAILURE() << "seed " << seed << ", after action " << action << " (" << last
                                  << "): " << now.fault << "\nthe last actions:" << trail;
                    break;
                }
                if (now.stack.size() > deepest.size()) {
                    deepest = now.stack;
                }
                if (now.printDialog) {
                    ++printDialogs;
                } else if (!now.stack.empty()) {
                    ++seen[static_cast<int>(now.stack.back())];
                }
                if (action == actions) {
                    break;
                }
                std::string description;
                d.OnGui([&] { description = monkey.Act(now); });
                recent.push_back(std::to_string(action + 1) + ": " + description);
                if (recent.size() > 12) {
                    recent.pop_front();
                }
                if ((action + 1) % 1000 == 0) {
                    std::printf("monkey: %d actions, %.1f s, %ld kB resident\n", action + 1,
                                std::chrono::duration<double>(Clock::now() - begin).count(),
                                ResidentKilobytes());
                    std::fflush(stdout);
                }
            }
            std::printf(
                "monkey: done in %.1f s; resident %ld kB at the start, %ld kB at the end; %d "
                "program starts, %d answers compared, deepest stack %zu\n",
                std::chrono::duration<double>(Clock::now() - begin).count(), startKb,
                ResidentKilobytes(), starts.load(), monkey.AnswersChecked(), deepest.size());
            std::string screens;
            for (int k = 0; k <= static_cast<int>(Kind::Message); ++k) {
                screens += std::string(screens.empty() ? "" : ", ") +
                           KindName(static_cast<Kind>(k)) + " " + std::to_string(seen[k]);
            }
            std::printf("monkey: on top after an action: %s, print dialog %d\n", screens.c_str(),
                        printDialogs);
            stop = true;
            d.OnGui([] { PlatformAbortModalLoops(); });
        });
}

}  // namespace
