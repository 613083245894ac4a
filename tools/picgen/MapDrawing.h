#pragma once

// The map picture's pieces: its colours, the ground plan of the city (areas and streets, in
// map pixels) and the painters that draw it layer by layer.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <vector>

#include "StopPositions.h"

namespace citymap {

inline const QColor kBlocks(229, 223, 211);
inline const QColor kWater(164, 206, 228);
inline const QColor kWaterEdge(120, 170, 200);
inline const QColor kPark(196, 226, 176);
inline const QColor kParkEdge(150, 196, 130);
inline const QColor kSand(246, 230, 184);
inline const QColor kStreet(255, 255, 255);
inline const QColor kStreetCasing(188, 180, 166);
inline const QColor kMarker(255, 193, 7);
inline const QColor kMarkerEdge(110, 70, 0);
inline const QColor kLabel(44, 44, 56);

struct Area {
    QPainterPath path;
    QColor fill;
    QColor edge;
};

// The ground plan (MapPlan.cpp).
// A closed smooth outline through the given points (Catmull-Rom turned into cubics).
QPainterPath SmoothClosed(const std::vector<QPointF>& pts);
// The sea along the south and east, as a closed area running off the picture's edges.
QPainterPath SeaArea();
QPainterPath Reservoir();
QPainterPath AirportArea();
// Quarters of the city, tinted beneath the streets.
std::vector<Area> Districts();
std::vector<Area> Parks();
// Routes as the network files list them: consecutive stops of a route run along a street.
std::vector<std::vector<QPointF>> RouteStreets(const QString& dataDir);
// Streets of our own, so the map reads as a city with or without the network files.
std::vector<std::vector<QPointF>> CityStreets(const std::vector<MapStop>& stops);

// The land, the water and what stands on them (MapScenery.cpp).
void DrawAreas(QPainter& p, const std::vector<Area>& areas, int alpha = 255);
// Minor streets: a slightly turned grid over the land, kept out of water and open ground.
void DrawMinorStreets(QPainter& p, const QPainterPath& open);
void DrawStreets(QPainter& p, const std::vector<std::vector<QPointF>>& streets, qreal width);
void DrawWater(QPainter& p);
void DrawLandmarks(QPainter& p);
void DrawTrees(QPainter& p);
// An island in the bay with a lighthouse, and the ferry to it from the Bunder.
void DrawIsland(QPainter& p);

// Names, marks and the map's furniture (MapLabels.cpp).
void DrawDistrictNames(QPainter& p);
// Puts a stop's name beside its marker where it covers no marker and no other name.
void DrawStopLabels(QPainter& p, const std::vector<MapStop>& stops);
void DrawStopMarkers(QPainter& p, const std::vector<MapStop>& stops);
void DrawCartouche(QPainter& p);
void DrawCompass(QPainter& p, QPointF c);

}  // namespace citymap
