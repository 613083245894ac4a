#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRegularExpression>
#include <QTransform>
#include <array>
#include <vector>

#include "Pictures.h"
#include "StopPositions.h"

namespace {

const QColor kBlocks(229, 223, 211);
const QColor kWater(164, 206, 228);
const QColor kWaterEdge(120, 170, 200);
const QColor kPark(196, 226, 176);
const QColor kParkEdge(150, 196, 130);
const QColor kSand(246, 230, 184);
const QColor kStreet(255, 255, 255);
const QColor kStreetCasing(188, 180, 166);
const QColor kMarker(255, 193, 7);
const QColor kMarkerEdge(110, 70, 0);
const QColor kLabel(44, 44, 56);

QPointF At(const std::vector<MapStop>& stops, int stop) {
    return QPointF(stops[static_cast<size_t>(stop - 1)].at);
}

// A closed smooth outline through the given points (Catmull-Rom turned into cubics).
QPainterPath SmoothClosed(const std::vector<QPointF>& pts) {
    QPainterPath path;
    const size_t n = pts.size();
    path.moveTo(pts[0]);
    for (size_t i = 0; i < n; ++i) {
        const QPointF p0 = pts[(i + n - 1) % n];
        const QPointF p1 = pts[i];
        const QPointF p2 = pts[(i + 1) % n];
        const QPointF p3 = pts[(i + 2) % n];
        path.cubicTo(p1 + (p2 - p0) / 6, p2 - (p3 - p1) / 6, p2);
    }
    return path;
}

// The sea along the south and east, as a closed area running off the picture's edges.
QPainterPath SeaArea() {
    std::vector<QPointF> coast = {
        {-30, 489}, {40, 490},  {100, 488}, {132, 481}, {165, 474}, {200, 473},
        {240, 466}, {285, 462}, {330, 458}, {372, 438}, {404, 410}, {438, 382},
        {462, 342}, {478, 292}, {492, 240}, {508, 196}, {532, 158}, {570, 134},
        {620, 122}, {690, 118}, {720, 560}, {-30, 560},
    };
    return SmoothClosed(coast);
}

QPainterPath Reservoir() {
    return SmoothClosed(
        {{508, 30}, {556, 18}, {604, 30}, {618, 58}, {590, 82}, {540, 84}, {506, 64}});
}

struct Area {
    QPainterPath path;
    QColor fill;
    QColor edge;
};

QPainterPath RoundRect(qreal x, qreal y, qreal w, qreal h, qreal r) {
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), r, r);
    return path;
}

// Quarters of the city, tinted beneath the streets.
std::vector<Area> Districts() {
    const QColor homes(246, 212, 190);
    const QColor homesEdge(226, 190, 166);
    const QColor centre(236, 196, 200);
    const QColor centreEdge(214, 172, 176);
    const QColor works(208, 206, 222);
    const QColor worksEdge(186, 184, 204);
    const QColor campus(244, 230, 170);
    const QColor campusEdge(220, 204, 140);
    return {
        {SmoothClosed({{122, 92}, {206, 84}, {236, 118}, {190, 150}, {128, 150}, {112, 120}}),
         homes, homesEdge},
        {SmoothClosed({{64, 236}, {132, 228}, {156, 262}, {118, 290}, {70, 282}}), homes,
         homesEdge},
        {SmoothClosed({{212, 340}, {262, 336}, {280, 366}, {250, 384}, {214, 378}}), homes,
         homesEdge},
        {SmoothClosed({{214, 404}, {282, 398}, {300, 424}, {268, 448}, {218, 446}}),
         QColor(230, 230, 206), QColor(206, 210, 176)},
        {SmoothClosed(
             {{200, 206}, {300, 200}, {392, 228}, {380, 290}, {300, 276}, {220, 266}, {196, 244}}),
         centre, centreEdge},
        {SmoothClosed({{120, 286}, {200, 296}, {236, 326}, {196, 356}, {140, 352}, {116, 318}}),
         centre, centreEdge},
        {SmoothClosed({{250, 24}, {330, 22}, {350, 58}, {300, 70}, {258, 62}}), works, worksEdge},
        {SmoothClosed({{410, 40}, {480, 36}, {500, 80}, {440, 92}}), works, worksEdge},
        {SmoothClosed({{404, 128}, {466, 112}, {488, 176}, {462, 246}, {410, 236}, {396, 180}}),
         homes, homesEdge},
        {RoundRect(186, 142, 58, 62, 12), campus, campusEdge},
        {RoundRect(310, 206, 54, 44, 10), campus, campusEdge},
        {RoundRect(326, 336, 40, 34, 8), campus, campusEdge},
    };
}

