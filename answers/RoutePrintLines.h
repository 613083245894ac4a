#pragma once

#include <string>
#include <string_view>

#include "AnswerText.h"

// What the result dialogs and the route sheet put on paper: every box under its label, as the
// answer file gave it.

// A route text ("A -> B -> C") one stop to a line, indented, so that a long route is never cut
// at the page's edge.
std::string RoutePrintLines(std::string_view route);

std::string DirectPrintText(const TripAnswer& answer);
std::string TransferPrintText(const TripAnswer& answer);
std::string RouteSheetPrintText(const RouteSheetAnswer& answer);
