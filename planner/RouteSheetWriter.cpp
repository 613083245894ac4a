#include <fstream>
#include <string_view>

#include "RoutePlanner.h"
#include "WordReader.h"

namespace {

constexpr const char* kSheetFiles[RoutePlanner::kRoutes] = {"PURPLEname2.txt", "GREENname2.txt",
                                                            "REDname2.txt", "BROWNname2.txt"};

}  // namespace

void RoutePlanner::WriteRouteSheet() {
    const auto choice = ReadTextFile("PINPUT.txt");
    std::ofstream sheet("PRESULT.txt");
    std::ofstream xy("XY.txt");

    // Without a route index from 0 to 3, or without the route's sheet, both answers stay
    // empty: the readers then show and draw nothing.
    int32_t r = -1;
    if (!choice || !WordReader(*choice).ReadInt(r) || r < 0 || r >= kRoutes) {
        return;
    }
    const auto text = ReadTextFile(kSheetFiles[r]);
    if (!text) {
        return;
    }
    WordReader reader(*text);
    char token[kWordSize];
    if (!reader.ReadWord(token, kWordSize)) {
        return;
    }
    sheet << token << ' ' << routeFare[r] << ' ' << r << ' ';
    while (reader.ReadWord(token, kWordSize)) {
        sheet << token << ' ';
    }
    sheet.close();

    xy << r << ' ';
    for (int k = 0; k < kSlots && stopX[r][k] != -1 && stopY[r][k] != -1; ++k) {
        xy << stopX[r][k] << ' ' << stopY[r][k] << ' ';
    }
}
