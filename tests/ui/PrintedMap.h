#pragma once

// Checks that a printed PDF holds the map picture with a trip drawn on it.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "PdfText.h"
#include "Platform.h"

// The page the map picture (embedded at twice its size) is printed on, from pdfimages -list;
// 0 when the PDF holds no such picture, -1 when it cannot be read.
inline int PrintedMapPage(const std::filesystem::path& pdf) {
    const std::optional<std::string> list = PdfToolOutput("pdfimages -list", pdf);
    if (!list) {
        return -1;
    }
    std::istringstream lines(*list);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string number, type;
        int page = 0, width = 0, height = 0;
        if (fields >> page >> number >> type >> width >> height && type == "image" &&
            width == 2 * 656 && height == 2 * 503) {
            return page;
        }
    }
    return 0;
}

// The PDF embeds the map drawn at twice its size, and its pages, rendered at 100 dpi (about
// one pixel per map pixel), show at least minPixels pixels of the trip's colour. The map
// itself has none of the route colours, so they can only come from the trip.
inline ::testing::AssertionResult PrintsMapWithTrip(const std::filesystem::path& pdf,
                                                    COLORREF colour, int minPixels = 40) {
    const int mapPage = PrintedMapPage(pdf);
    if (mapPage < 0) {
        return ::testing::AssertionFailure() << "pdfimages cannot read " << pdf;
    }
    if (mapPage == 0) {
        return ::testing::AssertionFailure() << "no 1312 x 1006 map image in " << pdf;
    }

    const std::filesystem::path root = pdf.parent_path() / (pdf.stem().string() + "-page");
    // Appended, not "'" + string: GCC 12 warns falsely (-Wrestrict) on that in a Release build.
    std::string quotedRoot = "'";
    quotedRoot += root.string();
    quotedRoot += '\'';
    if (!PdfToolOutput("pdftoppm -r 100 -png", pdf, quotedRoot)) {
        return ::testing::AssertionFailure() << "pdftoppm cannot render " << pdf;
    }
    int found = 0;
    int pages = 0;
    for (const auto& entry : std::filesystem::directory_iterator(pdf.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(root.filename().string(), 0) != 0 || entry.path().extension() != ".png") {
            continue;
        }
        ++pages;
        const QImage page = QImage(QString::fromStdString(entry.path().string()))
                                .convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                const QRgb p = page.pixel(x, y);
                // The printed picture may be compressed with some loss of colour.
                if (std::abs(qRed(p) - GetRValue(colour)) <= 40 &&
                    std::abs(qGreen(p) - GetGValue(colour)) <= 40 &&
                    std::abs(qBlue(p) - GetBValue(colour)) <= 40) {
                    ++found;
                }
            }
        }
        std::filesystem::remove(entry.path());
    }
    if (pages == 0 || found < minPixels) {
        return ::testing::AssertionFailure()
               << pages << " pages, " << found << " pixels of the trip's colour";
    }
    return ::testing::AssertionSuccess();
}
