/*
 * Defines the city's ground plan in map pixels. It builds the coastline, reservoir, airport,
 * tinted districts and parks as closed smooth outlines, plus two sets of street polylines. Most
 * outlines go through SmoothClosed, which turns a ring of points into one closed curve. Route
 * streets come from the network files in a data directory, one polyline per readable route file.
 * City streets join stops by their 1-based numbers, so the stops vector must hold at least 36
 * stops.
 */
#include <QFile>
#include <QRegularExpression>

#include "MapDrawing.h"
#include "NetworkFiles.h"

namespace citymap {

namespace {

// Stop numbers are 1-based, so At(stops, 1) is stops[0]. The caller must pass a number from 1 to
// stops.size().
QPointF At(const std::vector<MapStop>& stops, int stop) {
    return QPointF(stops[static_cast<size_t>(stop - 1)].at);
}

QPainterPath RoundRect(qreal x, qreal y, qreal w, qreal h, qreal r) {
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), r, r);
    return path;
}

}  // namespace

// For neighbours A, B, C, D, the segment from B to C gets control points B + (C - A)/6 and C - (D
// - B)/6. Indices wrap modulo n. pts must hold at least one point, because pts[0] is read
// unconditionally.
QPainterPath SmoothClosed(const std::vector<QPointF>& pts) {
    QPainterPath path;
    const size_t n = pts.size();
    path.moveTo(pts[0]);
    // n points give n segments, and the last one ends at pts[0], so the outline closes without
    // closeSubpath.
    for (size_t i = 0; i < n; ++i) {
        const QPointF p0 = pts[(i + n - 1) % n];
        const QPointF p1 = pts[i];
        const QPointF p2 = pts[(i + 1) % n];
        const QPointF p3 = pts[(i + 2) % n];
        path.cubicTo(p1 + (p2 - p0) / 6, p2 - (p3 - p1) / 6, p2);
    }
    return path;
}

QPainterPath SeaArea() {
    // The first point starts left of x = 0 and the last three run off to the right and below. The
    // ring therefore closes outside the map's land.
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

// Areas are returned in draw order: later ones paint over earlier ones where they overlap, blended
// at the caller's alpha. The three rounded rectangles come last.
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

// The caller also merges these outlines into the open ground that minor streets avoid.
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

// Reads one file per route from dataDir. A file that cannot be opened is skipped, so the result
// may hold fewer than kRouteCount polylines.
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
        // Words are read in triples starting at word 1: x and y are words i+1 and i+2, and word i
        // itself is never parsed. For 'h s 10 20 t 30 40' this yields (10,20) then (30,40). At
        // most kSlotCount points are kept.
        for (qsizetype i = 1; i + 2 < words.size() && line.size() < std::size_t{kSlotCount};
             i += 3) {
            bool okX = false;
            bool okY = false;
            const int x = words[i + 1].toInt(&okX);
            const int y = words[i + 2].toInt(&okY);
            // A non-numeric or negative coordinate ends the route there, and the points read so
            // far are kept.
            if (!okX || !okY || x < 0 || y < 0) {
                break;
            }
            line.emplace_back(x, y);
        }
        // A route with fewer than two points is still pushed; DrawStreets skips it.
        streets.push_back(line);
    }
    return streets;
}

// Each pair joins two stops, given by number, with a straight segment. After the pairs come roads
// that leave the map.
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
    // This road bends once at (520, 110) before running off to the right.
    streets.push_back({At(stops, 13), QPointF(520, 110), QPointF(666, 104)});
    return streets;
}

}  // namespace citymap
