#include <QPainter>
#include <QPainterPath>

#include "Pictures.h"

// A bus seen from the front on a round sign in the two companies' colours; the 16 x 16
// image keeps only the shapes that survive at that size.
QImage DrawIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, size > 16);
    const qreal s = size / 32.0;
    p.scale(s, s);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kPurple));
    p.drawPie(QRectF(0.5, 0.5, 31, 31), 90 * 16, 180 * 16);
    p.setBrush(QColor(kGreen));
    p.drawPie(QRectF(0.5, 0.5, 31, 31), -90 * 16, 180 * 16);

    // Bus body.
    p.setBrush(QColor(255, 255, 255));
    p.drawRoundedRect(QRectF(7, 5, 18, 20), 3, 3);
    p.setBrush(QColor(36, 52, 92));
    p.drawRect(QRectF(9, 9, 14, 8));
    p.setBrush(QColor(255, 193, 7));
    p.drawRect(QRectF(9, 6, 14, 2));
    if (size > 16) {
        p.setBrush(QColor(120, 170, 220));
        p.drawRect(QRectF(10, 10, 5, 3));
    }
    p.setBrush(QColor(255, 193, 7));
    p.drawRect(QRectF(9, 20, 3, 2));
    p.drawRect(QRectF(20, 20, 3, 2));
    p.setBrush(QColor(0, 0, 0));
    p.drawRect(QRectF(8, 25, 4, 3));
    p.drawRect(QRectF(20, 25, 4, 3));
    return image;
}
