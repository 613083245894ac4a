#include <QComboBox>
#include <QImage>
#include <QPoint>
#include <QRect>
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
#include "OverlayPixels.h"
#include "PlatformTesting.h"
#include "ProgramTest.h"
#include "Trovik.h"
#include "resource.h"

namespace {

// Typed into the stop index before Search: a main dialog that shows it is the old one.
constexpr const char* kMarker = "the dialog before the search";

constexpr COLORREF kPurple = RGB(163, 98, 182);
constexpr COLORREF kBrown = RGB(165, 81, 22);
constexpr QPoint kMapOrigin(kMapLeft, kMapTop);
const QRect kMapRect(kMapOrigin, QSize(kMapWidth, kMapHeight));

// A leg as XY.txt gives it, in map pixels, drawn as segments in client pixels.
std::vector<OverlaySegment> Leg(COLORREF colour, const MapPoints& points) {
    std::vector<OverlaySegment> segments;
    for (std::size_t i = 1; i < points.size(); ++i) {
        segments.push_back({QPoint(points[i - 1].first, points[i - 1].second) + kMapOrigin,
                            QPoint(points[i].first, points[i].second) + kMapOrigin, colour});
    }
    return segments;
}

std::vector<OverlaySegment> Join(std::vector<OverlaySegment> a,
                                 const std::vector<OverlaySegment>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Brown from Beach (slot 6) by Police_Station to Casino (slot 4), on the default network.
const MapPoints kBeachToCasino = DefaultRoutePoints(3, 6, 4);

// The innermost open dialog, on the GUI thread.
const OpenModalWindow* Active(const std::vector<OpenModalWindow>& open) {
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (!it->ended) {
            return &*it;
        }
    }
    return nullptr;
}

std::string ControlText(QWidget* window, int id) {
    return DialogDriver::ShownText(PlatformDialogControl(window, id));
}

// A fresh main dialog is the only window: starting texts, the stop index, no trip drawn.
::testing::AssertionResult WaitForFreshMain(DialogDriver& d) {
    return d.WaitUntil(
        [] {
            const auto open = PlatformOpenModalWindows();
            const OpenModalWindow* w = Active(open);
            return open.size() == 1 && w && w->dialog && w->caption == kMain &&
                   w->widget->isVisible() &&
                   ControlText(w->widget, IDC_COMBO_START) == kStartText &&
                   ControlText(w->widget, IDC_COMBO_DEST) == kDestText &&
                   ControlText(w->widget, IDC_COMBO_COMPANY) == kCompanyText &&
                   ControlText(w->widget, IDC_INDEX).rfind("1.Playground", 0) == 0 &&
                   PlatformOverlayLineCount(w->widget) == 0;
        },
        "a fresh main dialog");
}

// Picks an item of a list as a click in its drop-down would.
void SelectItem(DialogDriver& d, int id, const std::string& text) {
    d.OnGui([&] {
        const auto open = PlatformOpenModalWindows();
        auto* combo = qobject_cast<QComboBox*>(PlatformDialogControl(Active(open)->widget, id));
        ASSERT_NE(combo, nullptr);
        const int index = combo->findText(QString::fromStdString(text));
        ASSERT_GE(index, 0) << text;
        combo->setCurrentIndex(index);
    });
}

// What the user sets before Search: nullopt leaves a field at its starting text.
struct Choice {
    std::optional<std::string> start, destination, company;
};

class SearchFlowTest : public NetworkProgramTest {
protected:
    // Runs the program from its start routine: Enter, the choices, Search; then hands over to
    // script, which must leave a fresh main dialog behind. Esc on that ends the program.
    static void Search(const Choice& choice, const std::function<void(DialogDriver&)>& script) {
        RunFromMainDialog([&](DialogDriver& d) {
            if (choice.start) {
                d.Type(IDC_COMBO_START, *choice.start, kMain);
            }
            if (choice.destination) {
                SelectItem(d, IDC_COMBO_DEST, *choice.destination);
            }
            if (choice.company) {
                d.Type(IDC_COMBO_COMPANY, *choice.company, kMain);
            }
            d.Type(IDC_INDEX, kMarker, kMain);
            d.Sync();
            s_before = GrabMain(d);
            d.Click(IDC_SEARCH, kMain);
            script(d);
            ASSERT_TRUE(WaitForFreshMain(d));
            d.PressEscape(kMain);
        });
    }

    // The main dialog's picture; message boxes carry the same caption.
    static QImage GrabMain(DialogDriver& d) {
        QImage image;
        d.OnGui([&] {
            for (const OpenModalWindow& w : PlatformOpenModalWindows()) {
                if (w.dialog && w.caption == kMain && !w.ended) {
                    image = w.widget->grab().toImage();
                }
            }
        });
        return image;
    }

    // The trip on the main dialog's map, compared with the picture taken before Search.
    static ::testing::AssertionResult TripDrawn(DialogDriver& d,
                                                const std::vector<OverlaySegment>& trip) {
        return DrawnExactly(s_before, GrabMain(d), trip, kMapRect);
    }

    static void ExpectBoxes(DialogDriver& d,
                            const std::vector<std::pair<int, std::string>>& boxes) {
        for (const auto& [id, text] : boxes) {
            EXPECT_EQ(d.Text(id, kResult), text) << "box " << id;
        }
    }

