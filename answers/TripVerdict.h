#pragma once

#include <string_view>

// What the first token of RESULT.txt says about the trip.
enum class TripVerdict { NoRoute, OneBus, TwoBuses, Unreadable };

// -1, 0 and 1 are the trip kinds; anything else, or no integer first, is unreadable data.
TripVerdict ReadTripVerdict(std::string_view resultText);
