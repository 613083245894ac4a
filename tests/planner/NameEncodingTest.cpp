/*
 * Checks, row by row, that IsUtf8 accepts only well-formed UTF-8, and that DisplayName passes such
 * strings through unchanged while re-encoding every other string byte by byte, as Windows-1252
 * characters written in UTF-8.
 */
#include <gtest/gtest.h>

#include <string>

#include "NameEncoding.h"

namespace {

// UTF-8 is kept as it is; anything else is read as Windows-1252.
TEST(NameEncodingTest, DisplayName) {
    const struct {
        const char* name;
        std::string bytes;
        bool utf8;
        std::string shown;
    } rows[] = {
        {"ascii", "Casino", true, "Casino"},
        {"UTF-8 kept", "Cas\xC3\xADno", true, "Cas\xC3\xADno"},
        {"four-byte UTF-8 kept", "\xF0\x9F\x9A\x8C", true, "\xF0\x9F\x9A\x8C"},
        {"Windows-1252 Latin-1 part", "Caf\xE9", false, "Caf\xC3\xA9"},
        {"Windows-1252 euro and quotes", "\x80\x93\x94", false,
         "\xE2\x82\xAC\xE2\x80\x9C\xE2\x80\x9D"},
        {"unassigned byte as its control", "a\x81", false, "a\xC2\x81"},
        {"overlong form is not UTF-8", "\xC0\xAF", false, "\xC3\x80\xC2\xAF"},
        {"surrogate is not UTF-8", "\xED\xA0\x80", false, "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        {"cut sequence is not UTF-8", "Cas\xC3", false, "Cas\xC3\x83"},
        {"past U+10FFFF is not UTF-8", "\xF4\x90\x80\x80", false,
         "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Both checks run on every row, so a row flagged false must show the whole string
        // re-encoded; its ASCII bytes, such as the leading a, stay as they are.
        EXPECT_EQ(IsUtf8(row.bytes), row.utf8);
        EXPECT_EQ(DisplayName(row.bytes), row.shown);
    }
}

}  // namespace