    static inline QImage s_before;
};

TEST_F(SearchFlowTest, OneBusFromTheTitleScreen) {
    Search({"Beach", "Casino", std::nullopt}, [](DialogDriver& d) {
        ASSERT_TRUE(d.WaitForDialog(kResult));
        EXPECT_EQ(d.OpenCaptions(), (std::vector<std::string>{kMain, kResult}));
        EXPECT_EQ(ReadFile("INPUT.txt"), "Beach Casino Y7&TOV\n");
        ExpectBoxes(d, {{IDC_EDIT_COMPANY, "TOV"},
                        {IDC_EDIT_BUSCODE, "N0.3"},
                        {IDC_EDIT_FARE, "$ 4"},
                        {IDC_EDIT_ROUTE, "Beach -> Police_Station -> Casino"}});
        // The trip stays on the map while its answer is on screen.
        EXPECT_TRUE(TripDrawn(d, Leg(kBrown, kBeachToCasino)));
        d.Click(IDOK, kResult);
    });
    EXPECT_EQ(ReadFile("XY.txt"), "");
}

TEST_F(SearchFlowTest, TwoBusesChangeAtTheTransferStation) {
    Search({"Playground", "Casino", std::nullopt}, [](DialogDriver& d) {
        ASSERT_TRUE(d.WaitForDialog(kResult));
        ExpectBoxes(d, {{IDC_EDIT_COMPANY, "Y7"},
                        {IDC_EDIT_BUSCODE, "N0.0"},
                        {IDC_EDIT_FARE, "$ 4"},
                        {IDC_EDIT_COMPANY2, "TOV"},
                        {IDC_EDIT_BUSCODE2, "N0.3"},
                        {IDC_EDIT_FARE2, "$ 4"},
                        {IDC_EDIT_TOTAL, "$ 8"},
                        {IDC_EDIT_TRANSFER, "Police_Station"},
                        {IDC_EDIT_ROUTE,
                         "Playground -> Dog_Race -> Hospital -> Living_Area_2 -> Living_Area_3 -> "
                         "Swimming_Pool -> Living_Area_1 -> Bazaar -> Museum -> Y7_Tower -> "
                         "Police_Station -> Police_Station -> Casino"}});
        // Purple from Playground (slot 0) to Police_Station (slot 10), brown on to Casino.
        EXPECT_TRUE(TripDrawn(d, Join(Leg(kPurple, DefaultRoutePoints(0, 0, 10)),
                                      Leg(kBrown, DefaultRoutePoints(3, 5, 4)))));
        d.Click(IDOK, kResult);
    });
}

// The planner's answer comes as a message; the trip it wrote is on the map all the same.
TEST_F(SearchFlowTest, NoRouteForTheChosenCompany) {
    Search({"Beach", "Casino", "Y7"}, [](DialogDriver& d) {
        ASSERT_TRUE(d.WaitForMessageBox());
        EXPECT_EQ(d.MessageBoxText(), kNoRouteMessage);
        EXPECT_EQ(ReadFile("INPUT.txt"), "Beach Casino Y7\n");
        EXPECT_TRUE(TripDrawn(d, Leg(kBrown, kBeachToCasino)));
        d.CloseMessageBox();
    });
}

// Any company text but Y7&TOV and Y7 stands for the second company.
TEST_F(SearchFlowTest, CompanyTypedByHand) {
    Search({"Beach", "Casino", "Bus&Co"}, [](DialogDriver& d) {
        ASSERT_TRUE(d.WaitForDialog(kResult));
        EXPECT_EQ(ReadFile("INPUT.txt"), "Beach Casino Bus&Co\n");
        EXPECT_EQ(d.Text(IDC_EDIT_COMPANY, kResult), "TOV");
        d.PressEscape(kResult);
    });
}

TEST_F(SearchFlowTest, SelectionsThatCannotBeSearchedAreRefused) {
    const struct {
        const char* name;
        Choice choice;
    } cases[] = {
        {"same stop twice", {"Beach", "Beach", std::nullopt}},
        {"starting point untouched", {std::nullopt, "Casino", std::nullopt}},
        {"destination untouched", {"Beach", std::nullopt, std::nullopt}},
        {"both untouched", {std::nullopt, std::nullopt, std::nullopt}},
        {"starting point emptied", {"", "Casino", std::nullopt}},
        {"starting point of two words", {"Golf Club", "Casino", std::nullopt}},
        {"starting point with a tab", {"Beach\tCasino", "Hospital", std::nullopt}},
        {"starting point typed as its list text", {kDestText, "Casino", std::nullopt}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile("INPUT.txt", "Airport Bunder Y7\n");
        WriteFile("RESULT.txt", "-1 ");
        WriteFile("XY.txt", "2 100 50 200 80 ");
        Search(c.choice, [](DialogDriver& d) { EXPECT_EQ(d.AnswerMessageBox(), kRefusedMessage); });
        // Nothing was searched; Reset has emptied the path as it always does.
        EXPECT_EQ(ReadFile("INPUT.txt"), "Airport Bunder Y7\n");
        EXPECT_EQ(ReadFile("RESULT.txt"), "-1 ");
        EXPECT_EQ(ReadFile("XY.txt"), "");
    }
}

TEST_F(SearchFlowTest, DestinationOfTwoWordsIsRefused) {
    // Typed rather than picked, so the field can hold a blank.
    RunFromMainDialog([](DialogDriver& d) {
        d.Type(IDC_COMBO_START, "Beach", kMain);
        d.Type(IDC_COMBO_DEST, "Police Station", kMain);
        d.Click(IDC_SEARCH, kMain);
        // The program's message boxes carry its name, which the application gives.
        ASSERT_TRUE(d.WaitForMessageBox());
        EXPECT_EQ(d.ActiveCaption(), "Trovik");
        EXPECT_EQ(d.AnswerMessageBox(), kRefusedMessage);
        ASSERT_TRUE(WaitForFreshMain(d));
        d.PressEscape(kMain);
    });
    EXPECT_FALSE(std::filesystem::exists("INPUT.txt"));
}

}  // namespace
