/*
 * Checks the printable texts made from answers: DirectPrintText, TransferPrintText and
 * RouteSheetPrintText each lay out labelled lines and end with the route under its "Bus Route:"
 * label.
 */
#include "RoutePrintLines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The route is printed as the answer gives it, one paragraph under its label: the printout
// wraps it only after an arrow.
TEST(RoutePrintLines, RouteIsOneParagraphUnderItsLabel) {
    // Each block is the text from the label to its end; an empty route still leaves an empty line
    // under the label.
    const struct {
        const char* name;
        const char* route;
        const char* block;
    } cases[] = {
        {.name = "empty route", .route = "", .block = "Bus Route:\n\n"},
        {.name = "one stop", .route = "Beach", .block = "Bus Route:\nBeach\n"},
        {.name = "three stops",
         .route = "Beach -> Casino -> Hotel_1",
         .block = "Bus Route:\nBeach -> Casino -> Hotel_1\n"},
        {.name = "route cut after an arrow",
         .route = "Beach -> ",
         .block = "Bus Route:\nBeach -> \n"},
    };
    for (const auto& c : cases) {
        // Only the route is set; the other fields keep their defaults, which this test does not
        // look at.
        TripAnswer answer;
        answer.route = c.route;
        const std::string text = DirectPrintText(answer);
        const std::size_t label = text.find("Bus Route:");
        ASSERT_NE(label, std::string::npos) << c.name;
        EXPECT_EQ(text.substr(label), c.block) << c.name;
    }
}

TEST(RoutePrintLines, WholeTexts) {
    // A one-bus text and a route sheet share one layout; a two-bus text prints a First Bus and a
    // Second Bus block, each closed by a blank line, then the transfer station, the total and the
    // route.
    TripAnswer direct;
    direct.company1 = "Y7";
    direct.fare1 = "$ 3";
    direct.busCode1 = "N0.2";
    direct.route = "Stadium -> Hospital";
    EXPECT_EQ(DirectPrintText(direct),
              "Bus Company: Y7\nBus Code: N0.2\nFree: $ 3\nBus Route:\nStadium -> Hospital\n");

    TripAnswer transfer;
    transfer.company1 = "Y7";
    transfer.company2 = "TOV";
    transfer.fare1 = "$ 3";
    transfer.fare2 = "$ 4";
    transfer.total = "$ 7";
    transfer.busCode1 = "N0.0";
    transfer.busCode2 = "N0.3";
    transfer.transfer = "Hotel_1";
    transfer.route = "Beach -> Hotel_1";
    EXPECT_EQ(TransferPrintText(transfer),
              "First Bus\nBus Company: Y7\nBus Code: N0.0\nFree: $ 3\n\n"
              "Second Bus\nBus Company: TOV\nBus Code: N0.3\nFree: $ 4\n\n"
              "Transfer Station: Hotel_1\nTotal Cost: $ 7\nBus Route:\nBeach -> Hotel_1\n");

    const RouteSheetAnswer sheet{
        .company = "TOV", .fare = "$ 4", .busCode = "N0.3", .route = "Hotel_2 -> Stadium"};
    EXPECT_EQ(RouteSheetPrintText(sheet),
              "Bus Company: TOV\nBus Code: N0.3\nFree: $ 4\nBus Route:\nHotel_2 -> Stadium\n");
}

}  // namespace
