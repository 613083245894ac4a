#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DialogDriver.h"
#include "NetworkFiles.h"
#include "PdfText.h"
#include "PlatformTesting.h"
#include "PrintedMap.h"
#include "ProgramTest.h"
#include "RouteChoiceDlg.h"
#include "RouteSheetDlg.h"
#include "TrovikDlg.h"
#include "resource.h"

namespace {

constexpr const char* kCaption = "Particular Route";
constexpr const char* kPrinted = "The information finish printing!! Thank you for your using!!";

constexpr int kRouteButtons[] = {IDC_ROUTE0, IDC_ROUTE1, IDC_ROUTE2, IDC_ROUTE3};

// The default network's four routes as their sheets show them.
struct Sheet {
    std::string company, busCode, fare, route;
};
const Sheet kSheets[] = {
    {"Y7", "N0.0", "$ 4",
     "Playground -> Dog_Race -> Hospital -> Living_Area_2 -> Living_Area_3 -> Swimming_Pool -> "
     "Living_Area_1 -> Bazaar -> Museum -> Y7_Tower -> Police_Station -> Airport -> Golf_Club"},
    {"TOV", "N0.1", "$ 5",
     "Hospital -> Bank_2 -> Powerhouse -> City_Water_Company -> Library -> Hotel_2 -> "
     "University -> Bank_1 -> Board_Of_Health -> Primary_School -> Game_Arcade"},
    {"Y7", "N0.2", "$ 3",
     "Hospital -> Horse_Race -> High_School_2 -> High_School_1 -> City_Hall -> Hotel_1 -> "
     "Living_Area_4 -> Culture_Center -> High_Living_Area"},
    {"TOV", "N0.3", "$ 4",
     "Hotel_2 -> Stadium -> Night_Club -> Hotel_1 -> Casino -> Police_Station -> Beach -> "
     "Bunder"},
};

// The same four routes as the overlay draws them: the route's colour and its stops' map points.
struct Path {
    COLORREF colour;
    std::vector<std::pair<int, int>> points;
};
const Path kPaths[] = {
    {RGB(163, 98, 182),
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
      {118, 457}}},
    {RGB(13, 177, 81),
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
      {307, 433}}},
    {RGB(252, 38, 68),
     {{174, 47},
      {255, 79},
      {219, 156},
      {203, 189},
      {224, 223},
      {212, 317},
      {235, 359},
      {208, 392},
      {242, 422}}},
    {RGB(165, 81, 22),
     {{336, 174},
      {253, 173},
      {266, 244},
      {212, 317},
      {165, 339},
      {147, 397},
      {156, 455},
      {188, 454}}},
};

class RouteDialogsTest : public NetworkProgramTest {
protected:
    // Runs a main dialog until it ends and returns the screen it asked for next. The script
    // must lead to the end of the main dialog.
    static ScreenChain::Screen RunMain(const std::function<void(DialogDriver&)>& script) {
        ScreenChain::Screen next = ScreenChain::Screen::None;
        DialogDriver driver;
        driver.Run(
            [&] {
                CTrovikDlg dlg;
                dlg.DoModal();
                next = ScreenChain::Pending();
            },
            [&](DialogDriver& d) {
                ASSERT_TRUE(d.WaitForDialog("Trovik"));
                // The driver fails the test if the flow leaves anything open.
                script(d);
            });
        return next;
    }

    // Opens the route chooser, which shows no route selected whatever was chosen before.
    static void OpenChooser(DialogDriver& d) {
        d.Click(IDC_PARTICULAR, "Trovik");
        ASSERT_TRUE(d.WaitForDialog(kCaption));
        for (int id : kRouteButtons) {
            EXPECT_FALSE(d.IsChecked(id, kCaption)) << id;
        }
    }

    // Presses Search in the chooser and waits for the route sheet over the main dialog.
    static void SearchAndWaitForSheet(DialogDriver& d) {
        d.Click(IDC_ROUTE_SEARCH, kCaption);
        ASSERT_TRUE(d.WaitForDialog(kCaption));
        ASSERT_TRUE(d.HasControl(IDC_PRINT, kCaption));
        EXPECT_EQ(d.OpenCaptions(), (std::vector<std::string>{"Trovik", kCaption}));
    }

