#pragma once

#include <string>
#include <string_view>

// A route text ("A -> B -> C") as the result dialogs print it: one stop to a line, indented,
// so that a long route is never cut at the page's edge.
std::string RoutePrintLines(std::string_view route);
