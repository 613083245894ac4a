#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads a text as words separated by any white space. Every file the program reads goes
// through this one reader.
//
// Like a text stream, the reader fails for good at the first read that cannot be done
// (end of text, or a word that is not an integer where one is asked for); from then on
// every read fails and stores nothing.
class WordReader {
public:
    explicit WordReader(std::string_view text) : m_text(text) {}

    // Reads the next word into out[0..capacity-1] and terminates it. A longer word is cut
    // to capacity - 1 characters; the rest of it is skipped. Stores nothing on failure.
    bool ReadWord(char* out, std::size_t capacity);

    // Reads the next word whole.
    bool ReadWord(std::string& out);

    // Reads the next word as a plain decimal integer (optional leading sign). A word that is
    // not one, or is out of range, fails the reader and stores nothing.
    bool ReadInt(int32_t& out);

    bool Failed() const { return m_failed; }

private:
    std::optional<std::string_view> NextWord();

    std::string_view m_text;
    std::size_t m_pos = 0;
    bool m_failed = false;
};

// Every word of text, in order.
std::vector<std::string> ReadWords(std::string_view text);

// The whole content of a file in the working directory, or nothing when it cannot be opened
// or read. Only plain files are read: a device or a pipe by that name (a link to /dev/zero,
// say) would never end.
std::optional<std::string> ReadTextFile(const char* name);

// The same, with the system's reason (an errno value) in error when there is nothing.
std::optional<std::string> ReadTextFile(const char* name, int& error);
