/*
 * Renders the application icon at any size. A 16-pixel icon is copied cell by cell from the
 * character grid above, and every other size is painted as vector shapes on a 32-unit canvas
 * scaled to the requested size. Both paths start from a fully transparent ARGB image, so
 * everything outside the round sign stays see-through.
 */
#include <QPainter>
#include <QPainterPath>

#include "Pictures.h"

namespace {

// At 16 x 16 a drawn bus blurs; this one is set pixel by pixel.
const char* const kSmallIcon[16] = {
    ".....PPPGGG.....", "...PPPPPGGGGG...", "..PPWWWWWWWWGG..", ".PPPWYYYYYYWGGG.",
    ".PPPWNNNNNNWGGG.", "PPPPWNBBNNNWGGGG", "PPPPWNBNNNNWGGGG", "PPPPWNNNNNNWGGGG",
    "PPPPWWWWWWWWGGGG", "PPPPWYWWWWYWGGGG", "PPPPWWWWWWWWGGGG", ".PPPWWWWWWWWGGG.",
    ".PPPKKPPGGKKGGG.", "..PPKKPPGGKKGG..", "...PPPPPGGGGG...", ".....PPPGGG.....",
};

// Maps one grid character to its colour; any character not listed here, such as '.', gives fully
// transparent black.
QRgb SmallIconColour(char c) {
    switch (c) {
        case 'P':
            return kPurple;
        case 'G':
            return kGreen;
        case 'W':
            return qRgb(255, 255, 255);
        case 'N':
            return qRgb(36, 52, 92);
        case 'B':
            return qRgb(120, 170, 220);
        case 'Y':
            return qRgb(255, 193, 7);
        case 'K':
            return qRgb(0, 0, 0);
        default:
            return qRgba(0, 0, 0, 0);
    }
}

}  // namespace

// A bus seen from the front on a round sign in the two companies' colours.
QImage DrawIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Only exactly 16 uses the grid, and the grid indexing relies on the 16 x 16 image made above;
    // 15 or 17 are painted instead.
    if (size == 16) {
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                image.setPixel(x, y, SmallIconColour(kSmallIcon[y][x]));
            }
        }
        return image;
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Shapes are laid out in a 32 x 32 space. For size 48, s is 1.5, so the 31-unit disc covers
    // 46.5 pixels.
    const qreal s = size / 32.0;
    p.scale(s, s);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kPurple));
    // Qt angles are in sixteenths of a degree. This pie starts at the top and sweeps 180 degrees
    // counter-clockwise through the left half, and the next one starts at the bottom and sweeps
    // through the right half.
    p.drawPie(QRectF(0.5, 0.5, 31, 31), 90 * 16, 180 * 16);
    p.setBrush(QColor(kGreen));
    p.drawPie(QRectF(0.5, 0.5, 31, 31), -90 * 16, 180 * 16);

    // Wheels are drawn before the body, whose rectangle reaches y = 24.5 and covers their tops, so
    // only the parts below the body show.
    p.setBrush(QColor(0, 0, 0));
    p.drawRect(QRectF(8, 23, 4, 4));
    p.drawRect(QRectF(20, 23, 4, 4));
    p.setPen(QPen(QColor(36, 52, 92), 1));
    p.setBrush(QColor(255, 255, 255));
    p.drawRoundedRect(QRectF(6.5, 4.5, 19, 20), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(36, 52, 92));
    p.drawRect(QRectF(9, 9, 14, 8));
    p.setBrush(QColor(120, 170, 220));
    p.drawRect(QRectF(10, 10, 5, 3));
    p.setBrush(QColor(255, 193, 7));
    p.drawRect(QRectF(9, 6, 14, 2));
    p.drawRect(QRectF(9, 19, 3, 2));
    p.drawRect(QRectF(20, 19, 3, 2));
    return image;
}
