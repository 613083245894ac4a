// The queries tests make of the platform's windows (PlatformTesting.h).

#include <QMessageBox>

#include "PlatformPrivate.h"
#include "PlatformTesting.h"

using namespace platform;

// Only frames with a dialog are counted, so message box loops are left out: a dialog with a
// message box over it gives 1.
int PlatformModalDepth() {
    int depth = 0;
    for (const ModalFrame* f : ModalStack()) {
        if (f->dialog) {
            ++depth;
        }
    }
    return depth;
}

std::vector<OpenModalWindow> PlatformOpenModalWindows() {
    std::vector<OpenModalWindow> out;
    for (const ModalFrame* f : ModalStack()) {
        // Frames whose window has been destroyed (the QPointer went null) are skipped. The rest
        // keep the stack's order, innermost last.
        if (!f->widget) {
            continue;
        }
        OpenModalWindow w;
        w.widget = f->widget;
        w.dialog = f->dialog;
        w.caption = FromQt(f->widget->windowTitle());
        if (auto* box = qobject_cast<QMessageBox*>(f->widget.data())) {
            // Only a QMessageBox has a message; for a dialog, text stays empty.
            w.text = FromQt(box->text());
        }
        w.ended = f->ended;
        out.push_back(w);
    }
    return out;
}

QWidget* PlatformWidget(const CWnd& wnd) {
    return WidgetOf(&wnd);
}

HWND PlatformHandle(QWidget* widget) {
    return HandleOf(widget);
}

QWidget* PlatformDialogControl(QWidget* dialogWindow, int id) {
    // Any widget that is not a DialogWindow, null included, gives null.
    auto* window = dynamic_cast<DialogWindow*>(dialogWindow);
    return window ? window->Control(id) : nullptr;
}

std::optional<int> PlatformControlId(const QWidget* control) {
    const ControlState* state = StateOf(control);
    return state ? std::optional<int>(state->id) : std::nullopt;
}

QMenu* PlatformOpenSystemMenu(QWidget* dialogWindow) {
    auto* window = dynamic_cast<DialogWindow*>(dialogWindow);
    if (!window) {
        return nullptr;
    }
    // The menu is opened at the window's top-left corner in global coordinates, and whatever
    // SystemMenu holds afterwards is returned.
    window->OpenSystemMenu(window->mapToGlobal(QPoint(0, 0)));
    return window->SystemMenu();
}

int PlatformOverlayLineCount(QWidget* dialogWindow) {
    auto* window = dynamic_cast<DialogWindow*>(dialogWindow);
    // Gives zero both for a widget that is not a dialog window and for one with no overlay.
    return window && window->Overlay() ? window->Overlay()->LineCount() : 0;
}
