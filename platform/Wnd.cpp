/*
 * Implements the window, menu, button and edit wrappers on top of the Qt widgets their handles
 * point to. Most methods turn the handle back into a QWidget with WidgetOf and do nothing, or give
 * empty, zero, null or FALSE, when none is attached. Text is routed by widget kind: window title,
 * line edit, plain-text edit, combo box, or the control's ControlState for labels and buttons.
 * WithWholeArrows puts a display form of arrows into multi-line edits, and AsTyped undoes it on
 * reading, so text round-trips. Dialog-level calls go through DialogWindow and DispatchCommand.
 */
#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "PlatformPrivate.h"

using namespace platform;

namespace {

// Shown in place of " ->": a no-break space and a word joiner hold the arrow to the word
// before it and its two marks together, so a line may end after an arrow, never inside
// " -> ". Only the display has them; reading the text back gives " ->" again.
const QString kShownArrow = QString(QChar(0x00A0)) + '-' + QChar(0x2060) + '>';

}  // namespace

// Every occurrence is replaced: "a -> b" becomes "a", no-break space, "-", word joiner, "> b".
QString platform::WithWholeArrows(QString text) {
    return text.replace(QLatin1String(" ->"), kShownArrow);
}

namespace {

// The low word of a WM_COMMAND's wParam is the control id; the high word the notification.
constexpr WPARAM kCommandIdMask = 0xFFFF;

// The edit's plain text already has a plain space for the no-break one.
QString AsTyped(QString text) {
    // The first replace catches the shown form with its no-break space intact, and the second
    // catches the form the existing comment describes. Neither result contains the other pattern,
    // so their order does not matter.
    return text.replace(kShownArrow, QLatin1String(" ->"))
        .replace(QString(" -") + QChar(0x2060) + '>', QLatin1String(" ->"));
}

}  // namespace

CWnd::~CWnd() = default;

void CWnd::Attach(HWND window, int id) {
    // Only stores the handle and id; nothing checks that they belong together.
    m_hWnd = window;
    m_nID = id;
}

void CWnd::Detach() {
    // The cached system menu is dropped but m_nID is kept, so GetDlgCtrlID still gives the old id
    // after detaching.
    m_hWnd = nullptr;
    m_pSysMenu.reset();
}

CWnd* CWnd::GetDlgItem(int id) const {
    // Only a dialog window's object finds controls; calling this on a control gives null.
    DialogWindow* window = dynamic_cast<DialogWindow*>(WidgetOf(this));
    return window ? window->Wrapper(id) : nullptr;
}

void CWnd::SetWindowText(LPCTSTR text) {
    QWidget* const widget = WidgetOf(this);
    if (!widget) {
        return;
    }
    const QString t = ToQt(text);
    // The top-level check comes first, so a dialog's text is always its title.
    if (widget->isWindow()) {
        widget->setWindowTitle(t);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(t);
        // The cursor goes back to 0 so a long text shows its start.
        edit->setCursorPosition(0);
    } else if (auto* multi = qobject_cast<QPlainTextEdit*>(widget)) {
        QString plain = t;
        plain.remove('\r');
        // Carriage returns are removed and arrows get the display form, which GetWindowText undoes
        // through AsTyped.
        multi->setPlainText(WithWholeArrows(plain));
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (combo->isEditable()) {
            combo->setEditText(t);
            combo->lineEdit()->setCursorPosition(0);
        } else {
            // MatchFixedString compares case-insensitively. With no match, findText gives -1,
            // which leaves no item selected.
            combo->setCurrentIndex(combo->findText(t, Qt::MatchFixedString));
        }
    } else {
        ControlState* state = StateOf(widget);
        if (state) {
            // The state keeps the mnemonic marks so GetWindowText returns the text as set. A label
            // shows it without marks unless SS_NOPREFIX: "&Name" shows "Name".
            state->text = t;
        }
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            const bool noPrefix = state && (state->style & rc::SS_NOPREFIX);
            label->setText(noPrefix ? t : WithoutMnemonics(t));
        } else if (qobject_cast<QAbstractButton*>(widget)) {
            SetButtonLabel(widget, t);
        }
        // Also repaints controls that are neither labels nor buttons, whose text lives only in
        // their state.
        widget->update();
    }
}

