#pragma once

// Checks what the route overlay drew by comparing pictures of the main dialog taken before
// and after the drawing.

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Platform.h"

struct OverlaySegment {
    QPoint from, to;  // client pixels
    COLORREF colour;
};

inline std::string ColourName(QRgb rgb) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", qRed(rgb), qGreen(rgb), qBlue(rgb));
    return text;
}

inline QRgb ToQRgb(COLORREF c) {
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

inline double DistanceToSegment(QPointF p, const OverlaySegment& s) {
    const QPointF a = s.from, b = s.to;
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t =
        length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0);
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

// Every pixel that changed inside clip lies on one of the segments (within half the 3-pixel
// pen and its square cap) and has that segment's colour; along each segment the line has its
// colour and is 3 pixels wide, across its main direction.
inline ::testing::AssertionResult DrawnExactly(const QImage& beforeImage, const QImage& afterImage,
                                               const std::vector<OverlaySegment>& segments,
                                               QRect clip = {}) {
    if (beforeImage.isNull() || afterImage.isNull() || beforeImage.size() != afterImage.size()) {
        return ::testing::AssertionFailure() << "no pictures to compare";
    }
    if (afterImage.devicePixelRatio() != 1.0) {
        return ::testing::AssertionFailure() << "expected one image pixel per client pixel";
    }
    const QImage before = beforeImage.convertToFormat(QImage::Format_RGB32);
    const QImage after = afterImage.convertToFormat(QImage::Format_RGB32);
    if (clip.isNull()) {
        clip = after.rect();
    }
    clip &= after.rect();

    for (int y = clip.top(); y <= clip.bottom(); ++y) {
        for (int x = clip.left(); x <= clip.right(); ++x) {
            const QRgb now = after.pixel(x, y);
            if (now == before.pixel(x, y)) {
                continue;
            }
            bool explained = false;
            for (const OverlaySegment& s : segments) {
                if (DistanceToSegment(QPointF(x, y), s) <= 2.6 && now == ToQRgb(s.colour)) {
                    explained = true;
                    break;
                }
            }
            if (!explained) {
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " became "
                                                     << ColourName(now) << ", off every line";
            }
        }
    }

    for (const OverlaySegment& s : segments) {
        const QRgb colour = ToQRgb(s.colour);
        const int dx = s.to.x() - s.from.x(), dy = s.to.y() - s.from.y();
        const bool mostlyAcross = std::abs(dx) >= std::abs(dy);
        const double length = std::hypot(dx, dy);
        const double major = std::max(std::abs(dx), std::abs(dy));
        const int widest = static_cast<int>(std::ceil(3 * length / major)) + 1;
        for (int i = 1; i < 10; ++i) {
            const int x = static_cast<int>(std::lround(s.from.x() + dx * i / 10.0));
            const int y = static_cast<int>(std::lround(s.from.y() + dy * i / 10.0));
            // Where a line of another colour passes close by, either may be on top.
            const bool crossed = std::any_of(segments.begin(), segments.end(), [&](const auto& o) {
                return o.colour != s.colour && DistanceToSegment(QPointF(x, y), o) < 6;
            });
            if (crossed) {
                continue;
            }
            if (after.pixel(x, y) != colour) {
                return ::testing::AssertionFailure()
                       << "pixel " << x << "," << y << " is " << ColourName(after.pixel(x, y))
                       << ", not the line's " << ColourName(colour);
            }
            // The unbroken run of the colour across the line; of it, only what changed counts
            // against the width, as the map may hold the colour already.
            int run = 1, drawn = before.pixel(x, y) != colour ? 1 : 0;
            for (const int side : {0, 1}) {
                const int step = side == 0 ? -1 : 1;
                for (int k = 1; k <= 6; ++k) {
                    const QPoint q =
                        mostlyAcross ? QPoint(x, y + step * k) : QPoint(x + step * k, y);
                    if (!after.valid(q) || after.pixel(q) != colour) {
                        break;
                    }
                    ++run;
                    drawn += before.pixel(q) != colour ? 1 : 0;
                }
            }
            if (run < 3 || drawn > widest) {
                return ::testing::AssertionFailure()
                       << "the line is " << run << " pixels wide at " << x << "," << y;
            }
        }
    }
    return ::testing::AssertionSuccess();
}
