/*
 * Paints the title screen, a dusk street with a bus and the program's name, at 750 x 574 design
 * units times the scale. DrawTitlePicture calls the helpers back to front, each painting over what
 * came before: sky, far skyline, tower, near skyline, road, lamps, stop sign, bus and title. Stars
 * and buildings take their sizes from Dice, a sequence with a fixed seed, so every run gives the
 * same pixels. The helpers share only the painter, whose pen and brush each sets before it draws.
 */
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdint>

#include "BusDrawing.h"
#include "Pictures.h"

namespace {

// A fixed pseudo-random sequence, so the skyline comes out the same on every run.
class Dice {
public:
    explicit Dice(uint32_t seed) : m_state(seed) {}
    int Next(int lo, int hi) {
        // Unsigned overflow wraps, which gives the modulo 2^32 the linear congruential step relies
        // on.
        m_state = m_state * 1664525u + 1013904223u;
        // Drops the low 8 bits, whose period is short under a power-of-two modulus, and maps into
        // lo..hi inclusive: Next(0, 2) yields 0, 1 or 2. hi must be at least lo, since hi = lo - 1
        // divides by zero.
        return lo + static_cast<int>((m_state >> 8) % static_cast<uint32_t>(hi - lo + 1));
    }

private:
    uint32_t m_state;
};

void DrawSky(QPainter& p, int w, int horizon) {
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0.0, QColor(22, 36, 86));
    sky.setColorAt(0.45, QColor(86, 78, 156));
    sky.setColorAt(0.78, QColor(214, 120, 140));
    sky.setColorAt(1.0, QColor(255, 178, 104));
    p.fillRect(QRectF(0, 0, w, horizon), sky);

    // A Dice of its own, so the 60 stars keep their places whatever the skylines draw; about one
    // star in three gets the larger radius.
    Dice dice(7);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        const int x = dice.Next(0, w);
        const int y = dice.Next(0, horizon / 3);
        const int alpha = dice.Next(90, 220);
        p.setBrush(QColor(255, 255, 255, alpha));
        const qreal r = dice.Next(0, 2) == 0 ? 1.3 : 0.8;
        p.drawEllipse(QPointF(x, y), r, r);
    }

    // The sun sits 80 units above the horizon at 452, so the skylines painted later hide most of
    // its disc.
    const QPointF sun(585, 372);
    QRadialGradient glow(sun, 190);
    glow.setColorAt(0.0, QColor(255, 236, 170, 230));
    glow.setColorAt(0.25, QColor(255, 190, 110, 120));
    glow.setColorAt(1.0, QColor(255, 150, 100, 0));
    p.setBrush(glow);
    p.drawEllipse(sun, 190, 190);
    p.setBrush(QColor(255, 226, 150));
    p.drawEllipse(sun, 46, 46);

    // Long soft clouds lit from below.
    const QRectF clouds[] = {
        {30, 294, 280, 18}, {120, 314, 190, 10}, {460, 262, 270, 16}, {410, 284, 180, 10}};
    for (const QRectF& c : clouds) {
        QRadialGradient puff(c.center(), c.width() / 2);
        puff.setColorAt(0.0, QColor(255, 196, 176, 110));
        puff.setColorAt(1.0, QColor(255, 196, 176, 0));
        p.setBrush(puff);
        // Draws a circle of radius width/2 and squashes it about its centre by height/width, so
        // the ellipse and its fading gradient take the rect's shape: {30, 294, 280, 18} gives a
        // circle of radius 140 at (170, 303) that becomes 280 x 18.
        p.save();
        p.translate(c.center());
        p.scale(1.0, c.height() / c.width());
        p.translate(-c.center());
        p.drawEllipse(c.center(), c.width() / 2, c.width() / 2);
        p.restore();
    }
}

