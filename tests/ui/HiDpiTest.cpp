// The main dialog at the screen's device pixel ratio: the ctest entries ui.ratio1.25,
// ui.ratio1.5 and ui.ratio2 run these tests with QT_SCALE_FACTOR set, each in a process of its
// own; run plainly they check ratio 1. grab() returns the picture ratio times larger.
#include <QImage>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "AnswerText.h"
#include "DialogDriver.h"
#include "DialogTexts.h"
#include "NetworkFiles.h"
#include "PlatformTesting.h"
#include "ProgramTest.h"
#include "RoutePlanner.h"
#include "TrovikDlg.h"
#include "WordReader.h"

namespace {

// Where map pixel (0, 0) lands in the main dialog's client area.
constexpr int kMapLeft = 55;
constexpr int kMapTop = 155;

// The ratio this process was started with (QT_SCALE_FACTOR), 1 without one.
double ExpectedRatio() {
    const char* factor = std::getenv("QT_SCALE_FACTOR");
    return factor ? std::atof(factor) : 1.0;
}

QRgb LegColour(int routeIndex) {
    const Rgb colour = RouteColour(routeIndex);
    return qRgb(colour.red, colour.green, colour.blue);
}

struct Segment {
    QPointF from, to;  // logical pixels, the middle of the pixel a point names
    QRgb colour;
};

double Distance(QPointF p, const Segment& s) {
    const QPointF ab = s.to - s.from;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t =
        length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - s.from, ab) / length2, 0.0, 1.0);
    const QPointF d = p - (s.from + t * ab);
    return std::hypot(d.x(), d.y());
}

class HiDpiTest : public NetworkProgramTest {
protected:
    struct Pictures {
        QImage before, drawn;
        double ratio = 0;
    };

    // Opens the main dialog, draws XY.txt as Search does, and takes its picture before and
    // after.
    static Pictures Draw() {
        Pictures p;
        CTrovikDlg dlg;
        DialogDriver driver(20000);
        driver.Run([&] { dlg.DoModal(); },
                   [&](DialogDriver& d) {
                       ASSERT_TRUE(d.WaitForDialog(kMain));
                       d.OnGui([&] { p.ratio = PlatformWidget(dlg)->devicePixelRatioF(); });
                       p.before = d.Grab(kMain).convertToFormat(QImage::Format_RGB32);
                       d.OnGui([&] { dlg.DrawRouteOverlay(); });
                       p.drawn = d.Grab(kMain).convertToFormat(QImage::Format_RGB32);
                       d.PressEscape(kMain);
                   });
        return p;
    }
};

