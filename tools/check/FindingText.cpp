#include <algorithm>

#include "NetworkCheck.h"

std::string Finding::Line() const {
    std::string place = file;
    if (line > 0) {
        // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on ":" + string.
        place += ':';
        place += std::to_string(line);
        place += ':';
        place += std::to_string(column);
    }
    return place + (severity == Severity::Error ? ": error: " : ": warning: ") + message;
}

bool HasError(const std::vector<Finding>& findings) {
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding& finding) { return finding.severity == Severity::Error; });
}

std::string QuotedWord(std::string_view word) {
    // Long enough for any name the program takes, short enough for one line of a terminal.
    constexpr std::size_t kShown = 40;
    std::string out;
    std::size_t i = 0;
    std::size_t shownBytes = 0;
    while (i < word.size() && shownBytes < kShown) {
        const auto byte = static_cast<unsigned char>(word[i]);
        // The length of a well-formed UTF-8 sequence starting here, or 0.
        std::size_t length = 0;
        if (byte >= 0x20 && byte < 0x7f) {
            length = 1;
        } else if (byte >= 0xc2 && byte <= 0xf4) {
            length = byte < 0xe0 ? 2 : byte < 0xf0 ? 3 : 4;
            if (i + length > word.size()) {
                length = 0;
            }
            for (std::size_t k = 1; k < length; ++k) {
                const auto next = static_cast<unsigned char>(word[i + k]);
                if ((next & 0xc0) != 0x80) {
                    length = 0;
                    break;
                }
            }
            // Overlong forms, surrogates and code points past U+10FFFF.
            if (length >= 3) {
                const auto second = static_cast<unsigned char>(word[i + 1]);
                if ((byte == 0xe0 && second < 0xa0) || (byte == 0xed && second >= 0xa0) ||
                    (byte == 0xf0 && second < 0x90) || (byte == 0xf4 && second >= 0x90)) {
                    length = 0;
                }
            }
        }
        if (length == 0) {
            static const char* const kHex = "0123456789abcdef";
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
            length = 1;
        } else {
            out.append(word.substr(i, length));
        }
        i += length;
        shownBytes += length;
    }
    if (i < word.size()) {
        out += "... (" + std::to_string(word.size()) + " bytes)";
    }
    return out;
}
