#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "PlatformPrivate.h"

using namespace platform;

int GetSystemMetrics(int index) {
    switch (index) {
        case SM_CXICON:
        case SM_CYICON:
            return kIconPixels;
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

namespace platform {

void DrawPenLine(QPainter& painter, QPoint from, QPoint to, const CPen& pen) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    if (ratio == 1.0) {
        painter.setPen(QtPen(pen));
        painter.drawLine(from, to);
    } else {
        // At ratio 1 a line through the point (x, y) is centred on that pixel's middle,
        // (x + 0.5, y + 0.5). Drawn in device pixels at the same middle and ratio times as
        // wide, it covers the same logical pixels, whole, at 2 and at 1.5 alike.
        painter.scale(1 / ratio, 1 / ratio);
        const auto device = [ratio](QPoint p) {
            return QPointF((p.x() + 0.5) * ratio - 0.5, (p.y() + 0.5) * ratio - 0.5);
        };
        QPen qpen = QtPen(pen);
        qpen.setWidthF(pen.Width() * ratio);
        painter.setPen(qpen);
        painter.drawLine(device(from), device(to));
    }
    painter.restore();
}

void DrawDeviceFrame(QPainter& painter, const QRect& rect, const QColor& colour, int width) {
    const QTransform toDevice = painter.deviceTransform();
    const QRectF area = toDevice.mapRect(QRectF(rect));
    // A widget's edge can sit a fraction into a device pixel; only whole ones are its own.
    constexpr qreal kSlack = 1e-6;
    const int left = static_cast<int>(std::ceil(area.left() - kSlack));
    const int top = static_cast<int>(std::ceil(area.top() - kSlack));
    const int right = static_cast<int>(std::floor(area.right() + kSlack));  // past the last
    const int bottom = static_cast<int>(std::floor(area.bottom() + kSlack));
    const int depth = std::max(1, static_cast<int>(std::floor(width * toDevice.m11() + kSlack)));
    if (right - left < 2 * depth || bottom - top < 2 * depth) {
        return;
    }
    painter.save();
    // From here on one unit is one device pixel.
    painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int w = right - left;
    const int h = bottom - top;
    painter.fillRect(QRect(left, top, w, depth), colour);
    painter.fillRect(QRect(left, bottom - depth, w, depth), colour);
    painter.fillRect(QRect(left, top, depth, h), colour);
    painter.fillRect(QRect(right - depth, top, depth, h), colour);
    painter.restore();
}

}  // namespace platform

namespace {

QImage* BitmapImage(CBitmap* bitmap) {
    return bitmap && bitmap->Pixels() && !bitmap->Pixels()->image.isNull()
               ? &bitmap->Pixels()->image
               : nullptr;
}

}  // namespace

void CDC::LineTo(int x, int y) {
    const QPoint from(m_x, m_y);
    const QPoint to(x, y);
    m_x = x;
    m_y = y;
    if (QImage* image = BitmapImage(m_pBitmap)) {
        QPainter painter(image);
        DrawPenLine(painter, from, to, *m_pPen);
        return;
    }
    DialogWindow* window = WindowOf(m_pWnd);
    if (!window) {
        return;
    }
    const QPoint origin = WidgetOf(m_pWnd)->mapTo(window, QPoint(0, 0));
    if (dynamic_cast<CClientDC*>(this)) {
        if (window->Overlay()) {
            window->Overlay()->AddLine(from + origin, to + origin, *m_pPen);
        }
    } else if (QPainter* painter = window->Painter()) {
        DrawPenLine(*painter, from + origin, to + origin, *m_pPen);
    }
}

BOOL CDC::DrawIcon(int x, int y, HICON icon) {
    DialogWindow* window = WindowOf(m_pWnd);
    if (!icon || !window) {
        return FALSE;
    }
    if (QPainter* painter = window->Painter(); painter && !dynamic_cast<CClientDC*>(this)) {
        const QPoint origin = WidgetOf(m_pWnd)->mapTo(window, QPoint(0, 0));
        painter->drawPixmap(origin + QPoint(x, y), icon->icon.pixmap(kIconPixels, kIconPixels));
    }
    return TRUE;
}

CPaintDC::CPaintDC(CWnd* window) : CDC(window) {}
CPaintDC::~CPaintDC() = default;

CClientDC::CClientDC(CWnd* window) : CDC(window) {}
CClientDC::~CClientDC() = default;

CBitmapDC::CBitmapDC(CBitmap* bitmap) : CDC(bitmap) {}
CBitmapDC::~CBitmapDC() = default;

CBitmap::CBitmap() = default;
CBitmap::~CBitmap() = default;

BOOL CBitmap::LoadBitmap(UINT id) {
    const int key = static_cast<int>(id);
    const QPixmap doubled = DoubleSizeBitmapResource(key);
    const QPixmap pixmap = doubled.isNull() ? BitmapResource(key) : doubled;
    if (pixmap.isNull()) {
        m_picture.reset();
        return FALSE;
    }
    m_picture = std::make_unique<Picture>();
    m_picture->image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    m_picture->image.setDevicePixelRatio(pixmap.devicePixelRatio());
    return TRUE;
}

int CBitmap::Width() const {
    return m_picture ? static_cast<int>(m_picture->image.deviceIndependentSize().width()) : 0;
}

int CBitmap::Height() const {
    return m_picture ? static_cast<int>(m_picture->image.deviceIndependentSize().height()) : 0;
}

namespace platform {

DialogWindow* WindowOf(const CWnd* wnd) {
    if (!wnd || !WidgetOf(wnd)) {
        return nullptr;
    }
    return dynamic_cast<DialogWindow*>(WidgetOf(wnd)->window());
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
    // Only the line's own area is painted again, not every control under the overlay: a
    // square cap reaches half the width past each end, and a fractional ratio rounds outwards.
    const int reach = pen.Width() + 2;
    update(QRect(from, to).normalized().adjusted(-reach, -reach, reach, reach));
}

void OverlayWidget::paintEvent(QPaintEvent* /*event*/) {
    if (m_lines.empty()) {
        return;
    }
    QPainter painter(this);
    for (const Line& line : m_lines) {
        const CPen pen(line.style, line.width,
                       RGB(line.color.red(), line.color.green(), line.color.blue()));
        DrawPenLine(painter, line.from, line.to, pen);
    }
}

}  // namespace platform
