#include <QPaintEvent>
#include <QPainter>
#include <QPen>

#include "PlatformPrivate.h"

using namespace platform;

int GetSystemMetrics(int index) {
    switch (index) {
        case SM_CXICON:
        case SM_CYICON:
            return 32;
        default:
            return 0;
    }
}

BOOL CPen::CreatePen(int style, int width, COLORREF color) {
    m_style = style;
    m_width = width < 1 ? 1 : width;
    m_color = color;
    return TRUE;
}

CDC::~CDC() = default;

CPen* CDC::SelectObject(CPen* pen) {
    CPen* old = m_pPen;
    m_pPen = pen ? pen : &m_defaultPen;
    return old;
}

void CDC::MoveTo(int x, int y) {
    m_x = x;
    m_y = y;
}

namespace {

// A pen as Qt draws it: a style of dashes only at width one, as the line drawing the
// templates were made for does; square caps so that a wide line covers its end points.
QPen QtPen(const CPen& pen) {
    const QColor color(GetRValue(pen.Color()), GetGValue(pen.Color()), GetBValue(pen.Color()));
    const Qt::PenStyle style =
        pen.Width() == 1 && pen.Style() == PS_DASH ? Qt::DashLine : Qt::SolidLine;
    // A one-pixel line leaves out its last pixel, like the line drawing of the design's
    // platform; wider lines cover both ends.
    const Qt::PenCapStyle cap = pen.Width() == 1 ? Qt::FlatCap : Qt::SquareCap;
    return QPen(color, pen.Width(), style, cap, Qt::MiterJoin);
}

}  // namespace

void CDC::LineTo(int x, int y) {
    const QPoint from(m_x, m_y);
    const QPoint to(x, y);
    m_x = x;
    m_y = y;
    DialogWindow* window = WindowOf(m_pWnd);
    if (!window) {
        return;
    }
    const QPoint origin = m_pWnd->Widget()->mapTo(window, QPoint(0, 0));
    if (dynamic_cast<CClientDC*>(this)) {
        if (window->Overlay()) {
            window->Overlay()->AddLine(from + origin, to + origin, *m_pPen);
        }
    } else if (QPainter* painter = window->Painter()) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QtPen(*m_pPen));
        painter->drawLine(from + origin, to + origin);
        painter->restore();
    }
}

BOOL CDC::DrawIcon(int x, int y, HICON icon) {
    DialogWindow* window = WindowOf(m_pWnd);
    if (!icon || !window) {
        return FALSE;
    }
    if (QPainter* painter = window->Painter(); painter && !dynamic_cast<CClientDC*>(this)) {
        const QPoint origin = m_pWnd->Widget()->mapTo(window, QPoint(0, 0));
        painter->drawPixmap(origin + QPoint(x, y), icon->icon.pixmap(32, 32));
    }
    return TRUE;
}

CPaintDC::CPaintDC(CWnd* window) : CDC(window) {}
CPaintDC::~CPaintDC() = default;

CClientDC::CClientDC(CWnd* window) : CDC(window) {}
CClientDC::~CClientDC() = default;

// ---------------------------------------------------------------------------------------------
// The overlay

namespace platform {

DialogWindow* WindowOf(const CWnd* wnd) {
    if (!wnd || !wnd->Widget()) {
        return nullptr;
    }
    return dynamic_cast<DialogWindow*>(wnd->Widget()->window());
}

OverlayWidget::OverlayWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(parent->rect());
}

void OverlayWidget::AddLine(QPoint from, QPoint to, const CPen& pen) {
    m_lines.push_back(
        {from, to, QColor(GetRValue(pen.Color()), GetGValue(pen.Color()), GetBValue(pen.Color())),
         pen.Width(), pen.Style()});
    update();
}

void OverlayWidget::paintEvent(QPaintEvent* /*event*/) {
    if (m_lines.empty()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const Line& line : m_lines) {
        CPen pen(line.style, line.width,
                 RGB(line.color.red(), line.color.green(), line.color.blue()));
        painter.setPen(QtPen(pen));
        painter.drawLine(line.from, line.to);
    }
}

}  // namespace platform
