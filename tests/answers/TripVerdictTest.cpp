/*
 * Checks that ReadTripVerdict judges an answer by its first token alone: -1, 0 and 1 give no
 * route, one bus and two buses, after any leading white space.
 */
#include "TripVerdict.h"

#include <gtest/gtest.h>

namespace {

TEST(TripVerdict, FirstTokenOfTheAnswer) {
    // Any other integer, a word, an empty text or a number too large to read gives Unreadable.
    const struct {
        const char* name;
        const char* file;
        TripVerdict expected;
    } cases[] = {
        {"no route", "-1 ", TripVerdict::NoRoute},
        {"one bus", "0 Y7 3 2 Stadium Hospital \n", TripVerdict::OneBus},
        {"two buses", "1 Y7 TOV 3 4 7 0 1 City_Hall Beach City_Hall ", TripVerdict::TwoBuses},
        {"white space before the kind", " \n\t0 Y7", TripVerdict::OneBus},
        {"kind 2 is no kind", "2 Y7 3 2 Beach ", TripVerdict::Unreadable},
        {"kind -2 is no kind", "-2 ", TripVerdict::Unreadable},
        {"empty or missing file", "", TripVerdict::Unreadable},
        {"only white space", " \n ", TripVerdict::Unreadable},
        {"a word first", "Y7 0 ", TripVerdict::Unreadable},
        {"out of range", "4294967296 ", TripVerdict::Unreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadTripVerdict(c.file), c.expected);
    }
}

}  // namespace
