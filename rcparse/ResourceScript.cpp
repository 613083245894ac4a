#include "ResourceScript.h"

#include <cctype>
#include <limits>
#include <utility>

namespace rc {
namespace {

struct StyleName {
    const char* name;
    std::uint32_t value;
};

constexpr StyleName kStyleNames[] = {
    {"WS_OVERLAPPED", 0x0},
    {"WS_POPUP", WS_POPUP},
    {"WS_CHILD", WS_CHILD},
    {"WS_MINIMIZE", WS_MINIMIZE},
    {"WS_VISIBLE", WS_VISIBLE},
    {"WS_DISABLED", WS_DISABLED},
    {"WS_CLIPSIBLINGS", WS_CLIPSIBLINGS},
    {"WS_CLIPCHILDREN", WS_CLIPCHILDREN},
    {"WS_MAXIMIZE", WS_MAXIMIZE},
    {"WS_CAPTION", WS_CAPTION},
    {"WS_BORDER", WS_BORDER},
    {"WS_DLGFRAME", WS_DLGFRAME},
    {"WS_VSCROLL", WS_VSCROLL},
    {"WS_HSCROLL", WS_HSCROLL},
    {"WS_SYSMENU", WS_SYSMENU},
    {"WS_THICKFRAME", WS_THICKFRAME},
    {"WS_SIZEBOX", WS_THICKFRAME},
    {"WS_GROUP", WS_GROUP},
    {"WS_TABSTOP", WS_TABSTOP},
    {"WS_MINIMIZEBOX", WS_MINIMIZEBOX},
    {"WS_MAXIMIZEBOX", WS_MAXIMIZEBOX},
    {"WS_EX_DLGMODALFRAME", 0x1},
    {"WS_EX_NOPARENTNOTIFY", 0x4},
    {"WS_EX_TOPMOST", 0x8},
    {"WS_EX_ACCEPTFILES", 0x10},
    {"WS_EX_TRANSPARENT", WS_EX_TRANSPARENT},
    {"WS_EX_TOOLWINDOW", 0x80},
    {"WS_EX_WINDOWEDGE", 0x100},
    {"WS_EX_CLIENTEDGE", 0x200},
    {"WS_EX_CONTEXTHELP", 0x400},
    {"WS_EX_STATICEDGE", 0x20000},
    {"WS_EX_APPWINDOW", WS_EX_APPWINDOW},
    {"DS_ABSALIGN", 0x1},
    {"DS_SYSMODAL", 0x2},
    {"DS_LOCALEDIT", 0x20},
    {"DS_SETFONT", 0x40},
    {"DS_MODALFRAME", 0x80},
    {"DS_NOIDLEMSG", 0x100},
    {"DS_SETFOREGROUND", 0x200},
    {"DS_3DLOOK", 0x4},
    {"DS_FIXEDSYS", 0x8},
    {"DS_NOFAILCREATE", 0x10},
    {"DS_CONTROL", 0x400},
    {"DS_CENTER", 0x800},
    {"DS_CENTERMOUSE", 0x1000},
    {"DS_CONTEXTHELP", 0x2000},
    {"DS_SHELLFONT", 0x48},
    {"BS_PUSHBUTTON", BS_PUSHBUTTON},
    {"BS_DEFPUSHBUTTON", BS_DEFPUSHBUTTON},
    {"BS_CHECKBOX", BS_CHECKBOX},
    {"BS_AUTOCHECKBOX", BS_AUTOCHECKBOX},
    {"BS_RADIOBUTTON", BS_RADIOBUTTON},
    {"BS_3STATE", BS_3STATE},
    {"BS_AUTO3STATE", BS_AUTO3STATE},
    {"BS_GROUPBOX", BS_GROUPBOX},
    {"BS_AUTORADIOBUTTON", BS_AUTORADIOBUTTON},
    {"BS_LEFTTEXT", 0x20},
    {"BS_TEXT", 0x0},
    {"BS_ICON", 0x40},
    {"BS_BITMAP", 0x80},
    {"BS_LEFT", 0x100},
    {"BS_RIGHT", 0x200},
    {"BS_CENTER", 0x300},
    {"BS_TOP", 0x400},
    {"BS_BOTTOM", 0x800},
    {"BS_VCENTER", 0xC00},
    {"BS_PUSHLIKE", 0x1000},
    {"BS_MULTILINE", BS_MULTILINE},
    {"BS_NOTIFY", 0x4000},
    {"BS_FLAT", 0x8000},
    {"ES_LEFT", 0x0},
    {"ES_CENTER", ES_CENTER},
    {"ES_RIGHT", ES_RIGHT},
    {"ES_MULTILINE", ES_MULTILINE},
    {"ES_UPPERCASE", 0x8},
    {"ES_LOWERCASE", 0x10},
    {"ES_PASSWORD", 0x20},
    {"ES_AUTOVSCROLL", ES_AUTOVSCROLL},
    {"ES_AUTOHSCROLL", ES_AUTOHSCROLL},
    {"ES_NOHIDESEL", 0x100},
    {"ES_OEMCONVERT", 0x400},
    {"ES_READONLY", ES_READONLY},
    {"ES_WANTRETURN", ES_WANTRETURN},
    {"ES_NUMBER", 0x2000},
    {"CBS_SIMPLE", CBS_SIMPLE},
    {"CBS_DROPDOWN", CBS_DROPDOWN},
    {"CBS_DROPDOWNLIST", CBS_DROPDOWNLIST},
    {"CBS_OWNERDRAWFIXED", 0x10},
    {"CBS_OWNERDRAWVARIABLE", 0x20},
    {"CBS_AUTOHSCROLL", CBS_AUTOHSCROLL},
    {"CBS_OEMCONVERT", 0x80},
    {"CBS_SORT", CBS_SORT},
    {"CBS_HASSTRINGS", 0x200},
    {"CBS_NOINTEGRALHEIGHT", 0x400},
    {"CBS_DISABLENOSCROLL", 0x800},
    {"CBS_UPPERCASE", 0x2000},
    {"CBS_LOWERCASE", 0x4000},
    {"SS_LEFT", SS_LEFT},
    {"SS_CENTER", SS_CENTER},
    {"SS_RIGHT", SS_RIGHT},
    {"SS_ICON", SS_ICON},
    {"SS_BLACKRECT", 0x4},
    {"SS_GRAYRECT", 0x5},
    {"SS_WHITERECT", 0x6},
    {"SS_BLACKFRAME", 0x7},
    {"SS_GRAYFRAME", 0x8},
    {"SS_WHITEFRAME", 0x9},
    {"SS_SIMPLE", 0xB},
    {"SS_LEFTNOWORDWRAP", SS_LEFTNOWORDWRAP},
    {"SS_BITMAP", SS_BITMAP},
    {"SS_ETCHEDHORZ", 0x10},
    {"SS_ETCHEDVERT", 0x11},
    {"SS_ETCHEDFRAME", 0x12},
    {"SS_NOPREFIX", SS_NOPREFIX},
    {"SS_NOTIFY", 0x100},
    {"SS_CENTERIMAGE", SS_CENTERIMAGE},
    {"SS_RIGHTJUST", 0x400},
    {"SS_REALSIZEIMAGE", 0x800},
    {"SS_SUNKEN", 0x1000},
    {"IDOK", 1},
    {"IDCANCEL", 2},
    {"IDABORT", 3},
    {"IDRETRY", 4},
    {"IDIGNORE", 5},
    {"IDYES", 6},
    {"IDNO", 7},
    {"IDHELP", 9},
    {"IDC_STATIC", static_cast<std::uint32_t>(-1)},
};

// Memory attributes of old scripts; accepted and ignored.
bool IsMemoryFlag(std::string_view word) {
    return word == "DISCARDABLE" || word == "MOVEABLE" || word == "PURE" || word == "IMPURE" ||
           word == "PRELOAD" || word == "LOADONCALL" || word == "FIXED" || word == "SHARED" ||
           word == "NONSHARED";
}

struct Failure {
    int line;
    std::string message;
};

enum class Tok { End, Number, Name, String, Comma, Pipe, LBrace, RBrace, LParen, RParen, Minus };

struct Token {
    Tok kind = Tok::End;
    std::string text;  // spelling, or the decoded value of a string
    long long number = 0;
    int line = 1;
};

std::string Spelling(const Token& t) {
    switch (t.kind) {
        case Tok::End:
            return "end of file";
        case Tok::String:
            return "\"" + t.text + "\"";
        default:
            return "'" + t.text + "'";
    }
}

// Splits the text into tokens. Preprocessor lines are handed to onDirective whole, so the
// parser sees only the resource statements.
class Lexer {
public:
    Lexer(std::string_view text, std::function<void(std::string_view, int)> onDirective)
        : m_text(text), m_onDirective(std::move(onDirective)) {}

