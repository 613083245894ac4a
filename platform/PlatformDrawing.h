#pragma once

// Drawing on windows and on bitmaps: pens, the bitmaps of the program's resources and the
// device contexts the dialog classes draw through.

#include <memory>

#include "PlatformTypes.h"

class CWnd;

class CPen {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
    BOOL CreatePen(int style, int width, COLORREF color);
    int Style() const { return m_style; }
    int Width() const { return m_width; }
    COLORREF Color() const { return m_color; }

private:
    int m_style = PS_SOLID;
    int m_width = 1;
    COLORREF m_color = RGB(0, 0, 0);
};

// A bitmap of the program's resources, to draw on (through CBitmapDC) and to print. It holds
// the picture at twice its size too, when there is one, so that lines drawn on it and the
// printout stay sharp; Width and Height are the bitmap's own size.
class CBitmap {
public:
    CBitmap();
    ~CBitmap();
    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;
    BOOL LoadBitmap(UINT id);  // FALSE when the script has no such bitmap
    int Width() const;
    int Height() const;

    struct Picture;
    Picture* Pixels() const { return m_picture.get(); }

private:
    std::unique_ptr<Picture> m_picture;
};

class CDC {
public:
    virtual ~CDC();
    CPen* SelectObject(CPen* pen);  // returns the pen it replaces
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    BOOL DrawIcon(int x, int y, HICON icon);
    HDC GetSafeHdc() const { return const_cast<CDC*>(this); }

protected:
    explicit CDC(CWnd* window) : m_pWnd(window) {}
    explicit CDC(CBitmap* bitmap) : m_pWnd(nullptr), m_pBitmap(bitmap) {}
    CWnd* m_pWnd;
    CBitmap* m_pBitmap = nullptr;
    CPen m_defaultPen;
    CPen* m_pPen = &m_defaultPen;
    int m_x = 0;
    int m_y = 0;
};

// Paint context of the window being repainted.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC() override;
};

// Draws on top of the window's client area, child windows included; what is drawn stays
// (repaints keep it) until the dialog's window is destroyed, and clicks still reach the
// controls under it. Lines have no anti-aliasing: every pixel has exactly the pen's colour.
// A pen wider than one pixel is solid whatever its style, with square ends: a 3-pixel line
// from (x1, y) to (x2, y) covers the pixels x1-1 .. x2+1 of the rows y-1, y and y+1 (every
// pixel within one pixel of the line's own, both ends included). A one-pixel line leaves
// out its last pixel, and PS_DASH draws it dashed.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* window);
    ~CClientDC() override;
};

// Draws on a bitmap in memory, in the bitmap's pixels, with the lines CClientDC draws.
class CBitmapDC : public CDC {
public:
    explicit CBitmapDC(CBitmap* bitmap);
    ~CBitmapDC() override;
};
