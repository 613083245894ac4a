/*
 * Tests the dialog-unit arithmetic: base units per font, conversion of dialog-unit rectangles to
 * pixels, the offset that centres a picture in its box, control centres in pixels, and the lookup
 * of numbered controls' centres in a parsed script. As the cases show, horizontal values convert
 * as x * base.x / 4 and vertical ones as y * base.y / 8, truncated.
 */
#include "DialogUnits.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ControlCentres.h"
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
    // For MS Sans Serif 8 (6 by 13), y 7 gives 7*13/8 = 11.375, kept as 11, and height 14 gives
    // 22.75, kept as 22, so results truncate rather than round; the System face gives 8 by 16 at
    // any size and in any letter case.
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
    // The offset is half the spare pixels, rounded up: 657 - 656 = 1 gives 1, so the odd pixel
    // goes left or above; 100 - 90 gives 5; a picture 3 pixels larger than its box gives -1.
    EXPECT_EQ(rc::PictureOffset(657, 656), 1);  // the map, across
    EXPECT_EQ(rc::PictureOffset(504, 503), 1);  // the map, down
    EXPECT_EQ(rc::PictureOffset(750, 750), 0);  // the title picture
    EXPECT_EQ(rc::PictureOffset(126, 125), 1);
    EXPECT_EQ(rc::PictureOffset(100, 90), 5);
    EXPECT_EQ(rc::PictureOffset(10, 13), -1);
}

// The centre is taken in dialog units and converted once, so an odd width or height keeps
// its half unit: the map's stop buttons sit where the picture generator draws their marks.
TEST(DialogUnits, CentresKeepTheirHalfUnits) {
    struct Case {
        const char* name;
        rc::DuRect du;
        rc::BaseUnits units;
        rc::PixelPoint px;
    };
    // In the odd-height case y is 150 + 11/2 = 155.5 units, times 16/8 = 311; halving the height
    // in whole units first would give 310.
    const Case cases[] = {
        {.name = "even size", .du = {59, 86, 12, 10}, .units = {9, 16}, .px = {146, 182}},
        {.name = "odd height", .du = {116, 150, 12, 11}, .units = {9, 16}, .px = {274, 311}},
        {.name = "small font", .du = {1, 1, 3, 5}, .units = {6, 13}, .px = {3, 5}},
        {.name = "System font", .du = {10, 10, 5, 5}, .units = {8, 16}, .px = {25, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const rc::PixelPoint p = rc::DuCentreToPixels(c.du, c.units);
        EXPECT_EQ(p.x, c.px.x);
        EXPECT_EQ(p.y, c.px.y);
    }
}

TEST(DialogUnits, NumberedControlCentresOfADialog) {
    const auto parsed = rc::ParseResourceScript(R"(#define IDD_MAIN 102
#define IDC_STOP1 1038
#define IDC_STOP2 1039
#define IDC_STOP3 1040
IDD_MAIN DIALOGEX 0, 0, 428, 354
FONT 12, "MS Sans Serif"
BEGIN
    PUSHBUTTON "2", IDC_STOP2, 59, 86, 12, 10
    PUSHBUTTON "1", IDC_STOP1, 29, 95, 12, 10
END
)");
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    struct Case {
        const char* name;
        const char* dialog;
        int count;
        std::vector<std::pair<int, int>> centres;
        std::string error;
    };
    // STOP1 at 29, 95, 12, 10 has its centre at 35, 100 units, which is pixels 78, 200, and 23, 45
    // after subtracting the origin 55, 155; it comes first though the script lists STOP2 first. A
    // failure leaves no centres and sets an error naming the missing control or dialog.
    const Case cases[] = {
        {.name = "in number order, less the origin",
         .dialog = "IDD_MAIN",
         .count = 2,
         .centres = {{23, 45}, {91, 27}},
         .error = ""},
        {.name = "a control missing",
         .dialog = "IDD_MAIN",
         .count = 3,
         .centres = {},
         .error = "no control IDC_STOP3 in IDD_MAIN"},
        {.name = "no such dialog",
         .dialog = "IDD_OTHER",
         .count = 1,
         .centres = {},
         .error = "no dialog IDD_OTHER"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const rc::ControlCentres found =
            rc::NumberedControlCentres(*parsed.script, c.dialog, "IDC_STOP", c.count, {55, 155});
        std::vector<std::pair<int, int>> centres;
        for (const rc::PixelPoint& p : found.centres) {
            centres.emplace_back(p.x, p.y);
        }
        EXPECT_EQ(centres, c.centres);
        EXPECT_EQ(found.error, c.error);
    }
}

}  // namespace
