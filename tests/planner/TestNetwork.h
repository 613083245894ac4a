#pragma once

#include <string>
#include <vector>

#include "NetworkFiles.h"
#include "WorkDir.h"

// A route's name table: its company, then a line per slot, stop name and map position; the
// slots after the given stops are empty ("none -1 -1").
inline std::string NameTable(const std::string& company, std::vector<std::string> slots) {
    slots.resize(kSlotCount, "none -1 -1");
    std::string table = company + "\n";
    for (const std::string& slot : slots) {
        table += slot + "\n";
    }
    return table;
}

// PURPLE's stops with their map positions, slot by slot; the empty-slot cases cut a gap into them.
inline const std::vector<std::string> kPurpleStops = {
    "Harbour 110 210", "Market 120 220", "City_Hall 130 230", "Museum 140 240", "Park 150 250"};

// A small network whose shared stops exercise the matching rules:
//   PURPLE (0, Y7, fare 3):  1 Harbour, 2 Market, 3 City_Hall, 4 Museum, 5 Park
//   GREEN  (1, TOV, fare 5): 5 Park, 10 Airport, 11 Station, 12 Zoo
//   RED    (2, Y7, fare 4):  3 City_Hall, 20 Library, 21 Hospital, 22 Stadium
//   BROWN  (3, TOV, fare 6): 30 Beach, 31 Castle, 32 Tower
// City_Hall lies on PURPLE and RED, Park on PURPLE and GREEN. Each route's table gives its
// stops their own map positions, so a transfer stop shows up twice with different points.
// Empty slots are named "none". Transfer files: 01, 10 (Park), 02 (City_Hall), 21 (a walk
// from Hospital to Station); there is none for BROWN.
inline const FileList kTestNetwork = {
    {"PURPLE.txt", "1 3\n1 2 3 4 5\n"},
    {"GREEN.txt", "2 5\n5 10 11 12\n"},
    {"RED.txt", "1 4\n3 20 21 22\n"},
    {"BROWN.txt", "2 6\n30 31 32\n"},
    {"PURPLEname.txt", NameTable("Y7", kPurpleStops)},
    {"GREENname.txt",
     NameTable("TOV", {"Park 505 605", "Airport 510 610", "Station 511 611", "Zoo 512 612"})},
    {"REDname.txt", NameTable("Y7", {"City_Hall 303 403", "Library 320 420", "Hospital 321 421",
                                     "Stadium 322 422"})},
    {"BROWNname.txt", NameTable("TOV", {"Beach 730 830", "Castle 731 831", "Tower 732 832"})},
    {"01", "5 5 Park\n"},
    {"10", "5 5 Park\n"},
    {"02", "3 3 City_Hall\n"},
    {"21", "21 11 Station\n"},
};
