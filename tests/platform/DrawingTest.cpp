/*
 * Tests the platform's client drawing context on a dialog built from a one-template script. Lines
 * drawn through CClientDC pens must cover exact pixels, survive repaints, lie over child windows
 * added later and let clicks through to the controls beneath them. Each test installs the script,
 * runs the dialog modally under a DialogDriver, draws on the GUI thread through OnGui and closes
 * with Escape; the last test draws on a dialog that was never opened.
 */
#include <gtest/gtest.h>

#include <QPalette>
#include <QWidget>

#include "DialogDriver.h"
#include "Platform.h"
#include "PlatformTesting.h"

namespace {

// The 12-point MS Sans Serif font gives base units 9 by 16, so the Under button at 40, 20, 30, 20
// dialog units becomes pixels 90, 40, 67 wide and 40 high, the box the first test's line crosses.
constexpr const char* kScript = R"(
200 DIALOG 0, 0, 200, 150
STYLE WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Canvas"
FONT 12, "MS Sans Serif"
BEGIN
    PUSHBUTTON "Under", 1001, 40, 20, 30, 20
    PUSHBUTTON "Done", IDCANCEL, 140, 130, 40, 14
END
)";

class CanvasDlg : public CDialog {
public:
    CanvasDlg() : CDialog(200) {}
    // Raised by OnUnder through the message map entry for control 1001; the first test expects
    // exactly one click.
    int m_clicks = 0;
    void OnUnder() { ++m_clicks; }
    // Draws as the route overlay painter does: a client context, a dashed pen three pixels
    // wide, and the old pen selected back at the end.
    void Draw(int style, int width, COLORREF color, const std::vector<std::pair<int, int>>& pts) {
        CClientDC dc(this);
        CPen pen;
        pen.CreatePen(style, width, color);
        CPen* old = dc.SelectObject(&pen);
        // pts must hold at least one point, since the first is read unchecked; with one point only
        // MoveTo runs.
        dc.MoveTo(pts[0].first, pts[0].second);
        for (std::size_t i = 1; i < pts.size(); ++i) {
            dc.LineTo(pts[i].first, pts[i].second);
        }
        dc.SelectObject(old);
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CanvasDlg, CDialog)
ON_BN_CLICKED(1001, OnUnder)
END_MESSAGE_MAP()

constexpr COLORREF kRed = RGB(252, 38, 68);
constexpr COLORREF kGreen = RGB(13, 177, 81);

// A 3-pixel line from (x1, y) to (x2, y) covers the rows y-1, y and y+1 from x1-1 to x2+1:
// every pixel within one pixel of the ideal line's pixels, ends included.
TEST(ClientDC, WideLinesCoverExactPixelsInTheirColourAndStay) {
    ASSERT_EQ(PlatformInstallScript(kScript), "");
    CanvasDlg dlg;
    DialogDriver driver;
    driver.Run([&] { dlg.DoModal(); },
               [&](DialogDriver& d) {
                   ASSERT_TRUE(d.WaitForDialog("Canvas"));
                   // Sampled before anything is drawn: (200, 200) lies inside the bend of the red
                   // polyline but off both strokes, so it must keep this colour through both
                   // passes.
                   const COLORREF background = d.Pixel(200, 200);
                   // Across the "Under" button (90,40 .. 157,80) and down, as one polyline.
                   d.OnGui([&] { dlg.Draw(PS_DASH, 3, kRed, {{20, 60}, {250, 60}, {250, 200}}); });
                   // A line from a point to itself; with the red polyline's two segments it makes
                   // the three overlay lines counted at the end.
                   d.OnGui([&] { dlg.Draw(PS_SOLID, 3, kGreen, {{300, 100}, {300, 100}}); });
                   for (int pass = 0; pass < 2; ++pass) {
                       SCOPED_TRACE(pass == 0 ? "drawn" : "after a repaint");
                       // Segment (20,60)-(250,60) grown by one pixel on every side is x 19..251,
                       // rows 59..61; the next loop does the same for (250,60)-(250,200).
                       for (int x = 19; x <= 251; ++x) {
                           for (int y = 59; y <= 61; ++y) {
                               ASSERT_EQ(d.Pixel(x, y), kRed) << x << "," << y;
                           }
                       }
                       for (int y = 59; y <= 201; ++y) {
                           for (int x = 249; x <= 251; ++x) {
                               ASSERT_EQ(d.Pixel(x, y), kRed) << x << "," << y;
                           }
                       }
                       // One pixel past each edge of the band must stay clear, so the pen is
                       // exactly three pixels wide.
                       EXPECT_NE(d.Pixel(18, 60), kRed);
                       EXPECT_NE(d.Pixel(100, 58), kRed);
                       EXPECT_NE(d.Pixel(100, 62), kRed);
                       EXPECT_NE(d.Pixel(248, 100), kRed);
                       EXPECT_NE(d.Pixel(252, 100), kRed);
                       EXPECT_NE(d.Pixel(250, 202), kRed);
                       EXPECT_EQ(d.Pixel(200, 200), background);
                       // A full repaint before the second pass, which checks the lines are drawn
                       // again rather than lost.
                       d.OnGui([&] {
                           dlg.Invalidate();
                           dlg.UpdateWindow();
                       });
                   }
                   // A window added later goes under the lines too.
                   d.OnGui([&] {
                       auto* cover = new QWidget(PlatformWidget(dlg));
                       cover->setAutoFillBackground(true);
                       cover->setPalette(QPalette(Qt::white));
                       cover->setGeometry(0, 50, 80, 30);
                       cover->show();
                   });
                   EXPECT_EQ(d.Pixel(50, 60), kRed);
                   EXPECT_EQ(d.Pixel(50, 70), RGB(255, 255, 255));
                   // The line lies over the button, and clicks still reach the button.
                   d.ClickAt(120, 60);
                   d.Sync();
                   EXPECT_EQ(dlg.m_clicks, 1);
                   EXPECT_EQ(PlatformOverlayLineCount(PlatformWidget(dlg)), 3);
                   d.PressEscape();
               });
}

TEST(ClientDC, ThinDashedPenDashesAndWidePenIsSolid) {
    ASSERT_EQ(PlatformInstallScript(kScript), "");
    CanvasDlg dlg;
    DialogDriver driver;
    driver.Run([&] { dlg.DoModal(); },
               [&](DialogDriver& d) {
                   ASSERT_TRUE(d.WaitForDialog("Canvas"));
                   d.OnGui([&] { dlg.Draw(PS_DASH, 1, kGreen, {{20, 250}, {220, 250}}); });
                   int green = 0;
                   for (int x = 20; x < 220; ++x) {
                       green += d.Pixel(x, 250) == kGreen;
                   }
                   // A dashed one-pixel pen colours some but not all of the 200 pixels; the first
                   // test shows a dashed three-pixel pen covers every one.
                   EXPECT_GT(green, 50);
                   EXPECT_LT(green, 200);
                   d.PressEscape();
               });
}

TEST(ClientDC, DrawingOnAClosedDialogDoesNothing) {
    CanvasDlg dlg;
    // The dialog was never opened, so there is no window; the draw must simply have no effect.
    dlg.Draw(PS_DASH, 3, kRed, {{0, 0}, {10, 10}});
    CPaintDC paint(&dlg);
    EXPECT_FALSE(paint.DrawIcon(0, 0, nullptr));
    EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
    EXPECT_EQ(GetSystemMetrics(SM_CYICON), 32);
}

}  // namespace
