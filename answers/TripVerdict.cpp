/*
 * Reads only the first integer of a result text and maps it onto a TripVerdict; whatever follows
 * is never looked at.
 */
#include "TripVerdict.h"

#include <cstdint>

#include "WordReader.h"

TripVerdict ReadTripVerdict(std::string_view resultText) {
    WordReader reader(resultText);
    int32_t kind = 0;
    if (!reader.ReadInt(kind)) {
        return TripVerdict::Unreadable;
    }
    switch (kind) {
        case -1:
            return TripVerdict::NoRoute;
        case 0:
            return TripVerdict::OneBus;
        case 1:
            return TripVerdict::TwoBuses;
        default:
            return TripVerdict::Unreadable;
    }
}
