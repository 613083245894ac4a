#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "PictureFiles.h"
#include "Pictures.h"
#include "StopPositions.h"

// Usage: trovik-picgen <res dir> <data dir>
// Draws the program's pictures and writes them into the res dir. The map takes its stops'
// names and its main streets from the network in the data dir.
// Usage: trovik-picgen --icon <size> <png file>
// Draws the icon at that size for the desktop; the build makes one of each installed size.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: trovik-picgen <res dir> <data dir>\n"
                     "       trovik-picgen --icon <size> <png file>\n");
        return 2;
    }
    if (std::strcmp(argv[1], "--icon") == 0) {
        const int size = argc == 4 ? std::atoi(argv[2]) : 0;
        if (size < 16 || size > 1024) {
            std::fprintf(stderr, "usage: trovik-picgen --icon <size 16..1024> <png file>\n");
            return 2;
        }
        if (!DrawIcon(size).save(QString::fromLocal8Bit(argv[3]), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", argv[3]);
            return 1;
        }
        return 0;
    }
    // The text in the pictures must not depend on which fonts a machine happens to have.
    for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        const QString path = QString("/usr/share/fonts/truetype/dejavu/") + file;
        if (QFontDatabase::addApplicationFont(path) < 0) {
            std::fprintf(stderr, "cannot load %s (package fonts-dejavu-core)\n", qPrintable(path));
            return 1;
        }
    }
    const QDir res(QString::fromLocal8Bit(argv[1]));
    const QString data = QString::fromLocal8Bit(argv[2]);

    // The map's marks go where the main dialog's stop buttons stand.
    QString error;
    const std::vector<MapStop> stops = ReadMapStops(res, QDir(data), error);
    if (stops.empty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }

    bool ok = true;
    ok = WriteBmp24(DrawTitlePicture(), res.filePath("title.bmp")) && ok;
    ok = WriteBmp24(DrawY7Bus(), res.filePath("bus_y7.bmp")) && ok;
    ok = WriteBmp24(DrawTovBus(), res.filePath("bus_tov.bmp")) && ok;
    ok = WriteBmp24(DrawMapPicture(data, stops), res.filePath("map.bmp")) && ok;
    // The same pictures at twice the size, for screens of twice the density.
    ok = WritePng(DrawTitlePicture(2), res.filePath("title@2x.png")) && ok;
    ok = WritePng(DrawY7Bus(2), res.filePath("bus_y7@2x.png")) && ok;
    ok = WritePng(DrawTovBus(2), res.filePath("bus_tov@2x.png")) && ok;
    ok = WritePng(DrawMapPicture(data, stops, 2), res.filePath("map@2x.png")) && ok;
    ok = WriteIco16Colour({DrawIcon(32), DrawIcon(16)}, res.filePath("trovik.ico")) && ok;
    if (!ok) {
        std::fprintf(stderr, "cannot write the pictures into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
