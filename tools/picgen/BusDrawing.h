#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

struct BusLook {
    QColor body;
    QColor stripe;
    QColor skirt;
    QString name;         // painted large on the side
    QString destination;  // shown on the display above the windscreen
    bool doubleDeck = false;
    bool routeBand = false;  // stripe in the four route colours instead of one
    QColor nameColour = Qt::white;
    bool litInside = false;  // warm windows with passengers, for an evening scene
};

// Draws a bus seen from its left side, front to the right, fitted into box (wheels
// included). The single-deck bus keeps a 400 x 160 shape, the double-deck one 300 x 270.
void DrawBus(QPainter& painter, const QRectF& box, const BusLook& look);

// Lays a soft sky, a kerb and a road behind a bus picture.
void DrawStreetBackdrop(QPainter& painter, const QRectF& area, qreal roadTop);
