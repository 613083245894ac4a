/*
 * Paints bus pictures with QPainter in a fixed design space, and a street scene to set them on.
 * DrawBus fits the chosen shape into the caller's box by one uniform scale, anchored at the box's
 * bottom centre, and passes the painter to DrawSingleDeck or DrawDoubleDeck. Each builds its
 * outline, lets DrawShell paint shadow, arch openings and the cut-out shell, paints bands clipped
 * to that shell, then windows, door, windscreen, displays, lights and name, and the wheels last so
 * they cover the arch openings.
 */
#include "BusDrawing.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "Pictures.h"

namespace {

// Dark tyre, then a hub gradient out to 58% of the radius, a cap at 16% and six bolts on a circle
// at 34%, spaced by π/3, that is 60°.
void DrawWheel(QPainter& p, QPointF centre, qreal radius) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(28, 28, 32));
    p.drawEllipse(centre, radius, radius);
    QRadialGradient hub(centre, radius * 0.58);
    hub.setColorAt(0.0, QColor(235, 235, 238));
    hub.setColorAt(0.7, QColor(170, 172, 178));
    hub.setColorAt(1.0, QColor(110, 112, 118));
    p.setBrush(hub);
    p.drawEllipse(centre, radius * 0.58, radius * 0.58);
    p.setBrush(QColor(70, 72, 78));
    p.drawEllipse(centre, radius * 0.16, radius * 0.16);
    for (int i = 0; i < 6; ++i) {
        const qreal angle = i * 3.14159265 / 3;
        const QPointF bolt = centre + QPointF(std::cos(angle), std::sin(angle)) * radius * 0.34;
        p.drawEllipse(bolt, radius * 0.05, radius * 0.05);
    }
}

// The gradient runs corner to corner: lit panes get warm colours, others blue darkening downward.
// Pen and brush are left changed, so callers set their own before drawing again.
void DrawGlass(QPainter& p, const QRectF& r, qreal radius, bool lit = false) {
    QLinearGradient glass(r.topLeft(), r.bottomRight());
    if (lit) {
        glass.setColorAt(0.0, QColor(255, 240, 196));
        glass.setColorAt(1.0, QColor(236, 178, 100));
    } else {
        glass.setColorAt(0.0, QColor(150, 190, 225));
        glass.setColorAt(0.45, QColor(70, 105, 150));
        glass.setColorAt(1.0, QColor(35, 55, 90));
    }
    p.setPen(QPen(QColor(30, 34, 40), 1.5));
    p.setBrush(glass);
    p.drawRoundedRect(r, radius, radius);
    // A pale diagonal reflection across the pane.
    QPainterPath shine;
    // The shine is a parallelogram leaning right, from 15–32% of the width at the bottom to 45–62%
    // at the top, kept 1 unit inside the pane's top and bottom.
    shine.moveTo(r.left() + r.width() * 0.15, r.bottom() - 1);
    shine.lineTo(r.left() + r.width() * 0.45, r.top() + 1);
    shine.lineTo(r.left() + r.width() * 0.62, r.top() + 1);
    shine.lineTo(r.left() + r.width() * 0.32, r.bottom() - 1);
    shine.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 45));
    p.drawPath(shine);
}

// A translucent black copy is drawn 1.5 units down and right first, so the coloured text lands on
// a soft shadow; the pixel size is truncated to whole pixels.
void DrawName(QPainter& p, const QRectF& r, const QString& text, qreal pixelSize,
              const QColor& colour) {
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(static_cast<int>(pixelSize));
    p.setFont(font);
    p.setPen(QColor(0, 0, 0, 70));
    p.drawText(r.translated(1.5, 1.5), Qt::AlignCenter, text);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

// Amber text on a near-black panel at 72% of its height, truncated; a 13-unit panel gets 9-pixel
// text.
void DrawDisplay(QPainter& p, const QRectF& r, const QString& text) {
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(QColor(25, 25, 25));
    p.drawRect(r);
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(static_cast<int>(r.height() * 0.72));
    p.setFont(font);
    p.setPen(QColor(255, 190, 40));
    p.drawText(r, Qt::AlignCenter, text);
}

// Vertical gradient over the given range: lightened at the top, plain colour from 80% down,
// darkened at the very bottom.
QLinearGradient BodyGradient(const QColor& body, qreal top, qreal bottom) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0.0, body.lighter(135));
    g.setColorAt(0.12, body.lighter(112));
    g.setColorAt(0.8, body);
    g.setColorAt(1.0, body.darker(125));
    return g;
}

