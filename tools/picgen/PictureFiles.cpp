/*
 * Writes images to disk. 24-bit BMP and 16-colour ICO files are assembled byte by byte in
 * little-endian order and written in one go, while PNG goes through Qt's image writer. The BMP and
 * every ICO entry share the 40-byte bitmap info header. ICO colours are mapped onto a fixed
 * 16-entry palette by a weighted nearest-colour search, and alpha below 128 counts as transparent.
 */
#include "PictureFiles.h"

#include <QFile>
#include <QImageWriter>
#include <cstdint>

#include "Pictures.h"

namespace {

// Low byte first, as BMP and ICO expect; only the lowest 16 bits of v are written.
void PutU16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

// Field order: header size 40, width, height, one plane, bits per pixel, no compression, data
// size, two resolutions, colours used, and important colours (0 means all).
void PutInfoHeader(std::vector<uint8_t>& out, int width, int height, int bitCount,
                   uint32_t imageSize, uint32_t coloursUsed) {
    PutU32(out, 40);
    PutU32(out, static_cast<uint32_t>(width));
    PutU32(out, static_cast<uint32_t>(height));
    PutU16(out, 1);
    PutU16(out, static_cast<uint32_t>(bitCount));
    PutU32(out, 0);  // BI_RGB
    PutU32(out, imageSize);
    PutU32(out, 2835);  // 72 dpi
    PutU32(out, 2835);
    PutU32(out, coloursUsed);
    PutU32(out, 0);
}

// Truncating ensures a smaller picture leaves no old bytes behind. The write succeeds only if
// every byte is written.
bool WriteAll(const std::vector<uint8_t>& bytes, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    const auto size = static_cast<qint64>(bytes.size());
    return file.write(reinterpret_cast<const char*>(bytes.data()), size) == size;
}

// The icon's palette: the four route colours, the dialog greys and a few tones for the bus.
const QRgb kIconPalette[16] = {
    qRgb(0, 0, 0),
    qRgb(255, 255, 255),
    kPurple,
    kGreen,
    kRed,
    kBrown,
    qRgb(64, 64, 72),
    qRgb(128, 128, 136),
    qRgb(192, 192, 196),
    qRgb(255, 193, 7),
    qRgb(36, 52, 92),
    qRgb(120, 170, 220),
    qRgb(200, 230, 255),
    qRgb(96, 50, 120),
    qRgb(8, 110, 50),
    qRgb(232, 226, 210),
};

// Uses squared RGB distance weighted 3:4:2, so green differences count most. The largest possible
// distance, 9 x 255 x 255 = 585225, is far below the starting 1 << 30, so an entry is always
// chosen, and on ties the lower index wins.
int NearestIconColour(QRgb c) {
    int best = 0;
    int bestDistance = 1 << 30;
    for (int i = 0; i < 16; ++i) {
        const int dr = qRed(c) - qRed(kIconPalette[i]);
        const int dg = qGreen(c) - qGreen(kIconPalette[i]);
        const int db = qBlue(c) - qBlue(kIconPalette[i]);
        const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// One icon image as it sits in the ICO file: header with doubled height, palette, XOR
// (colour) rows, AND (mask) rows, both bottom-up.
std::vector<uint8_t> IconImageBytes(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    // Rows are padded to 4 bytes. At 4 bits per pixel, a 16-wide row is 8 bytes; the 1-bit mask
    // for 16 pixels needs 2 bytes, padded to 4.
    const int xorStride = ((w * 4 + 31) / 32) * 4;
    const int andStride = ((w + 31) / 32) * 4;
    std::vector<uint8_t> out;
    // The height is doubled because the colour rows and mask rows are stacked, and the data size
    // counts both.
    PutInfoHeader(out, w, 2 * h, 4, static_cast<uint32_t>((xorStride + andStride) * h), 16);
    for (QRgb c : kIconPalette) {
        out.push_back(static_cast<uint8_t>(qBlue(c)));
        out.push_back(static_cast<uint8_t>(qGreen(c)));
        out.push_back(static_cast<uint8_t>(qRed(c)));
        out.push_back(0);
    }
    for (int y = h - 1; y >= 0; --y) {
        std::vector<uint8_t> row(static_cast<size_t>(xorStride), 0);
        for (int x = 0; x < w; ++x) {
            const QRgb c = image.pixel(x, y);
            // Pixels with alpha below 128 get index 0 here and a set bit in the mask below, so
            // they show through.
            const int index = qAlpha(c) < 128 ? 0 : NearestIconColour(c);
            // Two pixels share each byte, with even x in the high nibble: index 3 at x = 0 and
            // index 9 at x = 1 give byte 0x39.
            row[static_cast<size_t>(x / 2)] |=
                static_cast<uint8_t>(x % 2 == 0 ? index << 4 : index);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    for (int y = h - 1; y >= 0; --y) {
        std::vector<uint8_t> row(static_cast<size_t>(andStride), 0);
        for (int x = 0; x < w; ++x) {
            if (qAlpha(image.pixel(x, y)) < 128) {
                // The leftmost pixel is the highest bit, so x = 9 sets 0x40 in byte 1.
                row[static_cast<size_t>(x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

}  // namespace

bool WriteBmp24(const QImage& source, const QString& path) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width();
    const int h = image.height();
    // Each row of 3-byte pixels is padded to a multiple of 4: width 5 needs 15 bytes, stored as
    // 16.
    const int stride = ((w * 3 + 3) / 4) * 4;
    const auto imageSize = static_cast<uint32_t>(stride * h);
    std::vector<uint8_t> out;
    out.reserve(54 + imageSize);
    // The 14-byte file header holds the signature, total size, a zero reserved field, and offset
    // 54 to the pixel data, just past both headers.
    out.push_back('B');
    out.push_back('M');
    PutU32(out, 54 + imageSize);
    PutU32(out, 0);
    PutU32(out, 54);
    PutInfoHeader(out, w, h, 24, imageSize, 0);
    // Rows are written bottom first, each pixel as blue, green, red.
    for (int y = h - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            out.push_back(static_cast<uint8_t>(qBlue(line[x])));
            out.push_back(static_cast<uint8_t>(qGreen(line[x])));
            out.push_back(static_cast<uint8_t>(qRed(line[x])));
        }
        for (int pad = w * 3; pad < stride; ++pad) {
            out.push_back(0);
        }
    }
    return WriteAll(out, path);
}

bool WritePng(const QImage& source, const QString& path) {
    // Converting to RGB888 drops any alpha channel before saving.
    QImage image = source.convertToFormat(QImage::Format_RGB888);
    image.setDotsPerMeterX(0);
    image.setDotsPerMeterY(0);
    QImageWriter writer(path, "png");
    // Qt takes the level of compression from 0 to 100 here.
    writer.setCompression(100);
    return writer.write(image);
}

// Every entry is encoded first, so its size is known before the directory is written.
bool WriteIco16Colour(const std::vector<QImage>& images, const QString& path) {
    std::vector<std::vector<uint8_t>> entries;
    for (const QImage& image : images) {
        entries.push_back(IconImageBytes(image));
    }
    std::vector<uint8_t> out;
    PutU16(out, 0);
    PutU16(out, 1);  // icon, not cursor
    PutU16(out, static_cast<uint32_t>(images.size()));
    // Image data starts after the 6-byte header and one 16-byte directory entry per image; with
    // two images the first starts at 38. Each later offset grows by the size of the entry before
    // it.
    uint32_t offset = 6 + 16 * static_cast<uint32_t>(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        // Width and height get one byte each, so 256 wraps to 0.
        out.push_back(static_cast<uint8_t>(images[i].width() & 0xFF));
        out.push_back(static_cast<uint8_t>(images[i].height() & 0xFF));
        out.push_back(16);  // colours in the palette
        out.push_back(0);
        PutU16(out, 1);  // planes
        PutU16(out, 4);  // bits per pixel
        PutU32(out, static_cast<uint32_t>(entries[i].size()));
        PutU32(out, offset);
        offset += static_cast<uint32_t>(entries[i].size());
    }
    for (const auto& entry : entries) {
        out.insert(out.end(), entry.begin(), entry.end());
    }
    return WriteAll(out, path);
}
