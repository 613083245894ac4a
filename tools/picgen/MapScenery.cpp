/*
 * Paints the map's land layers: tinted areas, a clipped grid of minor streets, cased main streets,
 * the sea with sand and harbour, the reservoir, landmarks, trees, and the island with its ferry
 * line. Each painter works in map coordinates on the caller's painter and mostly leaves pen and
 * brush changed. Only the code that clips or transforms wraps itself in save and restore, so clips
 * and turns do not leak into later layers. Shapes shared with the ground plan, such as SeaArea,
 * Reservoir and AirportArea, are rebuilt on each call.
 */
#include <QFont>
#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QTransform>

#include "MapDrawing.h"
#include "NetworkFiles.h"

namespace citymap {

namespace {

// A small airliner seen from above, nose along the given heading.
void DrawPlane(QPainter& p, QPointF at, qreal heading) {
    // The outline is drawn around the origin with the nose along +x. heading is in degrees, and
    // positive turns clockwise on screen because y grows downward.
    p.save();
    p.translate(at);
    p.rotate(heading);
    QPainterPath plane;
    plane.moveTo(9, 0);
    plane.quadTo(8, -1.6, 4, -1.6);
    plane.lineTo(1, -1.6);
    plane.lineTo(-3, -9);
    plane.lineTo(-5, -9);
    plane.lineTo(-3, -1.6);
    plane.lineTo(-7, -1.4);
    plane.lineTo(-9, -4);
    plane.lineTo(-10, -4);
    plane.lineTo(-9, 0);
    plane.lineTo(-10, 4);
    plane.lineTo(-9, 4);
    plane.lineTo(-7, 1.4);
    plane.lineTo(-3, 1.6);
    plane.lineTo(-5, 9);
    plane.lineTo(-3, 9);
    plane.lineTo(1, 1.6);
    plane.lineTo(4, 1.6);
    plane.quadTo(8, 1.6, 9, 0);
    plane.closeSubpath();
    p.setPen(QPen(QColor(90, 96, 110), 0.8));
    p.setBrush(QColor(250, 250, 252));
    p.drawPath(plane);
    p.restore();
}

}  // namespace

// alpha replaces each fill's own alpha; 150 lets the street grid under the districts show through.
// Edges stay opaque.
void DrawAreas(QPainter& p, const std::vector<Area>& areas, int alpha) {
    for (const Area& area : areas) {
        QColor fill = area.fill;
        fill.setAlpha(alpha);
        p.setPen(QPen(area.edge, 1.2));
        p.setBrush(fill);
        p.drawPath(area.path);
    }
}

void DrawMinorStreets(QPainter& p, const QPainterPath& open) {
    QPainterPath land;
    land.addRect(0, 0, kMapWidth, kMapHeight);
    land = land.subtracted(open);
    p.save();
    // With the clip set to land, the oversized grid below shows only outside water, airport and
    // parks.
    p.setClipPath(land);
    // Turns the grid 9 degrees counter-clockwise about (328, 250). Passing true combines the turn
    // with the caller's scale instead of replacing it.
    QTransform turn;
    turn.translate(328, 250);
    turn.rotate(-9);
    turn.translate(-328, -250);
    p.setTransform(turn, true);
    p.setPen(QPen(QColor(247, 244, 238), 1.5));
    // Lines reach far past the map on every side, so the turned grid still covers the corners.
    // Spacing is 21 across and 19 down.
    for (int x = -200; x < 900; x += 21) {
        p.drawLine(QPointF(x, -200), QPointF(x, 720));
    }
    for (int y = -200; y < 720; y += 19) {
        p.drawLine(QPointF(-200, y), QPointF(900, y));
    }
    p.restore();
}

// All streets go into one path that is stroked twice: a casing width + 2.5 wide, then the white
// street, leaving 1.25 of casing on each side. Using a single path lets crossings merge instead of
// one street's casing cutting across another.
void DrawStreets(QPainter& p, const std::vector<std::vector<QPointF>>& streets, qreal width) {
    QPainterPath all;
    for (const auto& street : streets) {
        // A polyline needs two points; shorter ones, such as an empty route, are skipped.
        if (street.size() < 2) {
            continue;
        }
        all.moveTo(street[0]);
        for (size_t i = 1; i < street.size(); ++i) {
            all.lineTo(street[i]);
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kStreetCasing, width + 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(all);
    p.setPen(QPen(kStreet, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(all);
}

void DrawWater(QPainter& p) {
    p.setPen(QPen(kWaterEdge, 1.5));
    p.setBrush(kWater);
    p.drawPath(Reservoir());
    // A stream from the reservoir down to the sea.
    QPainterPath stream;
    stream.moveTo(596, 78);
    stream.cubicTo(610, 100, 600, 110, 612, 126);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kWater, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stream);

    // The stroker makes a 14-wide band centred on the coastline. The sea drawn later covers its
    // seaward half, leaving 7 pixels of sand on land.
    const QPainterPath sea = SeaArea();
    QPainterPathStroker shore;
    shore.setWidth(14);
    // Sand along the shore from the golf course to the arcade.
    p.save();
    QPainterPath sandZone;
    sandZone.addRect(112, 440, 240, 60);
    // Sand is kept inside this rectangle, and restore lifts the clip again so the sea itself is
    // drawn in full.
    p.setClipPath(sandZone);
    p.setPen(Qt::NoPen);
    p.setBrush(kSand);
    p.drawPath(shore.createStroke(sea));
    p.restore();

    // The gradient darkens from y = 300 down to the bottom of the map; above 300 the sea keeps the
    // start colour.
    QLinearGradient depth(0, 300, 0, kMapHeight);
    depth.setColorAt(0, kWater);
    depth.setColorAt(1, kWater.darker(108));
    p.setPen(QPen(kWaterEdge, 1.5));
    p.setBrush(depth);
    p.drawPath(sea);

    // Harbour piers at the Bunder.
    p.setPen(QPen(QColor(150, 146, 140), 1));
    p.setBrush(QColor(196, 192, 186));
    p.drawRect(QRectF(176, 468, 9, 30));
    p.drawRect(QRectF(200, 468, 9, 24));
    p.drawRect(QRectF(222, 466, 8, 18));
    // Two boats.
    p.setPen(QPen(QColor(70, 70, 80), 1));
    p.setBrush(Qt::white);
    QPainterPath boat;
    boat.moveTo(0, 0);
    boat.lineTo(18, 0);
    boat.lineTo(14, 5);
    boat.lineTo(3, 5);
    boat.closeSubpath();
    // One hull shape is reused at two spots, and each grey cabin sits 6 in and 4 up from its
    // hull's origin.
    p.drawPath(boat.translated(238, 488));
    p.drawPath(boat.translated(420, 452));
    p.setBrush(QColor(120, 120, 132));
    p.drawRect(QRectF(244, 484, 6, 4));
    p.drawRect(QRectF(426, 448, 6, 4));
}

void DrawLandmarks(QPainter& p) {
    // Racecourses: the dog track by stop 2 and the horse course by stop 17.
    p.setBrush(Qt::NoBrush);
    // Each track is a wide tan stroke with a thin white dashed line drawn over the same outline.
    p.setPen(QPen(QColor(204, 170, 120), 5));
    p.drawRoundedRect(QRectF(70, 12, 52, 24), 12, 12);
    p.drawRoundedRect(QRectF(266, 80, 74, 38), 19, 19);
    p.setPen(QPen(QColor(255, 255, 255), 1, Qt::DashLine));
    p.drawRoundedRect(QRectF(70, 12, 52, 24), 12, 12);
    p.drawRoundedRect(QRectF(266, 80, 74, 38), 19, 19);

    // Stadium beside stop 7.
    p.setPen(QPen(QColor(150, 150, 160), 1.5));
    p.setBrush(QColor(214, 214, 222));
    p.drawEllipse(QPointF(288, 146), 22, 15);
    p.setBrush(kPark.darker(108));
    p.drawEllipse(QPointF(288, 146), 13, 8);

    // Swimming pool beside stop 5.
    p.setPen(QPen(kWaterEdge, 1));
    p.setBrush(kWater.lighter(105));
    p.drawRoundedRect(QRectF(170, 192, 22, 12), 2, 2);

    // Golf greens and flags.
    p.setPen(Qt::NoPen);
    p.setBrush(kPark.darker(112));
    p.drawEllipse(QPointF(44, 462), 10, 6);
    p.drawEllipse(QPointF(84, 474), 9, 5);
    p.setPen(QPen(QColor(80, 80, 80), 1));
    p.drawLine(QPointF(46, 462), QPointF(46, 451));
    p.drawLine(QPointF(86, 474), QPointF(86, 463));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 60, 60));
    p.drawRect(QRectF(46, 451, 6, 4));
    p.drawRect(QRectF(86, 463, 6, 4));

    // Airfield with its runway.
    const QPainterPath field = AirportArea();
    p.setPen(QPen(QColor(186, 190, 176), 1.2));
    p.setBrush(QColor(220, 226, 206));
    p.drawPath(field);
    p.save();
    // The runway is centred on the origin after moving to (66, 410) and tilting by -12 degrees,
    // the same heading the plane is given below.
    p.translate(66, 410);
    p.rotate(-12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 152, 158));
    p.drawRect(QRectF(-48, -6, 96, 12));
    p.setPen(QPen(Qt::white, 1, Qt::DashLine));
    p.drawLine(QPointF(-42, 0), QPointF(42, 0));
    p.restore();
    // Drawn after restore, so these coordinates are plain map coordinates again.
    p.setPen(QPen(QColor(150, 152, 158), 4));
    p.drawLine(QPointF(100, 420), QPointF(124, 430));
    p.setPen(QPen(QColor(140, 140, 150), 1));
    p.setBrush(QColor(200, 200, 208));
    p.drawRect(QRectF(98, 426, 14, 9));
    DrawPlane(p, QPointF(40, 398), -12);

    // Park paths.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(236, 228, 200), 1.5));
    QPainterPath path;
    path.moveTo(262, 300);
    path.cubicTo(290, 290, 300, 330, 330, 310);
    path.moveTo(300, 280);
    path.cubicTo(290, 300, 310, 320, 296, 338);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(kWater);
    p.drawEllipse(QPointF(300, 306), 9, 6);
}

// Each tree is a dark disc with a smaller, lighter disc nudged up and to the left on top of it.
void DrawTrees(QPainter& p) {
    const QPointF trees[] = {{12, 64},   {52, 30},   {50, 64},   {30, 28},   {108, 40},  {326, 288},
                             {270, 330}, {316, 334}, {330, 320}, {500, 118}, {520, 104}, {28, 476},
                             {62, 480},  {102, 474}, {292, 112}, {338, 104}};
    p.setPen(Qt::NoPen);
    for (const QPointF& t : trees) {
        p.setBrush(QColor(120, 176, 100));
        p.drawEllipse(t, 4, 4);
        p.setBrush(QColor(150, 200, 124));
        p.drawEllipse(t - QPointF(1, 1), 2.2, 2.2);
    }
}

void DrawIsland(QPainter& p) {
    QPainterPath ferry;
    ferry.moveTo(214, 494);
    ferry.cubicTo(340, 500, 470, 420, 560, 312);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 130, 170), 1.2, Qt::DashLine));
    p.drawPath(ferry);

    const QPainterPath island =
        SmoothClosed({{560, 290}, {586, 276}, {616, 282}, {626, 300}, {600, 314}, {568, 310}});
    // The sand ring is the 6-wide stroke of the outline united with the outline, so 3 pixels of
    // sand show beyond the green once the island is painted over it.
    QPainterPathStroker rim;
    rim.setWidth(6);
    p.setPen(Qt::NoPen);
    p.setBrush(kSand);
    p.drawPath(rim.createStroke(island).united(island));
    p.setPen(QPen(kParkEdge, 1));
    p.setBrush(kPark);
    p.drawPath(island);
    p.setPen(Qt::NoPen);
    for (const QPointF t :
         {QPointF(578, 292), QPointF(590, 286), QPointF(600, 298), QPointF(584, 302)}) {
        // The island's trees use the same two-disc look as DrawTrees.
        p.setBrush(QColor(120, 176, 100));
        p.drawEllipse(t, 4, 4);
        p.setBrush(QColor(150, 200, 124));
        p.drawEllipse(t - QPointF(1, 1), 2.2, 2.2);
    }
    // Lighthouse: white tower, dark lantern.
    p.setPen(QPen(QColor(90, 90, 100), 0.8));
    p.setBrush(Qt::white);
    QPainterPath tower;
    tower.moveTo(612, 298);
    tower.lineTo(614, 282);
    tower.lineTo(618, 282);
    tower.lineTo(620, 298);
    tower.closeSubpath();
    p.drawPath(tower);
    p.setBrush(QColor(70, 70, 90));
    p.drawRect(QRectF(613, 278, 6, 4));
    QFont font("DejaVu Sans");
    font.setPixelSize(9);
    font.setItalic(true);
    p.setFont(font);
    p.setPen(QColor(80, 110, 130));
    p.drawText(QPointF(562, 328), "Gull Island");
    p.drawText(QPointF(392, 470), "ferry");
}

}  // namespace citymap