    Token Next() {
        SkipBlanks();
        Token t;
        t.line = m_line;
        if (m_pos >= m_text.size()) {
            return t;
        }
        const char c = m_text[m_pos];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            return ReadNumber();
        }
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            const std::size_t start = m_pos;
            while (
                m_pos < m_text.size() &&
                (std::isalnum(static_cast<unsigned char>(m_text[m_pos])) || m_text[m_pos] == '_')) {
                ++m_pos;
            }
            t.kind = Tok::Name;
            t.text = std::string(m_text.substr(start, m_pos - start));
            return t;
        }
        if (c == '"') {
            return ReadString();
        }
        ++m_pos;
        t.text = std::string(1, c);
        switch (c) {
            case ',':
                t.kind = Tok::Comma;
                return t;
            case '|':
                t.kind = Tok::Pipe;
                return t;
            case '{':
                t.kind = Tok::LBrace;
                return t;
            case '}':
                t.kind = Tok::RBrace;
                return t;
            case '(':
                t.kind = Tok::LParen;
                return t;
            case ')':
                t.kind = Tok::RParen;
                return t;
            case '-':
                t.kind = Tok::Minus;
                return t;
            default:
                break;
        }
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) {
            throw Failure{m_line, "unexpected character (code " +
                                      std::to_string(static_cast<unsigned char>(c)) + ")"};
        }
        throw Failure{m_line, "unexpected character '" + std::string(1, c) + "'"};
    }

    int Line() const { return m_line; }

