#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Splits a fuzz input into parts at each separator byte, so one input can stand for several
// files.
inline std::vector<std::string_view> SplitFuzzInput(const std::uint8_t* data, std::size_t size,
                                                    char separator = '\x01') {
    std::vector<std::string_view> parts;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    for (;;) {
        const auto at = rest.find(separator);
        parts.push_back(rest.substr(0, at));
        if (at == std::string_view::npos) {
            return parts;
        }
        rest.remove_prefix(at + 1);
    }
}
