#pragma once

// Qt side of the platform, shared by its sources; never included by the dialog classes.

#include <QAccessible>
#include <QColor>
#include <QEventLoop>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "DialogUnits.h"
#include "Platform.h"
#include "ResourceScript.h"

class QButtonGroup;
class QRadioButton;
class QPainter;

// The size of an icon on a dialog, as GetSystemMetrics(SM_CXICON) reports it.
constexpr int kIconPixels = 32;

struct IconHandle {
    QIcon icon;
};

struct CBitmap::Picture {
    QImage image;  // at twice the bitmap's size (device pixel ratio 2) when there is one
};

namespace platform {

// A window handle is the QWidget itself, seen from outside as an opaque pointer.
inline QWidget* WidgetOf(HWND handle) {
    return reinterpret_cast<QWidget*>(handle);
}
inline QWidget* WidgetOf(const CWnd* wnd) {
    return wnd ? WidgetOf(wnd->GetSafeHwnd()) : nullptr;
}
inline HWND HandleOf(QWidget* widget) {
    return reinterpret_cast<HWND>(widget);
}

QString ToQt(const char* text);
QString ToQt(const std::string& text);
std::string FromQt(const QString& text);

// The resource script in use: the program's, or one a test installed.
const rc::ResourceScript& Script();
QPixmap BitmapResource(int id);
// The bitmap drawn at twice its size (its file name with "@2x.png" for the extension), with a
// device pixel ratio of 2 so that it takes the same room as the bitmap; null without one.
QPixmap DoubleSizeBitmapResource(int id);
HICON IconResource(int id);
void ReleaseResources();

// What the platform keeps about a control of a dialog beside its widget.
struct ControlState {
    int id = 0;
    std::uint32_t style = 0;  // the template's style bits
    QString text;             // as last set, mnemonic marks kept
    int group = 0;            // radio buttons of one group share it (WS_GROUP starts one)
    // The role screen readers are told for a control the platform draws itself (group box,
    // picture); NoRole leaves the widget's own.
    QAccessible::Role role = QAccessible::NoRole;
};
// The state of a dialog's control, or null for a widget that is not one.
ControlState* StateOf(const QWidget* control);

// Text of a control label with its mnemonic marks taken out ("&&" stays one '&').
QString WithoutMnemonics(const QString& text);

// The text with every " ->" held whole, so that a line that wraps ends after an arrow, never
// inside one; for the screen and the paper alike.
QString WithWholeArrows(QString text);
// Sets a button's label; a multi-line button breaks it into lines that fit its width.
void SetButtonLabel(QWidget* button, const QString& text);

// Draws a line of the pen without anti-aliasing, in logical pixels, whatever the painter's
// device pixel ratio: at any ratio it covers exactly the area of the logical pixels it covers
// at ratio 1, so lines land on the same spot of a picture at every ratio.
void DrawPenLine(QPainter& painter, QPoint from, QPoint to, const CPen& pen);

// Draws a frame width pixels deep along the inside of rect (in the painter's logical pixels),
// on the outermost whole device pixels inside it, at least one deep. Between whole ratios a
// one-pixel line drawn in logical pixels can fall between device pixels and not show at all.
void DrawDeviceFrame(QPainter& painter, const QRect& rect, const QColor& colour, int width);

// The lines drawn through CClientDC: a transparent child on top of every sibling, painted
// without anti-aliasing so each pixel of a line has exactly the pen's colour.
class OverlayWidget : public QWidget {
public:
    explicit OverlayWidget(QWidget* parent);
    void AddLine(QPoint from, QPoint to, const CPen& pen);
    int LineCount() const { return static_cast<int>(m_lines.size()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Line {
        QPoint from, to;
        QColor color;
        int width;
        int style;
    };
    std::vector<Line> m_lines;
};

// The top-level window of a dialog.
class DialogWindow : public QWidget {
public:
    DialogWindow(CDialog* owner, const rc::DialogTemplate& tmpl);
    ~DialogWindow() override;

    CDialog* Owner() const { return m_owner; }
    OverlayWidget* Overlay() const { return m_overlay; }
    QWidget* Control(int id) const;
    CWnd* Wrapper(int id);  // a window object for GetDlgItem, of the control's class
    const rc::DialogTemplate& Template() const { return m_template; }
    // The controls, one for each of the template's, in its order.
    const std::vector<QWidget*>& Controls() const { return m_order; }
    ControlState* State(const QWidget* control);
    rc::BaseUnits Units() const { return m_units; }
    QPainter* Painter() const { return m_painter; }
    void OpenSystemMenu(QPoint globalPos);
    QMenu* SystemMenu() const { return m_sysMenu; }
    void FocusFirstTabStop();
    void SetProgrammaticClose(bool on) { m_programmaticClose = on; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    QWidget* MakeControl(const rc::ControlTemplate& c, int group);
    bool HandleKey(QKeyEvent* event);
    void MoveInRadioGroup(QRadioButton* from, bool forward);
    void Command(int id);
    void PostSysCommand(UINT id);

    CDialog* m_owner;
    // A copy: the script in use may be replaced while the dialog is open.
    const rc::DialogTemplate m_template;
    rc::BaseUnits m_units;
    OverlayWidget* m_overlay = nullptr;
    QWidget* m_focusRing = nullptr;
    std::map<int, QWidget*> m_controls;
    std::vector<QWidget*> m_order;  // every control, in template order
    std::map<const QWidget*, ControlState> m_states;
    std::map<int, QButtonGroup*> m_radioGroups;
    std::map<int, std::unique_ptr<CWnd>> m_wrappers;
    int m_defaultId = IDOK;
    QPainter* m_painter = nullptr;
    QPointer<QMenu> m_sysMenu;
    bool m_programmaticClose = false;
};

// Accessible names, roles and descriptions of a dialog's controls, from the template alone: a
// field is named by the static text on its left or just above it, a picture by the group box
// around it (else by the caption), every control inside a group box is described by its title.
void NameControls(DialogWindow& window);
// The role of a control the platform draws itself (group box, picture); kept in its state when
// it is made, before anything asks for its accessible interface.
QAccessible::Role RoleOfDrawnControl(rc::ControlKind kind);
// Makes dialog windows known to screen readers as dialogs with their caption and controls.
void InstallAccessibility();

// The windows that hold a modal loop, innermost last.
struct ModalFrame {
    QPointer<QWidget> widget;
    CDialog* dialog = nullptr;  // null for a message box
    QEventLoop* loop = nullptr;
    bool ended = false;
};
std::vector<ModalFrame*>& ModalStack();
bool Aborting();

// Where the keyboard focus was before a modal window opened, to give it back when it closes,
// as the window below would otherwise be left without a focused control.
class FocusKeeper {
public:
    FocusKeeper();
    ~FocusKeeper();
    FocusKeeper(const FocusKeeper&) = delete;
    FocusKeeper& operator=(const FocusKeeper&) = delete;

private:
    QPointer<QWidget> m_focus;
};

// Dispatches a message to the dialog and, when it does not handle a command, to the app.
void DispatchCommand(CDialog* dialog, UINT id);
DialogWindow* WindowOf(const CWnd* wnd);

}  // namespace platform

// Reaches into CDialog for the platform's own sources.
struct DialogAccess {
    static platform::DialogWindow* Window(const CDialog* dialog);
    static platform::ModalFrame* Frame(const CDialog* dialog);
    static std::vector<CWnd*>& Bound(CDialog* dialog);
};
