/*
 * Looks up a dialog and then each numbered control through the script's own symbol table, and
 * turns each control's centre into pixels with the base units of the dialog's font, measured from
 * a given origin. The first missing name stops the work, sets error and leaves centres empty.
 */
#include "ControlCentres.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace rc {

namespace {

// Only names in the script's symbol map count here; standard names such as IDOK are not found.
std::optional<long long> Symbol(const ResourceScript& script, const std::string& name) {
    const auto it = script.symbols.find(name);
    if (it == script.symbols.end()) {
        return std::nullopt;
    }
    return it->second;
}

}  // namespace

ControlCentres NumberedControlCentres(const ResourceScript& script, std::string_view dialogName,
                                      std::string_view prefix, int count, PixelPoint origin) {
    ControlCentres out;
    const std::optional<long long> dialogId = Symbol(script, std::string(dialogName));
    const auto dialog =
        dialogId ? script.dialogs.find(static_cast<int>(*dialogId)) : script.dialogs.end();
    if (dialog == script.dialogs.end()) {
        out.error = "no dialog " + std::string(dialogName);
        return out;
    }
    const DialogTemplate& d = dialog->second;
    const BaseUnits units = BaseUnitsForFont(d.fontFace, d.fontSize);
    std::vector<PixelPoint> centres;
    // A count of zero or less gives an empty list with no error; prefix "P" and count 2 look up
    // "P1" and then "P2".
    for (int n = 1; n <= count; ++n) {
        const std::string name = std::string(prefix) + std::to_string(n);
        const std::optional<long long> id = Symbol(script, name);
        // When the name is undefined, id is empty and nothing matches, so an undefined name and an
        // unused id give the same error; if several controls share the id, the first one wins.
        const auto control =
            std::find_if(d.controls.begin(), d.controls.end(),
                         [&](const ControlTemplate& c) { return id && c.id == *id; });
        if (control == d.controls.end()) {
            out.error = "no control " + name + " in " + std::string(dialogName);
            return out;
        }
        const PixelPoint at = DuCentreToPixels(control->rect, units);
        centres.push_back({at.x - origin.x, at.y - origin.y});
    }
    // This is assigned only after every control is found, so a call that fails never returns a
    // partial list.
    out.centres = std::move(centres);
    return out;
}

}  // namespace rc
