#pragma once

// Dialog units to pixels. The base units come from the dialog's font as the program's
// templates were laid out: "System" (any size) 8 x 16, "MS Sans Serif" 12 point 9 x 16,
// "MS Sans Serif" 8 point 6 x 13.

#include <string_view>

namespace rc {

struct BaseUnits {
    int x = 8;
    int y = 16;
};

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct DuRect;

BaseUnits BaseUnitsForFont(std::string_view face, int pointSize);

// x px = x du * bx / 4, y px = y du * by / 8, truncating.
inline int DuToPxX(int du, BaseUnits b) {
    return du * b.x / 4;
}
inline int DuToPxY(int du, BaseUnits b) {
    return du * b.y / 8;
}
PixelRect DuToPixels(const DuRect& r, BaseUnits b);

struct PixelPoint {
    int x = 0, y = 0;
};

// The centre of a rectangle: found in dialog units, half units kept, then converted as a
// coordinate is. A 12 du wide button at 59 du centres on 65 du, which is 146 px in 9 x 16.
PixelPoint DuCentreToPixels(const DuRect& r, BaseUnits b);

// Where a picture is drawn inside its control, along one axis: centred. When the spare room
// is odd, its extra pixel lies before the picture (left of it, above it), so the 656 x 503 map
// in its 657 x 504 box starts at (1, 1).
inline int PictureOffset(int controlSize, int imageSize) {
    return (controlSize - imageSize + 1) / 2;
}

// Pixel size of the shipped font that fills a base-unit cell of this height.
int TextPixelSize(BaseUnits b);

}  // namespace rc