void CWnd::GetWindowText(CString& text) const {
    QWidget* const widget = WidgetOf(this);
    if (!widget) {
        text.Empty();
        return;
    }
    QString t;
    if (widget->isWindow()) {
        t = widget->windowTitle();
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        t = edit->text();
    } else if (auto* multi = qobject_cast<QPlainTextEdit*>(widget)) {
        // Arrows come back as " ->". Line edits and combos are read as they stand.
        t = AsTyped(multi->toPlainText());
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        t = combo->currentText();
    } else {
        const ControlState* state = StateOf(widget);
        // Labels and buttons give the stored text with mnemonic marks, not the shown label. A
        // widget without state gives empty text.
        t = state ? state->text : QString();
    }
    text = FromQt(t);
}

int CWnd::GetDlgCtrlID() const {
    return m_nID;
}

void CWnd::GetClientRect(CRect* rect) const {
    QWidget* const widget = WidgetOf(this);
    if (!rect) {
        return;
    }
    *rect = CRect{};
    if (widget) {
        rect->right = widget->width();
        rect->bottom = widget->height();
    }
}

BOOL CWnd::IsIconic() const {
    QWidget* const widget = WidgetOf(this);
    // The top-level window is asked, so a control of a minimized dialog also reports iconic.
    return widget && widget->window()->isMinimized();
}

BOOL CWnd::IsWindowVisible() const {
    QWidget* const widget = WidgetOf(this);
    return widget && widget->isVisible();
}

void CWnd::ShowWindow(int show) {
    QWidget* const widget = WidgetOf(this);
    if (!widget) {
        return;
    }
    if (show == SW_HIDE) {
        widget->hide();
    } else if (show == SW_MINIMIZE && widget->isWindow()) {
        widget->showMinimized();
    } else {
        widget->show();
    }
}

void CWnd::EnableWindow(BOOL enable) {
    QWidget* const widget = WidgetOf(this);
    if (widget) {
        widget->setEnabled(enable != FALSE);
    }
}

void CWnd::SetFocus() {
    QWidget* const widget = WidgetOf(this);
    if (widget) {
        widget->setFocus(Qt::OtherFocusReason);
    }
}

void CWnd::SetAccessibleName(LPCTSTR name) {
    QWidget* const widget = WidgetOf(this);
    if (widget) {
        widget->setAccessibleName(ToQt(name));
    }
}

void CWnd::Invalidate(BOOL /*erase*/) {
    QWidget* const widget = WidgetOf(this);
    if (widget) {
        widget->update();
    }
}

void CWnd::UpdateWindow() {
    QWidget* const widget = WidgetOf(this);
    if (widget) {
        widget->repaint();
    }
}

HICON CWnd::SetIcon(HICON icon, BOOL /*big*/) {
    QWidget* const widget = WidgetOf(this);
    if (widget && icon) {
        // The icon goes on the top-level window whichever window this is called on, and big is
        // ignored. The return is always null.
        widget->window()->setWindowIcon(icon->icon);
    }
    return nullptr;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    QWidget* const widget = WidgetOf(this);
    auto* dialog = dynamic_cast<CDialog*>(this);
    switch (message) {
        case WM_COMMAND:
            if (dialog) {
                // Only the low word, the control id, is forwarded: a wParam of 0x00000001
                // dispatches IDOK, and the notification in the high word is dropped. Non-dialogs
                // ignore it.
                DispatchCommand(dialog, static_cast<UINT>(wParam & kCommandIdMask));
            }
            return 0;
        case WM_SYSCOMMAND:
            if (dialog) {
                // wParam, the SC_ command, and lParam pass through unchanged.
                dialog->Dispatch(WM_SYSCOMMAND, 0, 0, wParam, lParam);
            }
            return 0;
        case WM_PAINT:
            if (widget) {
                widget->update();
            }
            return 0;
        default:
            // WM_ICONERASEBKGND and the like: the window paints its own background.
            return 0;
    }
}

