#include "DialogUnits.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>

#include "DialogDriver.h"
#include "PlatformTesting.h"
#include "ResourceScript.h"
#include "resource.h"

namespace {

std::string ResourceText(const char* path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll().toStdString();
}

// Counts the pixels of a picture that differ on screen, leaving out the rectangles of the
// controls that lie over it.
int Mismatches(const QImage& shot, const QImage& picture, QPoint at,
               const std::vector<QRect>& covered) {
    int bad = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QPoint p = at + QPoint(x, y);
            bool hidden = false;
            for (const QRect& r : covered) {
                hidden = hidden || r.contains(p);
            }
            if (!hidden && shot.pixel(p) != picture.pixel(x, y)) {
                ++bad;
            }
        }
    }
    return bad;
}

// The shipped templates and pictures: the map and the title picture land exactly where the
// route overlay and the design expect them.
TEST(DialogUnits, ShippedPicturesLandOnTheirPixels) {
    const std::string script = ResourceText(":/res/trovik.rc");
    const QImage map(":/res/map.bmp");
    const QImage title(":/res/title.bmp");
    ASSERT_FALSE(script.empty()) << "the program's resource script is not compiled in";
    ASSERT_FALSE(map.isNull()) << ":/res/map.bmp";
    ASSERT_FALSE(title.isNull()) << ":/res/title.bmp";
    ASSERT_EQ(PlatformInstallScript(script, ResourceText(":/res/resource.h")), "");
    const rc::DialogTemplate& main = [] {
        return rc::ParseResourceScript(ResourceText(":/res/trovik.rc"), "trovik.rc",
                                       [](std::string_view) -> std::optional<std::string> {
                                           return ResourceText(":/res/resource.h");
                                       })
            .script->dialogs.at(IDD_TROVIK_DIALOG);
    }();
    std::vector<QRect> buttons;
    const rc::BaseUnits units = rc::BaseUnitsForFont(main.fontFace, main.fontSize);
    for (const rc::ControlTemplate& c : main.controls) {
        if (c.kind == rc::ControlKind::PushButton) {
            const rc::PixelRect r = rc::DuToPixels(c.rect, units);
            buttons.emplace_back(r.x, r.y, r.w, r.h);
        }
    }

    for (const UINT id : {IDD_TROVIK_DIALOG, IDD_BUSROUTE_DIALOG}) {
        SCOPED_TRACE("template " + std::to_string(id));
        CDialog dlg(id);
        QImage shot;
        DialogDriver driver;
        driver.Run(
            [&] { dlg.DoModal(); },
            [&](DialogDriver& d) {
                ASSERT_TRUE(d.WaitForDialog(id == IDD_TROVIK_DIALOG ? "Trovik" : "Bus Route"));
                shot = d.Grab().convertToFormat(QImage::Format_RGB32);
                d.PressEscape();
            });
        ASSERT_EQ(shot.devicePixelRatio(), 1.0);
        if (id == IDD_TROVIK_DIALOG) {
            EXPECT_EQ(
                Mismatches(shot, map.convertToFormat(QImage::Format_RGB32), {55, 155}, buttons), 0);
        } else {
            EXPECT_EQ(Mismatches(shot, title.convertToFormat(QImage::Format_RGB32), {60, 32}, {}),
                      0);
        }
    }
}

// Every label, button and radio button of the shipped templates shows its whole text in
// the shipped font.
TEST(DialogUnits, ShippedTextsFitTheirBoxes) {
    const std::string script = ResourceText(":/res/trovik.rc");
    ASSERT_FALSE(script.empty()) << "the program's resource script is not compiled in";
    ASSERT_EQ(PlatformInstallScript(script, ResourceText(":/res/resource.h")), "");
    for (const UINT id : {IDD_ABOUTBOX, IDD_TROVIK_DIALOG, IDD_DIRECT_RESULT, IDD_BUSROUTE_DIALOG,
                          IDD_ROUTE_SHEET, IDD_TRANSFER_RESULT, IDD_CONFIRM, IDD_ROUTE_CHOICE}) {
        CDialog dlg(id);
        std::vector<std::string> clipped;
        DialogDriver driver;
        driver.Run([&] { dlg.DoModal(); },
                   [&](DialogDriver& d) {
                       ASSERT_TRUE(d.WaitUntil([] { return PlatformModalDepth() == 1; },
                                               "template " + std::to_string(id)));
                       d.OnGui([&] {
                           // Run at the ratio its process was started with (QT_SCALE_FACTOR).
                           const char* factor = std::getenv("QT_SCALE_FACTOR");
                           EXPECT_EQ(PlatformWidget(dlg)->devicePixelRatioF(),
                                     factor ? std::atof(factor) : 1.0);
                           for (QWidget* w : PlatformWidget(dlg)->findChildren<QWidget*>()) {
                               bool fits = true;
                               QString text;
                               if (auto* label = qobject_cast<QLabel*>(w)) {
                                   text = label->text();
                                   fits = label->heightForWidth(label->width()) <= label->height();
                               } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
                                   text = radio->text();
                                   fits = radio->sizeHint().width() <= radio->width();
                               } else if (auto* button = qobject_cast<QPushButton*>(w)) {
                                   text = button->text();
                                   const QFontMetrics fm(button->font());
                                   const QRect need =
                                       fm.boundingRect(QRect(0, 0, 10000, 10000), 0, text);
                                   fits = need.width() + 4 <= button->width() &&
                                          need.height() <= button->height();
                               }
                               if (!fits) {
                                   clipped.push_back(text.toStdString());
                               }
                           }
                       });
                       d.PressEscape();
                   });
        EXPECT_TRUE(clipped.empty())
            << "template " << id << ": " << ::testing::PrintToString(clipped);
    }
}

}  // namespace
