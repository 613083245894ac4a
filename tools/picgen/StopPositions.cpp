/*
 * Pairs the map's stop names with the places of the main dialog's stop buttons, for drawing the
 * map's marks. ReadMapStops reads BusStop.txt and trovik.rc whole and splits the names on
 * whitespace. It parses the script, reading any file it includes from resDir, and then looks up
 * the centres of the numbered IDC_STOP controls, shifted by the map's origin. Any failure returns
 * an empty list and puts one line in error.
 */
#include "StopPositions.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <optional>
#include <string>

#include "ControlCentres.h"
#include "NetworkFiles.h"
#include "ResourceScript.h"

namespace {

// Map pixel (0, 0) lies at this client point of the main dialog.
constexpr rc::PixelPoint kMapOrigin{kMapLeft, kMapTop};

// Returns the file's bytes, or nothing when it cannot be opened; an empty file gives an empty
// string, not nothing.
std::optional<std::string> ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll().toStdString();
}

}  // namespace

std::vector<MapStop> ReadMapStops(const QDir& resDir, const QDir& dataDir, QString& error) {
    const std::optional<std::string> names = ReadText(dataDir.filePath(kBusStopFile));
    const std::optional<std::string> script = ReadText(resDir.filePath("trovik.rc"));
    // When both files fail, names is empty too, so the message names the stop file.
    if (!names || !script) {
        error = "cannot read " +
                (names ? resDir.filePath("trovik.rc") : dataDir.filePath(kBusStopFile));
        return {};
    }
    const QStringList words =
        QString::fromLatin1(*names).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    if (words.size() < kMapStopCount) {
        error = dataDir.filePath(kBusStopFile) + ": fewer than " + QString::number(kMapStopCount) +
                " stops";
        return {};
    }
    const rc::ParseResult parsed =
        rc::ParseResourceScript(*script, "trovik.rc", [&](std::string_view name) {
            return ReadText(resDir.filePath(QString::fromStdString(std::string(name))));
        });
    if (!parsed.Ok()) {
        error = QString::fromStdString(parsed.error);
        return {};
    }
    const rc::ControlCentres found = rc::NumberedControlCentres(
        *parsed.script, "IDD_TROVIK_DIALOG", "IDC_STOP", kMapStopCount, kMapOrigin);
    if (found.centres.empty()) {
        error = "trovik.rc: " + QString::fromStdString(found.error);
        return {};
    }
    std::vector<MapStop> stops;
    // Word i goes with button i + 1, so BusStop.txt's order must follow the buttons' numbering;
    // words past the 36th are ignored.
    for (qsizetype i = 0; i < kMapStopCount; ++i) {
        const rc::PixelPoint c = found.centres[static_cast<size_t>(i)];
        stops.push_back({words[i], QPoint(c.x, c.y)});
    }
    return stops;
}