private:
    void SkipBlanks() {
        bool atLineStart = m_pos == 0 || m_text[m_pos - 1] == '\n';
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos];
            if (c == '\n') {
                ++m_line;
                ++m_pos;
                atLineStart = true;
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
                ++m_pos;
            } else if (c == '/' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '/') {
                while (m_pos < m_text.size() && m_text[m_pos] != '\n') {
                    ++m_pos;
                }
            } else if (c == '/' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '*') {
                const int startLine = m_line;
                m_pos += 2;
                for (;;) {
                    if (m_pos + 1 >= m_text.size()) {
                        throw Failure{startLine, "unterminated comment"};
                    }
                    if (m_text[m_pos] == '*' && m_text[m_pos + 1] == '/') {
                        m_pos += 2;
                        break;
                    }
                    if (m_text[m_pos] == '\n') {
                        ++m_line;
                    }
                    ++m_pos;
                }
            } else if (c == '#' && atLineStart) {
                const std::size_t start = m_pos;
                while (m_pos < m_text.size() && m_text[m_pos] != '\n') {
                    ++m_pos;
                }
                m_onDirective(m_text.substr(start, m_pos - start), m_line);
            } else {
                return;
            }
        }
    }

    Token ReadNumber() {
        Token t;
        t.kind = Tok::Number;
        t.line = m_line;
        const std::size_t start = m_pos;
        int base = 10;
        if (m_text[m_pos] == '0' && m_pos + 1 < m_text.size() &&
            (m_text[m_pos + 1] == 'x' || m_text[m_pos + 1] == 'X')) {
            base = 16;
            m_pos += 2;
        }
        unsigned long long value = 0;
        bool anyDigit = false;
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos];
            int digit = -1;
            if (std::isdigit(static_cast<unsigned char>(c))) {
                digit = c - '0';
            } else if (base == 16 && std::isxdigit(static_cast<unsigned char>(c))) {
                digit = std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
            }
            if (digit < 0) {
                break;
            }
            anyDigit = true;
            value = value * base + digit;
            if (value > 0xFFFFFFFFULL) {
                throw Failure{m_line, "number too large"};
            }
            ++m_pos;
        }
        // Integer suffixes, as C headers write them.
        while (m_pos < m_text.size() && (m_text[m_pos] == 'L' || m_text[m_pos] == 'l' ||
                                         m_text[m_pos] == 'U' || m_text[m_pos] == 'u')) {
            ++m_pos;
        }
        const auto partOfWord = [this]() {
            return m_pos < m_text.size() &&
                   (std::isalnum(static_cast<unsigned char>(m_text[m_pos])) ||
                    m_text[m_pos] == '_');
        };
        if (!anyDigit || partOfWord()) {
            while (partOfWord()) {
                ++m_pos;
            }
            throw Failure{m_line, "malformed number '" +
                                      std::string(m_text.substr(start, m_pos - start)) + "'"};
        }
        t.text = std::string(m_text.substr(start, m_pos - start));
        t.number = static_cast<long long>(value);
        return t;
    }

    Token ReadString() {
        Token t;
        t.kind = Tok::String;
        t.line = m_line;
        ++m_pos;
        for (;;) {
            if (m_pos >= m_text.size() || m_text[m_pos] == '\n') {
                throw Failure{t.line, "unterminated string"};
            }
            const char c = m_text[m_pos++];
            if (c == '"') {
                if (m_pos < m_text.size() && m_text[m_pos] == '"') {
                    t.text += '"';
                    ++m_pos;
                    continue;
                }
                return t;
            }
            if (c == '\\' && m_pos < m_text.size()) {
                const char e = m_text[m_pos];
                if (e == 't' || e == 'n' || e == '\\' || e == 'r' || e == '"') {
                    ++m_pos;
                    t.text += e == 't' ? '\t' : e == 'n' ? '\n' : e == 'r' ? '\r' : e;
                    continue;
                }
                // Any other backslash stands for itself, as the resource compiler keeps it.
            }
            t.text += c;
        }
    }

    std::string_view m_text;
    std::function<void(std::string_view, int)> m_onDirective;
    std::size_t m_pos = 0;
    int m_line = 1;
};

