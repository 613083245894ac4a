/*
 * Checks whether a name is well-formed UTF-8 by walking it one encoded sequence at a time, and
 * otherwise re-encodes it byte by byte from Windows-1252 into UTF-8. The choice covers the whole
 * name: one bad sequence makes every byte decode as Windows-1252.
 */
#include "NameEncoding.h"

#include <cstddef>
#include <cstdint>

namespace {

// The length of the well-formed UTF-8 sequence that starts at text[i], or 0.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
        return 1;
    }
    // Bytes 0x80 to 0xc1 are continuation bytes or would start overlong two-byte forms; leads
    // above 0xf4 would pass U+10FFFF.
    if (byte < 0xc2 || byte > 0xf4) {
        return 0;
    }
    const std::size_t length = byte < 0xe0 ? 2 : byte < 0xf0 ? 3 : 4;
    if (i + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80) {
            return 0;
        }
    }
    // These second-byte limits reject overlong forms after 0xe0 and 0xf0, surrogates after 0xed,
    // and code points past U+10FFFF after 0xf4.
    const auto second = static_cast<unsigned char>(text[i + 1]);
    if ((byte == 0xe0 && second < 0xa0) || (byte == 0xed && second >= 0xa0) ||
        (byte == 0xf0 && second < 0x90) || (byte == 0xf4 && second >= 0x90)) {
        return 0;
    }
    return length;
}

// Windows-1252's bytes 0x80..0x9f; the rest of its upper half is Latin-1.
constexpr char16_t kHighControls[32] = {
    0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008d, 0x017d, 0x008f, 0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
    0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178};

// Every value passed in is below 0x10000, so three bytes suffice; 0xe9 becomes c3 a9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xc0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        out += static_cast<char>(0xe0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    }
}

}  // namespace

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLength(text, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

std::string DisplayName(std::string_view bytes) {
    if (IsUtf8(bytes)) {
        return std::string(bytes);
    }
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0xa0 up are Latin-1 and keep their number as the code point.
        AppendUtf8(out, byte >= 0x80 && byte < 0xa0 ? kHighControls[byte - 0x80] : byte);
    }
    return out;
}