// Wheel centres along the bus, their shared height and the wheel radius, in the design units of
// one bus shape.
struct Axles {
    qreal rearX, frontX, y, wheelR;
};

// The body with its wheel arches cut out, over its shadow and the dark arch openings; returns
// the shell so that the caller can clip its panels and windows to it. The shadow is as wide as
// the bus and centred below it.
QPainterPath DrawShell(QPainter& p, const QPainterPath& body, const Axles& axles,
                       QPointF shadowCentre, const QColor& colour) {
    // Arches are 5 units wider than the wheels, so a 24-unit wheel gets a 29-unit opening.
    const qreal archR = axles.wheelR + 5;
    QPainterPath arches;
    arches.addEllipse(QPointF(axles.rearX, axles.y), archR, archR);
    arches.addEllipse(QPointF(axles.frontX, axles.y), archR, archR);
    const QPainterPath shell = body.subtracted(arches);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    // The shadow's horizontal radius is its centre x, so a centre at 200 gives an ellipse from 0
    // to 400, 12 units tall.
    p.drawEllipse(shadowCentre, shadowCentre.x(), 6);
    p.setBrush(QColor(30, 30, 34));
    p.drawEllipse(QPointF(axles.rearX, axles.y), archR, archR);
    p.drawEllipse(QPointF(axles.frontX, axles.y), archR, archR);

    // The gradient spans the whole body's height, so both shapes shade the same way from roof to
    // sill.
    const QRectF bounds = body.boundingRect();
    p.setPen(QPen(colour.darker(160), 2));
    p.setBrush(BodyGradient(colour, bounds.top(), bounds.bottom()));
    p.drawPath(shell);
    return shell;
}

