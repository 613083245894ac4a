// The network checker over a whole network: the input's parts become the network's files.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "NetworkCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::string> names = NetworkFileNames();
    const auto parts = SplitFuzzInput(data, size);
    NetworkFiles files;
    for (std::size_t i = 0; i < parts.size() && i < names.size(); ++i) {
        files[names[i]] = std::string(parts[i]);
    }
    // Words are quoted cut and escaped, so every finding stays one short line.
    for (const Finding& finding : CheckNetwork(files)) {
        const std::string line = finding.Line();
        if (line.size() > 600 || line.find('\n') != std::string::npos) {
            __builtin_trap();
        }
    }
    return 0;
}
