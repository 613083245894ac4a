/*
 * Tests the route chooser that the main dialog opens, mostly through the fixture's RunMain, which
 * starts a main dialog and plays a script against it with a DialogDriver until that dialog ends.
 * Each script opens the chooser, clicks radio buttons or presses keys, and then either cancels or
 * searches. Searching brings up the route sheet under the chooser's caption. After the run, the
 * tests check PINPUT.txt, XY.txt, PRESULT.txt and g_nChosenRoute. Both the files and the global
 * persist between cases, so cases that depend on them set them first. The last test runs
 * CRouteChoiceDlg alone, with no main dialog behind it.
 */
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "RouteDialogsTest.h"

namespace {

using namespace routedialogs;

// Every way of leaving the chooser without Search must clear the choice to -1 even after a radio
// click, empty XY.txt, keep PINPUT.txt as it was and show no sheet.
TEST_F(RouteDialogsTest, CancelInTheChooserShowsNothingAndResets) {
    struct Case {
        const char* name;
        std::vector<int> clicks;
        std::function<void(DialogDriver&)> cancel;
    };
    const Case cases[] = {
        {"Cancel", {}, [](DialogDriver& d) { d.Click(IDCANCEL, kChooser); }},
        {"No.1, then Cancel", {IDC_ROUTE1}, [](DialogDriver& d) { d.Click(IDCANCEL, kChooser); }},
        {"No.3, then Esc", {IDC_ROUTE3}, [](DialogDriver& d) { d.PressEscape(kChooser); }},
        {"No.0, then the close box",
         {IDC_ROUTE0},
         [](DialogDriver& d) { d.CloseWindow(kChooser); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting at 2 means the -1 checked below can only come from the cancel, not from an
        // unset global.
        g_nChosenRoute = 2;  // chosen by an earlier request
        // PINPUT.txt and XY.txt are given known contents so the checks can tell that the cancel
        // keeps the first and empties the second.
        WriteFile("PINPUT.txt", "2\n");
        WriteFile("XY.txt", "0 100 50 200 80 ");
        // Removed first, so the Exists check below sees only what this case produced.
        std::filesystem::remove("PRESULT.txt");
        const auto next = RunMain([&](DialogDriver& d) {
            OpenChooser(d);
            for (int id : c.clicks) {
                d.Click(id, kChooser);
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

// From the fixture's starting state with no radio clicked, Search writes -1 to PINPUT.txt and
// returns to the main screen with no sheet and an emptied XY.txt.
TEST_F(RouteDialogsTest, SearchWithoutAnyChoiceWritesMinusOneAndResets) {
    struct Case {
        const char* name;
        std::function<void(DialogDriver&)> search;
    };
    const Case cases[] = {
        {"Search", [](DialogDriver& d) { d.Click(IDC_ROUTE_SEARCH, kChooser); }},
        {"Enter", [](DialogDriver& d) { d.PressEnter(kChooser); }},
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
    // OK and Enter are the two ways the cases close the sheet, so both are shown to return to the
    // main screen.
    const auto ok = [](DialogDriver& d) { d.Click(IDOK, kChooser); };
    const auto enter = [](DialogDriver& d) { d.PressEnter(kChooser); };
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
                d.Click(id, kChooser);
            }
            // One group across both boxes; the choice is taken at the click.
            for (int id : kRouteButtons) {
                // Only the last button clicked stays checked: in the first case IDC_ROUTE2 is
                // cleared when IDC_ROUTE0 is clicked, so only IDC_ROUTE0 matches kRouteButtons[0].
                EXPECT_EQ(d.IsChecked(id, kChooser), id == kRouteButtons[c.route]) << id;
            }
            // The global is read on the GUI thread and already holds the route before Search is
            // pressed.
            EXPECT_EQ(ChosenRoute(d), c.route);
            SearchAndWaitForSheet(d);
            EXPECT_EQ(ReadFile("PINPUT.txt"), std::to_string(c.route) + "\n");
            ExpectSheet(d, kSheets[c.route]);

            // The route lies on the map in its colour while the sheet is open.
            const Path& path = kPaths[c.route];
            // XY.txt holds the route number followed by each point's x and y, every value followed
            // by a space, e.g. "2 " and then route 2's points.
            std::string xy = std::to_string(c.route) + " ";
            for (const auto& [x, y] : path.points) {
                xy += std::to_string(x) + " " + std::to_string(y) + " ";
            }
            EXPECT_EQ(ReadFile("XY.txt"), xy);
            for (std::size_t i = 1; i < path.points.size(); ++i) {
                const auto [x1, y1] = path.points[i - 1];
                const auto [x2, y2] = path.points[i];
                // The midpoint of each segment, shifted by the map's top-left corner into client
                // pixels, must carry the route's colour. Integer division rounds odd sums down.
                const int x = (x1 + x2) / 2 + kMapLeft;
                const int y = (y1 + y2) / 2 + kMapTop;
                EXPECT_EQ(d.Pixel(x, y, kMain), path.colour)
                    << "segment " << i << " at " << x << "," << y;
            }
            c.close(d);
        });
        EXPECT_EQ(next, ScreenChain::Screen::Main);
        // Closing the sheet empties the path file but keeps the choice in g_nChosenRoute.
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
    // Traced from route 0: Up wraps to 3, Right twice reaches 2, and four Downs go 1, 2, 3 and
    // back to 0. Space checks route 0, where the focus already sits.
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
        // Cleared so that the route checked afterwards can only come from the keys.
        g_nChosenRoute = -1;
        std::filesystem::remove("PINPUT.txt");
        const auto next = RunMain([&](DialogDriver& d) {
            // Tab moves the focus onto the Particular button and Enter presses it, with no mouse
            // involved.
            d.PressKey(Qt::Key_Tab, Qt::NoModifier, kMain);
            d.PressEnter(kMain);
            ASSERT_TRUE(d.WaitForDialog(kChooser));
            for (int key : c.keys) {
                d.PressKey(key, Qt::NoModifier, kChooser);
            }
            for (int id : kRouteButtons) {
                EXPECT_EQ(d.IsChecked(id, kChooser), id == kRouteButtons[c.route]) << id;
            }
            EXPECT_EQ(d.KeyboardFocus(), (DialogDriver::Focus{kChooser, kRouteButtons[c.route]}));
            d.PressEnter(kChooser);
            // The sheet opens under the chooser's caption, so the Print control is what shows that
            // it has replaced the chooser.
            ASSERT_TRUE(
                d.WaitUntil([&] { return d.HasControl(IDC_PRINT, kChooser); }, "the route sheet"));
            EXPECT_EQ(ReadFile("PINPUT.txt"), std::to_string(c.route) + "\n");
            ExpectSheet(d, kSheets[c.route]);
            // Enter closes the sheet, which ends the main dialog as RunMain requires.
            d.PressEnter(kChooser);
        });
        EXPECT_EQ(next, ScreenChain::Screen::Main);
        EXPECT_EQ(g_nChosenRoute, c.route);
    }
}

// g_nChosenRoute outlives a main dialog, so a second chooser shows no check and still searches
// route 3.
TEST_F(RouteDialogsTest, LastRouteIsShownAgainWithoutAClick) {
    auto next = RunMain([&](DialogDriver& d) {
        OpenChooser(d);
        d.Click(IDC_ROUTE3, kChooser);
        SearchAndWaitForSheet(d);
        ExpectSheet(d, kSheets[3]);
        d.Click(IDOK, kChooser);
    });
    EXPECT_EQ(next, ScreenChain::Screen::Main);

    next = RunMain([&](DialogDriver& d) {
        OpenChooser(d);  // no radio button selected, yet route 3 is still the choice
        SearchAndWaitForSheet(d);
        ExpectSheet(d, kSheets[3]);
        d.Click(IDOK, kChooser);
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
    // Cancel sets -1 and empties XY.txt itself, while PINPUT.txt keeps the "7\n" written below.
    // Search writes the last clicked route and leaves XY.txt alone.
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
                // The chooser alone, with no main dialog to open a sheet afterwards, so the script
                // ends once the button closes the chooser.
                CRouteChoiceDlg dlg;
                dlg.DoModal();
            },
            [&](DialogDriver& d) {
                ASSERT_TRUE(d.WaitForDialog(kChooser));
                for (int id : c.clicks) {
                    d.Click(id, kChooser);
                }
                d.Click(c.button, kChooser);
            });
        EXPECT_EQ(g_nChosenRoute, c.chosen);
        EXPECT_EQ(ReadFile("PINPUT.txt"), c.pinput);
        EXPECT_EQ(ReadFile("XY.txt"), c.xy);
    }
}

}  // namespace