std::string Trim(std::string_view s) {
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) {
        ++b;
    }
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) {
        --e;
    }
    return std::string(s.substr(b, e - b));
}

bool IsIdentifier(std::string_view s) {
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) {
        return false;
    }
    for (const char c : s) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) {
            return false;
        }
    }
    return true;
}

// The value of a #define: a number, a known name, or either in parentheses, maybe negated.
std::optional<long long> EvalDefineValue(std::string_view text,
                                         const std::map<std::string, long long>& symbols) {
    std::string s = Trim(text);
    bool negate = false;
    for (;;) {
        if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
            s = Trim(std::string_view(s).substr(1, s.size() - 2));
        } else if (!s.empty() && s.front() == '-') {
            negate = !negate;
            s = Trim(std::string_view(s).substr(1));
        } else {
            break;
        }
    }
    if (s.empty()) {
        return std::nullopt;
    }
    long long value = 0;
    if (IsIdentifier(s)) {
        const auto it = symbols.find(s);
        if (it == symbols.end()) {
            return std::nullopt;
        }
        value = it->second;
    } else {
        try {
            Lexer lexer(s, [](std::string_view, int) {});
            const Token t = lexer.Next();
            if (t.kind != Tok::Number || lexer.Next().kind != Tok::End) {
                return std::nullopt;
            }
            value = t.number;
        } catch (const Failure&) {
            return std::nullopt;
        }
    }
    return negate ? -value : value;
}

class Parser {
public:
    Parser(std::string_view text, std::string_view name, const IncludeReader& readInclude)
        : m_name(name),
          m_readInclude(readInclude),
          m_lexer(text, [this](std::string_view d, int line) { Directive(d, line); }) {}

    ResourceScript Parse() {
        Advance();
        while (m_tok.kind != Tok::End) {
            Statement();
        }
        if (!m_conditions.empty()) {
            throw Failure{m_lexer.Line(), "missing #endif"};
        }
        return std::move(m_out);
    }

private:
    void Advance() {
        m_prev = m_tok;
        m_tok = m_lexer.Next();
        while (!Active() && m_tok.kind != Tok::End) {
            m_tok = m_lexer.Next();
        }
    }

    bool Active() const {
        for (const bool c : m_conditions) {
            if (!c) {
                return false;
            }
        }
        return true;
    }

    // At the end of the text the fault lies with what came last.
    [[noreturn]] void Fail(const std::string& message) const {
        throw Failure{m_tok.kind == Tok::End ? m_prev.line : m_tok.line, message};
    }

    [[noreturn]] void Expected(const std::string& what) const {
        if (m_prev.kind == Tok::End) {
            Fail("expected " + what);
        }
        Fail("expected " + what + " after " + Spelling(m_prev) + ", found " + Spelling(m_tok));
    }

    bool IsWord(const char* word) const { return m_tok.kind == Tok::Name && m_tok.text == word; }

    bool IsBegin() const { return m_tok.kind == Tok::LBrace || IsWord("BEGIN"); }
    bool IsEnd() const { return m_tok.kind == Tok::RBrace || IsWord("END"); }

