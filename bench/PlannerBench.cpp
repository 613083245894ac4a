// One search request and one route sheet request on a 36-stop network, each beside the
// I/O floor: the same files opened, read and written with the same contents and nothing
// else. The figures are printed, never asserted.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ExchangeFiles.h"
#include "NetworkFiles.h"
#include "Requests.h"
#include "TempDir.h"

namespace {

std::string StopName(int id) {
    return "Stop_" + std::to_string(id);
}

void Write(const std::string& name, const std::string& content) {
    std::ofstream file(name, std::ios::binary);
    file << content;
}

// Stops 1 to 36 on four routes of ten stops, each sharing one stop with the next.
void WriteNetwork() {
    const std::vector<std::vector<int>> routes = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                                  {10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
                                                  {19, 20, 21, 22, 23, 24, 25, 26, 27, 28},
                                                  {1, 28, 29, 30, 31, 32, 33, 34, 35, 36}};
    const char* const companies[] = {"Y7", "TOV", "Y7", "TOV"};
    for (int r = 0; r < kRouteCount; ++r) {
        std::string ids = std::to_string(r % 2 + 1) + " " + std::to_string(r + 3) + "\n";
        std::string names = std::string(companies[r]) + "\n";
        std::string sheet = std::string(companies[r]) + "\n";
        for (int id : routes[r]) {
            ids += std::to_string(id) + " ";
            names += StopName(id) + " " + std::to_string(20 + 17 * id) + " " +
                     std::to_string(30 + 13 * id) + "\n";
            sheet += StopName(id) + "\n";
        }
        for (std::size_t k = routes[r].size(); k < std::size_t{kSlotCount}; ++k) {
            names += "none -1 -1\n";
        }
        Write(RouteFile(r), ids + "\n");
        Write(RouteNameFile(r), names);
        Write(RouteSheetFile(r), sheet);
    }
    // Neighbouring routes meet at a shared stop, PURPLE and RED and GREEN and BROWN by a walk.
    const struct {
        int from, to;
        const char* content;
    } transfers[] = {
        {0, 1, "10 10 Stop_10"},    {1, 0, "10 10 Stop_10"},    {1, 2, "19 19 Stop_19"},
        {2, 1, "19 19 Stop_19"},    {2, 3, "28 28 Stop_28"},    {3, 2, "28 28 Stop_28"},
        {0, 3, "1 1 Stop_1"},       {3, 0, "1 1 Stop_1"},       {0, 2, "10 19 Walk_10_19"},
        {2, 0, "19 10 Walk_19_10"}, {1, 3, "19 28 Walk_19_28"}, {3, 1, "28 19 Walk_28_19"}};
    for (const auto& transfer : transfers) {
        Write(TransferFile(transfer.from, transfer.to), std::string(transfer.content) + "\n");
    }
    // A two-bus trip with both legs ridden backward, the longest answer this network gives.
    WriteQuery("Stop_27", "Stop_2", "Y7&TOV");
    Write(kPinputFile, "3\n");
}

std::string Slurp(const std::string& name) {
    std::ifstream file(name, std::ios::binary);
    std::string text;
    char block[4096];
    while (file.read(block, sizeof block) || file.gcount() > 0) {
        text.append(block, static_cast<std::size_t>(file.gcount()));
    }
    return text;
}

// Swallows the trip writer's trace while a benchmark runs.
class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

class QuietCout {
public:
    QuietCout() : m_saved(std::cout.rdbuf(&m_null)) {}
    ~QuietCout() { std::cout.rdbuf(m_saved); }
    QuietCout(const QuietCout&) = delete;
    QuietCout& operator=(const QuietCout&) = delete;

private:
    NullBuffer m_null;
    std::streambuf* m_saved;
};

// What the two requests write, taken from one run of each before the benchmarks start.
struct Answers {
    std::string searchXy;
    std::string searchResult;
    std::string sheetXy;
    std::string sheetResult;
};
Answers g_answers;

void SearchRequest(benchmark::State& state) {
    QuietCout quiet;
    for (auto _ : state) {
        const RoutePlanner planner = RunSearchRequest();
        benchmark::DoNotOptimize(planner.tripKind);
    }
}

// The floors read what the requests read and write their answers the way the planner does,
// each file whole once its text is known.
void SearchFloor(benchmark::State& state) {
    for (auto _ : state) {
        for (int r = 0; r < kRouteCount; ++r) {
            benchmark::DoNotOptimize(Slurp(RouteFile(r)));
        }
        for (int r = 0; r < kRouteCount; ++r) {
            benchmark::DoNotOptimize(Slurp(RouteNameFile(r)));
        }
        benchmark::DoNotOptimize(Slurp(kInputFile));
        benchmark::DoNotOptimize(Slurp(TransferFile(2, 0)));
        benchmark::DoNotOptimize(WriteExchangeFile(kXyFile, g_answers.searchXy));
        benchmark::DoNotOptimize(WriteExchangeFile(kResultFile, g_answers.searchResult));
    }
}

void RouteSheetRequest(benchmark::State& state) {
    for (auto _ : state) {
        const RoutePlanner planner = RunRouteSheetRequest();
        benchmark::DoNotOptimize(planner.routeFare[3]);
    }
}

void RouteSheetFloor(benchmark::State& state) {
    for (auto _ : state) {
        for (int r = 0; r < kRouteCount; ++r) {
            benchmark::DoNotOptimize(Slurp(RouteFile(r)));
        }
        for (int r = 0; r < kRouteCount; ++r) {
            benchmark::DoNotOptimize(Slurp(RouteNameFile(r)));
        }
        benchmark::DoNotOptimize(Slurp(kPinputFile));
        benchmark::DoNotOptimize(Slurp(RouteSheetFile(3)));
        benchmark::DoNotOptimize(WriteExchangeFile(kPresultFile, g_answers.sheetResult));
        benchmark::DoNotOptimize(WriteExchangeFile(kXyFile, g_answers.sheetXy));
    }
}

// Prints the usual table, then each request's medians beside its floor's. Wall time on a
// shared machine is noisy, so CPU time is printed as well.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                m_medians[run.run_name.function_name] = {run.GetAdjustedRealTime(),
                                                         run.GetAdjustedCPUTime()};
            }
        }
    }

    void PrintRatios() const {
        std::printf("\n%-18s %10s %10s %6s %10s %10s %6s\n", "median (us)", "real", "floor",
                    "ratio", "cpu", "floor", "ratio");
        for (const auto& [request, floor] : {std::pair{"SearchRequest", "SearchFloor"},
                                             std::pair{"RouteSheetRequest", "RouteSheetFloor"}}) {
            const auto r = m_medians.find(request);
            const auto f = m_medians.find(floor);
            if (r == m_medians.end() || f == m_medians.end()) {
                continue;
            }
            const auto [realTime, cpuTime] = r->second;
            const auto [floorReal, floorCpu] = f->second;
            std::printf("%-18s %10.1f %10.1f %6.2f %10.1f %10.1f %6.2f\n", request, realTime,
                        floorReal, realTime / floorReal, cpuTime, floorCpu, cpuTime / floorCpu);
        }
    }

