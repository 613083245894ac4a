#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QTimer>
#include <algorithm>

#include "PlatformPrivate.h"

namespace platform {
namespace {

// A group box drawn as a frame with its title, under every other control and transparent
// to the mouse, so that it never takes the controls inside it as children.
class GroupFrame : public QWidget {
public:
    GroupFrame(const QString& title, QWidget* parent) : QWidget(parent), m_title(title) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
    void SetTitle(const QString& title) {
        m_title = title;
        update();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter p(this);
        const QFontMetrics fm(font());
        const int top = fm.height() / 2;
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(0, top, width() - 1, height() - top - 1);
        const QString title = WithoutMnemonics(m_title);
        if (!title.isEmpty()) {
            const int textWidth = fm.horizontalAdvance(title);
            const QRect textRect(6, 0, textWidth + 4, fm.height());
            p.fillRect(textRect, palette().color(QPalette::Window));
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(textRect, Qt::AlignCenter, title);
        }
    }

private:
    QString m_title;
};

// A bitmap centred in its control (an odd spare pixel left of and above it: PictureOffset),
// or an icon at the control's origin. On a screen denser than one pixel per unit it shows the
// picture drawn at twice the size, when there is one, in the same room.
class Picture : public QWidget {
public:
    Picture(const QPixmap& pixmap, const QPixmap& doubleSize, bool centred, QWidget* parent)
        : QWidget(parent), m_pixmap(pixmap), m_doubleSize(doubleSize), m_centred(centred) {
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        const bool dense = devicePixelRatioF() > 1 && !m_doubleSize.isNull();
        const QPixmap& pixmap = dense ? m_doubleSize : m_pixmap;
        if (pixmap.isNull()) {
            return;
        }
        QPainter p(this);
        // Between whole ratios the picture is resampled; smoothly, so its lines stay even.
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSize size = m_pixmap.isNull() ? pixmap.deviceIndependentSize().toSize()
                                             : m_pixmap.deviceIndependentSize().toSize();
        const QPoint at = m_centred ? QPoint(rc::PictureOffset(width(), size.width()),
                                             rc::PictureOffset(height(), size.height()))
                                    : QPoint(0, 0);
        p.drawPixmap(QRect(at, size), pixmap);
    }

private:
    QPixmap m_pixmap;
    QPixmap m_doubleSize;
    bool m_centred;
};

// A radio button that only the program checks.
class ManualRadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void nextCheckState() override {}
};

// A ring in the highlight colour around the control that has the keyboard focus, on every
// kind of control alike, plainer than a style's own thin focus line.
class FocusRing : public QWidget {
public:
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
        const QColor colour = palette().color(QPalette::Active, QPalette::Highlight);
        for (int i = 0; i < kWidth; ++i) {
            p.setPen(colour);
            p.drawRect(rect().adjusted(i, i, -i - 1, -i - 1));
        }
    }
};

QString WrapLines(const QString& text, const QFontMetrics& fm, int width) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        const QString candidate = line.isEmpty() ? word : line + ' ' + word;
        if (!line.isEmpty() && fm.horizontalAdvance(WithoutMnemonics(candidate)) > width) {
            lines << line;
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.isEmpty()) {
        lines << line;
    }
    return lines.join('\n');
}

}  // namespace

void SetButtonLabel(QWidget* widget, const QString& text) {
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (!button) {
        return;
    }
    // Named by its text as one line, whatever breaks the label shows.
    button->setAccessibleName(WithoutMnemonics(text).simplified());
    ControlState* state = StateOf(button);
    if (!state) {
        button->setText(text);
        return;
    }
    state->text = text;
    if (state->style & rc::BS_MULTILINE) {
        button->setText(WrapLines(text, QFontMetrics(button->font()), button->width() - 8));
    } else {
        button->setText(text);
    }
}

DialogWindow::DialogWindow(CDialog* owner, const rc::DialogTemplate& tmpl)
    : QWidget(nullptr), m_owner(owner), m_template(tmpl) {
    m_units = rc::BaseUnitsForFont(tmpl.fontFace, tmpl.fontSize);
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
    if ((tmpl.rect.x == 0 && tmpl.rect.y == 0) || (tmpl.style & rc::DS_CENTER)) {
        at = avail.center() - QPoint(width() / 2, height() / 2);
    } else {
        at = avail.topLeft() +
             QPoint(rc::DuToPxX(tmpl.rect.x, m_units), rc::DuToPxY(tmpl.rect.y, m_units));
    }
    // Keep the whole window on the screen, as templates placed far out would leave it.
    at.setX(std::max(avail.left(), std::min(at.x(), avail.right() - width())));
    at.setY(std::max(avail.top(), std::min(at.y(), avail.bottom() - height())));
    move(at);
}

