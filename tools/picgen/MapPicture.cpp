/*
 * Builds the whole city map by calling the layer painters in a fixed back-to-front order on one
 * painter scaled by an integer factor, so every layer works in map units. Reordering the calls
 * changes what covers what.
 */
#include <QPainter>
#include <QPainterPath>
#include <vector>

#include "MapDrawing.h"
#include "Pictures.h"

using namespace citymap;

QImage DrawMapPicture(const QString& dataDir, const std::vector<MapStop>& stops, int scale) {
    QImage image(kMapWidth * scale, kMapHeight * scale, QImage::Format_RGB32);
    image.fill(kBlocks);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Sea, reservoir, airport and every park are merged into one open-ground shape, and the minor
    // street grid is clipped away from it.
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