private:
    std::map<std::string, std::pair<double, double>> m_medians;
};

}  // namespace

BENCHMARK(SearchRequest)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->MinTime(0.2)
    ->Repetitions(9);
BENCHMARK(SearchFloor)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(0.2)->Repetitions(9);
BENCHMARK(RouteSheetRequest)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->MinTime(0.2)
    ->Repetitions(9);
BENCHMARK(RouteSheetFloor)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->MinTime(0.2)
    ->Repetitions(9);

int main(int argc, char** argv) {
    // Requests and floors take turns, so a burst of load on the machine falls on both.
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave.data());
    argc = static_cast<int>(args.size());
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    const std::filesystem::path previous = std::filesystem::current_path();
    const TempDir dir(std::filesystem::temp_directory_path(), "trovik-bench");
    std::filesystem::current_path(dir.Path());
    WriteNetwork();
    {
        QuietCout quiet;
        RunSearchRequest();
        g_answers.searchXy = Slurp(kXyFile);
        g_answers.searchResult = Slurp(kResultFile);
        RunRouteSheetRequest();
        g_answers.sheetXy = Slurp(kXyFile);
        g_answers.sheetResult = Slurp(kPresultFile);
    }
    std::printf("search answer: %s| %s\nroute sheet: %s| %s\n", g_answers.searchResult.c_str(),
                g_answers.searchXy.c_str(), g_answers.sheetResult.c_str(),
                g_answers.sheetXy.c_str());

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();

    std::filesystem::current_path(previous);
    return 0;
}