std::vector<Area> Parks() {
    return {
        {RoundRect(4, 22, 56, 50, 10), kPark, kParkEdge},
        {SmoothClosed({{258, 282}, {322, 276}, {336, 312}, {312, 340}, {264, 336}}), kPark,
         kParkEdge},
        {SmoothClosed({{20, 448}, {80, 444}, {110, 470}, {96, 484}, {24, 484}}), kPark, kParkEdge},
        {SmoothClosed({{256, 70}, {340, 72}, {350, 118}, {300, 128}, {258, 116}}), kPark,
         kParkEdge},
        {SmoothClosed({{60, 6}, {124, 6}, {130, 40}, {64, 42}}), kPark, kParkEdge},
        {SmoothClosed({{484, 100}, {540, 92}, {526, 126}, {496, 130}}), kPark, kParkEdge},
    };
}

QPainterPath AirportArea() {
    return SmoothClosed({{12, 384}, {112, 378}, {124, 432}, {96, 442}, {14, 440}});
}

// Routes as the network files list them: consecutive stops of a route run along a street.
std::vector<std::vector<QPointF>> RouteStreets(const QString& dataDir) {
    std::vector<std::vector<QPointF>> streets;
    for (int r = 0; r < kRouteCount; ++r) {
        QFile file(dataDir + "/" + QString::fromStdString(RouteNameFile(r)));
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QStringList words = QString::fromLatin1(file.readAll())
                                      .split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        std::vector<QPointF> line;
        for (qsizetype i = 1; i + 2 < words.size() && line.size() < std::size_t{kSlotCount};
             i += 3) {
            bool okX = false;
            bool okY = false;
            const int x = words[i + 1].toInt(&okX);
            const int y = words[i + 2].toInt(&okY);
            if (!okX || !okY || x < 0 || y < 0) {
                break;
            }
            line.emplace_back(x, y);
        }
        streets.push_back(line);
    }
    return streets;
}

// Streets of our own, so the map reads as a city with or without the network files.
std::vector<std::vector<QPointF>> CityStreets(const std::vector<MapStop>& stops) {
    std::vector<std::vector<QPointF>> streets;
    const int pairs[][2] = {
        {1, 2},   {2, 3},   {3, 16},  {16, 4},  {4, 5},   {5, 31},  {31, 30}, {30, 32},
        {32, 33}, {33, 34}, {34, 35}, {35, 24}, {3, 15},  {15, 14}, {14, 13}, {13, 12},
        {12, 18}, {18, 11}, {11, 19}, {19, 20}, {20, 21}, {21, 27}, {3, 17},  {17, 6},
        {6, 8},   {8, 9},   {9, 28},  {28, 22}, {22, 23}, {23, 26}, {18, 7},  {7, 10},
        {10, 28}, {28, 29}, {29, 34}, {34, 25}, {25, 36}, {1, 4},   {16, 6},  {5, 8},
        {9, 10},  {10, 11}, {11, 12}, {30, 29}, {29, 32}, {34, 23}, {36, 26}, {26, 27},
        {22, 21}, {15, 17}, {14, 17}, {6, 7},   {24, 25}, {27, 20}, {28, 30}, {9, 31},
    };
    for (const auto& pair : pairs) {
        streets.push_back({At(stops, pair[0]), At(stops, pair[1])});
    }
    // Roads that leave the town.
    streets.push_back({At(stops, 2), QPointF(96, -10)});
    streets.push_back({At(stops, 13), QPointF(490, -10)});
    streets.push_back({At(stops, 31), QPointF(-10, 250)});
    streets.push_back({At(stops, 1), QPointF(-10, 120)});
    streets.push_back({At(stops, 13), QPointF(520, 110), QPointF(666, 104)});
    return streets;
}

