/*
 * Chooses one random user action against whatever is on top, queues it and returns a line that
 * describes it. Act first deals with a print dialog or an open popup. Otherwise it takes the
 * topmost modal window from PlatformOpenModalWindows and uses a roll to click a button, pick a
 * combo item, fill a text field, work the system menu, close the window or press a key. A band
 * that finds no suitable control falls through to the later ones. Every action is posted through
 * Queue and runs after Act returns. Each action holds its widget by QPointer, so a window
 * destroyed in the meantime is skipped.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QWidget>
#include <cctype>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "Monkey.h"
#include "PlatformTesting.h"

namespace monkey {

// now is used only for the name of the top window in the description. The widget that is acted on
// comes from PlatformOpenModalWindows.
std::string Monkey::Act(const Settled& now) {
    // A modal print dialog takes precedence over everything else, and the only thing ever done to
    // it is rejecting it.
    if (auto* print = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
        Queue([p = QPointer<QPrintDialog>(print)] {
            if (p) {
                p->reject();
            }
        });
        return "cancel the print dialog";
    }
    // While a popup is open, keys go to the popup itself rather than to the window under it.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        static const std::pair<int, const char*> kMenuKeys[] = {{Qt::Key_Down, "Down"},
                                                                {Qt::Key_Up, "Up"},
                                                                {Qt::Key_Return, "Enter"},
                                                                {Qt::Key_Escape, "Esc"}};
        const auto& [key, name] = kMenuKeys[Pick(std::size(kMenuKeys))];
        Queue([p = QPointer<QWidget>(popup), key] { SendKey(p, key, Qt::NoModifier); });
        return std::string("key ") + name + " in the system menu";
    }
    // Resting returns false when no modal window is open, except over a print dialog, which is
    // handled above, so open is not empty here.
    const auto open = PlatformOpenModalWindows();
    QWidget* window = open.back().widget;
    const std::string where = std::string(" in the ") + KindName(now.stack.back());
    // The bands are: under 40 a button, under 55 a combo, under 62 an edit, under 67 the system
    // menu, under 70 the close box, and the rest a key. For example, a roll of 10 in a window with
    // no visible enabled button goes on to try a combo.
    const int roll = Pick(100);
    if (roll < 40) {
        // The 36 stop buttons of the map would drown the few others: each of those
        // counts eight times.
        std::vector<QAbstractButton*> buttons;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            if (b->isVisibleTo(window) && b->isEnabled()) {
                bool isNumber = false;
                b->text().toInt(&isNumber);
                // For example, 36 number buttons and two other buttons fill the vector with 36 +
                // 16 = 52 entries.
                buttons.insert(buttons.end(), isNumber ? 1 : 8, b);
            }
        }
        if (!buttons.empty()) {
            QAbstractButton* button = buttons[Pick(buttons.size())];
            const std::string text = button->text().toStdString();
            Queue([b = QPointer<QAbstractButton>(button)] {
                if (b) {
                    b->click();
                }
            });
            return "click \"" + text + "\"" + where;
        }
    }
    if (roll < 55) {
        const auto combos = window->findChildren<QComboBox*>();
        if (!combos.empty()) {
            QComboBox* combo = combos[Pick(combos.size())];
            // An empty combo has no index to pick, so the roll falls through to the edit band.
            if (combo->count() > 0) {
                const int index = static_cast<int>(Pick(combo->count()));
                const std::string item = combo->itemText(index).toStdString();
                Queue([c = QPointer<QComboBox>(combo), index] {
                    if (c) {
                        c->setFocus();
                        c->setCurrentIndex(index);
                        // setCurrentIndex alone does not emit activated, which Qt sends only for
                        // user choices. It is emitted by hand so that handlers of a pick run as
                        // well.
                        Q_EMIT c->activated(index);
                    }
                });
                return "pick \"" + item + "\"" + where;
            }
        }
    }
    if (roll < 62) {
        std::vector<QWidget*> edits;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if ((qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) &&
                w->isVisibleTo(window)) {
                edits.push_back(w);
            }
        }
        if (!edits.empty()) {
            QWidget* edit = edits[Pick(edits.size())];
            const std::string text = SomeText();
            Queue([e = QPointer<QWidget>(edit), text] {
                if (!e) {
                    return;
                }
                e->setFocus();
                if (auto* line = qobject_cast<QLineEdit*>(e.data())) {
                    line->setText(QString::fromUtf8(text.data(), text.size()));
                } else if (auto* multi = qobject_cast<QPlainTextEdit*>(e.data())) {
                    multi->setPlainText(QString::fromUtf8(text.data(), text.size()));
                }
            });
            // Only the length and the first 40 bytes go into the description, since SomeText can
            // return thousands of bytes.
            return "type " + std::to_string(text.size()) + " bytes \"" + text.substr(0, 40) + "\"" +
                   where;
        }
    }
    if (roll < 67) {
        QPointer<QWidget> w(window);
        // The index is drawn before the menu opens, so it may point past the menu's usable items.
        const int item = static_cast<int>(Pick(8));
        Queue([w, item] {
            QMenu* menu = w ? PlatformOpenSystemMenu(w) : nullptr;
            if (!menu) {
                return;
            }
            QList<QAction*> actions;
            for (QAction* a : menu->actions()) {
                if (!a->isSeparator() && a->isEnabled()) {
                    actions.push_back(a);
                }
            }
            // Triggering an action may close or delete the menu, so the guard is checked before
            // hide.
            QPointer<QMenu> guard(menu);
            // Some openings end without a pick, as Esc on the menu does.
            if (item < actions.size()) {
                actions[item]->trigger();
            }
            if (guard) {
                guard->hide();
            }
        });
        return "Alt+Space, menu item " + std::to_string(item) + where;
    }
    if (roll < 70) {
        Queue([w = QPointer<QWidget>(window)] {
            if (w) {
                w->close();
            }
        });
        return "close box" + where;
    }
    struct Key {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    static const Key kKeys[] = {
        {Qt::Key_Return, Qt::NoModifier, "Enter"},
        {Qt::Key_Escape, Qt::NoModifier, "Esc"},
        {Qt::Key_Tab, Qt::NoModifier, "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
        {Qt::Key_Up, Qt::NoModifier, "Up"},
        {Qt::Key_Down, Qt::NoModifier, "Down"},
        {Qt::Key_Left, Qt::NoModifier, "Left"},
        {Qt::Key_Right, Qt::NoModifier, "Right"},
        {Qt::Key_Space, Qt::NoModifier, "Space"},
        {Qt::Key_F1, Qt::NoModifier, "F1"},
        {Qt::Key_Space, Qt::AltModifier, "Alt+Space"},
    };
    const Key& key = kKeys[Pick(std::size(kKeys))];
    Queue([w = QPointer<QWidget>(window), key] {
        if (w) {
            // The key goes to the window's focus widget when it has one, as a real keystroke
            // would, and otherwise to the window itself.
            SendKey(w->focusWidget() ? w->focusWidget() : w.data(), key.key, key.modifiers);
        }
    });
    return std::string("key ") + key.name + where;
}

// The press is sent synchronously and can close and delete the target. The QPointer then reads
// null, and the release is skipped.
void Monkey::SendKey(QPointer<QWidget> target, int key, Qt::KeyboardModifiers modifiers) {
    if (!target) {
        return;
    }
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(target, &press);
    if (target) {
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QCoreApplication::sendEvent(target, &release);
    }
}

// Runs fn from the event loop after control returns there. An action that opens a modal dialog and
// enters its loop therefore does not block inside Act or its caller.
void Monkey::Queue(std::function<void()> fn) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(fn), Qt::QueuedConnection);
}

std::string Monkey::SomeText() {
    std::string text;
    // Picks one of ten cases. Three return a stop name unchanged, one returns a lowered name, one
    // a fixed odd word, two random bytes, one a long run of a letter, one joined names, and one
    // two names with a tab.
    switch (Pick(10)) {
        case 0:
        case 1:
        case 2:
            return m_stops[Pick(m_stops.size())];
        case 3:
            text = m_stops[Pick(m_stops.size())];
            for (char& c : text) {
                // For example, "A_B" becomes "a b".
                c = (c == '_') ? ' ' : static_cast<char>(std::tolower(c));
            }
            return text;
        case 4: {
            static const char* const kWords[] = {"Y7&TOV",
                                                 "Y7",
                                                 "TOV",
                                                 "y7",
                                                 "Y7 TOV",
                                                 "<Choose the starting point>",
                                                 "<Choose the destination>",
                                                 "",
                                                 " ",
                                                 "-1"};
            return kWords[Pick(std::size(kWords))];
        }
        case 5:
        case 6:
            for (std::size_t n = 1 + Pick(40); n > 0; --n) {
                // Adding 1 keeps the zero byte out of the random text. The text holds 1 up to 40
                // bytes.
                text.push_back(static_cast<char>(1 + Pick(255)));
            }
            return text;
        case 7:
            // Returns at least 20 copies of a single lowercase letter.
            return std::string(20 + Pick(5000), static_cast<char>('a' + Pick(26)));
        case 8:
            for (std::size_t n = 2 + Pick(200); n > 0; --n) {
                // Appends two or more names run together with no separator.
                text += m_stops[Pick(m_stops.size())];
            }
            return text;
        default:
            return m_stops[Pick(m_stops.size())] + "\t" + m_stops[Pick(m_stops.size())];
    }
}

}  // namespace monkey
