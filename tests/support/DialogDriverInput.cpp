// What the driver does as the user would: clicks, typing, keys, the system menu.

#include "DialogDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <optional>

#include "PlatformTesting.h"

// The lambda is queued and outlives this call, so it takes id and caption by value; Click returns
// before the button acts, so a click that opens a modal dialog does not block the script.
void DialogDriver::Click(int id, const std::string& caption) {
    Post([this, id, caption]() {
        // A control with this id that is not a button fails the test in the same way as a missing
        // one.
        auto* button = qobject_cast<QAbstractButton*>(Control(id, caption));
        if (!button) {
            ADD_FAILURE() << "no button " << id << " in \"" << caption << "\"";
            return;
        }
        button->click();
    });
}

// OnGui waits for the lambda to run, so capturing by reference is sound here. The whole text is
// set in one step, so completion and other per-key reactions are not triggered; TypeKeys is the
// way to reach those.
void DialogDriver::Type(int id, const std::string& text, const std::string& caption) {
    OnGui([&]() {
        QWidget* w = Control(id, caption);
        const QString t = QString::fromStdString(text);
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            edit->setText(t);
        } else if (auto* multi = qobject_cast<QPlainTextEdit*>(w)) {
            multi->setPlainText(t);
        } else if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEditable()) {
            combo->lineEdit()->setText(t);
        } else {
            ADD_FAILURE() << "no edit " << id << " to type into";
        }
    });
}

// Both the press and the release are sent inside one queued action, so the target sees a complete
// keystroke before the next queued action runs.
void DialogDriver::PressKey(int key, int modifiers, const std::string& caption) {
    Post([this, key, modifiers, caption]() {
        QWidget* w = Window(caption);
        if (!w) {
            ADD_FAILURE() << "no window for a key press";
            return;
        }
        // The focused control is preferred, with the window itself as the fallback; an open popup
        // such as a completion list then takes precedence over both.
        QWidget* target = w->focusWidget() ? w->focusWidget() : w;
        if (QWidget* popup = QApplication::activePopupWidget()) {
            target = popup;
        }
        const auto mods = Qt::KeyboardModifiers(modifiers);
        QKeyEvent press(QEvent::KeyPress, key, mods);
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods);
        QCoreApplication::sendEvent(target, &release);
    });
}

// Each character is its own queued action, and the window and focus are looked up again for each
// one, so a key that moves focus or opens a popup redirects the keys that follow.
void DialogDriver::TypeKeys(const std::string& text, const std::string& caption) {
    for (const char ch : text) {
        Post([this, ch, caption]() {
            QWidget* w = Window(caption);
            QWidget* target = w && w->focusWidget() ? w->focusWidget() : w;
            if (QWidget* popup = QApplication::activePopupWidget()) {
                target = popup;
            }
            // A popup can exist without a matching window, so the null check comes after the popup
            // override.
            if (!target) {
                ADD_FAILURE() << "no window to type into";
                return;
            }
            const QString t(QChar::fromLatin1(ch));
            // The key code is the upper-case Latin-1 code, and the text keeps the original case:
            // 'a' gives key 65 with text "a".
            const int key = QChar::fromLatin1(ch).toUpper().unicode();
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, t);
            QCoreApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, t);
            QCoreApplication::sendEvent(target, &release);
        });
    }
}

DialogDriver::Focus DialogDriver::KeyboardFocus() {
    Focus focus;
    OnGui([&]() {
        QWidget* w = QApplication::focusWidget();
        // Focus in a window other than the active one leaves the caption empty and the id 0.
        if (!w || w->window() != QApplication::activeWindow()) {
            return;
        }
        focus.caption = w->window()->windowTitle().toStdString();
        // The search walks up from the focused widget, stopping before the window itself. It takes
        // the nearest ancestor that PlatformControlId gives an id for, so a widget nested inside a
        // control reports that control's id.
        for (QWidget* c = w; c && c != w->window(); c = c->parentWidget()) {
            if (const std::optional<int> id = PlatformControlId(c)) {
                focus.id = *id;
                break;
            }
        }
    });
    return focus;
}

