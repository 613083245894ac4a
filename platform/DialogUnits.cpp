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

int TextPixelSize(BaseUnits b) {
    if (b.y <= 13) {
        return 11;
    }
    return b.x >= 9 ? 14 : 13;
}

}  // namespace rc