    static void ExpectSheet(DialogDriver& d, const Sheet& sheet) {
        EXPECT_EQ(d.Text(IDC_EDIT_COMPANY, kCaption), sheet.company);
        EXPECT_EQ(d.Text(IDC_EDIT_BUSCODE, kCaption), sheet.busCode);
        EXPECT_EQ(d.Text(IDC_EDIT_FARE, kCaption), sheet.fare);
        EXPECT_EQ(d.Text(IDC_EDIT_ROUTE, kCaption), sheet.route);
    }

    static int32_t ChosenRoute(DialogDriver& d) {
        int32_t route = 0;
        d.OnGui([&] { route = g_nChosenRoute; });
        return route;
    }

    static bool Exists(const char* name) { return std::filesystem::exists(name); }
};

TEST_F(RouteDialogsTest, CancelInTheChooserShowsNothingAndResets) {
    struct Case {
        const char* name;
        std::vector<int> clicks;
        std::function<void(DialogDriver&)> cancel;
    };
    const Case cases[] = {
        {"Cancel", {}, [](DialogDriver& d) { d.Click(IDCANCEL, kCaption); }},
        {"No.1, then Cancel", {IDC_ROUTE1}, [](DialogDriver& d) { d.Click(IDCANCEL, kCaption); }},
        {"No.3, then Esc", {IDC_ROUTE3}, [](DialogDriver& d) { d.PressEscape(kCaption); }},
        {"No.0, then the close box",
         {IDC_ROUTE0},
         [](DialogDriver& d) { d.CloseWindow(kCaption); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_nChosenRoute = 2;  // chosen by an earlier request
        WriteFile("PINPUT.txt", "2\n");
        WriteFile("XY.txt", "0 100 50 200 80 ");
        std::filesystem::remove("PRESULT.txt");
        const auto next = RunMain([&](DialogDriver& d) {
            OpenChooser(d);
            for (int id : c.clicks) {
                d.Click(id, kCaption);
            }
            c.cancel(d);
            // The main dialog ends without a sheet in between.
        });
        EXPECT_EQ(next, ScreenChain::Screen::Main);
        EXPECT_EQ(g_nChosenRoute, -1);
        EXPECT_EQ(ReadFile("XY.txt"), "");
        EXPECT_EQ(ReadFile("PINPUT.txt"), "2\n");
        EXPECT_FALSE(Exists("PRESULT.txt"));
    }
}

TEST_F(RouteDialogsTest, SearchWithoutAnyChoiceWritesMinusOneAndResets) {
    struct Case {
        const char* name;
        std::function<void(DialogDriver&)> search;
    };
    const Case cases[] = {
        {"Search", [](DialogDriver& d) { d.Click(IDC_ROUTE_SEARCH, kCaption); }},
        {"Enter", [](DialogDriver& d) { d.PressEnter(kCaption); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove("PRESULT.txt");
        WriteFile("XY.txt", "0 100 50 200 80 ");
        const auto next = RunMain([&](DialogDriver& d) {
            OpenChooser(d);
            c.search(d);
        });
        EXPECT_EQ(next, ScreenChain::Screen::Main);
        EXPECT_EQ(ReadFile("PINPUT.txt"), "-1\n");
        EXPECT_EQ(ReadFile("XY.txt"), "");
        EXPECT_FALSE(Exists("PRESULT.txt"));
    }
}

TEST_F(RouteDialogsTest, ChosenRouteIsListedAndDrawnInItsColour) {
    struct Case {
        const char* name;
        std::vector<int> clicks;
        int route;
        std::function<void(DialogDriver&)> close;
    };
    const auto ok = [](DialogDriver& d) { d.Click(IDOK, kCaption); };
    const auto enter = [](DialogDriver& d) { d.PressEnter(kCaption); };
    const Case cases[] = {
        {"No.2 then No.0 shows route 0, closed with OK", {IDC_ROUTE2, IDC_ROUTE0}, 0, ok},
        {"No.1, closed with Enter", {IDC_ROUTE1}, 1, enter},
        {"No.3 then No.2 shows route 2, closed with OK", {IDC_ROUTE3, IDC_ROUTE2}, 2, ok},
        {"No.3, closed with Enter", {IDC_ROUTE3}, 3, enter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto next = RunMain([&](DialogDriver& d) {
            OpenChooser(d);
            for (int id : c.clicks) {
                d.Click(id, kCaption);
            }
            // One group across both boxes; the choice is taken at the click.
            for (int id : kRouteButtons) {
                EXPECT_EQ(d.IsChecked(id, kCaption), id == kRouteButtons[c.route]) << id;
            }
            EXPECT_EQ(ChosenRoute(d), c.route);
            SearchAndWaitForSheet(d);
            EXPECT_EQ(ReadFile("PINPUT.txt"), std::to_string(c.route) + "\n");
            ExpectSheet(d, kSheets[c.route]);

            // The route lies on the map in its colour while the sheet is open.
            const Path& path = kPaths[c.route];
            std::string xy = std::to_string(c.route) + " ";
            for (const auto& [x, y] : path.points) {
                xy += std::to_string(x) + " " + std::to_string(y) + " ";
            }
            EXPECT_EQ(ReadFile("XY.txt"), xy);
            for (std::size_t i = 1; i < path.points.size(); ++i) {
                const auto [x1, y1] = path.points[i - 1];
                const auto [x2, y2] = path.points[i];
                const int x = (x1 + x2) / 2 + kMapLeft;
                const int y = (y1 + y2) / 2 + kMapTop;
                EXPECT_EQ(d.Pixel(x, y, "Trovik"), path.colour)
                    << "segment " << i << " at " << x << "," << y;
            }
            c.close(d);
        });
        EXPECT_EQ(next, ScreenChain::Screen::Main);
        EXPECT_EQ(ReadFile("XY.txt"), "");
        EXPECT_EQ(g_nChosenRoute, c.route);
    }
}

// With the keyboard alone: Tab to the Particular button, Enter, then the arrows move the check
// along the chooser's one radio group in template order, round from the end, as they move the
// focus; Enter then searches for the route they reached.
TEST_F(RouteDialogsTest, KeyboardOnlyChoosesTheRouteTheArrowsReach) {
    struct Case {
        const char* name;
        std::vector<int> keys;
        int route;
    };
    const Case cases[] = {
        {.name = "Tab, Down", .keys = {Qt::Key_Tab, Qt::Key_Down}, .route = 1},
        {.name = "Tab, Up wraps round", .keys = {Qt::Key_Tab, Qt::Key_Up}, .route = 3},
        {.name = "Tab, Right, Right",
         .keys = {Qt::Key_Tab, Qt::Key_Right, Qt::Key_Right},
         .route = 2},
        {.name = "Tab, Down, Left", .keys = {Qt::Key_Tab, Qt::Key_Down, Qt::Key_Left}, .route = 0},
        {.name = "Tab, Space", .keys = {Qt::Key_Tab, Qt::Key_Space}, .route = 0},
        {.name = "Tab, Down four times is round",
         .keys = {Qt::Key_Tab, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down},
         .route = 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_nChosenRoute = -1;
        std::filesystem::remove("PINPUT.txt");
        const auto next = RunMain([&](DialogDriver& d) {
            d.PressKey(Qt::Key_Tab, Qt::NoModifier, "Trovik");
            d.PressEnter("Trovik");
            ASSERT_TRUE(d.WaitForDialog(kCaption));
            for (int key : c.keys) {
                d.PressKey(key, Qt::NoModifier, kCaption);
            }
            for (int id : kRouteButtons) {
                EXPECT_EQ(d.IsChecked(id, kCaption), id == kRouteButtons[c.route]) << id;
            }
            EXPECT_EQ(d.KeyboardFocus(), (DialogDriver::Focus{kCaption, kRouteButtons[c.route]}));
            d.PressEnter(kCaption);
            ASSERT_TRUE(
                d.WaitUntil([&] { return d.HasControl(IDC_PRINT, kCaption); }, "the route sheet"));
            EXPECT_EQ(ReadFile("PINPUT.txt"), std::to_string(c.route) + "\n");
            ExpectSheet(d, kSheets[c.route]);
            d.PressEnter(kCaption);
        });
        EXPECT_EQ(next, ScreenChain::Screen::Main);
        EXPECT_EQ(g_nChosenRoute, c.route);
    }
}

TEST_F(RouteDialogsTest, LastRouteIsShownAgainWithoutAClick) {
    auto next = RunMain([&](DialogDriver& d) {
        OpenChooser(d);
        d.Click(IDC_ROUTE3, kCaption);
        SearchAndWaitForSheet(d);
        ExpectSheet(d, kSheets[3]);
        d.Click(IDOK, kCaption);
    });
    EXPECT_EQ(next, ScreenChain::Screen::Main);

    next = RunMain([&](DialogDriver& d) {
        OpenChooser(d);  // no radio button selected, yet route 3 is still the choice
        SearchAndWaitForSheet(d);
        ExpectSheet(d, kSheets[3]);
        d.Click(IDOK, kCaption);
    });
    EXPECT_EQ(next, ScreenChain::Screen::Main);
    EXPECT_EQ(ReadFile("PINPUT.txt"), "3\n");
}

// The chooser on its own: Cancel empties the path file itself; Search leaves it alone.
TEST_F(RouteDialogsTest, ChooserFilesOnItsOwn) {
    struct Case {
        const char* name;
        std::vector<int> clicks;
        int button;
        int32_t chosen;
        std::string pinput, xy;
    };
    const Case cases[] = {
        {"No.2, Cancel", {IDC_ROUTE2}, IDCANCEL, -1, "7\n", ""},
        {"No.2, Search", {IDC_ROUTE2}, IDC_ROUTE_SEARCH, 2, "2\n", "1 10 10 20 20 "},
        {"No.1 then No.3, Search",
         {IDC_ROUTE1, IDC_ROUTE3},
         IDC_ROUTE_SEARCH,
         3,
         "3\n",
         "1 10 10 20 20 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile("PINPUT.txt", "7\n");
        WriteFile("XY.txt", "1 10 10 20 20 ");
        DialogDriver driver;
        driver.Run(
            [] {
                CRouteChoiceDlg dlg;
                dlg.DoModal();
            },
            [&](DialogDriver& d) {
                ASSERT_TRUE(d.WaitForDialog(kCaption));
                for (int id : c.clicks) {
                    d.Click(id, kCaption);
                }
                d.Click(c.button, kCaption);
            });
        EXPECT_EQ(g_nChosenRoute, c.chosen);
        EXPECT_EQ(ReadFile("PINPUT.txt"), c.pinput);
        EXPECT_EQ(ReadFile("XY.txt"), c.xy);
    }
}

TEST_F(RouteDialogsTest, PrintPrintsTheSheetThenThanksAndResets) {
    const std::filesystem::path pdf = m_dir / "sheet.pdf";
    SetPrintToPdfForTesting(pdf.string());
    const auto next = RunMain([&](DialogDriver& d) {
        OpenChooser(d);
        d.Click(IDC_ROUTE0, kCaption);
        SearchAndWaitForSheet(d);
        d.Click(IDC_PRINT, kCaption);
        EXPECT_EQ(d.AnswerMessageBox(), kPrinted);
    });
    EXPECT_EQ(next, ScreenChain::Screen::Main);

    const std::optional<std::string> text = PdfText(pdf);
    ASSERT_TRUE(text) << "no readable PDF at " << pdf;
    for (const char* expected :
         {"Particular Route", "Bus Company: Y7", "Bus Code: N0.0", "Free: $ 4", "Bus Route:"}) {
        EXPECT_NE(text->find(expected), std::string::npos) << expected << " in\n" << *text;
    }
    // Below the text, the map with route 0 drawn in purple.
    EXPECT_TRUE(PrintsMapWithTrip(pdf, RGB(163, 98, 182)));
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
        d.Click(IDC_ROUTE1, kCaption);
        SearchAndWaitForSheet(d);
        d.Click(IDC_PRINT, kCaption);
        ASSERT_TRUE(d.CancelPrintDialog());

        EXPECT_EQ(d.MessageBoxText(), "");
        EXPECT_EQ(d.OpenCaptions(), (std::vector<std::string>{"Trovik", kCaption}));
        ExpectSheet(d, kSheets[1]);
        d.Click(IDOK, kCaption);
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
                ASSERT_TRUE(d.WaitForDialog(kCaption));
                ExpectSheet(d, c.sheet);
                d.PressEscape(kCaption);
            });
    }
}

}  // namespace
