// The resource script reader; the part after the first NUL byte stands for resource.h.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ResourceScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // Without a NUL byte, the whole input is the script and the header text is empty.
    const auto split = input.find('\0');
    const std::string_view script = input.substr(0, split);
    const std::string header(split == std::string_view::npos ? std::string_view()
                                                             : input.substr(split + 1));
    // The include callback returns the same header text for whatever name the script asks for.
    const rc::ParseResult result = rc::ParseResourceScript(
        script, "fuzz.rc", [&](std::string_view) { return std::optional<std::string>(header); });
    // A failed parse must carry a message. A failure with an empty error is trapped, so the fuzzer
    // records it as a crash.
    if (!result.Ok() && result.error.empty()) {
        __builtin_trap();
    }
    return 0;
}