    void ExpectComma() {
        if (m_tok.kind != Tok::Comma) {
            Expected("','");
        }
        Advance();
    }

    void ExpectBegin() {
        if (!IsBegin()) {
            Expected("BEGIN");
        }
        Advance();
    }

    std::string ExpectString() {
        if (m_tok.kind != Tok::String) {
            Expected("a string");
        }
        std::string s = m_tok.text;
        Advance();
        return s;
    }

    long long Symbol(const Token& t) const {
        const auto it = m_out.symbols.find(t.text);
        if (it != m_out.symbols.end()) {
            return it->second;
        }
        for (const StyleName& s : kStyleNames) {
            if (t.text == s.name) {
                return static_cast<std::int32_t>(s.value);
            }
        }
        throw Failure{t.line, "unknown name '" + t.text + "'"};
    }

    // Words of the script's own syntax never stand for a value.
    static bool IsReserved(std::string_view word) {
        static const char* const reserved[] = {
            "BEGIN",         "END",      "STYLE",       "EXSTYLE",  "CAPTION",
            "FONT",          "MENU",     "CLASS",       "LANGUAGE", "NOT",
            "STRINGTABLE",   "DIALOG",   "DIALOGEX",    "ICON",     "BITMAP",
            "CONTROL",       "LTEXT",    "CTEXT",       "RTEXT",    "PUSHBUTTON",
            "DEFPUSHBUTTON", "GROUPBOX", "EDITTEXT",    "COMBOBOX", "AUTORADIOBUTTON",
            "RADIOBUTTON",   "CHECKBOX", "AUTOCHECKBOX"};
        for (const char* r : reserved) {
            if (word == r) {
                return true;
            }
        }
        return false;
    }

    bool StartsValue() const {
        return m_tok.kind == Tok::Number || m_tok.kind == Tok::Minus || m_tok.kind == Tok::LParen ||
               (m_tok.kind == Tok::Name && !IsReserved(m_tok.text));
    }

    long long Primary() {
        // Bounded, so that no script can exhaust the stack with "((((" or "----".
        if (m_depth > 64) {
            Fail("expression nested too deeply");
        }
        ++m_depth;
        const long long v = PrimaryValue();
        --m_depth;
        return v;
    }

    long long PrimaryValue() {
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
    long long Expression() {
        long long v = Primary();
        while (m_tok.kind == Tok::Pipe) {
            Advance();
            v = static_cast<std::uint32_t>(v) | static_cast<std::uint32_t>(Primary());
        }
        return v;
    }

    long long Ranged(long long lo, long long hi, const char* what) {
        const int line = m_tok.line;
        const long long v = Expression();
        if (v < lo || v > hi) {
            throw Failure{line, std::string(what) + " " + std::to_string(v) + " out of range"};
        }
        return v;
    }

    int Id() { return static_cast<int>(Ranged(-65536, 65535, "id")); }
    int Coordinate() { return static_cast<int>(Ranged(-32768, 32767, "coordinate")); }
    int Size() { return static_cast<int>(Ranged(0, 32767, "size")); }

    // Style terms joined by '|'; NOT name clears bits, in the order written.
    std::uint32_t Style(std::uint32_t style) {
        for (;;) {
            if (IsWord("NOT")) {
                Advance();
                style &= ~static_cast<std::uint32_t>(Primary());
            } else {
                style |= static_cast<std::uint32_t>(Primary());
            }
            if (m_tok.kind != Tok::Pipe) {
                return style;
            }
            Advance();
        }
    }

    // A numeric id or a defined name; other names are not resource ids the program can use.
    int ResourceId() {
        if (m_tok.kind == Tok::String) {
            Fail("resources are named by number, not by " + Spelling(m_tok));
        }
        return Id();
    }

    void SkipMemoryFlags() {
        while (m_tok.kind == Tok::Name && IsMemoryFlag(m_tok.text)) {
            Advance();
        }
    }

    void Statement() {
        if (IsWord("STRINGTABLE")) {
            Advance();
            StringTable();
            return;
        }
        if (IsWord("LANGUAGE")) {
            Advance();
            Expression();
            ExpectComma();
            Expression();
            return;
        }
        const int line = m_tok.line;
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
            if (!table.emplace(id, std::move(file)).second) {
                throw Failure{line, type + " " + std::to_string(id) + " defined twice"};
            }
        } else {
            throw Failure{line, "unsupported resource type '" + type + "'"};
        }
    }