// Lays buildings left to right from x = -10 until past w, so the end buildings run off both edges.
// Every draw from dice, each window test included, moves the sequence on, so a change to the size
// ranges, the window grid or the call order reshapes every later building. Each rect reaches 2
// units below ground, which DrawRoad paints over. One building in four gets a block on its roof,
// and with windows, three 4 x 5 slots in ten are lit on an 11 by 9 grid.
void DrawSkyline(QPainter& p, int w, int ground, uint32_t seed, QColor wall, QColor lit, int minH,
                 int maxH, bool windows) {
    Dice dice(seed);
    int x = -10;
    while (x < w) {
        const int bw = dice.Next(28, 62);
        const int bh = dice.Next(minH, maxH);
        const QRectF r(x, ground - bh, bw, bh + 2);
        p.setPen(Qt::NoPen);
        p.setBrush(wall);
        p.drawRect(r);
        if (dice.Next(0, 3) == 0) {
            p.drawRect(QRectF(x + bw * 0.3, ground - bh - 12, bw * 0.4, 14));
        }
        if (windows) {
            for (int wy = ground - bh + 8; wy < ground - 12; wy += 11) {
                for (int wx = x + 5; wx < x + bw - 8; wx += 9) {
                    if (dice.Next(0, 9) < 3) {
                        p.setBrush(lit);
                        p.drawRect(QRectF(wx, wy, 4, 5));
                    }
                }
            }
        }
        x += bw + dice.Next(0, 6);
    }
}

void DrawTower(QPainter& p, qreal x, qreal ground, QColor wall, QColor lit) {
    QPainterPath shaft;
    shaft.moveTo(x - 11, ground);
    shaft.lineTo(x - 4, ground - 220);
    shaft.lineTo(x + 4, ground - 220);
    shaft.lineTo(x + 11, ground);
    shaft.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(wall);
    p.drawPath(shaft);
    p.drawRoundedRect(QRectF(x - 20, ground - 236, 40, 20), 9, 9);
    p.drawRect(QRectF(x - 1.5, ground - 280, 3, 46));
    p.setBrush(lit);
    for (int i = 0; i < 5; ++i) {
        p.drawRect(QRectF(x - 15 + i * 6.5, ground - 229, 3.5, 5));
    }
    p.setBrush(QColor(255, 80, 80));
    p.drawEllipse(QPointF(x, ground - 281), 2.5, 2.5);
}

// Fills from top to h: an 18-unit pavement, a 4-unit kerb, then asphalt that darkens downwards,
// with dashes at y 562.
void DrawRoad(QPainter& p, int w, int top, int h) {
    p.fillRect(QRectF(0, top, w, 18), QColor(112, 106, 128));
    p.fillRect(QRectF(0, top + 18, w, 4), QColor(170, 164, 176));
    QLinearGradient asphalt(0, top + 22, 0, h);
    asphalt.setColorAt(0, QColor(62, 60, 74));
    asphalt.setColorAt(1, QColor(34, 34, 44));
    p.fillRect(QRectF(0, top + 22, w, h - top - 22), asphalt);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 230, 210));
    for (int x = -20; x < w; x += 70) {
        p.drawRect(QRectF(x, 562, 40, 4));
    }
}

void DrawStreetLamp(QPainter& p, qreal x, qreal ground) {
    QRadialGradient glow(QPointF(x + 14, ground - 118), 46);
    glow.setColorAt(0, QColor(255, 230, 160, 150));
    glow.setColorAt(1, QColor(255, 230, 160, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(x + 14, ground - 118), 46, 46);
    p.setPen(QPen(QColor(30, 30, 40), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, ground), QPointF(x, ground - 120));
    p.drawLine(QPointF(x, ground - 120), QPointF(x + 16, ground - 124));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 190));
    p.drawEllipse(QPointF(x + 17, ground - 120), 6, 3.5);
}

void DrawStopSign(QPainter& p, qreal x, qreal ground) {
    p.setPen(QPen(QColor(50, 52, 60), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, ground), QPointF(x, ground - 130));
    const QPointF c(x, ground - 146);
    p.setPen(QPen(QColor(40, 40, 50), 2));
    p.setBrush(QColor(250, 250, 246));
    p.drawEllipse(c, 30, 30);
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(15);
    p.setFont(font);
    p.setPen(QColor(40, 40, 60));
    p.drawText(QRectF(c.x() - 30, c.y() - 22, 60, 22), Qt::AlignCenter, "BUS");
    const QRgb dots[4] = {kPurple, kGreen, kRed, kBrown};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(QColor(dots[i]));
        p.drawEllipse(QPointF(c.x() - 15 + i * 10, c.y() + 9), 4, 4);
    }
    // Timetable panel below the sign.
    p.setBrush(QColor(240, 240, 235));
    p.setPen(QPen(QColor(40, 40, 50), 1.5));
    p.drawRect(QRectF(x - 12, ground - 108, 24, 32));
    p.setPen(QPen(QColor(140, 140, 150), 1));
    for (int i = 0; i < 5; ++i) {
        p.drawLine(QPointF(x - 8, ground - 102 + i * 5), QPointF(x + 8, ground - 102 + i * 5));
    }
}

