// A whole search and a route sheet on a network made of the input: its parts become the
// network's files, INPUT.txt, PINPUT.txt and the transfer files, in a private directory.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzInput.h"
#include "NetworkFiles.h"
#include "Requests.h"

namespace {

// The route, name and route sheet files of each route, the two requests and the transfer
// files of every pair of routes, in the order the input's parts fill them.
std::vector<std::string> FileNames() {
    std::vector<std::string> names;
    for (int r = 0; r < kRouteCount; ++r) {
        names.push_back(RouteFile(r));
    }
    for (int r = 0; r < kRouteCount; ++r) {
        names.push_back(RouteNameFile(r));
    }
    for (int r = 0; r < kRouteCount; ++r) {
        names.push_back(RouteSheetFile(r));
    }
    names.push_back(kInputFile);
    names.push_back(kPinputFile);
    for (int from = 0; from < kRouteCount; ++from) {
        for (int to = 0; to < kRouteCount; ++to) {
            names.push_back(TransferFile(from, to));
        }
    }
    return names;
}

// The trip writer's trace goes to standard output; the fuzzer has no use for it.
bool EnterPrivateDirectory() {
    // Memory-backed where there is such a place: every run writes some thirty files.
    char shm[] = "/dev/shm/trovik-fuzz-XXXXXX";
    char tmp[] = "/tmp/trovik-fuzz-XXXXXX";
    char* dir = mkdtemp(shm);
    if (!dir) {
        dir = mkdtemp(tmp);
    }
    return std::freopen("/dev/null", "w", stdout) != nullptr && dir != nullptr && chdir(dir) == 0;
}

// Paths libFuzzer writes to later, once this target has moved to its private directory.
bool IsPathArgument(std::string_view arg) {
    return !arg.starts_with('-') || arg.starts_with("-artifact_prefix=") ||
           arg.starts_with("-exact_artifact_path=") || arg.starts_with("-dict=");
}

}  // namespace

// Makes the corpus directories and the artifact paths given on the command line absolute,
// so they still name the same places after the working directory changes.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<std::string> absolute;
    static std::vector<char*> args;
    absolute.reserve(static_cast<std::size_t>(*argc));
    for (int i = 0; i < *argc; ++i) {
        std::string arg = (*argv)[i];
        if (i > 0 && IsPathArgument(arg)) {
            const std::size_t value = arg.starts_with('-') ? arg.find('=') + 1 : 0;
            const std::filesystem::path path = arg.substr(value);
            if (path.is_relative() && !path.empty()) {
                arg = arg.substr(0, value) + (std::filesystem::current_path() / path).string();
            }
        }
        absolute.push_back(std::move(arg));
    }
    for (std::string& arg : absolute) {
        args.push_back(arg.data());
    }
    args.push_back(nullptr);
    *argv = args.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = EnterPrivateDirectory();
    static const std::vector<std::string> files = FileNames();
    if (!ready) {
        std::abort();
    }
    const auto parts = SplitFuzzInput(data, size);
    std::size_t i = 0;
    for (const std::string& name : files) {
        if (i < parts.size()) {
            std::ofstream(name, std::ios::binary | std::ios::trunc) << parts[i];
        } else {
            std::remove(name.c_str());
        }
        ++i;
    }

    RunSearchRequest();
    RunRouteSheetRequest();
    return 0;
}
