/*
 * Checks how a finding's text is built. The position test puts one bad route file into a fresh
 * base network and compares the first finding line. The quoting test feeds raw words to QuotedWord
 * and compares their escaped, shortened form. The last test checks that a ten-megabyte word still
 * gives a one-line finding. Each table row runs under SCOPED_TRACE, so a failure names its row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetworkCheck.h"
#include "SmallNetwork.h"

namespace {

// Where a finding points: line and column of the word, as an editor counts them.
TEST(NetworkCheck, PositionsAreLinesAndColumns) {
    struct Row {
        const char* name;
        std::string routeFile;
        std::string expected;
    };
    // Columns are 1-based bytes. In "1 3 10 2O" the word 2O starts at byte 8. In "\t\t10 2O" each
    // tab is one column, so 2O sits at 2:6. In "1\n\n" the fare is missing, and the finding points
    // just past the "1", at 1:2.
    const Row rows[] = {
        {.name = "word on the first line",
         .routeFile = "1 3 10 2O",
         .expected = "PURPLE.txt:1:8: error: stop id must be an integer, not 2O"},
        {.name = "word after blank lines and indentation",
         .routeFile = "1 3\n10\n\n   2O\n",
         .expected = "PURPLE.txt:4:4: error: stop id must be an integer, not 2O"},
        {.name = "tabs count as one column each",
         .routeFile = "1\t3\n\t\t10 2O",
         .expected = "PURPLE.txt:2:6: error: stop id must be an integer, not 2O"},
        {.name = "Windows line ends",
         .routeFile = "1 3\r\n10\r\n2O\r\n",
         .expected = "PURPLE.txt:3:1: error: stop id must be an integer, not 2O"},
        {.name = "columns count bytes of UTF-8",
         .routeFile = "1 3\n\xc3\xa9\xc3\xa9",
         .expected = "PURPLE.txt:2:1: error: stop id must be an integer, not \xc3\xa9\xc3\xa9"},
        {.name = "file that ends early points past its last word",
         .routeFile = "1\n\n",
         .expected = "PURPLE.txt:1:2: error: file ends before the fare"},
        {.name = "empty file points at its start",
         .routeFile = "",
         .expected = "PURPLE.txt:1:1: error: file ends before the company code"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh base network for each row, so one row's route file never carries into the next.
        NetworkFiles files = BaseNetwork();
        files["PURPLE.txt"] = row.routeFile;
        const std::vector<std::string> lines = FindingLines(files);
        // ASSERT ends this row before front() is called on an empty list.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), row.expected);
    }
}

// Words from files are shown cut and escaped, so a finding is one readable line.
TEST(NetworkCheck, QuotedWords) {
    struct Row {
        const char* name;
        std::string word;
        std::string shown;
    };
    // A cut keeps the first 40 bytes and appends the full byte count. The last row has 39 bytes, a
    // two-byte UTF-8 sequence and four more bytes, 45 in all. It keeps 41 bytes rather than split
    // the sequence. Control bytes and invalid UTF-8 show as one \xNN escape per byte. The length
    // 10 given to std::string keeps the embedded zero byte in the control row.
    const Row rows[] = {
        {.name = "plain word", .word = "City_Hall", .shown = "City_Hall"},
        {.name = "UTF-8 as it is",
         .word = "Caf\xc3\xa9_\xe2\x82\xac",
         .shown = "Caf\xc3\xa9_\xe2\x82\xac"},
        {.name = "control bytes",
         .word = std::string("a\x01\x1b[2Jb\x7f\0c", 10),
         .shown = "a\\x01\\x1b[2Jb\\x7f\\x00c"},
        {.name = "Windows-1252 bytes", .word = "Caf\xe9", .shown = "Caf\\xe9"},
        {.name = "lone continuation byte", .word = "\x80x", .shown = "\\x80x"},
        {.name = "sequence cut short", .word = "\xe2\x82", .shown = "\\xe2\\x82"},
        {.name = "overlong form",
         .word = "\xc0\xaf\xe0\x80\xaf",
         .shown = "\\xc0\\xaf\\xe0\\x80\\xaf"},
        {.name = "surrogate", .word = "\xed\xa0\x80", .shown = "\\xed\\xa0\\x80"},
        {.name = "past U+10FFFF", .word = "\xf4\x90\x80\x80", .shown = "\\xf4\\x90\\x80\\x80"},
        {.name = "forty bytes stay whole",
         .word = std::string(40, 'w'),
         .shown = std::string(40, 'w')},
        {.name = "longer words are cut",
         .word = std::string(41, 'w'),
         .shown = std::string(40, 'w') + "... (41 bytes)"},
        {.name = "ten megabytes",
         .word = std::string(10'000'000, 'w'),
         .shown = std::string(40, 'w') + "... (10000000 bytes)"},
        {.name = "a cut keeps UTF-8 characters whole",
         .word = std::string(39, 'w') + "\xc3\xa9" + "tail",
         .shown = std::string(39, 'w') + "\xc3\xa9... (45 bytes)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(QuotedWord(row.word), row.shown);
    }
}

TEST(NetworkCheck, LongWordMakesAShortLine) {
    NetworkFiles files = BaseNetwork();
    // The word is ten million sevens plus an x, 10,000,001 bytes starting at column 8. The
    // expected line keeps 40 of them and the byte count.
    files["PURPLE.txt"] = "1 3 10 " + std::string(10'000'000, '7') + "x";
    const std::vector<Finding> findings = CheckNetwork(files);
    ASSERT_FALSE(findings.empty());
    EXPECT_EQ(findings.front().Line(), "PURPLE.txt:1:8: error: stop id must be an integer, not " +
                                           std::string(40, '7') + "... (10000001 bytes)");
}

}  // namespace
