/*
 * Draws the map's text and furniture: district names, numbered stop markers, stop names placed
 * around the markers, a legend box with a scale bar, and a compass. Each function sets its own
 * font, pen and brush on the painter it receives and leaves them changed, so callers must not rely
 * on painter state afterwards. All positions are map coordinates, and the caller supplies any
 * scaling. Markers are numbered from one in the order of the stops vector, and the label placer
 * reserves a box around every marker before placing any name.
 */
#include <QFont>
#include <QFontMetricsF>

#include "MapDrawing.h"

namespace citymap {

// Each entry is passed to the point form of drawText, so its point is the left end of the word's
// baseline.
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
    // The park name gets a smaller, tighter font. The font must be changed and then set on the
    // painter again, because the painter keeps its own copy.
    p.setPen(QColor(90, 130, 100));
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    font.setPixelSize(9);
    p.setFont(font);
    p.drawText(QPointF(272, 322), "City Park");
}

// Stops are labelled in vector order, and each name takes the first free spot, so earlier stops
// win conflicts. A stop for which no layout and no position fits gets no label at all.
void DrawStopLabels(QPainter& p, const std::vector<MapStop>& stops) {
    QFont font("DejaVu Sans");
    font.setPixelSize(10);
    const QFontMetricsF metrics(font);
    std::vector<QRectF> taken;
    // Reserve a 34 x 28 box around every marker first, so names keep off markers, including the
    // markers of stops labelled later.
    for (const MapStop& s : stops) {
        taken.emplace_back(s.at.x() - 17, s.at.y() - 14, 34, 28);
    }
    // Labels must fit between 2 and 654 across and 2 and 501 down.
    const QRectF bounds(2, 2, 652, 499);
    for (const MapStop& s : stops) {
        // Underscores in stop names are shown as spaces.
        const QString text = QString(s.name).replace('_', ' ');
        // The one-line layout is tried first. A name with a space also gets a two-line layout
        // split at its last space, so 'Old Town Hall' becomes 'Old Town' over 'Hall'.
        std::vector<QStringList> layouts = {{text}};
        // lastIndexOf gives -1 when there is no space. Requiring split > 0 also skips a lone
        // leading space, which would leave an empty first line.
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
            // Each line takes 11 pixels, so a two-line label is 22 tall and as wide as its wider
            // line.
            const qreal lineHeight = 11;
            const qreal h = lineHeight * static_cast<qreal>(lines.size());
            const QPointF c(s.at);
            // Eight candidate boxes are tried in order: right, left, below, above, then four
            // diagonal spots. The first four start just outside the stop's reserved box.
            const QRectF candidates[] = {
                {c.x() + 18, c.y() - h / 2, w, h},      {c.x() - 18 - w, c.y() - h / 2, w, h},
                {c.x() - w / 2, c.y() + 15, w, h},      {c.x() - w / 2, c.y() - 15 - h, w, h},
                {c.x() + 12, c.y() - 13 - h, w, h},     {c.x() + 12, c.y() + 13, w, h},
                {c.x() - 12 - w, c.y() - 13 - h, w, h}, {c.x() - 12 - w, c.y() + 13, w, h},
            };
            // The loop takes r by value, so the sideways shifts below change only this copy.
            for (QRectF r : candidates) {
                // Near the picture's edge a name slides along its side rather than vanish.
                if (r.left() < bounds.left()) {
                    r.moveLeft(bounds.left());
                }
                if (r.right() > bounds.right()) {
                    r.moveRight(bounds.right());
                }
                // The shifts fix only horizontal overflow. A box that sticks out at the top or
                // bottom, or is wider than the bounds, is dropped.
                if (!bounds.contains(r)) {
                    continue;
                }
                bool clash = false;
                for (const QRectF& t : taken) {
                    // The box is grown by one pixel on each side, so names keep a gap of at least
                    // a pixel from each other and from markers.
                    if (t.intersects(r.adjusted(-1, -1, 1, 1))) {
                        clash = true;
                        break;
                    }
                }
                if (clash) {
                    continue;
                }
                // The chosen box is reserved at once, so names of later stops avoid it.
                taken.push_back(r);
                QPainterPath textPath;
                for (qsizetype i = 0; i < lines.size(); ++i) {
                    const qreal lw = metrics.horizontalAdvance(lines[i]);
                    // Each line is centred in the box, and its baseline sits 9 pixels below the
                    // top of its 11-pixel slot.
                    const qreal x = r.left() + (r.width() - lw) / 2;
                    textPath.addText(x, r.top() + lineHeight * static_cast<qreal>(i) + 9, font,
                                     lines[i]);
                }
                // A 3-pixel, mostly opaque white outline is stroked first and the glyphs are
                // filled over it. This leaves a halo that keeps names readable over streets.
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
            // Stop trying layouts once one is placed; without this break the two-line layout would
            // be drawn as well.
            if (placed) {
                break;
            }
        }
    }
}

// Marker i is labelled i + 1, so the first stop in the vector shows 1. A faint shadow ellipse,
// offset down and to the right, sits under each marker.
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

// Legend box at fixed map coordinates: title, subtitle, then sample rows for bus stop, main
// street, park and water, and a scale bar. y advances 16 per row.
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
    // The street sample copies the casing-then-fill look of DrawStreets. Flat caps make it end
    // exactly at 16 pixels.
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
    // This water tone lies between the top and bottom colours of the sea's depth gradient.
    p.setBrush(kWater.darker(104));
    p.drawRect(QRectF(x + 70, y - 5, 16, 10));
    p.setPen(QColor(50, 50, 60));
    p.drawText(QPointF(x + 94, y + 3), "Water");

    // Scale bar.
    y += 14;
    // The bar is 50 map pixels long and labelled 500 m, so the legend implies 10 metres per map
    // pixel.
    p.setPen(QPen(QColor(60, 60, 70), 1.5));
    p.drawLine(QPointF(x, y), QPointF(x + 50, y));
    p.drawLine(QPointF(x, y - 3), QPointF(x, y + 3));
    p.drawLine(QPointF(x + 50, y - 3), QPointF(x + 50, y + 3));
    p.drawText(QPointF(x + 58, y + 3), "500 m");
}

// Draws a 20-radius disc centred on c, with a dark north half pointing up and a pale south half
// pointing down. The N is placed in a box whose centre is 29 above c, so it sits above the disc.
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

}  // namespace citymap