CMenu* CWnd::GetSystemMenu(BOOL revert) {
    auto* window = dynamic_cast<DialogWindow*>(WidgetOf(this));
    // Gives null unless this is a dialog window whose template has WS_SYSMENU.
    if (!window || !(window->Template().style & rc::WS_SYSMENU)) {
        return nullptr;
    }
    // Built once and cached. revert refills the same CMenu, so pointers already handed out stay
    // valid. Minimize is added only with a minimize box or WS_EX_APPWINDOW; Close is always added.
    if (!m_pSysMenu || revert) {
        std::vector<CMenu::Item> items;
        const rc::DialogTemplate& t = window->Template();
        if ((t.style & rc::WS_MINIMIZEBOX) || (t.exStyle & rc::WS_EX_APPWINDOW)) {
            items.push_back({MF_STRING, SC_MINIMIZE, "Mi&nimize"});
        }
        items.push_back({MF_STRING, SC_CLOSE, "&Close\tAlt+F4"});
        if (!m_pSysMenu) {
            m_pSysMenu = std::make_unique<CMenu>();
        }
        m_pSysMenu->Reset(std::move(items));
    }
    return m_pSysMenu.get();
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, LPCTSTR text) {
    // A separator's id becomes 0 whatever was passed; the call always succeeds.
    m_items.push_back({flags, (flags & MF_SEPARATOR) ? 0 : id, text});
    return TRUE;
}

int CButton::GetCheck() const {
    auto* button = qobject_cast<QAbstractButton*>(WidgetOf(this));
    // A null or non-button widget reads as 0.
    return button && button->isChecked() ? 1 : 0;
}

void CButton::SetCheck(int check) {
    auto* button = qobject_cast<QAbstractButton*>(WidgetOf(this));
    if (!button || !button->isCheckable()) {
        return;
    }
    // An exclusive group refuses to uncheck its checked button.
    QButtonGroup* group = button->group();
    // Exclusivity is lifted just for the uncheck and then restored, so a radio group can end with
    // none checked. A non-checkable button ignores the call.
    const bool exclusive = group && group->exclusive();
    if (exclusive && !check) {
        group->setExclusive(false);
    }
    button->setChecked(check != 0);
    if (exclusive && !check) {
        group->setExclusive(true);
    }
}

void CEdit::SetSel(int start, int end) {
    QWidget* const widget = WidgetOf(this);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        const int length = static_cast<int>(edit->text().size());
        // A negative start removes the selection. A negative end, or one past the text, means the
        // end of the text, and start is clamped to the length. On "hello", SetSel(2, -1) selects
        // "llo".
        if (start < 0) {
            edit->deselect();
            return;
        }
        const int to = end < 0 || end > length ? length : end;
        const int from = std::min(start, length);
        edit->setSelection(from, to - from);
    } else if (auto* multi = qobject_cast<QPlainTextEdit*>(widget)) {
        QTextCursor cursor = multi->textCursor();
        const int length = static_cast<int>(multi->toPlainText().size());
        if (start < 0) {
            cursor.clearSelection();
        } else {
            cursor.setPosition(std::min(start, length));
            // KeepAnchor stretches the selection from start to end. The copied cursor must be set
            // back for the change to apply.
            cursor.setPosition(end < 0 || end > length ? length : end, QTextCursor::KeepAnchor);
        }
        multi->setTextCursor(cursor);
    }
}

void CEdit::ReplaceSel(LPCTSTR text) {
    QWidget* const widget = WidgetOf(this);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // insert replaces the current selection, or adds at the cursor when there is none. Widgets
        // that are not edits are left alone.
        edit->insert(ToQt(text));
    } else if (auto* multi = qobject_cast<QPlainTextEdit*>(widget)) {
        QString t = ToQt(text);
        // Carriage returns are dropped as in SetWindowText, so CRLF text gives single line breaks.
        t.remove('\r');
        multi->insertPlainText(t);
    }
}
