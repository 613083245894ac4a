#include "DialogUnits.h"

#include <cctype>
#include <string>

#include "ResourceScript.h"

namespace rc {

namespace {

bool SameFace(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

BaseUnits BaseUnitsForFont(std::string_view face, int pointSize) {
    if (SameFace(face, "System")) {
        return {8, 16};
    }
    // "MS Sans Serif" and any other face: the nearer of the two sizes the templates use.
    if (pointSize <= 10) {
        return {6, 13};
    }
    return {9, 16};
}

PixelRect DuToPixels(const DuRect& r, BaseUnits b) {
    return {DuToPxX(r.x, b), DuToPxY(r.y, b), DuToPxX(r.w, b), DuToPxY(r.h, b)};
}

PixelPoint DuCentreToPixels(const DuRect& r, BaseUnits b) {
    return {(2 * r.x + r.w) * b.x / 8, (2 * r.y + r.h) * b.y / 16};
}

int TextPixelSize(BaseUnits b) {
    // Measured with the shipped DejaVu Sans so that the longest labels of the templates fit
    // their boxes: "System" (8 x 16) is drawn bold.
    if (b.y <= 13 || b.x <= 8) {
        return 11;
    }
    return 12;
}

}  // namespace rc
