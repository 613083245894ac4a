#include "DialogDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QThread>
#include <QWindow>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "PlatformTesting.h"

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<bool> g_bodyDone{true};

bool OnGuiThread() {
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& s : items) {
        out += (out.empty() ? "\"" : ", \"") + s + "\"";
    }
    return out.empty() ? "nothing" : out;
}

}  // namespace

void DialogDriver::OnGui(const std::function<void()>& fn) {
    if (OnGuiThread()) {
        fn();
        return;
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), fn, Qt::BlockingQueuedConnection);
}

void DialogDriver::Post(const std::function<void()>& fn) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), fn, Qt::QueuedConnection);
}

void DialogDriver::Run(const std::function<void()>& body,
                       const std::function<void(DialogDriver&)>& script) {
    std::atomic<bool> scriptDone{false};
    g_bodyDone = false;
    std::thread thread([&]() {
        script(*this);
        // A script may end on a queued click that closes the last window: give the code
        // under test its bound to finish, unless the test has failed already.
        const auto deadline = Clock::now() + std::chrono::milliseconds(m_timeoutMs);
        while (!g_bodyDone && !::testing::Test::HasFailure() && Clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        OnGui([&]() {
            if (g_bodyDone) {
                return;
            }
            std::vector<std::string> open;
            for (const OpenModalWindow& w : PlatformOpenModalWindows()) {
                open.push_back(w.caption);
            }
            ADD_FAILURE() << "still open when the script ended: " << Join(open);
            PlatformAbortModalLoops();
        });
        scriptDone = true;
    });
    body();
    g_bodyDone = true;
    while (!scriptDone) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    thread.join();
    PlatformEndAbort();
}

::testing::AssertionResult DialogDriver::WaitUntil(const std::function<bool()>& fn,
                                                   const std::string& what) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(m_timeoutMs);
    for (;;) {
        bool done = false;
        OnGui([&]() { done = fn(); });
        if (done) {
            return ::testing::AssertionSuccess();
        }
        if (Clock::now() >= deadline || (g_bodyDone && !OnGuiThread())) {
            // The body may have finished between the check above and this one: look once more.
            OnGui([&]() { done = fn(); });
            if (done) {
                return ::testing::AssertionSuccess();
            }
            std::vector<std::string> open = OpenCaptions();
            return ::testing::AssertionFailure()
                   << "timed out waiting for " << what << "; open: " << Join(open);
        }
        if (OnGuiThread()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

::testing::AssertionResult DialogDriver::WaitForDialog(const std::string& caption) {
    return WaitUntil(
        [&]() {
            const auto open = PlatformOpenModalWindows();
            for (auto it = open.rbegin(); it != open.rend(); ++it) {
                if (!it->ended) {
                    return it->dialog && it->caption == caption && it->widget->isVisible();
                }
            }
            return false;
        },
        "the dialog \"" + caption + "\"");
}

::testing::AssertionResult DialogDriver::WaitForMessageBox() {
    return WaitUntil(
        [&]() {
            const auto open = PlatformOpenModalWindows();
            for (auto it = open.rbegin(); it != open.rend(); ++it) {
                if (!it->ended) {
                    return it->dialog == nullptr && it->widget->isVisible();
                }
            }
            return false;
        },
        "a message box");
}

::testing::AssertionResult DialogDriver::WaitForNoWindows() {
    return WaitUntil([]() { return PlatformOpenModalWindows().empty(); }, "every window to close");
}

::testing::AssertionResult DialogDriver::WaitForModalDepth(int depth) {
    return WaitUntil([depth]() { return PlatformModalDepth() == depth; },
                     "modal depth " + std::to_string(depth));
}

std::vector<std::string> DialogDriver::OpenCaptions() {
    std::vector<std::string> out;
    OnGui([&]() {
        for (const OpenModalWindow& w : PlatformOpenModalWindows()) {
            if (!w.ended) {
                out.push_back(w.caption);
            }
        }
    });
    return out;
}

std::string DialogDriver::ActiveCaption() {
    const std::vector<std::string> open = OpenCaptions();
    return open.empty() ? std::string() : open.back();
}

int DialogDriver::ModalDepth() {
    int depth = 0;
    OnGui([&]() { depth = PlatformModalDepth(); });
    return depth;
}

QWidget* DialogDriver::Window(const std::string& caption) {
    const auto open = PlatformOpenModalWindows();
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (!it->ended && (caption.empty() || it->caption == caption)) {
            return it->widget;
        }
    }
    return nullptr;
}

QWidget* DialogDriver::Control(int id, const std::string& caption) {
    return PlatformDialogControl(Window(caption), id);
}

std::string DialogDriver::MessageBoxText() {
    std::string text;
    OnGui([&]() {
        if (auto* box = qobject_cast<QMessageBox*>(Window({}))) {
            text = box->text().toStdString();
        }
    });
    return text;
}

void DialogDriver::CloseMessageBox() {
    Post([this]() {
        auto* box = qobject_cast<QMessageBox*>(Window({}));
        if (!box) {
            ADD_FAILURE() << "no message box to close";
            return;
        }
        box->button(QMessageBox::Ok)->click();
    });
}

std::string DialogDriver::AnswerMessageBox() {
    if (!WaitForMessageBox()) {
        ADD_FAILURE() << "no message box appeared; open: " << Join(OpenCaptions());
        return {};
    }
    std::string text = MessageBoxText();
    CloseMessageBox();
    return text;
}

::testing::AssertionResult DialogDriver::CancelPrintDialog() {
    QPointer<QPrintDialog> printDialog;
    auto shown = WaitUntil(
        [&] {
            printDialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            return printDialog && printDialog->isVisible();
        },
        "the print dialog");
    if (!shown) {
        return shown;
    }
    OnGui([&] { QMetaObject::invokeMethod(printDialog, "reject", Qt::QueuedConnection); });
    // The dialog is a local of the printing call: once it is gone, that call has returned.
    return WaitUntil([&] { return printDialog.isNull(); }, "the print dialog to go");
}

void DialogDriver::Click(int id, const std::string& caption) {
    Post([this, id, caption]() {
        auto* button = qobject_cast<QAbstractButton*>(Control(id, caption));
        if (!button) {
            ADD_FAILURE() << "no button " << id << " in \"" << caption << "\"";
            return;
        }
        button->click();
    });
}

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

void DialogDriver::PressKey(int key, int modifiers, const std::string& caption) {
    Post([this, key, modifiers, caption]() {
        QWidget* w = Window(caption);
        if (!w) {
            ADD_FAILURE() << "no window for a key press";
            return;
        }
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

void DialogDriver::TypeKeys(const std::string& text, const std::string& caption) {
    for (const char ch : text) {
        Post([this, ch, caption]() {
            QWidget* w = Window(caption);
            QWidget* target = w && w->focusWidget() ? w->focusWidget() : w;
            if (QWidget* popup = QApplication::activePopupWidget()) {
                target = popup;
            }
            if (!target) {
                ADD_FAILURE() << "no window to type into";
                return;
            }
            const QString t(QChar::fromLatin1(ch));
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
        if (!w || w->window() != QApplication::activeWindow()) {
            return;
        }
        focus.caption = w->window()->windowTitle().toStdString();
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
        QMenu* menu = PlatformOpenSystemMenu(Window(caption));
        if (!menu) {
            return;
        }
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) {
                items.emplace_back(0, "-");
            } else {
                items.emplace_back(a->data().toUInt(), a->text().toStdString());
            }
        }
        menu->hide();
    });
    return items;
}

void DialogDriver::PickSystemMenuItem(UINT id, const std::string& caption) {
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
        const QPointF local = target->mapFrom(w, at);
        const QPointF global = w->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        if (button == Qt::RightButton) {
            QContextMenuEvent menu(QContextMenuEvent::Mouse, local.toPoint(), global.toPoint());
            QCoreApplication::sendEvent(target, &menu);
        }
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(target, &release);
    });
}

bool DialogDriver::HasControl(int id, const std::string& caption) {
    bool has = false;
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
        visible = w && w->isVisibleTo(w->window());
    });
    return visible;
}

CRect DialogDriver::ControlRect(int id, const std::string& caption) {
    CRect rect;
    OnGui([&]() {
        if (QWidget* w = Control(id, caption)) {
            const QRect g = w->geometry();
            rect = CRect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
        }
    });
    return rect;
}

QImage DialogDriver::Grab(const std::string& caption) {
    QImage image;
    OnGui([&]() {
        if (QWidget* w = Window(caption)) {
            image = w->grab().toImage();
        }
    });
    return image;
}

COLORREF DialogDriver::Pixel(int x, int y, const std::string& caption) {
    const QImage image = Grab(caption);
    const qreal dpr = image.devicePixelRatio();
    const QPoint at(static_cast<int>(x * dpr), static_cast<int>(y * dpr));
    if (!image.valid(at)) {
        ADD_FAILURE() << "pixel " << x << "," << y << " is outside the window";
        return RGB(0, 0, 0);
    }
    const QColor c = image.pixelColor(at);
    return RGB(c.red(), c.green(), c.blue());
}
