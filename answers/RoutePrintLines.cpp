/*
 * Lays out the parsed answers as printable text: each bus becomes three labelled lines, and the
 * stop list always comes last under its own heading.
 */
#include "RoutePrintLines.h"

#include <string_view>

namespace {

std::string BusPrintLines(std::string_view company, std::string_view busCode,
                          std::string_view fare) {
    // Fields are copied as the readers left them, prefixes included, so an empty field prints its
    // label with nothing after it.
    std::string lines = "Bus Company: ";
    lines += company;
    lines += "\nBus Code: ";
    lines += busCode;
    lines += "\nFree: ";
    lines += fare;
    lines += "\n";
    return lines;
}

std::string RouteBlock(std::string_view route) {
    std::string block = "Bus Route:\n";
    block += route;
    block += "\n";
    return block;
}

}  // namespace

std::string DirectPrintText(const TripAnswer& answer) {
    return BusPrintLines(answer.company1, answer.busCode1, answer.fare1) + RouteBlock(answer.route);
}

std::string TransferPrintText(const TripAnswer& answer) {
    // Blank lines separate the first bus, the second bus, and the transfer with its total.
    return "First Bus\n" + BusPrintLines(answer.company1, answer.busCode1, answer.fare1) +
           "\nSecond Bus\n" + BusPrintLines(answer.company2, answer.busCode2, answer.fare2) +
           "\nTransfer Station: " + answer.transfer + "\nTotal Cost: " + answer.total + "\n" +
           RouteBlock(answer.route);
}

std::string RouteSheetPrintText(const RouteSheetAnswer& answer) {
    return BusPrintLines(answer.company, answer.busCode, answer.fare) + RouteBlock(answer.route);
}
