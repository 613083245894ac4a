#include "DialogUnits.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <cstdlib>
#include <functional>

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

// A template of the program's resource script, as the platform reads it.
const rc::DialogTemplate& ShippedTemplate(UINT id) {
    static const rc::ResourceScript script =
        *rc::ParseResourceScript(ResourceText(":/res/trovik.rc"), "trovik.rc",
                                 [](std::string_view) -> std::optional<std::string> {
                                     return ResourceText(":/res/resource.h");
                                 })
             .script;
    return script.dialogs.at(id);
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
    const rc::DialogTemplate& main = ShippedTemplate(IDD_TROVIK_DIALOG);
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

// Opens each shipped template in turn with the program's resource script and runs inspect
// on the GUI thread while it is up, in the process's ratio (QT_SCALE_FACTOR).
void InspectEachShippedDialog(const std::function<void(UINT id, QWidget* window)>& inspect) {
    const std::string script = ResourceText(":/res/trovik.rc");
    ASSERT_FALSE(script.empty()) << "the program's resource script is not compiled in";
    ASSERT_EQ(PlatformInstallScript(script, ResourceText(":/res/resource.h")), "");
    for (const UINT id : {IDD_ABOUTBOX, IDD_TROVIK_DIALOG, IDD_DIRECT_RESULT, IDD_BUSROUTE_DIALOG,
                          IDD_ROUTE_SHEET, IDD_TRANSFER_RESULT, IDD_CONFIRM, IDD_ROUTE_CHOICE}) {
        SCOPED_TRACE("template " + std::to_string(id));
        CDialog dlg(id);
        DialogDriver driver;
        driver.Run([&] { dlg.DoModal(); },
                   [&](DialogDriver& d) {
                       ASSERT_TRUE(d.WaitUntil([] { return PlatformModalDepth() == 1; },
                                               "template " + std::to_string(id)));
                       d.OnGui([&] {
                           QWidget* window = PlatformWidget(dlg);
                           const char* factor = std::getenv("QT_SCALE_FACTOR");
                           EXPECT_EQ(window->devicePixelRatioF(), factor ? std::atof(factor) : 1.0);
                           inspect(id, window);
                       });
                       d.PressEscape();
                   });
    }
}

// Every label, button and radio button of the shipped templates shows its whole text in
// the shipped font.
TEST(DialogUnits, ShippedTextsFitTheirBoxes) {
    InspectEachShippedDialog([](UINT id, QWidget* window) {
        std::vector<std::string> clipped;
        for (QWidget* w : window->findChildren<QWidget*>()) {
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
                const QRect need = fm.boundingRect(QRect(0, 0, 10000, 10000), 0, text);
                fits = need.width() + 4 <= button->width() && need.height() <= button->height();
            }
            if (!fits) {
                clipped.push_back(text.toStdString());
            }
        }
        EXPECT_TRUE(clipped.empty())
            << "template " << id << ": " << ::testing::PrintToString(clipped);
    });
}

// Whether a line is drawn near device row (or column) at, across the middle of from..to: one
// of the rows within a pixel of it holds the line's colour there, unbroken.
bool LineNear(const QImage& shot, Qt::Orientation along, qreal at, qreal from, qreal to,
              const std::function<bool(QRgb)>& lineColour) {
    const int first = static_cast<int>(from + (to - from) / 5);
    const int last = static_cast<int>(to - (to - from) / 5);
    for (int row = static_cast<int>(std::floor(at)) - 1; row <= static_cast<int>(std::ceil(at)) + 1;
         ++row) {
        bool whole = first <= last;
        for (int i = first; whole && i <= last; ++i) {
            const QPoint p = along == Qt::Horizontal ? QPoint(i, row) : QPoint(row, i);
            whole = shot.valid(p) && lineColour(shot.pixel(p));
        }
        if (whole) {
            return true;
        }
    }
    return false;
}

