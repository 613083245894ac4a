// Building a dialog's controls from its template, and what the platform keeps about each.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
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
        DrawDeviceFrame(p, QRect(0, top, width(), height() - top), palette().color(QPalette::Mid),
                        1);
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

// The frame of a bordered box of several lines, drawn on top of the box in whole device pixels:
// between whole ratios the box's own one-pixel frame falls between device pixels or under
// the box's content, and whole sides go missing. It follows the box's place and visibility.
class BoxFrame : public QWidget {
public:
    explicit BoxFrame(QWidget* box) : QWidget(box->parentWidget()), m_box(box) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        box->installEventFilter(this);
        Follow();
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
                Follow();
                break;
            default:
                break;
        }
        return false;
    }
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter p(this);
        // The colour the style gives a box's frame at ratio 1.
        DrawDeviceFrame(p, rect(), palette().color(QPalette::Window).darker(140).lighter(108), 1);
    }

private:
    void Follow() {
        setGeometry(m_box->geometry());
        setVisible(!m_box->isHidden());
    }

    QWidget* m_box;
};

// An edit box of several lines. Its border, when it has one, is a BoxFrame on top; the box
// keeps the room of its own one-pixel frame around the text.
class MultiLineEdit : public QPlainTextEdit {
public:
    MultiLineEdit(bool bordered, QWidget* parent) : QPlainTextEdit(parent) {
        setFrameShape(QFrame::NoFrame);
        if (bordered) {
            setViewportMargins(1, 1, 1, 1);
            new BoxFrame(this);
        }
    }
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
                auto* e = new MultiLineEdit(c.style & rc::WS_BORDER, this);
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

}  // namespace platform