// Design space is 410 by 160: the outline runs from a rounded top-left corner to a raked nose on
// the right and a flat bottom at y 132.
void DrawSingleDeck(QPainter& p, const BusLook& look) {
    const qreal wheelY = 128;
    const qreal wheelR = 24;
    // The front axle sits behind the door, as on a low-floor city bus.
    const qreal rearX = 72;
    const qreal frontX = 264;
    QPainterPath body;
    body.moveTo(6, 24);
    body.quadTo(6, 8, 22, 8);
    body.lineTo(370, 8);
    body.quadTo(388, 8, 391, 24);
    body.lineTo(398, 112);
    body.quadTo(398, 132, 384, 132);
    body.lineTo(16, 132);
    body.quadTo(4, 132, 4, 120);
    body.closeSubpath();
    const QPainterPath shell =
        DrawShell(p, body, {rearX, frontX, wheelY, wheelR}, QPointF(200, 152), look.body);

    // Clipping to the shell lets the skirt and stripe rectangles run full width yet keep the
    // rounded corners and arch cut-outs.
    p.save();
    p.setClipPath(shell);
    p.setPen(Qt::NoPen);
    p.setBrush(look.skirt);
    p.drawRect(QRectF(0, 104, 400, 40));
    if (look.routeBand) {
        for (int i = 0; i < kRouteCount; ++i) {
            p.setBrush(QColor(ToQRgb(kRouteColours[i])));
            // Each route colour takes 74 units; the band at index 3 is drawn 400 wide so that,
            // under the clip, it reaches the nose.
            p.drawRect(QRectF(i * 74, 84, i == 3 ? 400 : 74, 10));
        }
    } else {
        p.setBrush(look.stripe);
        p.drawRect(QRectF(0, 84, 400, 10));
    }
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawRect(QRectF(0, 94, 400, 2.5));
    p.restore();

    // Five 48-unit panes at a 54-unit pitch span x 18 to 282; when lit, panes 1 and 3 show a
    // passenger.
    for (int i = 0; i < 5; ++i) {
        const QRectF pane(18 + i * 54, 24, 48, 48);
        DrawGlass(p, pane, 5, look.litInside);
        if (look.litInside && i % 2 == 1) {
            // A passenger's head and shoulders against the lit window.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(90, 60, 50, 150));
            p.drawEllipse(QPointF(pane.center().x(), pane.bottom() - 24), 7, 8);
            p.drawRoundedRect(QRectF(pane.center().x() - 13, pane.bottom() - 14, 26, 14), 6, 6);
        }
    }
    // Front door, two glazed leaves.
    p.setPen(QPen(QColor(40, 40, 44), 2));
    p.setBrush(look.body.darker(115));
    p.drawRoundedRect(QRectF(298, 22, 44, 104), 4, 4);
    DrawGlass(p, QRectF(301, 26, 18, 94), 3);
    DrawGlass(p, QRectF(321, 26, 18, 94), 3);
    // Windscreen, raked like the nose.
    QPainterPath screen;
    screen.moveTo(350, 30);
    screen.lineTo(386, 30);
    screen.lineTo(392, 84);
    screen.lineTo(350, 84);
    screen.closeSubpath();
    QLinearGradient screenGlass(350, 30, 392, 84);
    screenGlass.setColorAt(0, QColor(160, 200, 230));
    screenGlass.setColorAt(1, QColor(40, 60, 95));
    p.setPen(QPen(QColor(30, 34, 40), 1.5));
    p.setBrush(screenGlass);
    p.drawPath(screen);
    // The same destination text goes on the front display above the windscreen and on a smaller
    // one at the left, rear end of the roof.
    DrawDisplay(p, QRectF(352, 13, 34, 13), look.destination);
    DrawDisplay(p, QRectF(22, 12, 70, 9), look.destination);

    // Lights and mirror.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 244, 200));
    p.drawEllipse(QPointF(390, 112), 5, 4);
    p.setBrush(QColor(255, 150, 30));
    p.drawRect(QRectF(394, 100, 3, 5));
    p.setBrush(QColor(200, 20, 30));
    p.drawRoundedRect(QRectF(4, 98, 5, 14), 2, 2);
    p.setPen(QPen(QColor(40, 40, 44), 2.5));
    p.drawLine(QPointF(392, 34), QPointF(404, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 44));
    p.drawRoundedRect(QRectF(401, 28, 5, 18), 2, 2);

    // The name sits between the axles, 30 units in from each: x 102 to 234 here.
    DrawName(p, QRectF(rearX + 30, 96, frontX - rearX - 60, 34), look.name, 26, look.nameColour);

    // Drawn last so the wheels cover the dark arch openings and the skirt edge.
    DrawWheel(p, QPointF(rearX, wheelY), wheelR);
    DrawWheel(p, QPointF(frontX, wheelY), wheelR);
}