// The sides of a frame, one logical pixel wide, around rect (in the window's pixels) that are
// missing from the window's picture at its ratio.
std::vector<std::string> MissingSides(const QImage& shot, const QRect& rect,
                                      const std::function<bool(QRgb)>& lineColour) {
    const qreal ratio = shot.devicePixelRatio();
    const qreal left = rect.left() * ratio;
    const qreal top = rect.top() * ratio;
    const qreal right = (rect.right() + 1) * ratio - 1;
    const qreal bottom = (rect.bottom() + 1) * ratio - 1;
    std::vector<std::string> missing;
    const struct {
        const char* name;
        Qt::Orientation along;
        qreal at, from, to;
    } sides[] = {{"top", Qt::Horizontal, top, left, right},
                 {"bottom", Qt::Horizontal, bottom, left, right},
                 {"left", Qt::Vertical, left, top, bottom},
                 {"right", Qt::Vertical, right, top, bottom}};
    for (const auto& side : sides) {
        if (!LineNear(shot, side.along, side.at, side.from, side.to, lineColour)) {
            missing.push_back(side.name);
        }
    }
    return missing;
}

// The missing sides of a frame around rect (in the window's pixels), named for a report.
std::vector<std::string> MissingSidesOf(const QImage& shot, const QWidget* control, QRect rect,
                                        const std::function<bool(QRgb)>& lineColour,
                                        const char* what) {
    std::vector<std::string> missing;
    for (const std::string& side : MissingSides(shot, rect, lineColour)) {
        missing.push_back("control " + std::to_string(PlatformControlId(control).value_or(-1)) +
                          " " + control->metaObject()->className() + " " + what + " " + side);
    }
    return missing;
}

QRect RectInWindow(const QWidget* control, const QWidget* window) {
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

// Every framed box of the shipped templates shows all four sides whole at any ratio: between
// whole ratios a frame drawn at a fraction of a device pixel can fall between pixels, or under
// the box's content.
TEST(DialogUnits, ShippedFramesShowEverySide) {
    InspectEachShippedDialog([](UINT id, QWidget* window) {
        const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QColor background = window->palette().color(QPalette::Window);
        // A frame line is darker than the window and the boxes' white inside.
        const auto frameColour = [&](QRgb pixel) {
            return qGray(pixel) < qGray(background.rgb()) - 16;
        };
        std::vector<std::string> missing;
        for (const rc::ControlTemplate& c : ShippedTemplate(id).controls) {
            const QWidget* box = PlatformDialogControl(window, c.id);
            if (c.kind == rc::ControlKind::Edit && (c.style & rc::WS_BORDER) && box &&
                box->isVisible()) {
                const auto sides =
                    MissingSidesOf(shot, box, RectInWindow(box, window), frameColour, "frame");
                missing.insert(missing.end(), sides.begin(), sides.end());
            }
        }
        EXPECT_TRUE(missing.empty())
            << "template " << id << ": " << ::testing::PrintToString(missing);
    });
}

// Whichever control of the shipped templates has the keyboard focus, the map's stop buttons
// too, a ring in the highlight colour surrounds it, whole on every side at any ratio.
TEST(DialogUnits, FocusRingSurroundsEveryControl) {
    InspectEachShippedDialog([](UINT id, QWidget* window) {
        const QColor highlight = window->palette().color(QPalette::Active, QPalette::Highlight);
        const auto ringColour = [&](QRgb pixel) { return QColor(pixel) == highlight; };
        std::vector<std::string> missing;
        int focused = 0;
        for (const rc::ControlTemplate& c : ShippedTemplate(id).controls) {
            QWidget* control = PlatformDialogControl(window, c.id);
            if (!control || control->focusPolicy() == Qt::NoFocus || !control->isVisible() ||
                !control->isEnabled()) {
                continue;
            }
            control->setFocus(Qt::TabFocusReason);
            ++focused;
            const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // The ring is two pixels deep, just outside the control; its outer line is checked.
            const auto sides =
                MissingSidesOf(shot, control, RectInWindow(control, window).adjusted(-2, -2, 2, 2),
                               ringColour, "focus ring");
            missing.insert(missing.end(), sides.begin(), sides.end());
        }
        EXPECT_GT(focused, 0);
        EXPECT_TRUE(missing.empty())
            << "template " << id << ": " << ::testing::PrintToString(missing);
    });
}

}  // namespace
