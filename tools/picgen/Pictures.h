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

QImage DrawTitlePicture();  // 750 x 574
QImage DrawY7Bus();         // 125 x 109
QImage DrawTovBus();        // 178 x 112
// 656 x 503; stops[n - 1] is stop n, with its name and where its button stands.
QImage DrawMapPicture(const QString& dataDir, const std::vector<MapStop>& stops);
QImage DrawIcon(int size);  // size x size, with transparency