// Design space is 300 by 270: four upper-deck windows, two lower windows plus a small one, the
// door and the windscreen, with wheel centres at y 232.
void DrawDoubleDeck(QPainter& p, const BusLook& look) {
    const qreal wheelY = 232;
    const qreal wheelR = 24;
    const qreal rearX = 58;
    const qreal frontX = 242;
    QPainterPath body;
    body.moveTo(6, 30);
    body.quadTo(6, 8, 30, 8);
    body.lineTo(272, 8);
    body.quadTo(292, 8, 293, 30);
    body.lineTo(296, 220);
    body.quadTo(296, 238, 282, 238);
    body.lineTo(18, 238);
    body.quadTo(4, 238, 4, 224);
    body.closeSubpath();
    const QPainterPath shell =
        DrawShell(p, body, {rearX, frontX, wheelY, wheelR}, QPointF(150, 258), look.body);

    // The band between the decks, edged by two thin white lines, and the skirt are clipped to the
    // shell.
    p.save();
    p.setClipPath(shell);
    p.setPen(Qt::NoPen);
    p.setBrush(look.stripe);
    p.drawRect(QRectF(0, 84, 300, 44));
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawRect(QRectF(0, 82, 300, 2.5));
    p.drawRect(QRectF(0, 128, 300, 2.5));
    p.setBrush(look.skirt);
    p.drawRect(QRectF(0, 212, 300, 30));
    p.restore();

    for (int i = 0; i < 4; ++i) {
        DrawGlass(p, QRectF(16 + i * 64, 24, 56, 50), 6);
    }
    for (int i = 0; i < 2; ++i) {
        DrawGlass(p, QRectF(16 + i * 64, 140, 56, 50), 5);
    }
    DrawGlass(p, QRectF(202, 140, 34, 40), 5);
    p.setPen(QPen(QColor(40, 40, 44), 2));
    p.setBrush(look.body.darker(115));
    p.drawRoundedRect(QRectF(148, 136, 42, 96), 4, 4);
    DrawGlass(p, QRectF(151, 140, 17, 88), 3);
    DrawGlass(p, QRectF(170, 140, 17, 88), 3);
    QPainterPath screen;
    screen.moveTo(244, 140);
    screen.lineTo(290, 140);
    screen.lineTo(293, 200);
    screen.lineTo(244, 200);
    screen.closeSubpath();
    QLinearGradient screenGlass(244, 140, 293, 200);
    screenGlass.setColorAt(0, QColor(160, 200, 230));
    screenGlass.setColorAt(1, QColor(40, 60, 95));
    p.setPen(QPen(QColor(30, 34, 40), 1.5));
    p.setBrush(screenGlass);
    p.drawPath(screen);
    DrawDisplay(p, QRectF(246, 88, 42, 16), look.destination);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 244, 200));
    p.drawEllipse(QPointF(290, 214), 5, 4);
    p.setBrush(QColor(200, 20, 30));
    p.drawRoundedRect(QRectF(4, 196, 5, 16), 2, 2);

    // The name fills the band between the decks, 48 units tall, at 42 pixels.
    DrawName(p, QRectF(20, 82, 220, 48), look.name, 42, look.nameColour);

    DrawWheel(p, QPointF(rearX, wheelY), wheelR);
    DrawWheel(p, QPointF(frontX, wheelY), wheelR);
}

}  // namespace

void DrawBus(QPainter& painter, const QRectF& box, const BusLook& look) {
    const QSizeF shape = look.doubleDeck ? QSizeF(300, 270) : QSizeF(410, 160);
    const qreal scale = std::min(box.width() / shape.width(), box.height() / shape.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(box.center().x() - shape.width() * scale / 2,
                      box.bottom() - shape.height() * scale);
    painter.scale(scale, scale);
    if (look.doubleDeck) {
        DrawDoubleDeck(painter, look);
    } else {
        DrawSingleDeck(painter, look);
    }
    painter.restore();
}

// The sky fills from area's top down to roadTop; ten pale blocks, each a ninth of the width, stand
// on that line at 60% of the sky's height times their fraction; a 4-unit kerb and the road fill
// the rest.
void DrawStreetBackdrop(QPainter& painter, const QRectF& area, qreal roadTop) {
    painter.save();
    QLinearGradient sky(area.topLeft(), QPointF(area.left(), roadTop));
    sky.setColorAt(0.0, QColor(150, 200, 240));
    sky.setColorAt(1.0, QColor(228, 242, 252));
    painter.fillRect(QRectF(area.left(), area.top(), area.width(), roadTop - area.top()), sky);
    // Pale town blocks on the horizon.
    const qreal heights[] = {0.55, 0.8, 0.4, 0.7, 0.95, 0.5, 0.65, 0.35, 0.85, 0.6};
    const qreal blockWidth = area.width() / 9;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(196, 218, 236));
    for (int i = 0; i < 10; ++i) {
        const qreal h = (roadTop - area.top()) * 0.6 * heights[i];
        painter.drawRect(QRectF(area.left() + i * blockWidth - 3, roadTop - h, blockWidth - 2, h));
    }
    painter.fillRect(QRectF(area.left(), roadTop, area.width(), 4), QColor(190, 190, 186));
    painter.fillRect(QRectF(area.left(), roadTop + 4, area.width(), area.bottom() - roadTop - 4),
                     QColor(96, 98, 104));
    painter.restore();
}