void DialogDriver::PressEnter(const std::string& caption) {
    PressKey(Qt::Key_Return, Qt::NoModifier, caption);
}

void DialogDriver::PressEscape(const std::string& caption) {
    PressKey(Qt::Key_Escape, Qt::NoModifier, caption);
}

void DialogDriver::PressF1(const std::string& caption) {
    PressKey(Qt::Key_F1, Qt::NoModifier, caption);
}

void DialogDriver::CloseWindow(const std::string& caption) {
    Post([this, caption]() {
        if (QWidget* w = Window(caption)) {
            // This sends a close event, as the title bar's close box does, and the window may
            // refuse it.
            w->close();
        } else {
            ADD_FAILURE() << "no window \"" << caption << "\" to close";
        }
    });
}

std::vector<std::pair<UINT, std::string>> DialogDriver::SystemMenuItems(
    const std::string& caption) {
    std::vector<std::pair<UINT, std::string>> items;
    OnGui([&]() {
        // The menu is opened so that its actions can be read, then hidden again. A missing window
        // or menu gives an empty list with no failure.
        QMenu* menu = PlatformOpenSystemMenu(Window(caption));
        if (!menu) {
            return;
        }
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) {
                items.emplace_back(0, "-");
            } else {
                // The command id is taken from the action's data, not from its position in the
                // menu.
                items.emplace_back(a->data().toUInt(), a->text().toStdString());
            }
        }
        menu->hide();
    });
    return items;
}

void DialogDriver::PickSystemMenuItem(UINT id, const std::string& caption) {
    // Any missing window, menu or item is reported here, because OnGui runs the lookup before the
    // call returns.
    OnGui([&]() {
        QMenu* menu = PlatformOpenSystemMenu(Window(caption));
        if (!menu) {
            ADD_FAILURE() << "no system menu";
            return;
        }
        for (QAction* a : menu->actions()) {
            if (!a->isSeparator() && a->data().toUInt() == id) {
                QPointer<QMenu> guard(menu);
                QPointer<QAction> action(a);
                // The trigger is queued separately, so this OnGui returns before the command runs.
                // A command that opens a modal dialog would otherwise block the script. QPointer
                // guards turn null if the menu or action is deleted before the queued call runs.
                Post([guard, action]() {
                    if (action) {
                        action->trigger();
                    }
                    if (guard) {
                        guard->hide();
                    }
                });
                return;
            }
        }
        // The menu is hidden when no item matches, so it is not left open for later actions.
        menu->hide();
        ADD_FAILURE() << "no system menu item " << id;
    });
}

void DialogDriver::ClickAt(int x, int y, Qt::MouseButton button, const std::string& caption) {
    Post([this, x, y, button, caption]() {
        QWidget* w = Window(caption);
        if (!w) {
            ADD_FAILURE() << "no window to click in";
            return;
        }
        // Hit-tested like the mouse: windows transparent to it (the drawing overlay, group
        // boxes) are passed over; an event the target ignores goes on to its parents.
        const QPoint at(x, y);
        QWidget* target = w->childAt(at);
        if (!target) {
            target = w;
        }
        // The event position is local to the hit widget, and the global position is taken from the
        // window, so both refer to the same screen point.
        const QPointF local = target->mapFrom(w, at);
        const QPointF global = w->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        // A right click adds a context-menu event between the press and the release.
        if (button == Qt::RightButton) {
            QContextMenuEvent menu(QContextMenuEvent::Mouse, local.toPoint(), global.toPoint());
            QCoreApplication::sendEvent(target, &menu);
        }
        // At release the buttons state is NoButton, because no button is still held.
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(target, &release);
    });
}