// Centres the name by measuring its advance in the same font, so the path starts at (w - width) /
// 2 on baseline 150. The name is drawn twice: first as a translucent shadow 4 right and 6 down,
// then outlined and filled with a gradient from y 60 to the baseline. The tagline also gets a
// shadow copy 2 units off before the light one.
void DrawTitleText(QPainter& p, int w) {
    QFont title("DejaVu Sans");
    title.setBold(true);
    title.setPixelSize(118);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    const QString name = "Trovik";
    const qreal textWidth = QFontMetricsF(title).horizontalAdvance(name);
    QPainterPath text;
    text.addText((w - textWidth) / 2, 150, title, name);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 10, 40, 90));
    p.drawPath(text.translated(4, 6));
    QLinearGradient fill(0, 60, 0, 150);
    fill.setColorAt(0, QColor(255, 255, 255));
    fill.setColorAt(1, QColor(255, 226, 178));
    p.setPen(QPen(QColor(60, 40, 110), 3));
    p.setBrush(fill);
    p.drawPath(text);

    QFont tagline("DejaVu Sans");
    tagline.setPixelSize(27);
    p.setFont(tagline);
    p.setPen(QColor(10, 10, 40, 110));
    p.drawText(QRectF(2, 174, w, 40), Qt::AlignHCenter | Qt::AlignTop,
               "Find your bus across the city");
    p.setPen(QColor(255, 238, 214));
    p.drawText(QRectF(0, 172, w, 40), Qt::AlignHCenter | Qt::AlignTop,
               "Find your bus across the city");

    // The four routes as a line with stops, like a transit diagram.
    const QRgb colours[4] = {kPurple, kGreen, kRed, kBrown};
    // Four 80-unit segments from 215 end at 535, so the diagram's middle is 375, half of w. Flat
    // caps end each segment exactly at its stop, and the circles drawn after them cover the
    // joints.
    const qreal left = 215;
    const qreal step = 80;
    const qreal y = 238;
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(QColor(colours[i]), 7, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(left + i * step, y), QPointF(left + (i + 1) * step, y));
    }
    for (int i = 0; i <= 4; ++i) {
        p.setPen(QPen(QColor(40, 36, 70), 3));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(left + i * step, y), 8, 8);
    }
}

}  // namespace

// Coordinates stay in design units, and scaling the painter makes scale 2 a 1500 x 1148 image of
// the same drawing. QImage leaves its pixels unset, but the sky covers 0 to 452 and the road
// covers 452 to 574, so every pixel is painted.
QImage DrawTitlePicture(int scale) {
    const int w = 750;
    const int h = 574;
    const int ground = 452;
    QImage image(w * scale, h * scale, QImage::Format_RGB32);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    DrawSky(p, w, ground);
    // The far row is lighter, taller and without windows. The tower stands between the two rows,
    // so the near buildings overlap its foot.
    DrawSkyline(p, w, ground, 11, QColor(104, 82, 140), QColor(255, 214, 150, 90), 70, 170, false);
    DrawTower(p, 128, ground, QColor(58, 48, 92), QColor(255, 220, 140));
    DrawSkyline(p, w, ground, 23, QColor(40, 36, 68), QColor(255, 212, 120), 40, 130, true);
    DrawRoad(p, w, ground, h);
    DrawStreetLamp(p, 70, ground + 16);
    DrawStreetLamp(p, 460, ground + 16);
    DrawStopSign(p, 226, ground + 16);

    // Headlight glow on the road ahead of the bus.
    QRadialGradient beam(QPointF(744, 528), 70);
    beam.setColorAt(0, QColor(255, 240, 190, 70));
    beam.setColorAt(1, QColor(255, 240, 190, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(beam);
    p.drawEllipse(QPointF(744, 528), 70, 26);

    BusLook look{
        QColor(246, 244, 238), QColor(kPurple), QColor(70, 72, 84), "TROVIK", "CITY", false, true};
    look.litInside = true;
    DrawBus(p, QRectF(300, 380, 432, 178), look);

    DrawTitleText(p, w);
    return image;
}
