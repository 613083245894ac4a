#pragma once

#include <string_view>

#include "Platform.h"

// Draws the trip of an XY.txt text on dc, map pixel (0, 0) at (left, top): each leg in its
// route's colour with a 3-pixel pen, no line between the legs. The main dialog's overlay and
// the printed map both draw through here, so the two always show the same way.
void DrawTripPath(CDC& dc, int left, int top, std::string_view xy);

// Prints text with the map and its trip below, so the printout alone shows the way. FALSE when
// the job was cancelled or failed: nothing was printed.
BOOL PrintWithTripMap(CWnd* owner, const CString& title, const CString& text);
