/*
 * Splits text into white-space-separated words for the planner's file readers and loads whole
 * files as text. NextWord is the one cursor every read goes through: it skips white space, returns
 * the next word as a view into the text, and latches m_failed at the end, after which every read
 * fails. ReadInt adds a whole-word decimal check that also latches failure. ReadTextFile refuses
 * directories and other non-regular files before opening the name.
 */
#include "WordReader.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

std::optional<std::string_view> WordReader::NextWord() {
    if (m_failed) {
        return std::nullopt;
    }
    while (m_pos < m_text.size() && IsSpace(m_text[m_pos])) {
        ++m_pos;
    }
    if (m_pos == m_text.size()) {
        m_failed = true;
        return std::nullopt;
    }
    const std::size_t begin = m_pos;
    while (m_pos < m_text.size() && !IsSpace(m_text[m_pos])) {
        ++m_pos;
    }
    return m_text.substr(begin, m_pos - begin);
}

bool WordReader::ReadWord(char* out, std::size_t capacity) {
    if (capacity == 0) {
        return false;
    }
    const auto word = NextWord();
    if (!word) {
        return false;
    }
    // A 20-character word with capacity 16 keeps its first 15 characters plus the terminator;
    // m_pos is already past the whole word, so the rest is skipped.
    const std::size_t length = word->size() < capacity - 1 ? word->size() : capacity - 1;
    std::memcpy(out, word->data(), length);
    out[length] = '\0';
    return true;
}

bool WordReader::ReadWord(std::string& out) {
    const auto word = NextWord();
    if (!word) {
        return false;
    }
    out.assign(*word);
    return true;
}

bool WordReader::ReadInt(int32_t& out) {
    const auto word = NextWord();
    if (!word) {
        return false;
    }
    std::string_view digits = *word;
    // from_chars takes no leading '+', so it is stripped; "+-5" is refused here because from_chars
    // would accept the "-5" left behind.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-') {
            m_failed = true;
            return false;
        }
    }
    int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A trailing non-digit ("12a") or a value outside int32_t range fails the reader, and out
    // keeps its old value.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        m_failed = true;
        return false;
    }
    out = value;
    return true;
}

std::vector<std::string> ReadWords(std::string_view text) {
    WordReader reader(text);
    std::vector<std::string> words;
    std::string word;
    while (reader.ReadWord(word)) {
        words.push_back(word);
    }
    return words;
}

std::optional<std::string> ReadTextFile(const char* name) {
    int ignored = 0;
    return ReadTextFile(name, ignored);
}

std::optional<std::string> ReadTextFile(const char* name, int& error) {
    error = 0;
    std::error_code statusError;
    // A status error is ignored: a name that does not exist falls through to fopen, which reports
    // it.
    const std::filesystem::file_status status = std::filesystem::status(name, statusError);
    if (std::filesystem::is_directory(status)) {
        error = EISDIR;
        return std::nullopt;
    }
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        error = EINVAL;
        return std::nullopt;
    }
    errno = 0;
    std::FILE* file = std::fopen(name, "rb");
    if (!file) {
        // fopen can fail without setting errno; ENOENT is then reported so error is never 0 on
        // failure.
        error = errno != 0 ? errno : ENOENT;
        return std::nullopt;
    }
    // Block reads: the network files are read afresh for every request.
    std::string text;
    char block[4096];
    std::size_t got = 0;
    errno = 0;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) {
        text.append(block, got);
    }
    // A read error (a folder by that name, say) is a file that cannot be read, not an empty one.
    const bool failed = std::ferror(file) != 0;
    if (failed) {
        error = errno != 0 ? errno : EIO;
    }
    std::fclose(file);
    if (failed) {
        return std::nullopt;
    }
    return text;
}