void DrawAreas(QPainter& p, const std::vector<Area>& areas, int alpha = 255) {
    for (const Area& area : areas) {
        QColor fill = area.fill;
        fill.setAlpha(alpha);
        p.setPen(QPen(area.edge, 1.2));
        p.setBrush(fill);
        p.drawPath(area.path);
    }
}

// Minor streets: a slightly turned grid over the land, kept out of water and open ground.
void DrawMinorStreets(QPainter& p, const QPainterPath& open) {
    QPainterPath land;
    land.addRect(0, 0, kMapWidth, kMapHeight);
    land = land.subtracted(open);
    p.save();
    p.setClipPath(land);
    QTransform turn;
    turn.translate(328, 250);
    turn.rotate(-9);
    turn.translate(-328, -250);
    p.setTransform(turn, true);
    p.setPen(QPen(QColor(247, 244, 238), 1.5));
    for (int x = -200; x < 900; x += 21) {
        p.drawLine(QPointF(x, -200), QPointF(x, 720));
    }
    for (int y = -200; y < 720; y += 19) {
        p.drawLine(QPointF(-200, y), QPointF(900, y));
    }
    p.restore();
}

void DrawStreets(QPainter& p, const std::vector<std::vector<QPointF>>& streets, qreal width) {
    QPainterPath all;
    for (const auto& street : streets) {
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

    const QPainterPath sea = SeaArea();
    QPainterPathStroker shore;
    shore.setWidth(14);
    // Sand along the shore from the golf course to the arcade.
    p.save();
    QPainterPath sandZone;
    sandZone.addRect(112, 440, 240, 60);
    p.setClipPath(sandZone);
    p.setPen(Qt::NoPen);
    p.setBrush(kSand);
    p.drawPath(shore.createStroke(sea));
    p.restore();

    QLinearGradient depth(0, 300, 0, 503);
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
    p.drawPath(boat.translated(238, 488));
    p.drawPath(boat.translated(420, 452));
    p.setBrush(QColor(120, 120, 132));
    p.drawRect(QRectF(244, 484, 6, 4));
    p.drawRect(QRectF(426, 448, 6, 4));
}

// A small airliner seen from above, nose along the given heading.
void DrawPlane(QPainter& p, QPointF at, qreal heading) {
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

void DrawLandmarks(QPainter& p) {
    // Racecourses: the dog track by stop 2 and the horse course by stop 17.
    p.setBrush(Qt::NoBrush);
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
    p.translate(66, 410);
    p.rotate(-12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 152, 158));
    p.drawRect(QRectF(-48, -6, 96, 12));
    p.setPen(QPen(Qt::white, 1, Qt::DashLine));
    p.drawLine(QPointF(-42, 0), QPointF(42, 0));
    p.restore();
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

void DrawDistrictNames(QPainter& p) {
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    font.setItalic(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(font);
    p.setPen(QColor(150, 130, 120));
    const struct {
        QPointF at;
        const char* text;
    } names[] = {
        {{40, 150}, "NORTHSIDE"},  {{392, 140}, "EASTGATE"}, {{10, 356}, "WESTFIELD"},
        {{366, 300}, "OLD TOWN"},  {{176, 275}, "CENTRE"},   {{400, 22}, "WATERWORKS"},
        {{478, 372}, "SOUTH BAY"}, {{30, 200}, "HILLSIDE"},
    };
    for (const auto& n : names) {
        p.drawText(n.at, n.text);
    }
    p.setPen(QColor(90, 130, 100));
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    font.setPixelSize(9);
    p.setFont(font);
    p.drawText(QPointF(272, 322), "City Park");
}

// Puts a stop's name beside its marker where it covers no marker and no other name.
void DrawStopLabels(QPainter& p, const std::vector<MapStop>& stops) {
    QFont font("DejaVu Sans");
    font.setPixelSize(10);
    const QFontMetricsF metrics(font);
    std::vector<QRectF> taken;
    for (const MapStop& s : stops) {
        taken.emplace_back(s.at.x() - 17, s.at.y() - 14, 34, 28);
    }
    const QRectF bounds(2, 2, 652, 499);
    for (const MapStop& s : stops) {
        const QString text = QString(s.name).replace('_', ' ');
        std::vector<QStringList> layouts = {{text}};
        const int split = text.lastIndexOf(' ');
        if (split > 0) {
            layouts.push_back({text.left(split), text.mid(split + 1)});
        }
        bool placed = false;
        for (const QStringList& lines : layouts) {
            qreal w = 0;
            for (const QString& line : lines) {
                w = std::max(w, metrics.horizontalAdvance(line));
            }
            const qreal lineHeight = 11;
            const qreal h = lineHeight * static_cast<qreal>(lines.size());
            const QPointF c(s.at);
            const QRectF candidates[] = {
                {c.x() + 18, c.y() - h / 2, w, h},      {c.x() - 18 - w, c.y() - h / 2, w, h},
                {c.x() - w / 2, c.y() + 15, w, h},      {c.x() - w / 2, c.y() - 15 - h, w, h},
                {c.x() + 12, c.y() - 13 - h, w, h},     {c.x() + 12, c.y() + 13, w, h},
                {c.x() - 12 - w, c.y() - 13 - h, w, h}, {c.x() - 12 - w, c.y() + 13, w, h},
            };
            for (QRectF r : candidates) {
                // Near the picture's edge a name slides along its side rather than vanish.
                if (r.left() < bounds.left()) {
                    r.moveLeft(bounds.left());
                }
                if (r.right() > bounds.right()) {
                    r.moveRight(bounds.right());
                }
                if (!bounds.contains(r)) {
                    continue;
                }
                bool clash = false;
                for (const QRectF& t : taken) {
                    if (t.intersects(r.adjusted(-1, -1, 1, 1))) {
                        clash = true;
                        break;
                    }
                }
                if (clash) {
                    continue;
                }
                taken.push_back(r);
                QPainterPath textPath;
                for (qsizetype i = 0; i < lines.size(); ++i) {
                    const qreal lw = metrics.horizontalAdvance(lines[i]);
                    const qreal x = r.left() + (r.width() - lw) / 2;
                    textPath.addText(x, r.top() + lineHeight * static_cast<qreal>(i) + 9, font,
                                     lines[i]);
                }
                p.setPen(QPen(QColor(255, 255, 255, 220), 3, Qt::SolidLine, Qt::RoundCap,
                              Qt::RoundJoin));
                p.setBrush(Qt::NoBrush);
                p.drawPath(textPath);
                p.setPen(Qt::NoPen);
                p.setBrush(kLabel);
                p.drawPath(textPath);
                placed = true;
                break;
            }
            if (placed) {
                break;
            }
        }
    }
}

void DrawStopMarkers(QPainter& p, const std::vector<MapStop>& stops) {
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(10);
    p.setFont(font);
    for (size_t i = 0; i < stops.size(); ++i) {
        const QPointF c(stops[i].at);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawEllipse(c + QPointF(1, 1.5), 16.5, 14);
        p.setPen(QPen(kMarkerEdge, 1.5));
        p.setBrush(kMarker);
        p.drawEllipse(c, 16, 13.5);
        p.setPen(QColor(70, 44, 0));
        p.drawText(QRectF(c.x() - 12, c.y() - 7, 24, 14), Qt::AlignCenter, QString::number(i + 1));
    }
}

void DrawCartouche(QPainter& p) {
    const QRectF box(486, 392, 160, 102);
    p.setPen(QPen(QColor(120, 110, 100), 1));
    p.setBrush(QColor(252, 249, 240, 235));
    p.drawRoundedRect(box, 6, 6);
    QFont title("DejaVu Sans");
    title.setBold(true);
    title.setPixelSize(16);
    p.setFont(title);
    p.setPen(QColor(60, 44, 100));
    p.drawText(QRectF(box.left(), box.top() + 4, box.width(), 20), Qt::AlignCenter, "TROVIK");
    QFont small("DejaVu Sans");
    small.setPixelSize(9);
    p.setFont(small);
    p.setPen(QColor(90, 80, 80));
    p.drawText(QRectF(box.left(), box.top() + 23, box.width(), 12), Qt::AlignCenter,
               "City bus map");

    const qreal x = box.left() + 12;
    qreal y = box.top() + 46;
    p.setPen(QPen(kMarkerEdge, 1));
    p.setBrush(kMarker);
    p.drawEllipse(QPointF(x + 8, y), 8, 6.5);
    p.setPen(QColor(50, 50, 60));
    p.drawText(QPointF(x + 24, y + 3), "Bus stop");
    y += 16;
    p.setPen(QPen(kStreetCasing, 6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(x, y), QPointF(x + 16, y));
    p.setPen(QPen(kStreet, 4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(x, y), QPointF(x + 16, y));
    p.setPen(QColor(50, 50, 60));
    p.drawText(QPointF(x + 24, y + 3), "Main street");
    y += 16;
    p.setPen(QPen(kParkEdge, 1));
    p.setBrush(kPark);
    p.drawRect(QRectF(x, y - 5, 16, 10));
    p.setPen(QColor(50, 50, 60));
    p.drawText(QPointF(x + 24, y + 3), "Park");
    p.setPen(QPen(kWaterEdge, 1));
    p.setBrush(kWater.darker(104));
    p.drawRect(QRectF(x + 70, y - 5, 16, 10));
    p.setPen(QColor(50, 50, 60));
    p.drawText(QPointF(x + 94, y + 3), "Water");

    // Scale bar.
    y += 14;
    p.setPen(QPen(QColor(60, 60, 70), 1.5));
    p.drawLine(QPointF(x, y), QPointF(x + 50, y));
    p.drawLine(QPointF(x, y - 3), QPointF(x, y + 3));
    p.drawLine(QPointF(x + 50, y - 3), QPointF(x + 50, y + 3));
    p.drawText(QPointF(x + 58, y + 3), "500 m");
}

void DrawCompass(QPainter& p, QPointF c) {
    p.setPen(QPen(QColor(90, 110, 130), 1));
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(c, 20, 20);
    QPainterPath north;
    north.moveTo(c + QPointF(0, -18));
    north.lineTo(c + QPointF(6, 0));
    north.lineTo(c + QPointF(-6, 0));
    north.closeSubpath();
    QPainterPath south;
    south.moveTo(c + QPointF(0, 18));
    south.lineTo(c + QPointF(6, 0));
    south.lineTo(c + QPointF(-6, 0));
    south.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 80));
    p.drawPath(north);
    p.setBrush(QColor(200, 200, 210));
    p.drawPath(south);
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(QColor(60, 60, 80));
    p.drawText(QRectF(c.x() - 10, c.y() - 36, 20, 14), Qt::AlignCenter, "N");
}

// An island in the bay with a lighthouse, and the ferry to it from the Bunder.
void DrawIsland(QPainter& p) {
    QPainterPath ferry;
    ferry.moveTo(214, 494);
    ferry.cubicTo(340, 500, 470, 420, 560, 312);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 130, 170), 1.2, Qt::DashLine));
    p.drawPath(ferry);

    const QPainterPath island =
        SmoothClosed({{560, 290}, {586, 276}, {616, 282}, {626, 300}, {600, 314}, {568, 310}});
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

}  // namespace

QImage DrawMapPicture(const QString& dataDir, const std::vector<MapStop>& stops, int scale) {
    QImage image(kMapWidth * scale, kMapHeight * scale, QImage::Format_RGB32);
    image.fill(kBlocks);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    std::vector<Area> parks = Parks();
    QPainterPath open = SeaArea().united(Reservoir()).united(AirportArea());
    for (const Area& park : parks) {
        open = open.united(park.path);
    }
    DrawMinorStreets(p, open);
    DrawAreas(p, Districts(), 150);
    DrawAreas(p, parks);
    DrawTrees(p);
    DrawWater(p);
    DrawLandmarks(p);
    DrawStreets(p, CityStreets(stops), 4);
    DrawStreets(p, RouteStreets(dataDir), 5.5);
    DrawDistrictNames(p);
    DrawCompass(p, QPointF(618, 186));
    DrawIsland(p);
    DrawCartouche(p);
    DrawStopLabels(p, stops);
    DrawStopMarkers(p, stops);
    return image;
}
