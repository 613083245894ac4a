#pragma once

#include <QImage>
#include <QString>
#include <vector>

// Writes a 24-bit, bottom-up, uncompressed BMP (BITMAPINFOHEADER), byte for byte the same
// on every machine, whatever Qt's own BMP writer would choose.
bool WriteBmp24(const QImage& image, const QString& path);

// Writes a PNG without gamma or text chunks, so the bytes depend on the pixels alone.
bool WritePng(const QImage& image, const QString& path);

// Writes an ICO file with one 4-bit (16-colour) image per entry, each with its AND mask.
// Pixels whose alpha is below half are transparent.
bool WriteIco16Colour(const std::vector<QImage>& images, const QString& path);
