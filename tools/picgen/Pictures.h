#pragma once

#include <QImage>
#include <QString>
#include <vector>

#include "StopPositions.h"

#include "NetworkFiles.h"

// Route colours as the program draws them over the map.
constexpr QRgb ToQRgb(Rgb colour) {
    return qRgb(colour.red, colour.green, colour.blue);
}
inline constexpr QRgb kPurple = ToQRgb(kRouteColours[0]);
inline constexpr QRgb kGreen = ToQRgb(kRouteColours[1]);
inline constexpr QRgb kRed = ToQRgb(kRouteColours[2]);
inline constexpr QRgb kBrown = ToQRgb(kRouteColours[3]);

// Each picture is drawn at scale times its size (1 or 2), the same drawing at either scale, so
// that a screen of twice the density shows it as sharp as the design's size shows it.
QImage DrawTitlePicture(int scale = 1);  // 750 x 574
QImage DrawY7Bus(int scale = 1);         // 125 x 109
QImage DrawTovBus(int scale = 1);        // 178 x 112
// 656 x 503; stops[n - 1] is stop n, with its name and where its button stands.
QImage DrawMapPicture(const QString& dataDir, const std::vector<MapStop>& stops, int scale = 1);
QImage DrawIcon(int size);  // size x size, with transparency
