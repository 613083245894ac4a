#include "BusDrawing.h"
#include "Pictures.h"

QImage DrawY7Bus() {
    QImage image(125, 109, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawStreetBackdrop(p, image.rect(), 96);
    BusLook look{QColor(kPurple), QColor(kRed), QColor(96, 50, 120), "Y7", "Y7", true};
    DrawBus(p, QRectF(5, 3, 115, 101), look);
    return image;
}

QImage DrawTovBus() {
    QImage image(178, 112, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawStreetBackdrop(p, image.rect(), 96);
    BusLook look{QColor(kGreen), QColor(kBrown), QColor(120, 60, 18), "TOV", "TOV", false};
    DrawBus(p, QRectF(3, 20, 172, 85), look);
    return image;
}
