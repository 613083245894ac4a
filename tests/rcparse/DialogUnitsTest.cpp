#include "DialogUnits.h"

#include <gtest/gtest.h>

#include <string>

#include "ResourceScript.h"

namespace {

TEST(DialogUnits, BaseUnitsAndConversion) {
    struct Case {
        const char* face;
        int size;
        int bx, by;
        rc::DuRect du;
        rc::PixelRect px;
    };
    const Case cases[] = {
        {"System", 12, 8, 16, {30, 16, 375, 287}, {60, 32, 750, 574}},
        {"System", 10, 8, 16, {110, 25, 63, 55}, {220, 50, 126, 110}},
        {"system", 8, 8, 16, {1, 1, 1, 1}, {2, 2, 2, 2}},
        {"MS Sans Serif", 12, 9, 16, {24, 77, 292, 252}, {54, 154, 657, 504}},
        {"MS Sans Serif", 12, 9, 16, {29, 95, 12, 10}, {65, 190, 27, 20}},
        {"MS Sans Serif", 8, 6, 13, {178, 7, 50, 14}, {267, 11, 75, 22}},
        {"MS Sans Serif", 8, 6, 13, {1, 1, 3, 5}, {1, 1, 4, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.size));
        const rc::BaseUnits b = rc::BaseUnitsForFont(c.face, c.size);
        EXPECT_EQ(b.x, c.bx);
        EXPECT_EQ(b.y, c.by);
        const rc::PixelRect p = rc::DuToPixels(c.du, b);
        EXPECT_EQ(p.x, c.px.x);
        EXPECT_EQ(p.y, c.px.y);
        EXPECT_EQ(p.w, c.px.w);
        EXPECT_EQ(p.h, c.px.h);
    }
}

TEST(DialogUnits, PicturesAreCentredWithTheSparePixelLeftAndAbove) {
    EXPECT_EQ(rc::PictureOffset(657, 656), 1);  // the map, across
    EXPECT_EQ(rc::PictureOffset(504, 503), 1);  // the map, down
    EXPECT_EQ(rc::PictureOffset(750, 750), 0);  // the title picture
    EXPECT_EQ(rc::PictureOffset(126, 125), 1);
    EXPECT_EQ(rc::PictureOffset(100, 90), 5);
    EXPECT_EQ(rc::PictureOffset(10, 13), -1);
}

}  // namespace
