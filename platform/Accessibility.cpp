#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>

#include "PlatformPrivate.h"

namespace platform {
namespace {

// A dialog window: a dialog with its caption, whose children are its controls in template
// order, without the layers drawn over them (the lines of CClientDC and the focus ring).
class DialogAccessible : public QAccessibleWidget {
public:
    explicit DialogAccessible(DialogWindow* window)
        : QAccessibleWidget(window, QAccessible::Dialog) {}

    int childCount() const override { return static_cast<int>(Controls().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QWidget*>& controls = Controls();
        if (index < 0 || index >= static_cast<int>(controls.size())) {
            return nullptr;
        }
        return QAccessible::queryAccessibleInterface(controls[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QWidget*>& controls = Controls();
        const auto it =
            child ? std::find(controls.begin(), controls.end(), child->object()) : controls.end();
        return it == controls.end() ? -1 : static_cast<int>(it - controls.begin());
    }

private:
    const std::vector<QWidget*>& Controls() const {
        return static_cast<DialogWindow*>(widget())->Controls();
    }
};

// A radio button: Qt takes a checkable button outside an auto-exclusive set for a check box,
// while ours are exclusive through their group.
class RadioAccessible : public QAccessibleWidget {
public:
    explicit RadioAccessible(QRadioButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = static_cast<QRadioButton*>(widget())->isChecked();
        return s;
    }
};

QAccessibleInterface* Factory(const QString& /*className*/, QObject* object) {
    if (auto* window = dynamic_cast<DialogWindow*>(object)) {
        return new DialogAccessible(window);
    }
    auto* widget = qobject_cast<QWidget*>(object);
    const ControlState* state = StateOf(widget);
    if (!state) {
        return nullptr;
    }
    if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        return new RadioAccessible(radio);
    }
    if (state->role != QAccessible::NoRole) {
        return new QAccessibleWidget(widget, state->role);
    }
    return nullptr;
}

// A label's text as a name: one line, without mnemonic marks and the colon at its end.
QString NameOfLabel(const std::string& text) {
    QString name = WithoutMnemonics(ToQt(text)).simplified();
    while (name.endsWith(':')) {
        name.chop(1);
    }
    return name.trimmed();
}

bool Inside(const rc::DuRect& inner, const rc::DuRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The static text that names a field: the nearest one on its left on the same line, else the
// nearest one just above it, as dialogs lay their fields out.
const rc::ControlTemplate* LabelOf(const rc::DialogTemplate& tmpl, const rc::ControlTemplate& c) {
    constexpr int kSlack = 2;    // dialog units a label may reach into its field
    constexpr int kAbove = 16;   // dialog units between a label above and its field, at most
    constexpr int kBeside = 40;  // dialog units between a label on the left and its field
    // A combo box's template height includes its dropped-down list.
    const int height = c.kind == rc::ControlKind::ComboBox ? std::min(c.rect.h, 12) : c.rect.h;
    const rc::ControlTemplate* left = nullptr;
    const rc::ControlTemplate* above = nullptr;
    for (const rc::ControlTemplate& l : tmpl.controls) {
        if (l.kind != rc::ControlKind::Text || NameOfLabel(l.text).isEmpty()) {
            continue;
        }
        const rc::DuRect& r = l.rect;
        const bool sameLine = r.y < c.rect.y + height && r.y + r.h > c.rect.y;
        if (sameLine && r.x < c.rect.x && r.x + r.w <= c.rect.x + kSlack &&
            c.rect.x - (r.x + r.w) <= kBeside &&
            (!left || r.x + r.w > left->rect.x + left->rect.w)) {
            left = &l;
        }
        const bool overColumns = r.x < c.rect.x + c.rect.w && r.x + r.w > c.rect.x;
        const int gap = c.rect.y - (r.y + r.h);
        if (overColumns && gap >= -kSlack && gap <= kAbove &&
            (!above || r.y + r.h > above->rect.y + above->rect.h)) {
            above = &l;
        }
    }
    return left ? left : above;
}

}  // namespace

QAccessible::Role RoleOfDrawnControl(rc::ControlKind kind) {
    switch (kind) {
        case rc::ControlKind::GroupBox:
            return QAccessible::Grouping;
        case rc::ControlKind::Icon:
        case rc::ControlKind::Bitmap:
            return QAccessible::Graphic;
        default:
            return QAccessible::Client;
    }
}

void InstallAccessibility() {
    QAccessible::installFactory(&Factory);
}

void NameControls(DialogWindow& window) {
    const rc::DialogTemplate& tmpl = window.Template();
    const std::vector<QWidget*>& controls = window.Controls();
    for (std::size_t i = 0; i < tmpl.controls.size() && i < controls.size(); ++i) {
        const rc::ControlTemplate& c = tmpl.controls[i];
        QWidget* w = controls[i];
        const rc::ControlTemplate* group = nullptr;
        for (const rc::ControlTemplate& g : tmpl.controls) {
            if (&g != &c && g.kind == rc::ControlKind::GroupBox && Inside(c.rect, g.rect) &&
                (!group || Inside(g.rect, group->rect))) {
                group = &g;
            }
        }
        if (group) {
            w->setAccessibleDescription(NameOfLabel(group->text));
        }
        switch (c.kind) {
            case rc::ControlKind::GroupBox:
                w->setAccessibleName(NameOfLabel(c.text));
                break;
            case rc::ControlKind::Icon:
            case rc::ControlKind::Bitmap:
                w->setAccessibleName(group ? NameOfLabel(group->text)
                                           : WithoutMnemonics(ToQt(tmpl.caption)));
                break;
            case rc::ControlKind::Edit:
            case rc::ControlKind::ComboBox:
                if (const rc::ControlTemplate* label = LabelOf(tmpl, c)) {
                    w->setAccessibleName(NameOfLabel(label->text));
                    const auto at = static_cast<std::size_t>(label - tmpl.controls.data());
                    // Qt names a combo box on Linux by its text and says its label through
                    // this relation, so the label is named without its colon as well.
                    if (auto* text = qobject_cast<QLabel*>(controls[at])) {
                        text->setBuddy(w);
                        text->setAccessibleName(NameOfLabel(label->text));
                    }
                }
                break;
            default:
                break;
        }
    }
}

}  // namespace platform
