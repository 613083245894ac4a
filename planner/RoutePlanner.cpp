/*
 * Constructs a planner whose stop slots all start empty (-1).
 */
#include "RoutePlanner.h"

RoutePlanner::RoutePlanner() {
    for (auto& route : routeStops) {
        for (auto& id : route) {
            id = -1;
        }
    }
}
