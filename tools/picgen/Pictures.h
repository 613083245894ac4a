#pragma once

#include <QImage>
#include <QString>
#include <vector>

#include "StopPositions.h"

// Route colours as the program draws them over the map.
inline constexpr QRgb kPurple = 0xFFA362B6;
inline constexpr QRgb kGreen = 0xFF0DB151;
inline constexpr QRgb kRed = 0xFFFC2644;
inline constexpr QRgb kBrown = 0xFFA55116;

QImage DrawTitlePicture();  // 750 x 574
QImage DrawY7Bus();         // 125 x 109
QImage DrawTovBus();        // 178 x 112
// 656 x 503; stops[n - 1] is stop n, with its name and where its button stands.
QImage DrawMapPicture(const QString& dataDir, const std::vector<MapStop>& stops);
QImage DrawIcon(int size);  // size x size, with transparency
