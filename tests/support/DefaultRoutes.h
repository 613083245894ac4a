#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

// The default network's routes as data/ lays them on the map: each route's stops' map points,
// slot by slot, by route index. Written out here, not read from data/, so a test of the drawn
// trip holds an expectation of its own.

using MapPoints = std::vector<std::pair<int, int>>;

inline const std::array<MapPoints, 4> kDefaultRoutePoints = {{
    // PURPLE: Playground to Golf_Club.
    {{23, 45},
     {91, 27},
     {174, 47},
     {185, 109},
     {156, 127},
     {152, 179},
     {111, 261},
     {136, 301},
     {127, 325},
     {125, 363},
     {147, 397},
     {138, 435},
     {118, 457}},
    // GREEN: Hospital to Game_Arcade.
    {{174, 47},
     {235, 31},
     {278, 51},
     {455, 59},
     {372, 190},
     {336, 174},
     {336, 234},
     {354, 266},
     {408, 329},
     {345, 352},
     {307, 433}},
    // RED: Hospital to High_Living_Area.
    {{174, 47},
     {255, 79},
     {219, 156},
     {203, 189},
     {224, 223},
     {212, 317},
     {235, 359},
     {208, 392},
     {242, 422}},
    // BROWN: Hotel_2 to Bunder.
    {{336, 174},
     {253, 173},
     {266, 244},
     {212, 317},
     {165, 339},
     {147, 397},
     {156, 455},
     {188, 454}},
}};

// The points of slots from to to of a route, both included, in the order travelled: a trip
// that rides against the route's order lists them backwards.
inline MapPoints DefaultRoutePoints(int route, int from, int to) {
    const MapPoints& all = kDefaultRoutePoints[static_cast<std::size_t>(route)];
    MapPoints points;
    const int step = from <= to ? 1 : -1;
    for (int slot = from;; slot += step) {
        points.push_back(all.at(static_cast<std::size_t>(slot)));
        if (slot == to) {
            break;
        }
    }
    return points;
}
