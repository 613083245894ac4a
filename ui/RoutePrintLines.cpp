/*
 * Puts each stop of a " -> "-joined route on its own four-space-indented line, keeping " ->" on
 * all but the last: "A -> B" gives "    A ->\n    B\n".
 */
#include "RoutePrintLines.h"

std::string RoutePrintLines(std::string_view route) {
    constexpr std::string_view kArrow = " -> ";
    std::string lines;
    while (!route.empty()) {
        const std::size_t end = route.find(kArrow);
        lines += "    ";
        lines += route.substr(0, end);
        if (end == std::string_view::npos) {
            lines += "\n";
            break;
        }
        lines += " ->\n";
        route.remove_prefix(end + kArrow.size());
    }
    return lines;
}
