// What the driver reads back: control texts as Qt shows them, lists, states and pixels.

#include "DialogDriver.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "PlatformTesting.h"

bool DialogDriver::HasControl(int id, const std::string& caption) {
    bool has = false;
    // A missing control is a plain false, with no failure recorded.
    OnGui([&]() { has = Control(id, caption) != nullptr; });
    return has;
}

std::string DialogDriver::ShownText(QWidget* control) {
    // What the widget shows, not what the platform remembers: a fault in the platform's
    // own reader must not hide one in what the user sees.
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        return edit->text().toStdString();
    }
    if (auto* multi = qobject_cast<QPlainTextEdit*>(control)) {
        // As a person reads it: the word joiners that keep an arrow whole on screen have no
        // width (toPlainText already gives the no-break space as a plain one).
        return multi->toPlainText().remove(QChar(0x2060)).toStdString();
    }
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // For an editable combo box this is the text in its edit field.
        return combo->currentText().toStdString();
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        return label->text().toStdString();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        return button->text().toStdString();
    }
    return {};
}

std::string DialogDriver::Text(int id, const std::string& caption) {
    std::string text;
    OnGui([&]() {
        QWidget* w = Control(id, caption);
        if (!w) {
            // An empty string is returned on failure, so the test still fails when the expected
            // text is also empty.
            ADD_FAILURE() << "no control " << id;
            return;
        }
        text = ShownText(w);
    });
    return text;
}

std::vector<std::string> DialogDriver::ComboItems(int id, const std::string& caption) {
    std::vector<std::string> items;
    OnGui([&]() {
        // A missing control and one that is not a combo box fail alike, and both return an empty
        // list.
        auto* combo = qobject_cast<QComboBox*>(Control(id, caption));
        if (!combo) {
            ADD_FAILURE() << "no combo box " << id;
            return;
        }
        for (int i = 0; i < combo->count(); ++i) {
            items.push_back(combo->itemText(i).toStdString());
        }
    });
    return items;
}

int DialogDriver::ComboSelection(int id, const std::string& caption) {
    // -1 is also what Qt returns for a combo box with no selection, so the recorded failure is
    // what sets a missing control apart.
    int index = -1;
    OnGui([&]() {
        if (auto* combo = qobject_cast<QComboBox*>(Control(id, caption))) {
            index = combo->currentIndex();
        } else {
            ADD_FAILURE() << "no combo box " << id;
        }
    });
    return index;
}

bool DialogDriver::IsChecked(int id, const std::string& caption) {
    bool checked = false;
    OnGui([&]() {
        if (auto* b = qobject_cast<QAbstractButton*>(Control(id, caption))) {
            checked = b->isChecked();
        } else {
            ADD_FAILURE() << "no button " << id;
        }
    });
    return checked;
}

bool DialogDriver::IsVisible(int id, const std::string& caption) {
    bool visible = false;
    OnGui([&]() {
        QWidget* w = Control(id, caption);
        // isVisibleTo the window ignores whether the window itself is shown, so only the control's
        // own state and that of its parents count. A missing control reads as false.
        visible = w && w->isVisibleTo(w->window());
    });
    return visible;
}

CRect DialogDriver::ControlRect(int id, const std::string& caption) {
    CRect rect;
    OnGui([&]() {
        if (QWidget* w = Control(id, caption)) {
            const QRect g = w->geometry();
            // CRect's right and bottom edges are exclusive: a geometry at x 10 with width 80 gives
            // left 10 and right 90. A missing control leaves an empty CRect, with no failure.
            rect = CRect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
        }
    });
    return rect;
}

QImage DialogDriver::Grab(const std::string& caption) {
    QImage image;
    OnGui([&]() {
        if (QWidget* w = Window(caption)) {
            // A missing window leaves a null image.
            image = w->grab().toImage();
        }
    });
    return image;
}

COLORREF DialogDriver::Pixel(int x, int y, const std::string& caption) {
    const QImage image = Grab(caption);
    const qreal dpr = image.devicePixelRatio();
    // Grab may return more pixels than logical ones: with a device pixel ratio of 2, the point
    // (10,5) reads pixel (20,10).
    const QPoint at(static_cast<int>(x * dpr), static_cast<int>(y * dpr));
    // A null image from a missing window fails here too, because no point is valid in it; black is
    // returned in that case.
    if (!image.valid(at)) {
        ADD_FAILURE() << "pixel " << x << "," << y << " is outside the window";
        return RGB(0, 0, 0);
    }
    const QColor c = image.pixelColor(at);
    return RGB(c.red(), c.green(), c.blue());
}
