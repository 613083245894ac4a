#pragma once

// Where numbered controls of a dialog template stand, in pixels: the map's stop buttons, for
// the picture generator that draws a mark under each and the tests that look for the marks.

#include <string>
#include <string_view>
#include <vector>

#include "DialogUnits.h"
#include "ResourceScript.h"

namespace rc {

struct ControlCentres {
    std::vector<PixelPoint> centres;  // centres[n - 1] is the centre of control prefix<n>
    std::string error;                // what is missing, when centres is empty
};

// The centres of the controls named prefix1 to prefix<count> (names given by #define) in the
// dialog named dialogName, in pixels of the dialog's client area less origin.
ControlCentres NumberedControlCentres(const ResourceScript& script, std::string_view dialogName,
                                      std::string_view prefix, int count, PixelPoint origin);

}  // namespace rc
