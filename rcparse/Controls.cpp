// The control statements of a dialog: the keyword forms (LTEXT, PUSHBUTTON, EDITTEXT, ICON, ...)
// and the generic CONTROL statement that names its class.

#include "Parser.h"

namespace rc {

ControlTemplate Parser::Control() {
    if (m_tok.kind != Tok::Name) {
        Fail("expected a control, found " + Spelling(m_tok));
    }
    const ControlKeyword* k = FindControlKeyword(m_tok.text);
    if (!k) {
        Fail("unknown control '" + m_tok.text + "'");
    }
    ControlTemplate c;
    c.line = m_tok.line;
    Advance();
    c.style = WS_CHILD | WS_VISIBLE | k->style;
    ControlClass cls = k->cls;
    if (k->shape == ControlShape::Generic) {
        cls = GenericControl(c);
    } else {
        StandardControl(c, k->shape);
    }
    c.kind = KindOf(cls, c.style);
    if ((c.kind == ControlKind::Icon || c.kind == ControlKind::Bitmap) && c.imageId < 0 &&
        c.text.empty()) {
        throw Failure{c.line, "picture control without an image"};
    }
    return c;
}

// CONTROL text, id, class, style, x, y, w, h [, exstyle]: the style is written whole, and
// adds to WS_CHILD | WS_VISIBLE.
ControlClass Parser::GenericControl(ControlTemplate& c) {
    ControlText(c);
    ExpectComma();
    c.id = Id();
    ExpectComma();
    if (m_tok.kind != Tok::String && m_tok.kind != Tok::Name) {
        Expected("a class name");
    }
    const std::string className = m_tok.text;
    Advance();
    const std::optional<ControlClass> cls = FindControlClass(className);
    if (!cls) {
        throw Failure{c.line, "unknown control class '" + className + "'"};
    }
    ExpectComma();
    c.style = Style(c.style);
    ExpectComma();
    Rect(c, false);
    if (Skip(Tok::Comma)) {
        c.exStyle = Style(0);
    }
    return *cls;
}

// KEYWORD ["text" | image,] id, x, y, w, h [, style [, exstyle]]; an ICON may leave out its
// size.
void Parser::StandardControl(ControlTemplate& c, ControlShape shape) {
    if (shape == ControlShape::Text) {
        c.text = ExpectString();
        ExpectComma();
    } else if (shape == ControlShape::Icon) {
        ControlText(c);
        ExpectComma();
    }
    c.id = Id();
    ExpectComma();
    Rect(c, shape == ControlShape::Icon);
    if (Skip(Tok::Comma)) {
        c.style = Style(c.style);
        if (Skip(Tok::Comma)) {
            c.exStyle = Style(0);
        }
    }
}

// Text of a control, or an image named by number or by a defined name.
void Parser::ControlText(ControlTemplate& c) {
    if (m_tok.kind == Tok::String) {
        c.text = m_tok.text;
        if (const auto it = m_out.symbols.find(c.text); it != m_out.symbols.end()) {
            c.imageId = static_cast<int>(it->second);
        }
        Advance();
        return;
    }
    if (!StartsValue()) {
        Expected("a text or an id");
    }
    c.text = m_tok.text;
    c.imageId = Id();
}

void Parser::Rect(ControlTemplate& c, bool sizeOptional) {
    c.rect.x = Coordinate();
    ExpectComma();
    c.rect.y = Coordinate();
    if (sizeOptional && m_tok.kind != Tok::Comma) {
        return;
    }
    ExpectComma();
    c.rect.w = Size();
    ExpectComma();
    c.rect.h = Size();
}

}  // namespace rc