DialogWindow::~DialogWindow() {
    m_programmaticClose = true;
    delete m_sysMenu.data();
}

void DialogWindow::Build() {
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
        frame->lower();
    }
    m_focusRing = new FocusRing(this);
    m_overlay = new OverlayWidget(this);
    m_overlay->raise();
    NameControls(*this);
}

QWidget* DialogWindow::MakeControl(const rc::ControlTemplate& c, int group) {
    const rc::PixelRect r = rc::DuToPixels(c.rect, m_units);
    const QString text = ToQt(c.text);
    const int id = c.id;
    QWidget* w = nullptr;
    int height = r.h;
    Qt::FocusPolicy focus = (c.style & rc::WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus;
    switch (c.kind) {
        case rc::ControlKind::PushButton:
        case rc::ControlKind::DefPushButton: {
            auto* b = new QPushButton(this);
            b->setAutoDefault(false);
            if (c.kind == rc::ControlKind::DefPushButton) {
                b->setDefault(true);
                m_defaultId = id;
            }
            connect(b, &QPushButton::clicked, this, [this, id]() { Command(id); });
            w = b;
            break;
        }
        case rc::ControlKind::CheckBox: {
            auto* b = new QCheckBox(this);
            connect(b, &QCheckBox::clicked, this, [this, id]() { Command(id); });
            w = b;
            break;
        }
        case rc::ControlKind::RadioButton:
        case rc::ControlKind::AutoRadioButton: {
            QRadioButton* b = c.kind == rc::ControlKind::AutoRadioButton
                                  ? new QRadioButton(this)
                                  : new ManualRadioButton(this);
            b->setAutoExclusive(false);
            if (c.kind == rc::ControlKind::AutoRadioButton) {
                QButtonGroup*& g = m_radioGroups[group];
                if (!g) {
                    g = new QButtonGroup(this);
                    g->setExclusive(true);
                }
                g->addButton(b);
            }
            connect(b, &QRadioButton::clicked, this, [this, id]() { Command(id); });
            focus = Qt::StrongFocus;
            w = b;
            break;
        }
        case rc::ControlKind::GroupBox:
            w = new GroupFrame(text, this);
            focus = Qt::NoFocus;
            break;
        case rc::ControlKind::Text: {
            auto* label = new QLabel(this);
            label->setTextFormat(Qt::PlainText);
            const bool noPrefix = c.style & rc::SS_NOPREFIX;
            label->setText(noPrefix ? text : WithoutMnemonics(text));
            const std::uint32_t type = c.style & rc::SS_TYPEMASK;
            Qt::Alignment align = Qt::AlignTop | Qt::AlignLeft;
            if (type == rc::SS_CENTER) {
                align = Qt::AlignTop | Qt::AlignHCenter;
            } else if (type == rc::SS_RIGHT) {
                align = Qt::AlignTop | Qt::AlignRight;
            }
            label->setAlignment(align);
            label->setWordWrap(type != rc::SS_LEFTNOWORDWRAP);
            focus = Qt::NoFocus;
            w = label;
            break;
        }
        case rc::ControlKind::Icon: {
            HICON icon = IconResource(c.imageId);
            w = new Picture(icon ? icon->icon.pixmap(kIconPixels, kIconPixels) : QPixmap(),
                            QPixmap(), false, this);
            focus = Qt::NoFocus;
            break;
        }
        case rc::ControlKind::Bitmap:
            w = new Picture(BitmapResource(c.imageId), DoubleSizeBitmapResource(c.imageId), true,
                            this);
            focus = Qt::NoFocus;
            break;
        case rc::ControlKind::Edit:
            if (c.style & rc::ES_MULTILINE) {
                auto* e = new QPlainTextEdit(this);
                const bool wraps = !(c.style & rc::ES_AUTOHSCROLL) || (c.style & rc::WS_HSCROLL);
                e->setLineWrapMode(wraps ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
                e->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
                e->setVerticalScrollBarPolicy((c.style & rc::WS_VSCROLL) ? Qt::ScrollBarAlwaysOn
                                                                         : Qt::ScrollBarAlwaysOff);
                e->setHorizontalScrollBarPolicy(
                    (c.style & rc::WS_HSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
                e->setTabStopDistance(8 * m_units.x);
                e->setTabChangesFocus(true);
                e->setReadOnly(c.style & rc::ES_READONLY);
                if (!(c.style & rc::WS_BORDER)) {
                    e->setFrameShape(QFrame::NoFrame);
                }
                w = e;
            } else {
                auto* e = new QLineEdit(this);
                e->setFrame(c.style & rc::WS_BORDER);
                e->setReadOnly(c.style & rc::ES_READONLY);
                if (c.style & rc::ES_CENTER) {
                    e->setAlignment(Qt::AlignCenter);
                } else if (c.style & rc::ES_RIGHT) {
                    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                }
                w = e;
            }
            break;
        case rc::ControlKind::ComboBox: {
            auto* combo = new QComboBox(this);
            combo->setEditable((c.style & rc::CBS_TYPEMASK) != rc::CBS_DROPDOWNLIST);
            combo->setInsertPolicy(QComboBox::NoInsert);
            if (combo->isEditable()) {
                // The list offers its own entries that begin with what the user types,
                // without regard to case; taking one puts in the entry's own text, and text
                // typed without taking one stays as typed.
                // The filter is ours: a completer that ignored case would also make the
                // combo box replace a typed text by an entry that differs only in case.
                auto* offers = new QSortFilterProxyModel(combo);
                offers->setSourceModel(combo->model());
                offers->setFilterCaseSensitivity(Qt::CaseInsensitive);
                auto* completer = new QCompleter(offers, combo);
                completer->setCaseSensitivity(Qt::CaseSensitive);
                completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
                combo->setCompleter(completer);
                connect(combo->lineEdit(), &QLineEdit::textEdited, offers,
                        [offers](const QString& typed) {
                            offers->setFilterRegularExpression(
                                QRegularExpression('^' + QRegularExpression::escape(typed),
                                                   QRegularExpression::CaseInsensitiveOption));
                        });
                combo->lineEdit()->installEventFilter(this);
            }
            // The template's height includes the dropped-down list; the field is one line.
            const int field = std::min(r.h, rc::DuToPxY(12, m_units));
            const int rowHeight = QFontMetrics(font()).height() + 2;
            combo->setMaxVisibleItems(std::max(1, (r.h - field) / std::max(1, rowHeight)));
            height = field;
            w = combo;
            break;
        }
    }
    ControlState state{.id = id, .style = c.style, .text = text, .group = group};
    if (c.kind == rc::ControlKind::GroupBox || c.kind == rc::ControlKind::Icon ||
        c.kind == rc::ControlKind::Bitmap) {
        state.role = RoleOfDrawnControl(c.kind);
    }
    m_states[w] = state;
    w->setGeometry(r.x, r.y, r.w, height);
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        SetButtonLabel(button, text);
    }
    w->setFocusPolicy(focus);
    if (!(c.style & rc::WS_VISIBLE)) {
        w->setVisible(false);
    }
    if (c.style & rc::WS_DISABLED) {
        w->setEnabled(false);
    }
    w->installEventFilter(this);
    return w;
}

ControlState* DialogWindow::State(const QWidget* control) {
    const auto it = m_states.find(control);
    return it == m_states.end() ? nullptr : &it->second;
}

ControlState* StateOf(const QWidget* control) {
    auto* window = control ? dynamic_cast<DialogWindow*>(control->parentWidget()) : nullptr;
    return window ? window->State(control) : nullptr;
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
        if (w && (c.style & rc::WS_TABSTOP) && w->isVisibleTo(this) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void DialogWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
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

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    if (!HandleKey(event)) {
        QWidget::keyPressEvent(event);
    }
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(event))) {
        return true;
    }
    if (event->type() == QEvent::FocusIn) {
        // The combo box's edit field has the focus on behalf of the combo box.
        for (QObject* o = watched; o && o != this; o = o->parent()) {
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

void DialogWindow::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Mouse && childAt(event->pos())) {
        event->ignore();
        return;
    }
    OpenSystemMenu(event->globalPos());
}

void DialogWindow::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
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
    if (frame && frame->ended) {
        return;
    }
    DispatchCommand(m_owner, static_cast<UINT>(id));
}

void DialogWindow::PostSysCommand(UINT id) {
    QTimer::singleShot(0, this, [this, id]() {
        const ModalFrame* frame = DialogAccess::Frame(m_owner);
        if (frame && frame->ended) {
            return;
        }
        m_owner->Dispatch(WM_SYSCOMMAND, 0, 0, id, 0);
    });
}

}  // namespace platform
