/*
 * Renders two fixed bus pictures, each magnified by an integer scale, on a street backdrop whose
 * road starts 96 units down.
 */
#include "BusDrawing.h"
#include "Pictures.h"

QImage DrawY7Bus(int scale) {
    const QRect area(0, 0, 125, 109);
    QImage image(area.size() * scale, QImage::Format_RGB32);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    DrawStreetBackdrop(p, area, 96);
    // Fields fill in declaration order: body, stripe, skirt, name, destination, then doubleDeck.
    BusLook look{QColor(kPurple), QColor(kRed), QColor(96, 50, 120), "Y7", "Y7", true};
    DrawBus(p, QRectF(5, 3, 115, 101), look);
    return image;
}

QImage DrawTovBus(int scale) {
    const QRect area(0, 0, 178, 112);
    QImage image(area.size() * scale, QImage::Format_RGB32);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    DrawStreetBackdrop(p, area, 96);
    BusLook look{QColor(kGreen), QColor(kBrown), QColor(120, 60, 18), "TOV", "TOV", false};
    // Width limits here: 172/410 ≈ 0.42 against 85/160 ≈ 0.53, so the bus is about 67 tall,
    // standing at 105.
    DrawBus(p, QRectF(3, 20, 172, 85), look);
    return image;
}
