#include <QImage>
#include <QMetaObject>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "DialogTexts.h"
#include "NetworkFiles.h"
#include "OverlayPixels.h"
#include "PlatformTesting.h"
#include "ProgramTest.h"
#include "TrovikDlg.h"
#include "resource.h"

namespace {

constexpr COLORREF kPurple = RGB(163, 98, 182);
constexpr COLORREF kGreen = RGB(13, 177, 81);
constexpr COLORREF kRed = RGB(252, 38, 68);
constexpr COLORREF kBrown = RGB(165, 81, 22);
constexpr COLORREF kNoRoute = RGB(0, 0, 225);

// Where map pixel (0, 0) lands in the main dialog's client area.
constexpr QPoint kMapOrigin(kMapLeft, kMapTop);

struct Pictures {
    QImage before, drawn, repainted;
    int lines = 0;
};

class OverlayTest : public NetworkProgramTest {
protected:
    // Opens a main dialog, draws XY.txt on it and takes its picture before, right after, and
    // after the whole dialog has been painted again.
    static Pictures Draw(const std::string& xy) {
        WriteFile("XY.txt", xy);
        Pictures pictures;
        CTrovikDlg dlg;
        DialogDriver driver;
        driver.Run([&] { dlg.DoModal(); },
                   [&](DialogDriver& d) {
                       ASSERT_TRUE(d.WaitForDialog(kMain));
                       pictures.before = d.Grab(kMain);
                       d.OnGui([&] { dlg.DrawRouteOverlay(); });
                       pictures.drawn = d.Grab(kMain);
                       d.OnGui([&] {
                           dlg.Invalidate();
                           dlg.UpdateWindow();
                           pictures.lines = PlatformOverlayLineCount(PlatformWidget(dlg));
                       });
                       pictures.repainted = d.Grab(kMain);
                       d.PressEscape(kMain);
                   });
        return pictures;
    }
};

OverlaySegment Line(QPoint from, QPoint to, COLORREF colour) {
    return {from, to, colour};
}

TEST_F(OverlayTest, DrawsEachLegInItsRoutesColour) {
    const QPoint a(155, 205), b(255, 235), c(355, 245);
    const struct {
        const char* name;
        const char* xy;
        std::vector<OverlaySegment> lines;
    } cases[] = {
        {"one red leg", "2 100 50 200 80", {Line(a, b, kRed)}},
        {"purple then green, no line between the legs",
         "0 100 50 200 80 1 200 80 300 90",
         {Line(a, b, kPurple), Line(b, c, kGreen)}},
        {"route index 7 is blue", "7 100 50 200 80", {Line(a, b, kNoRoute)}},
        {"3 opens a brown second leg",
         "0 100 50 200 80 3 200 80 300 90",
         {Line(a, b, kPurple), Line(b, c, kBrown)}},
        {"0 opens a purple second leg",
         "0 100 50 200 80 0 200 80 300 90",
         {Line(a, b, kPurple), Line(b, c, kPurple)}},
        {"-5 opens a blue second leg",
         "0 100 50 200 80 -5 200 80 300 90",
         {Line(a, b, kPurple), Line(b, c, kNoRoute)}},
        {"a route index inside the second leg is an x",
         "0 100 50 200 80 1 200 80 300 90 2 350 100",
         {Line(a, b, kPurple), Line(b, c, kGreen), Line(c, QPoint(57, 505), kGreen)}},
        {"file ends after the second leg's route index",
         "0 100 50 200 80 1",
         {Line(a, b, kPurple)}},
        {"trailing white space and line ends", "2 100 50\n200 80 \n\n", {Line(a, b, kRed)}},
        {"a word that is no integer ends the reading",
         "2 100 50 200 80 x 300 90",
         {Line(a, b, kRed)}},
        {"one pair draws nothing", "2 100 50", {}},
        {"empty file draws nothing", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Pictures p = Draw(c.xy);
        EXPECT_TRUE(DrawnExactly(p.before, p.drawn, c.lines));
        // The lines outlive a repaint of the whole dialog.
        EXPECT_TRUE(DrawnExactly(p.before, p.repainted, c.lines));
        if (c.lines.empty()) {
            EXPECT_EQ(p.lines, 0);
        }
        EXPECT_EQ(ReadFile("XY.txt"), c.xy);  // the painter only reads
    }
}

TEST_F(OverlayTest, LinesLieOverTheStopButtons) {
    // Find the button first, then draw a line straight through it.
    CRect button;
    {
        DialogDriver driver;
        CTrovikDlg dlg;
        driver.Run([&] { dlg.DoModal(); },
                   [&](DialogDriver& d) {
                       ASSERT_TRUE(d.WaitForDialog(kMain));
                       button = d.ControlRect(IDC_STOP25, kMain);
                       d.PressEscape(kMain);
                   });
    }
    ASSERT_GT(button.Width(), 0);
    const int y = (button.top + button.bottom) / 2;
    const QPoint from(button.left - 20, y), to(button.right + 20, y);
    const std::string xy = "1 " + std::to_string(from.x() - kMapOrigin.x()) + " " +
                           std::to_string(y - kMapOrigin.y()) + " " +
                           std::to_string(to.x() - kMapOrigin.x()) + " " +
                           std::to_string(y - kMapOrigin.y());
    const Pictures p = Draw(xy);
    EXPECT_TRUE(DrawnExactly(p.before, p.drawn, {Line(from, to, kGreen)}));
    const QImage drawn = p.drawn.convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(drawn.pixel((button.left + button.right) / 2, y), ToQRgb(kGreen));
}

// An upright and a level line each cover their own column or row and one pixel on either side.
TEST_F(OverlayTest, LinesSitOnTheirPixels) {
    const Pictures p = Draw("1 100 50 100 150 200 150");
    const QImage drawn = p.drawn.convertToFormat(QImage::Format_RGB32);
    const QImage before = p.before.convertToFormat(QImage::Format_RGB32);
    for (int k = -2; k <= 2; ++k) {
        SCOPED_TRACE(k);
        const bool onLine = std::abs(k) <= 1;
        const QPoint upright(155 + k, 250), level(200, 305 + k);
        EXPECT_EQ(drawn.pixel(upright) == ToQRgb(kGreen), onLine);
        EXPECT_EQ(drawn.pixel(level) == ToQRgb(kGreen), onLine);
        if (!onLine) {
            EXPECT_EQ(drawn.pixel(upright), before.pixel(upright));
            EXPECT_EQ(drawn.pixel(level), before.pixel(level));
        }
    }
}

// The painter's origin is where the dialog shows the map's pixel (0, 0): the picture as laid out
// matches the bitmap there, and not one pixel off.
TEST_F(OverlayTest, OriginIsTheMapPicturesFirstPixel) {
    const QImage map = QImage(":/res/map.bmp").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(map.isNull());
    const QImage shown = Draw("").before.convertToFormat(QImage::Format_RGB32);
    const auto matching = [&](QPoint origin) {
        int same = 0;
        for (int y = 0; y < map.height(); ++y) {
            for (int x = 0; x < map.width(); ++x) {
                same += shown.pixel(origin + QPoint(x, y)) == map.pixel(x, y) ? 1 : 0;
            }
        }
        return static_cast<double>(same) / (map.width() * map.height());
    };
    // The stop buttons cover a little of the picture; much of the map is of one colour, so a
    // picture one pixel off still matches in places, but far less.
    const double offAtOrigin = 1 - matching(kMapOrigin);
    EXPECT_LT(offAtOrigin, 0.1);
    for (const QPoint shift : {QPoint(-1, -1), QPoint(1, 0), QPoint(0, 1)}) {
        EXPECT_LT(offAtOrigin * 3, 1 - matching(kMapOrigin + shift));
    }
}

// Without XY.txt there is nothing to draw from: the user is told which file, where and why,
// nothing is drawn, and the program goes on with the dialog open.
TEST_F(OverlayTest, MissingPathFileIsReportedAndTheProgramGoesOn) {
    CTrovikDlg dlg;
    DialogDriver driver;
    BOOL drawn = TRUE;
    driver.Run(
        [&] { dlg.DoModal(); },
        [&](DialogDriver& d) {
            ASSERT_TRUE(d.WaitForDialog(kMain));
            // Queued: the message box is modal and must be answered from here.
            QMetaObject::invokeMethod(
                PlatformWidget(dlg), [&] { drawn = dlg.DrawRouteOverlay(); }, Qt::QueuedConnection);
            EXPECT_EQ(d.AnswerMessageBox(), "Trovik cannot read XY.txt in the folder " +
                                                m_dir.string() + ": No such file or directory.");
            ASSERT_TRUE(d.WaitForModalDepth(1));
            EXPECT_EQ(d.OpenCaptions(), std::vector<std::string>{kMain});
            d.OnGui([&] { EXPECT_EQ(PlatformOverlayLineCount(PlatformWidget(dlg)), 0); });
            d.PressEscape(kMain);
        });
    EXPECT_EQ(drawn, FALSE);
}

}  // namespace
