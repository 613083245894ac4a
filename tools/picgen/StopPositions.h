#pragma once

#include <QDir>
#include <QPoint>
#include <QString>
#include <vector>

inline constexpr int kMapStopCount = 36;

struct MapStop {
    QString name;  // as the network writes it, with '_' for a space
    QPoint at;     // the centre of its button, in pixels of the map picture
};

// The map's stops in button order: names from BusStop.txt in dataDir (its order is the map's
// numbering), places from the buttons IDC_STOP1 to IDC_STOP36 of the main dialog in
// trovik.rc and resource.h in resDir. Empty, with the reason in error, when either cannot say.
std::vector<MapStop> ReadMapStops(const QDir& resDir, const QDir& dataDir, QString& error);
