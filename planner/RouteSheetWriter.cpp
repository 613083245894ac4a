#include <ostream>
#include <sstream>
#include <string_view>

#include "RoutePlanner.h"
#include "WordReader.h"

namespace {

// The sheet's text and its path: both stay empty without a route index from 0 to 3 or
// without the route's sheet, and the readers then show and draw nothing.
void WriteSheet(const RoutePlanner& planner, int32_t r, std::ostream& sheet, std::ostream& xy) {
    if (r < 0 || r >= RoutePlanner::kRoutes) {
        return;
    }
    const auto text = ReadTextFile(RouteSheetFile(r).c_str());
    if (!text) {
        return;
    }
    WordReader reader(*text);
    char token[RoutePlanner::kWordSize];
    if (!reader.ReadWord(token, RoutePlanner::kWordSize)) {
        return;
    }
    sheet << token << ' ' << planner.routeFare[r] << ' ' << r << ' ';
    while (reader.ReadWord(token, RoutePlanner::kWordSize)) {
        sheet << token << ' ';
    }

    xy << r << ' ';
    for (int k = 0;
         k < RoutePlanner::kSlots && planner.stopX[r][k] != -1 && planner.stopY[r][k] != -1; ++k) {
        xy << planner.stopX[r][k] << ' ' << planner.stopY[r][k] << ' ';
    }
}

}  // namespace

void RoutePlanner::WriteRouteSheet() {
    const ExchangeRead choice = ReadExchangeFile(kPinputFile);
    exchangeFault.KeepFirst(choice.fault);
    int32_t r = -1;
    if (!choice.fault) {
        WordReader(choice.text).ReadInt(r);
    }

    std::ostringstream sheet;
    std::ostringstream xy;
    WriteSheet(*this, r, sheet, xy);
    exchangeFault.KeepFirst(WriteExchangeFile(kPresultFile, sheet.view()));
    exchangeFault.KeepFirst(WriteExchangeFile(kXyFile, xy.view()));
}
