/*
 * Pins down how WordReader reads signed decimal int32 words and fixed-size text fields, and how
 * ReadTextFile reports files. A table checks that ReadInt skips leading white space, accepts one
 * sign, keeps to the int32 range and rejects any word with other characters. On failure it leaves
 * the target alone and sets Failed. Further tests show that an overlong word is cut to the field
 * and its rest skipped, that one failure makes every later read fail, and that a missing file or a
 * folder gives nullopt while an empty file gives an empty string.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "WordReader.h"
#include "WorkDir.h"

namespace {

struct IntRow {
    std::string name;
    std::string text;
    bool read;
    // Because the target starts at 42, a failed read must leave exactly 42.
    int32_t value;  // what the target holds afterwards; it starts at 42
};

void PrintTo(const IntRow& row, std::ostream* out) {
    *out << row.name;
}

class ReadIntTest : public ::testing::TestWithParam<IntRow> {};

TEST_P(ReadIntTest, ReadsPlainDecimal) {
    const IntRow& row = GetParam();
    WordReader reader(row.text);
    int32_t value = 42;

    EXPECT_EQ(reader.ReadInt(value), row.read);
    EXPECT_EQ(value, row.value);
    // Failed() must agree with what ReadInt returned.
    EXPECT_EQ(reader.Failed(), !row.read);
}

// The smallest value is written as -2147483647 - 1 because the literal 2147483648 does not fit in
// an int before it is negated.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadIntTest,
    ::testing::Values(IntRow{"Plain", "17", true, 17},
                      IntRow{"AfterWhiteSpace", " \t\r\n 17 ", true, 17},
                      IntRow{"Negative", "-1", true, -1}, IntRow{"Plus", "+5", true, 5},
                      IntRow{"Largest", "2147483647", true, 2147483647},
                      IntRow{"Smallest", "-2147483648", true, -2147483647 - 1},
                      IntRow{"TooLarge", "2147483648", false, 42},
                      IntRow{"TrailingLetters", "12abc", false, 42},
                      IntRow{"Word", "Y7", false, 42}, IntRow{"PlusMinus", "+-5", false, 42},
                      IntRow{"LoneSign", "-", false, 42}, IntRow{"Empty", "", false, 42},
                      IntRow{"OnlyWhiteSpace", " \n ", false, 42}),
    [](const ::testing::TestParamInfo<IntRow>& info) { return info.param.name; });

// A 20-byte field holds 19 characters plus the terminator, so the trailing "b" is dropped. The
// next read starts at "next", which the 4-byte field cuts to "nex".
TEST(WordReaderTest, CutsWordToFieldAndSkipsItsRest) {
    WordReader reader("Twenty_Characters_Ab next");
    char field[20];
    char tiny[4];

    ASSERT_TRUE(reader.ReadWord(field, sizeof field));
    EXPECT_STREQ(field, "Twenty_Characters_A");
    ASSERT_TRUE(reader.ReadWord(tiny, sizeof tiny));
    EXPECT_STREQ(tiny, "nex");
}

// After "two" fails, even the valid "3" is refused, and neither target is written.
TEST(WordReaderTest, FailureIsStickyAndStoresNothing) {
    WordReader reader("1 two 3 four");
    int32_t value = 0;
    char word[20] = "kept";

    EXPECT_TRUE(reader.ReadInt(value));
    EXPECT_FALSE(reader.ReadInt(value));
    EXPECT_FALSE(reader.ReadInt(value));
    EXPECT_FALSE(reader.ReadWord(word, sizeof word));
    EXPECT_EQ(value, 1);
    EXPECT_STREQ(word, "kept");
}

TEST(WordReaderTest, ReadTextFileTellsMissingAndUnreadableFromEmpty) {
    const TempDir temp;
    const std::filesystem::path& dir = temp.Path();
    std::filesystem::create_directories(dir / "folder.txt");
    std::ofstream(dir / "empty.txt").close();
    std::ofstream(dir / "text.txt") << "Beach Casino\n";

    EXPECT_EQ(ReadTextFile((dir / "missing.txt").c_str()), std::nullopt);
    EXPECT_EQ(ReadTextFile((dir / "folder.txt").c_str()), std::nullopt);
    EXPECT_EQ(ReadTextFile((dir / "empty.txt").c_str()), std::string());
    EXPECT_EQ(ReadTextFile((dir / "text.txt").c_str()), "Beach Casino\n");
}

}  // namespace
