/*
 * Reads a whole resource script by recursive descent over the lexer's tokens into a ResourceScript
 * of dialogs, icons, bitmaps, strings and symbols. The lexer passes directive lines to the
 * preprocessor, which shares m_out.symbols, and Advance drops tokens while the preprocessor is not
 * active. m_tok is the current token and m_prev the one before it, which error messages use.
 * Values are expressions of numbers, names, unary minus, parentheses and '|', and every fault is
 * thrown as a Failure with a line.
 */
#include "Parser.h"

#include <utility>

namespace rc {

// The preprocessor is given the same symbol map that Symbol and ControlText read.
Parser::Parser(std::string_view text, const IncludeReader& readInclude)
    : m_pre(m_out.symbols, readInclude),
      m_lexer(text, [this](std::string_view line, int number) { m_pre.Directive(line, number); }) {}

ResourceScript Parser::Parse() {
    Advance();
    while (m_tok.kind != Tok::End) {
        Statement();
    }
    // Runs the preprocessor's closing check with the lexer's final line number.
    m_pre.CheckClosed(m_lexer.Line());
    return std::move(m_out);
}

void Parser::Advance() {
    m_prev = m_tok;
    // Directives are handled inside Next, so each token is tested against the state left by every
    // directive before it.
    do {
        m_tok = m_lexer.Next();
    } while (!m_pre.Active() && m_tok.kind != Tok::End);
}

// At the end of the text the fault lies with what came last.
void Parser::Fail(const std::string& message) const {
    throw Failure{m_tok.kind == Tok::End ? m_prev.line : m_tok.line, message};
}

void Parser::Expected(const std::string& what) const {
    // m_prev is End only while no token has been consumed, and that case gets the short message.
    if (m_prev.kind == Tok::End) {
        Fail("expected " + what);
    }
    Fail("expected " + what + " after " + Spelling(m_prev) + ", found " + Spelling(m_tok));
}

bool Parser::StartsValue() const {
    return m_tok.kind == Tok::Number || m_tok.kind == Tok::Minus || m_tok.kind == Tok::LParen ||
           (m_tok.kind == Tok::Name && !IsReserved(m_tok.text));
}

void Parser::ExpectComma() {
    if (m_tok.kind != Tok::Comma) {
        Expected("','");
    }
    Advance();
}

void Parser::ExpectBegin() {
    if (!IsBegin()) {
        Expected("BEGIN");
    }
    Advance();
}

std::string Parser::ExpectString() {
    if (m_tok.kind != Tok::String) {
        Expected("a string");
    }
    std::string s = m_tok.text;
    Advance();
    return s;
}

bool Parser::Skip(Tok kind) {
    if (m_tok.kind != kind) {
        return false;
    }
    Advance();
    return true;
}

// A name defined by #define, else a standard name.
long long Parser::Symbol(const Token& t) const {
    if (const auto it = m_out.symbols.find(t.text); it != m_out.symbols.end()) {
        return it->second;
    }
    if (const auto value = StandardNameValue(t.text)) {
        // Standard values are unsigned; the int32 cast turns IDC_STATIC's all-ones value into -1
        // and leaves small values unchanged.
        return static_cast<std::int32_t>(*value);
    }
    throw Failure{t.line, "unknown name '" + t.text + "'"};
}

long long Parser::Primary() {
    // Bounded, so that no script can exhaust the stack with "((((" or "----".
    if (m_depth > 64) {
        Fail("expression nested too deeply");
    }
    // Each nested '-' or '(' passes through Primary once more and adds one level.
    ++m_depth;
    const long long v = PrimaryValue();
    --m_depth;
    return v;
}

long long Parser::PrimaryValue() {
    if (m_tok.kind == Tok::Number) {
        const long long v = m_tok.number;
        Advance();
        return v;
    }
    if (m_tok.kind == Tok::Minus) {
        Advance();
        return -Primary();
    }
    if (m_tok.kind == Tok::LParen) {
        Advance();
        const long long v = Expression();
        if (m_tok.kind != Tok::RParen) {
            Expected("')'");
        }
        Advance();
        return v;
    }
    if (m_tok.kind == Tok::Name && !IsReserved(m_tok.text)) {
        const long long v = Symbol(m_tok);
        Advance();
        return v;
    }
    Expected("a number");
}

// value ( '|' value )*
long long Parser::Expression() {
    long long v = Primary();
    while (Skip(Tok::Pipe)) {
        // A lone value keeps its sign, but once values are joined by '|' the result lies in 0 to
        // 4294967295, so -1 | 0 gives 4294967295.
        v = static_cast<std::uint32_t>(v) | static_cast<std::uint32_t>(Primary());
    }
    return v;
}

long long Parser::Ranged(long long lo, long long hi, const char* what) {
    // The line is taken before the expression is read, so the message points at where the value
    // starts.
    const int line = m_tok.line;
    const long long v = Expression();
    if (v < lo || v > hi) {
        throw Failure{line, std::string(what) + " " + std::to_string(v) + " out of range"};
    }
    return v;
}

// Style terms joined by '|'; NOT name clears bits, in the order written.
std::uint32_t Parser::Style(std::uint32_t style) {
    for (;;) {
        if (IsWord("NOT")) {
            Advance();
            // NOT clears bits from what has been gathered so far, starting with the style passed
            // in, so "NOT WS_TABSTOP" removes a keyword's default tab stop; a later term can set
            // the bits again.
            style &= ~static_cast<std::uint32_t>(Primary());
        } else {
            style |= static_cast<std::uint32_t>(Primary());
        }
        if (!Skip(Tok::Pipe)) {
            return style;
        }
    }
}

void Parser::Language() {
    // Both values are read and dropped.
    Expression();
    ExpectComma();
    Expression();
}

void Parser::Statement() {
    if (IsWord("STRINGTABLE")) {
        Advance();
        StringTable();
        return;
    }
    if (IsWord("LANGUAGE")) {
        Advance();
        Language();
        return;
    }
    const int line = m_tok.line;
    // STRINGTABLE and LANGUAGE are handled above because they take no id; anything else must be
    // able to start a value.
    if (!StartsValue()) {
        Fail("expected a resource statement, found " + Spelling(m_tok));
    }
    const int id = ResourceId();
    if (m_tok.kind != Tok::Name) {
        Expected("a resource type");
    }
    const std::string type = m_tok.text;
    Advance();
    SkipMemoryFlags();
    if (type == "DIALOG" || type == "DIALOGEX") {
        Dialog(id, type == "DIALOGEX", line);
    } else if (type == "ICON" || type == "BITMAP") {
        std::string file = ExpectString();
        auto& table = type == "ICON" ? m_out.icons : m_out.bitmaps;
        // A second ICON or BITMAP with the same id fails. Icons and bitmaps keep separate tables,
        // so one of each may share an id.
        if (!table.emplace(id, std::move(file)).second) {
            throw Failure{line, type + " " + std::to_string(id) + " defined twice"};
        }
    } else {
        throw Failure{line, "unsupported resource type '" + type + "'"};
    }
}

// A numeric id or a defined name; other names are not resource ids the program can use.
int Parser::ResourceId() {
    if (m_tok.kind == Tok::String) {
        // Strings get their own message; everything else goes to Id.
        Fail("resources are named by number, not by " + Spelling(m_tok));
    }
    return Id();
}

void Parser::SkipMemoryFlags() {
    while (m_tok.kind == Tok::Name && IsMemoryFlag(m_tok.text)) {
        Advance();
    }
}

void Parser::StringTable() {
    SkipMemoryFlags();
    ExpectBegin();
    while (!IsEnd()) {
        // Reaching the end of the text inside the table reports a missing END.
        if (m_tok.kind == Tok::End) {
            Expected("END");
        }
        const int line = m_tok.line;
        const int id = Id();
        // The comma between the id and the text is optional.
        Skip(Tok::Comma);
        std::string text = ExpectString();
        if (!m_out.strings.emplace(id, std::move(text)).second) {
            throw Failure{line, "string " + std::to_string(id) + " defined twice"};
        }
    }
    Advance();
}

void Parser::Dialog(int id, bool extended, int line) {
    DialogTemplate d;
    d.id = id;
    d.extended = extended;
    d.rect.x = Coordinate();
    ExpectComma();
    d.rect.y = Coordinate();
    ExpectComma();
    d.rect.w = Size();
    ExpectComma();
    d.rect.h = Size();
    // Only DIALOGEX takes a help id, which is read and dropped.
    if (extended && Skip(Tok::Comma)) {
        Expression();  // help id
    }
    while (DialogOption(d)) {
    }
    ExpectBegin();
    while (!IsEnd()) {
        if (m_tok.kind == Tok::End) {
            Expected("END");
        }
        d.controls.push_back(Control());
    }
    Advance();
    // This is checked only after the whole body is read, and it reports the line of the dialog
    // statement.
    if (!m_out.dialogs.emplace(id, std::move(d)).second) {
        throw Failure{line, "dialog " + std::to_string(id) + " defined twice"};
    }
}

// One of the lines between a dialog's size and its BEGIN; false when there is none.
bool Parser::DialogOption(DialogTemplate& d) {
    if (IsWord("STYLE")) {
        Advance();
        d.style = Style(0);
    } else if (IsWord("EXSTYLE")) {
        Advance();
        d.exStyle = Style(0);
    } else if (IsWord("CAPTION")) {
        Advance();
        d.caption = ExpectString();
    } else if (IsWord("FONT")) {
        Advance();
        Font(d);
    } else if (IsWord("MENU") || IsWord("CLASS")) {
        Advance();
        // MENU and CLASS take a string or a value, and either one is dropped.
        if (m_tok.kind == Tok::String) {
            Advance();
        } else {
            Expression();
        }
    } else if (IsWord("LANGUAGE")) {
        Advance();
        Language();
    } else {
        return false;
    }
    return true;
}

// FONT size, "face" [, weight [, italic [, character set]]]
void Parser::Font(DialogTemplate& d) {
    // The size must be 1 to 1000 and the weight 0 to 1000. Any nonzero italic value sets
    // fontItalic, and the character set is read and dropped.
    d.fontSize = static_cast<int>(Ranged(1, 1000, "font size"));
    ExpectComma();
    d.fontFace = ExpectString();
    if (!Skip(Tok::Comma)) {
        return;
    }
    d.fontWeight = static_cast<int>(Ranged(0, 1000, "font weight"));
    if (!Skip(Tok::Comma)) {
        return;
    }
    d.fontItalic = Expression() != 0;
    if (Skip(Tok::Comma)) {
        Expression();  // character set
    }
}

}  // namespace rc
