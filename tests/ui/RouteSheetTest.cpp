/*
 * Tests the route sheet through the same fixture. Printing goes to a PDF that is read back for the
 * sheet's text, the stop order and the map drawn in the route's colour. Cancelling the print
 * dialog must leave the sheet as it was. CRouteSheetDlg is also shown alone over different
 * PRESULT.txt contents to check how each token fills its box.
 */
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "PdfText.h"
#include "PrintedMap.h"
#include "RouteDialogsTest.h"

namespace {

using namespace routedialogs;

TEST_F(RouteDialogsTest, PrintPrintsTheSheetThenThanksAndResets) {
    const std::filesystem::path pdf = m_dir / "sheet.pdf";
    // Printing is redirected to a PDF in the test directory so that its text and map can be
    // checked afterwards.
    SetPrintToPdfForTesting(pdf.string());
    const auto next = RunMain([&](DialogDriver& d) {
        OpenChooser(d);
        d.Click(IDC_ROUTE0, kChooser);
        SearchAndWaitForSheet(d);
        d.Click(IDC_PRINT, kChooser);
        // Answering the thanks box is the script's last step, so the main dialog must end after
        // it, as RunMain requires.
        EXPECT_EQ(d.AnswerMessageBox(), kPrintedMessage);
    });
    EXPECT_EQ(next, ScreenChain::Screen::Main);

    // Holds no value when the PDF is missing or cannot be read, which the assertion reports.
    const std::optional<std::string> text = PdfText(pdf);
    ASSERT_TRUE(text) << "no readable PDF at " << pdf;
    for (const char* expected :
         {"Particular Route", "Bus Company: Y7", "Bus Code: N0.0", "Free: $ 4", "Bus Route:"}) {
        EXPECT_NE(text->find(expected), std::string::npos) << expected << " in\n" << *text;
    }
    // Below the text, the map with route 0 drawn in purple.
    EXPECT_TRUE(PrintsMapWithTrip(pdf, RGB(163, 98, 182)));
    EXPECT_EQ(PrintedMapPage(pdf), 1);
    // Every stop, in riding order.
    std::size_t from = text->find("Bus Route:");
    for (const char* stop : {"Playground", "Dog_Race", "Hospital", "Living_Area_2", "Living_Area_3",
                             "Swimming_Pool", "Living_Area_1", "Bazaar", "Museum", "Y7_Tower",
                             "Police_Station", "Airport", "Golf_Club"}) {
        const std::size_t at = text->find(stop, from);
        EXPECT_NE(at, std::string::npos) << stop << " in\n" << *text;
        from = at == std::string::npos ? from : at;
    }
}

TEST_F(RouteDialogsTest, CancelledPrintDialogPrintsNothingAndKeepsTheSheet) {
    const auto next = RunMain([&](DialogDriver& d) {
        OpenChooser(d);
        d.Click(IDC_ROUTE1, kChooser);
        SearchAndWaitForSheet(d);
        d.Click(IDC_PRINT, kChooser);
        ASSERT_TRUE(d.CancelPrintDialog());

        // An empty text means no message box followed the cancelled print, so nothing was printed.
        EXPECT_EQ(d.MessageBoxText(), "");
        EXPECT_EQ(d.OpenCaptions(), (std::vector<std::string>{kMain, kChooser}));
        ExpectSheet(d, kSheets[1]);
        d.Click(IDOK, kChooser);
    });
    EXPECT_EQ(next, ScreenChain::Screen::Main);
}

// The sheet on its own, from other PRESULT.txt contents.
TEST_F(RouteDialogsTest, SheetShowsWhatTheFileHolds) {
    struct Case {
        const char* name;
        const char* presult;  // null: no file
        Sheet sheet;
    };
    // Tokens are read as company, fare, route number and stops: "Y7 4 2 …" shows fare "$ 4" and
    // code "N0.2". In the last case the boxes keep 11 company characters, 7 fare digits, 3 code
    // digits and 31 characters of a stop.
    const Case cases[] = {
        {"three stops",
         "Y7 4 2 Stadium Hospital City_Hall ",
         {"Y7", "N0.2", "$ 4", "Stadium -> Hospital -> City_Hall"}},
        {"route 0 and a fare of 12", "TOV 12 0 Beach ", {"TOV", "N0.0", "$ 12", "Beach"}},
        {"no stop names", "Y7 4 2 ", {"Y7", "N0.2", "$ 4", ""}},
        {"company only", "Y7 ", {"Y7", "", "", ""}},
        {"empty file", "", {"", "", "", ""}},
        {"no file", nullptr, {"", "", "", ""}},
        {"overlong tokens are cut",
         "ABCDEFGHIJKLMNOP 123456789 98765 Beach Stop_with_a_name_far_longer_than_any\n",
         {"ABCDEFGHIJK", "N0.987", "$ 1234567", "Beach -> Stop_with_a_name_far_longer_tha"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written only when presult is non-null, so the null case shows all four boxes empty.
        std::filesystem::remove("PRESULT.txt");
        if (c.presult) {
            WriteFile("PRESULT.txt", c.presult);
        }
        DialogDriver driver;
        driver.Run(
            [] {
                CRouteSheetDlg dlg;
                dlg.DoModal();
            },
            [&](DialogDriver& d) {
                ASSERT_TRUE(d.WaitForDialog(kChooser));
                ExpectSheet(d, c.sheet);
                // Esc closes the sheet, which ends the run.
                d.PressEscape(kChooser);
            });
    }
}

}  // namespace
