// The keys a dialog handles itself: Enter, Esc, F1, Alt+Space, Alt+F4 and a radio group's
// arrows.

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <vector>

#include "PlatformPrivate.h"

namespace platform {

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    if (!HandleKey(event)) {
        QWidget::keyPressEvent(event);
    }
}

bool DialogWindow::HandleKey(QKeyEvent* event) {
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    // A held Enter or Esc acts once: its repeats must not press the default button of the
    // dialog that the first press opened.
    if (event->isAutoRepeat() && (key == Qt::Key_Return || key == Qt::Key_Enter ||
                                  key == Qt::Key_Escape || key == Qt::Key_F1)) {
        return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && mods == Qt::NoModifier) {
        // A multi-line edit that wants Enter keeps it for a new line.
        QWidget* focus = focusWidget();
        const ControlState* focusState = StateOf(focus);
        if (qobject_cast<QPlainTextEdit*>(focus) && focusState &&
            (focusState->style & rc::ES_WANTRETURN)) {
            return false;
        }
        // A focused push button takes the place of the default button.
        int id = m_defaultId;
        if (const ControlState* button = StateOf(qobject_cast<QPushButton*>(focusWidget()))) {
            id = button->id;
        }
        Command(id);
        return true;
    }
    if ((key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right) &&
        mods == Qt::NoModifier && qobject_cast<QRadioButton*>(focusWidget())) {
        MoveInRadioGroup(qobject_cast<QRadioButton*>(focusWidget()),
                         key == Qt::Key_Down || key == Qt::Key_Right);
        return true;
    }
    if (key == Qt::Key_Escape && mods == Qt::NoModifier) {
        Command(IDCANCEL);
        return true;
    }
    if (key == Qt::Key_F1 && mods == Qt::NoModifier) {
        Command(ID_HELP);
        return true;
    }
    if (key == Qt::Key_Space && mods == Qt::AltModifier) {
        OpenSystemMenu(mapToGlobal(QPoint(0, 0)));
        return true;
    }
    if (key == Qt::Key_F4 && mods == Qt::AltModifier) {
        PostSysCommand(SC_CLOSE);
        return true;
    }
    return false;
}

// The arrows walk the radio buttons of the focused one's group in template order, round from
// the last to the first, and click the one they reach, so the check moves with the focus.
void DialogWindow::MoveInRadioGroup(QRadioButton* from, bool forward) {
    const ControlState* fromState = State(from);
    if (!fromState) {
        return;
    }
    std::vector<QRadioButton*> radios;
    for (QWidget* w : m_order) {
        auto* radio = qobject_cast<QRadioButton*>(w);
        const ControlState* state = State(w);
        if (radio && state && state->group == fromState->group) {
            radios.push_back(radio);
        }
    }
    const auto at = std::find(radios.begin(), radios.end(), from);
    if (at == radios.end()) {
        return;
    }
    const std::size_t count = radios.size();
    std::size_t index = static_cast<std::size_t>(at - radios.begin());
    for (std::size_t step = 1; step < count; ++step) {
        index = (index + (forward ? 1 : count - 1)) % count;
        QRadioButton* next = radios[index];
        if (next->isVisibleTo(this) && next->isEnabled()) {
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            next->click();
            return;
        }
    }
}

}  // namespace platform