    void StringTable() {
        SkipMemoryFlags();
        ExpectBegin();
        while (!IsEnd()) {
            if (m_tok.kind == Tok::End) {
                Expected("END");
            }
            const int line = m_tok.line;
            const int id = Id();
            if (m_tok.kind == Tok::Comma) {
                Advance();
            }
            std::string text = ExpectString();
            if (!m_out.strings.emplace(id, std::move(text)).second) {
                throw Failure{line, "string " + std::to_string(id) + " defined twice"};
            }
        }
        Advance();
    }

    void Dialog(int id, bool extended, int line) {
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
        if (extended && m_tok.kind == Tok::Comma) {
            Advance();
            Expression();  // help id
        }
        for (;;) {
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
                d.fontSize = static_cast<int>(Ranged(1, 1000, "font size"));
                ExpectComma();
                d.fontFace = ExpectString();
                if (m_tok.kind == Tok::Comma) {
                    Advance();
                    d.fontWeight = static_cast<int>(Ranged(0, 1000, "font weight"));
                    if (m_tok.kind == Tok::Comma) {
                        Advance();
                        d.fontItalic = Expression() != 0;
                        if (m_tok.kind == Tok::Comma) {
                            Advance();
                            Expression();  // character set
                        }
                    }
                }
            } else if (IsWord("MENU") || IsWord("CLASS")) {
                Advance();
                if (m_tok.kind == Tok::String) {
                    Advance();
                } else {
                    Expression();
                }
            } else if (IsWord("LANGUAGE")) {
                Advance();
                Expression();
                ExpectComma();
                Expression();
            } else {
                break;
            }
        }
        ExpectBegin();
        while (!IsEnd()) {
            if (m_tok.kind == Tok::End) {
                Expected("END");
            }
            d.controls.push_back(Control());
        }
        Advance();
        if (!m_out.dialogs.emplace(id, std::move(d)).second) {
            throw Failure{line, "dialog " + std::to_string(id) + " defined twice"};
        }
    }

    enum class Shape { Text, NoText, Icon, Generic };
    enum class Class { Button, Static, Edit, ComboBox };

    struct Keyword {
        const char* word;
        Shape shape;
        Class cls;
        std::uint32_t style;  // besides WS_CHILD | WS_VISIBLE
    };

    static const Keyword* FindKeyword(std::string_view word) {
        static const Keyword keywords[] = {
            {"LTEXT", Shape::Text, Class::Static, SS_LEFT | WS_GROUP},
            {"CTEXT", Shape::Text, Class::Static, SS_CENTER | WS_GROUP},
            {"RTEXT", Shape::Text, Class::Static, SS_RIGHT | WS_GROUP},
            {"PUSHBUTTON", Shape::Text, Class::Button, BS_PUSHBUTTON | WS_TABSTOP},
            {"DEFPUSHBUTTON", Shape::Text, Class::Button, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {"GROUPBOX", Shape::Text, Class::Button, BS_GROUPBOX},
            {"AUTORADIOBUTTON", Shape::Text, Class::Button, BS_AUTORADIOBUTTON},
            {"RADIOBUTTON", Shape::Text, Class::Button, BS_RADIOBUTTON},
            {"CHECKBOX", Shape::Text, Class::Button, BS_CHECKBOX | WS_TABSTOP},
            {"AUTOCHECKBOX", Shape::Text, Class::Button, BS_AUTOCHECKBOX | WS_TABSTOP},
            {"EDITTEXT", Shape::NoText, Class::Edit, WS_BORDER | WS_TABSTOP},
            {"COMBOBOX", Shape::NoText, Class::ComboBox, WS_TABSTOP},
            {"ICON", Shape::Icon, Class::Static, SS_ICON},
            {"CONTROL", Shape::Generic, Class::Static, 0},
        };
        for (const Keyword& k : keywords) {
            if (word == k.word) {
                return &k;
            }
        }
        return nullptr;
    }

    static ControlKind KindOf(Class cls, std::uint32_t style) {
        switch (cls) {
            case Class::Edit:
                return ControlKind::Edit;
            case Class::ComboBox:
                return ControlKind::ComboBox;
            case Class::Static:
                switch (style & SS_TYPEMASK) {
                    case SS_ICON:
                        return ControlKind::Icon;
                    case SS_BITMAP:
                        return ControlKind::Bitmap;
                    default:
                        return ControlKind::Text;
                }
            case Class::Button:
                break;
        }
        switch (style & BS_TYPEMASK) {
            case BS_DEFPUSHBUTTON:
                return ControlKind::DefPushButton;
            case BS_CHECKBOX:
            case BS_AUTOCHECKBOX:
            case BS_3STATE:
            case BS_AUTO3STATE:
                return ControlKind::CheckBox;
            case BS_RADIOBUTTON:
                return ControlKind::RadioButton;
            case BS_AUTORADIOBUTTON:
                return ControlKind::AutoRadioButton;
            case BS_GROUPBOX:
                return ControlKind::GroupBox;
            default:
                return ControlKind::PushButton;
        }
    }

    // Text of a control, or an image named by number or by a defined name.
    void ControlText(ControlTemplate& c) {
        if (m_tok.kind == Tok::String) {
            c.text = m_tok.text;
            const auto it = m_out.symbols.find(c.text);
            if (it != m_out.symbols.end()) {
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

    void Rect(ControlTemplate& c, bool sizeOptional) {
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

    ControlTemplate Control() {
        if (m_tok.kind != Tok::Name) {
            Fail("expected a control, found " + Spelling(m_tok));
        }
        const Keyword* k = FindKeyword(m_tok.text);
        if (!k) {
            Fail("unknown control '" + m_tok.text + "'");
        }
        ControlTemplate c;
        c.line = m_tok.line;
        Advance();
        std::uint32_t style = WS_CHILD | WS_VISIBLE | k->style;
        Class cls = k->cls;
        if (k->shape == Shape::Generic) {
            ControlText(c);
            ExpectComma();
            c.id = Id();
            ExpectComma();
            std::string className;
            if (m_tok.kind == Tok::String || m_tok.kind == Tok::Name) {
                className = m_tok.text;
                Advance();
            } else {
                Expected("a class name");
            }
            std::string lower;
            for (const char ch : className) {
                lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            }
            if (lower == "button") {
                cls = Class::Button;
            } else if (lower == "static") {
                cls = Class::Static;
            } else if (lower == "edit") {
                cls = Class::Edit;
            } else if (lower == "combobox") {
                cls = Class::ComboBox;
            } else {
                throw Failure{c.line, "unknown control class '" + className + "'"};
            }
            ExpectComma();
            style = Style(style);
            ExpectComma();
            Rect(c, false);
            if (m_tok.kind == Tok::Comma) {
                Advance();
                c.exStyle = Style(0);
            }
        } else {
            if (k->shape == Shape::Text) {
                c.text = ExpectString();
                ExpectComma();
            } else if (k->shape == Shape::Icon) {
                ControlText(c);
                ExpectComma();
            }
            c.id = Id();
            ExpectComma();
            Rect(c, k->shape == Shape::Icon);
            if (m_tok.kind == Tok::Comma) {
                Advance();
                style = Style(style);
                if (m_tok.kind == Tok::Comma) {
                    Advance();
                    c.exStyle = Style(0);
                }
            }
        }
        c.style = style;
        c.kind = KindOf(cls, style);
        if ((c.kind == ControlKind::Icon || c.kind == ControlKind::Bitmap) && c.imageId < 0 &&
            c.text.empty()) {
            throw Failure{c.line, "picture control without an image"};
        }
        return c;
    }

    void Directive(std::string_view line, int lineNumber) {
        std::string body = Trim(line.substr(1));
        std::size_t wordEnd = 0;
        while (wordEnd < body.size() && std::isalpha(static_cast<unsigned char>(body[wordEnd]))) {
            ++wordEnd;
        }
        const std::string word = body.substr(0, wordEnd);
        const std::string rest = Trim(std::string_view(body).substr(wordEnd));
        if (word == "ifdef" || word == "ifndef") {
            const bool defined = m_out.symbols.count(rest) > 0;
            m_conditions.push_back(word == "ifdef" ? defined : !defined);
            return;
        }
        if (word == "else") {
            if (m_conditions.empty()) {
                throw Failure{lineNumber, "#else without #ifdef"};
            }
            m_conditions.back() = !m_conditions.back();
            return;
        }
        if (word == "endif") {
            if (m_conditions.empty()) {
                throw Failure{lineNumber, "#endif without #ifdef"};
            }
            m_conditions.pop_back();
            return;
        }
        if (!Active()) {
            return;
        }
        if (word == "include") {
            Include(rest, lineNumber);
        } else if (word == "define") {
            Define(rest);
        } else if (word == "undef") {
            m_out.symbols.erase(rest);
        } else if (word == "pragma") {
            return;
        } else {
            throw Failure{lineNumber, "unsupported directive '#" + word + "'"};
        }
    }

    void Define(std::string_view rest) {
        std::size_t nameEnd = 0;
        while (nameEnd < rest.size() &&
               (std::isalnum(static_cast<unsigned char>(rest[nameEnd])) || rest[nameEnd] == '_')) {
            ++nameEnd;
        }
        const std::string name(rest.substr(0, nameEnd));
        if (!IsIdentifier(name)) {
            return;
        }
        // Macros that are not plain numbers (flags, function-like macros) mean nothing here.
        if (const auto value = EvalDefineValue(rest.substr(nameEnd), m_out.symbols)) {
            m_out.symbols[name] = *value;
        }
    }

    void Include(const std::string& rest, int lineNumber) {
        if (rest.size() < 2 || !((rest.front() == '"' && rest.back() == '"') ||
                                 (rest.front() == '<' && rest.back() == '>'))) {
            throw Failure{lineNumber, "expected a file name after #include"};
        }
        const bool system = rest.front() == '<';
        const std::string file = rest.substr(1, rest.size() - 2);
        std::optional<std::string> text;
        if (m_readInclude) {
            text = m_readInclude(file);
        }
        if (!text) {
            if (system) {
                return;  // the standard names a script may want are built in
            }
            throw Failure{lineNumber, "cannot open include file '" + file + "'"};
        }
        if (++m_includeDepth > 8) {
            throw Failure{lineNumber, "includes nested too deeply"};
        }
        const std::string error = ReadDefines(*text, file, m_out.symbols);
        --m_includeDepth;
        if (!error.empty()) {
            throw Failure{lineNumber, "in included file: " + error};
        }
    }

    std::string m_name;
    const IncludeReader& m_readInclude;
    ResourceScript m_out;
    std::vector<bool> m_conditions;
    int m_includeDepth = 0;
    int m_depth = 0;
    Lexer m_lexer;
    Token m_tok;
    Token m_prev;
};

}  // namespace

std::string ReadDefines(std::string_view text, std::string_view name,
                        std::map<std::string, long long>& symbols) {
    // Comments are blanked first so that a define's value never carries one.
    std::string clean;
    clean.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') {
                ++i;
            }
        } else if (text[i] == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            i += 2;
            while (i + 1 < text.size() && !(text[i] == '*' && text[i + 1] == '/')) {
                clean += text[i] == '\n' ? '\n' : ' ';
                ++i;
            }
            if (i + 1 >= text.size()) {
                return std::string(name) + ": unterminated comment";
            }
            i += 2;
        } else {
            clean += text[i++];
        }
    }
    std::size_t pos = 0;
    while (pos <= clean.size()) {
        std::size_t end = clean.find('\n', pos);
        if (end == std::string::npos) {
            end = clean.size();
        }
        const std::string line = Trim(std::string_view(clean).substr(pos, end - pos));
        pos = end + 1;
        if (line.rfind("#", 0) != 0) {
            continue;
        }
        const std::string body = Trim(std::string_view(line).substr(1));
        if (body.rfind("define", 0) != 0 || body.size() == 6 ||
            !std::isspace(static_cast<unsigned char>(body[6]))) {
            continue;
        }
        const std::string rest = Trim(std::string_view(body).substr(6));
        std::size_t nameEnd = 0;
        while (nameEnd < rest.size() &&
               (std::isalnum(static_cast<unsigned char>(rest[nameEnd])) || rest[nameEnd] == '_')) {
            ++nameEnd;
        }
        const std::string symbol = rest.substr(0, nameEnd);
        if (!IsIdentifier(symbol)) {
            continue;
        }
        if (const auto value = EvalDefineValue(std::string_view(rest).substr(nameEnd), symbols)) {
            symbols.emplace(symbol, *value);
        }
    }
    return {};
}

ParseResult ParseResourceScript(std::string_view text, std::string_view name,
                                const IncludeReader& readInclude) {
    ParseResult result;
    try {
        Parser parser(text, name, readInclude);
        result.script = parser.Parse();
    } catch (const Failure& f) {
        result.error = std::string(name) + ":" + std::to_string(f.line) + ": " + f.message;
    }
    return result;
}

}  // namespace rc
