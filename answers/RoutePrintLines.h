#pragma once

#include <string>

#include "AnswerText.h"

// What the result dialogs and the route sheet put on paper: every box under its label, as the
// answer file gave it. The route is one paragraph, as its box shows it: the printout wraps it
// only after an arrow, and a long trip leaves room for the map below it on the same page.

std::string DirectPrintText(const TripAnswer& answer);
std::string TransferPrintText(const TripAnswer& answer);
std::string RouteSheetPrintText(const RouteSheetAnswer& answer);
