#pragma once

// The route chooser and route sheet tests' fixture: the default network's four routes as the
// dialogs show them, and the steps from the main dialog to the sheet.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DefaultRoutes.h"
#include "DialogDriver.h"
#include "DialogTexts.h"
#include "NetworkFiles.h"
#include "PlatformTesting.h"
#include "ProgramTest.h"
#include "RouteChoiceDlg.h"
#include "RouteSheetDlg.h"
#include "TrovikDlg.h"
#include "resource.h"

namespace routedialogs {

inline constexpr int kRouteButtons[] = {IDC_ROUTE0, IDC_ROUTE1, IDC_ROUTE2, IDC_ROUTE3};

// The default network's four routes as their sheets show them.
struct Sheet {
    std::string company, busCode, fare, route;
};
inline const Sheet kSheets[] = {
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
    const MapPoints& points;
};
inline const Path kPaths[] = {
    {RGB(163, 98, 182), kDefaultRoutePoints[0]},
    {RGB(13, 177, 81), kDefaultRoutePoints[1]},
    {RGB(252, 38, 68), kDefaultRoutePoints[2]},
    {RGB(165, 81, 22), kDefaultRoutePoints[3]},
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
                ASSERT_TRUE(d.WaitForDialog(kMain));
                // The driver fails the test if the flow leaves anything open.
                script(d);
            });
        return next;
    }

    // Opens the route chooser, which shows no route selected whatever was chosen before.
    static void OpenChooser(DialogDriver& d) {
        d.Click(IDC_PARTICULAR, kMain);
        ASSERT_TRUE(d.WaitForDialog(kChooser));
        for (int id : kRouteButtons) {
            EXPECT_FALSE(d.IsChecked(id, kChooser)) << id;
        }
    }

    // Presses Search in the chooser and waits for the route sheet over the main dialog.
    static void SearchAndWaitForSheet(DialogDriver& d) {
        d.Click(IDC_ROUTE_SEARCH, kChooser);
        ASSERT_TRUE(d.WaitForDialog(kChooser));
        ASSERT_TRUE(d.HasControl(IDC_PRINT, kChooser));
        EXPECT_EQ(d.OpenCaptions(), (std::vector<std::string>{kMain, kChooser}));
    }

    static void ExpectSheet(DialogDriver& d, const Sheet& sheet) {
        EXPECT_EQ(d.Text(IDC_EDIT_COMPANY, kChooser), sheet.company);
        EXPECT_EQ(d.Text(IDC_EDIT_BUSCODE, kChooser), sheet.busCode);
        EXPECT_EQ(d.Text(IDC_EDIT_FARE, kChooser), sheet.fare);
        EXPECT_EQ(d.Text(IDC_EDIT_ROUTE, kChooser), sheet.route);
    }

    static int32_t ChosenRoute(DialogDriver& d) {
        int32_t route = 0;
        d.OnGui([&] { route = g_nChosenRoute; });
        return route;
    }

    static bool Exists(const char* name) { return std::filesystem::exists(name); }
};

}  // namespace routedialogs
