// Search on the main dialog, from the click on Search to the result dialog painted on screen,
// beside the planner request alone (query written, planner run, answer read), both measured
// in the same run on Qt's offscreen platform. The figures are printed, never asserted. Run
// plainly, it measures at device pixel ratio 1, then runs itself again at ratio 2 (a screen of
// twice the density, where the pictures are drawn at twice the size); QT_SCALE_FACTOR set by
// hand picks one ratio.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "AnswerText.h"
#include "NetworkFiles.h"
#include "PlatformTesting.h"
#include "Requests.h"
#include "ScreenChain.h"
#include "TempDir.h"
#include "TripVerdict.h"
#include "Trovik.h"
#include "TrovikDlg.h"
#include "WordReader.h"
#include "resource.h"

namespace {

using Clock = std::chrono::steady_clock;

// Keeps the planner's trace off standard output while a benchmark runs, where the figures go.
class QuietTrace {
public:
    QuietTrace() : m_old(std::cout.rdbuf(nullptr)) {}
    ~QuietTrace() { std::cout.rdbuf(m_old); }
    QuietTrace(const QuietTrace&) = delete;
    QuietTrace& operator=(const QuietTrace&) = delete;

private:
    std::streambuf* m_old;
};

// The query and the answer files as Search has them: the planner's part of a request.
void BM_PlannerRequest(benchmark::State& state) {
    const QuietTrace quiet;
    for (auto _ : state) {
        WriteQuery("Beach", "Casino", "Y7&TOV");
        RunSearchRequest();
        const std::string result = ReadTextFile(kResultFile).value_or("");
        benchmark::DoNotOptimize(ReadTripVerdict(result));
        benchmark::DoNotOptimize(ReadDirectAnswer(result));
        benchmark::DoNotOptimize(ReadPathLegs(ReadTextFile(kXyFile).value_or("")));
    }
}
BENCHMARK(BM_PlannerRequest)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Clicks Search once the main dialog has been painted for the first time, as a user would,
// so the figure holds no first paint of the main dialog; notes when the result dialog has
// been painted for the first time, then presses its OK.
class ResultWatcher : public QObject {
public:
    explicit ResultWatcher(std::function<void()> clickSearch)
        : m_clickSearch(std::move(clickSearch)) {}

    Clock::time_point shown;
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::Paint || !widget) {
            return false;
        }
        // Before the click, the main dialog is the only window there is.
        if (m_clickSearch) {
            // Runs once this paint, children included, is over.
            QTimer::singleShot(0, widget, std::exchange(m_clickSearch, {}));
        }
        if (!seen && widget->isWindow() && widget->windowTitle() == "Result") {
            seen = true;
            QTimer::singleShot(0, widget, [this, widget] {
                shown = Clock::now();
                if (auto* ok =
                        qobject_cast<QAbstractButton*>(PlatformDialogControl(widget, IDOK))) {
                    ok->click();
                }
            });
        }
        return false;
    }

private:
    std::function<void()> m_clickSearch;
};

void BM_SearchToResultShown(benchmark::State& state) {
    const QuietTrace quiet;
    for (auto _ : state) {
        ScreenChain::Request(ScreenChain::Screen::None);
        CTrovikDlg dlg;
        Clock::time_point clicked;
        ResultWatcher watcher([&] {
            dlg.m_comboStart.SetWindowText("Beach");
            dlg.m_comboDest.SetWindowText("Casino");
            auto* search = qobject_cast<QAbstractButton*>(
                PlatformDialogControl(PlatformWidget(dlg), IDC_SEARCH));
            clicked = Clock::now();
            search->click();
        });
        qApp->installEventFilter(&watcher);
        dlg.DoModal();
        qApp->removeEventFilter(&watcher);
        if (!watcher.seen) {
            state.SkipWithError("the result dialog was not shown");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(watcher.shown - clicked).count());
        state.SetLabel("ratio " + QString::number(qApp->devicePixelRatio()).toStdString());
    }
}
BENCHMARK(BM_SearchToResultShown)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A working directory holding the default network, removed at the end.
class NetworkDir {
public:
    NetworkDir() : m_dir(std::filesystem::temp_directory_path(), "trovik-bench") {
        for (const auto& entry : std::filesystem::directory_iterator(TROVIK_DATA_DIR)) {
            std::filesystem::copy_file(entry.path(), m_dir.Path() / entry.path().filename());
        }
        std::filesystem::current_path(m_dir.Path());
    }
    ~NetworkDir() {
        std::error_code ignored;
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
    }

private:
    TempDir m_dir;
};

}  // namespace

// Runs this program again with QT_SCALE_FACTOR=2 and the same arguments; its exit status.
int RunAtRatioTwo(char** argv) {
    setenv("QT_SCALE_FACTOR", "2", 1);
    std::cout << "\nAt device pixel ratio 2:\n" << std::flush;
    pid_t child = 0;
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv, environ) != 0) {
        std::cerr << "cannot run the benchmark again at ratio 2\n";
        return 1;
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const bool alsoAtRatioTwo = qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR");
    std::vector<char*> originalArgs(argv, argv + argc + 1);
    QApplication app(argc, argv);
    // The main dialog takes its icon from the application object; naming it links it in.
    if (AfxGetApp() != &theApp || !PlatformInitialize()) {
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    {
        NetworkDir dir;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    return alsoAtRatioTwo ? RunAtRatioTwo(originalArgs.data()) : 0;
}