// Trips the planner finds on the shipped network, drawn over the map: at every stop the pixel
// under it (sampled at point * ratio) has the leg's colour, and every pixel the drawing
// changed lies on a leg, in its colour.
TEST_F(HiDpiTest, DrawnTripStaysOnItsStops) {
    const struct {
        const char* name;
        std::string input;  // INPUT.txt for a search, or empty for a route sheet
        std::string pinput;
        int legs;
    } cases[] = {
        {.name = "one bus", .input = "Beach Casino Y7&TOV\n", .pinput = "", .legs = 1},
        {.name = "two buses", .input = "Playground Casino Y7&TOV\n", .pinput = "", .legs = 2},
        {.name = "a whole route", .input = "", .pinput = "2\n", .legs = 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoutePlanner planner;
        planner.LoadRoutes();
        planner.LoadStopNames();
        if (c.input.empty()) {
            WriteFile("PINPUT.txt", c.pinput);
            planner.WriteRouteSheet();
        } else {
            WriteFile("INPUT.txt", c.input);
            planner.ReadQuery();
            planner.FindStartRoute();
            planner.FindDestinationRoute();
            planner.LoadTransfer();
            planner.WriteTrip();
        }
        const std::string xy = ReadFile("XY.txt").value_or("");
        const std::vector<PathLeg> legs = ReadPathLegs(xy);
        ASSERT_EQ(static_cast<int>(legs.size()), c.legs) << xy;

        std::vector<Segment> segments;
        std::vector<std::pair<QPointF, QRgb>> stops;
        for (const PathLeg& leg : legs) {
            for (std::size_t i = 0; i < leg.points.size(); ++i) {
                const QPointF at(kMapLeft + leg.points[i].first + 0.5,
                                 kMapTop + leg.points[i].second + 0.5);
                stops.emplace_back(at, LegColour(leg.routeIndex));
                if (i > 0) {
                    segments.push_back({stops[stops.size() - 2].first, at, stops.back().second});
                }
            }
        }

        const Pictures p = Draw();
        ASSERT_EQ(p.ratio, ExpectedRatio());
        ASSERT_EQ(p.drawn.size(), p.before.size());
        const double r = p.ratio;
        for (const auto& [at, colour] : stops) {
            const QPoint device(static_cast<int>(at.x() * r), static_cast<int>(at.y() * r));
            const QRgb shown = p.drawn.pixel(device);
            // Where two legs meet, either may be on top.
            const bool ofALegHere = std::any_of(segments.begin(), segments.end(), [&](auto& s) {
                return s.colour == shown && Distance(at, s) < 1;
            });
            EXPECT_TRUE(ofALegHere) << "stop at " << at.x() << "," << at.y() << " shows "
                                    << std::hex << shown << ", leg colour " << colour;
        }
        int changed = 0;
        bool stray = false;
        for (int y = 0; y < p.drawn.height() && !stray; ++y) {
            for (int x = 0; x < p.drawn.width() && !stray; ++x) {
                const QRgb now = p.drawn.pixel(x, y);
                if (now == p.before.pixel(x, y)) {
                    continue;
                }
                ++changed;
                // The middle of this device pixel, in logical pixels.
                const QPointF at((x + 0.5) / r, (y + 0.5) / r);
                const bool onALeg = std::any_of(segments.begin(), segments.end(), [&](auto& s) {
                    return s.colour == now && Distance(at, s) <= 2.6;
                });
                if (!onALeg) {
                    ADD_FAILURE() << "device pixel " << x << "," << y << " became " << std::hex
                                  << now << ", off every leg";
                    stray = true;
                }
            }
        }
        EXPECT_GT(changed, 0);
    }
}

// At ratio 2 the map shows its double-size picture pixel for pixel; at 1 the design's own.
TEST_F(HiDpiTest, MapIsSharpAtItsRatio) {
    WriteFile("XY.txt", "");
    const Pictures p = Draw();
    ASSERT_EQ(p.ratio, ExpectedRatio());
    if (p.ratio != 1.0 && p.ratio != 2.0) {
        // Between whole ratios the double-size picture is scaled down: the map is there, its
        // corner in place, and finer than the design's picture scaled up would be.
        const QImage map = QImage(":/res/map@2x.png").convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(map.isNull());
        const QImage scaled =
            map.scaled(map.size() * p.ratio / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QPoint corner(static_cast<int>(std::ceil(kMapLeft * p.ratio)),
                            static_cast<int>(std::ceil(kMapTop * p.ratio)));
        int close = 0, total = 0;
        for (int y = 4; y < 60; ++y) {
            for (int x = 4; x < scaled.width() - 4; x += 3) {
                const QRgb a = p.before.pixel(corner + QPoint(x, y));
                const QRgb b = scaled.pixel(x, y);
                ++total;
                close += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                             std::abs(qBlue(a) - qBlue(b)) <
                         60;
            }
        }
        EXPECT_GT(close, total * 9 / 10);
        return;
    }
    const QImage map = QImage(p.ratio == 2.0 ? ":/res/map@2x.png" : ":/res/map.bmp")
                           .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(map.width(), static_cast<int>(656 * p.ratio));
    const int left = static_cast<int>(kMapLeft * p.ratio);
    const int top = static_cast<int>(kMapTop * p.ratio);
    // The strip along the map's top edge, clear of the stop buttons.
    int same = 0, total = 0;
    for (int y = 0; y < static_cast<int>(12 * p.ratio); ++y) {
        for (int x = 0; x < map.width(); ++x) {
            ++total;
            same += p.before.pixel(left + x, top + y) == map.pixel(x, y);
        }
    }
    EXPECT_EQ(same, total);
}

}  // namespace
