/*
 * Builds a Qt window from a dialog template and connects its input to the owning CDialog. The
 * constructor sizes the window in dialog units, Build creates the controls in template order, and
 * the window is then placed on the screen's available area. Key presses from the window and from
 * filtered controls go to HandleKey, and focus changes move a highlight ring. Command dispatches
 * ids at once, while PostSysCommand queues them; both drop ids once the owner's modal frame has
 * ended.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "PlatformPrivate.h"

namespace platform {
namespace {

// A ring in the highlight colour around the control that has the keyboard focus, on every
// kind of control alike, plainer than a style's own thin focus line.
class FocusRing : public QWidget {
public:
    // Ring thickness in logical pixels; Surround grows the control's rectangle by this much on
    // each side, so the ring lies just outside the control.
    static constexpr int kWidth = 2;

    explicit FocusRing(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
    void Surround(const QWidget* control) {
        setGeometry(control->geometry().adjusted(-kWidth, -kWidth, kWidth, kWidth));
        show();
        raise();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter p(this);
        DrawDeviceFrame(p, rect(), palette().color(QPalette::Active, QPalette::Highlight), kWidth);
    }
};

}  // namespace

DialogWindow::DialogWindow(CDialog* owner, const rc::DialogTemplate& tmpl)
    : QWidget(nullptr), m_owner(owner), m_template(tmpl) {
    m_units = rc::BaseUnitsForFont(tmpl.fontFace, tmpl.fontSize);
    // CustomizeWindowHint turns off the default title-bar buttons, so only the ones added below
    // appear.
    Qt::WindowFlags flags = (tmpl.exStyle & rc::WS_EX_APPWINDOW) ? Qt::Window : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (tmpl.style & rc::WS_SYSMENU) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if ((tmpl.style & rc::WS_MINIMIZEBOX) || (tmpl.exStyle & rc::WS_EX_APPWINDOW)) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    setWindowFlags(flags);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(ToQt(tmpl.caption));
    QFont font("DejaVu Sans");
    // The font size is set in pixels to match the base units: for example, MS Sans Serif 8 gives
    // units {6, 13} and 11-pixel text.
    font.setPixelSize(rc::TextPixelSize(m_units));
    // "System" is a bold face.
    const bool system = ToQt(tmpl.fontFace).compare("System", Qt::CaseInsensitive) == 0;
    font.setBold(system || tmpl.fontWeight >= 700);
    font.setItalic(tmpl.fontItalic);
    setFont(font);
    setAutoFillBackground(true);
    setFixedSize(rc::DuToPxX(tmpl.rect.w, m_units), rc::DuToPxY(tmpl.rect.h, m_units));
    Build();

    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect avail = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    QPoint at;
    // A template placed at 0,0 or styled DS_CENTER is centred; any other position counts from the
    // available area's top-left corner.
    if ((tmpl.rect.x == 0 && tmpl.rect.y == 0) || (tmpl.style & rc::DS_CENTER)) {
        at = avail.center() - QPoint(width() / 2, height() / 2);
    } else {
        at = avail.topLeft() +
             QPoint(rc::DuToPxX(tmpl.rect.x, m_units), rc::DuToPxY(tmpl.rect.y, m_units));
    }
    // Keep the whole window on the screen, as templates placed far out would leave it.
    at.setX(std::max(avail.left(), std::min(at.x(), avail.right() - width())));
    // Because max is applied last, a window larger than the area is pinned to the area's left or
    // top edge.
    at.setY(std::max(avail.top(), std::min(at.y(), avail.bottom() - height())));
    move(at);
}

DialogWindow::~DialogWindow() {
    // Any close from here on counts as programmatic, so closeEvent accepts it instead of posting
    // SC_CLOSE.
    m_programmaticClose = true;
    delete m_sysMenu.data();
}

void DialogWindow::Build() {
    // Each WS_GROUP control starts a new group number that the following controls share: styles
    // plain, GROUP, plain, GROUP give groups 0, 1, 1, 2.
    int group = 0;
    std::vector<QWidget*> frames;
    for (const rc::ControlTemplate& c : m_template.controls) {
        if (c.style & rc::WS_GROUP) {
            ++group;
        }
        QWidget* w = MakeControl(c, group);
        m_order.push_back(w);
        if (c.kind == rc::ControlKind::GroupBox) {
            frames.push_back(w);
        }
        m_controls.emplace(c.id, w);
    }
    for (QWidget* frame : frames) {
        // Group boxes go below every other control, so their frames never cover the controls
        // inside them.
        frame->lower();
    }
    // Creating the overlay after the ring, and then raising it, keeps the dialog's drawn lines
    // above every control and above the ring.
    m_focusRing = new FocusRing(this);
    m_overlay = new OverlayWidget(this);
    m_overlay->raise();
    NameControls(*this);
}

QWidget* DialogWindow::Control(int id) const {
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

CWnd* DialogWindow::Wrapper(int id) {
    QWidget* w = Control(id);
    if (!w) {
        return nullptr;
    }
    // There is one wrapper per id, created on the first call and owned by m_wrappers, so later
    // calls return the same object; a widget that is not a combo box, button or edit gets a
    // CStatic.
    std::unique_ptr<CWnd>& wrapper = m_wrappers[id];
    if (!wrapper) {
        if (qobject_cast<QComboBox*>(w)) {
            wrapper = std::make_unique<CComboBox>();
        } else if (qobject_cast<QAbstractButton*>(w)) {
            wrapper = std::make_unique<CButton>();
        } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) {
            wrapper = std::make_unique<CEdit>();
        } else {
            wrapper = std::make_unique<CStatic>();
        }
        wrapper->Attach(HandleOf(w), id);
    }
    return wrapper.get();
}

void DialogWindow::FocusFirstTabStop() {
    for (const rc::ControlTemplate& c : m_template.controls) {
        QWidget* w = Control(c.id);
        // The first control in template order that has WS_TABSTOP and is visible and enabled gets
        // the focus; when none qualifies, the focus stays where it was.
        if (w && (c.style & rc::WS_TABSTOP) && w->isVisibleTo(this) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void DialogWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // The painter exists only for this event: CDC drawing done in the owner's OnPaint reaches it
    // through Painter(), and resetting the pointer afterwards means drawing outside a paint event
    // finds no painter.
    m_painter = &painter;
    m_owner->Dispatch(WM_PAINT, 0, 0, 0, 0);
    m_painter = nullptr;
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    if (m_programmaticClose) {
        event->accept();
        return;
    }
    // The close box is the system menu's Close: the dialog decides through OnSysCommand.
    event->ignore();
    PostSysCommand(SC_CLOSE);
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(event))) {
        return true;
    }
    if (event->type() == QEvent::FocusIn) {
        // The combo box's edit field has the focus on behalf of the combo box.
        for (QObject* o = watched; o && o != this; o = o->parent()) {
            // Only a direct child of the dialog that has control state gets the ring, so a focused
            // inner widget is ringed through that ancestor.
            if (o->parent() == this && State(qobject_cast<QWidget*>(o))) {
                static_cast<FocusRing*>(m_focusRing)->Surround(static_cast<QWidget*>(o));
                // The lines drawn on the dialog stay on top, exactly where they were drawn.
                m_overlay->raise();
                break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DialogWindow::contextMenuEvent(QContextMenuEvent* event) {
    // A mouse right click over a control is left to the control; the keyboard menu key, or a click
    // on the free area, opens the system menu.
    if (event->reason() == QContextMenuEvent::Mouse && childAt(event->pos())) {
        event->ignore();
        return;
    }
    OpenSystemMenu(event->globalPos());
}

void DialogWindow::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    // Controls added later would otherwise paint above the overlay, so each new widget child
    // pushes the overlay back on top.
    if (event->added() && m_overlay && event->child() != m_overlay &&
        event->child()->isWidgetType()) {
        m_overlay->raise();
    }
}

void DialogWindow::OpenSystemMenu(QPoint globalPos) {
    CMenu* menu = m_owner->GetSystemMenu(FALSE);
    if (!menu) {
        return;
    }
    // The old menu is discarded and a new one is built from the current items, so changes made
    // through GetSystemMenu show the next time it opens.
    delete m_sysMenu.data();
    m_sysMenu = new QMenu(this);
    for (const CMenu::Item& item : menu->Items()) {
        if (item.flags & MF_SEPARATOR) {
            m_sysMenu->addSeparator();
            continue;
        }
        QAction* action = m_sysMenu->addAction(ToQt(item.text.Str()));
        action->setData(static_cast<qulonglong>(item.id));
        const UINT id = static_cast<UINT>(item.id);
        connect(action, &QAction::triggered, this, [this, id]() { PostSysCommand(id); });
    }
    m_sysMenu->popup(globalPos);
}

void DialogWindow::Command(int id) {
    const ModalFrame* frame = DialogAccess::Frame(m_owner);
    // Once EndDialog has run, further commands, such as a second Enter, are dropped.
    if (frame && frame->ended) {
        return;
    }
    DispatchCommand(m_owner, static_cast<UINT>(id));
}

void DialogWindow::PostSysCommand(UINT id) {
    // With this as the context, the call runs after the current event returns, or not at all if
    // the window is destroyed first.
    QTimer::singleShot(0, this, [this, id]() {
        const ModalFrame* frame = DialogAccess::Frame(m_owner);
        if (frame && frame->ended) {
            return;
        }
        // The id travels as wParam, which ON_WM_SYSCOMMAND passes to OnSysCommand as its first
        // argument.
        m_owner->Dispatch(WM_SYSCOMMAND, 0, 0, id, 0);
    });
}

}  // namespace platform
