/*
 * Turns script text into tokens, one per call. Next skips blanks, both comment forms and '#'
 * lines, then reads a number, name, string or single punctuation character, chosen by the first
 * character. Directive lines reach the handler while blanks are skipped, before the next token is
 * returned, so the handler's state already covers every directive ahead of that token. Each error
 * is thrown as a Failure carrying its line. ReadWholeNumber uses a throwaway Lexer to judge text
 * that should be one number.
 */
#include "Lexer.h"

#include <cctype>
#include <utility>

namespace rc {

namespace {

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool IsWordStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// The value of a digit in base 10 or 16, or -1.
int DigitValue(char c, int base) {
    if (IsDigit(c)) {
        return c - '0';
    }
    // Decimal digits are checked first in either base; in base 16 a letter a to f in either case
    // gives 10 to 15, so 'B' gives 11.
    if (base == 16 && std::isxdigit(static_cast<unsigned char>(c))) {
        return std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
    }
    return -1;
}

struct Punctuation {
    char c;
    Tok kind;
};

constexpr Punctuation kPunctuation[] = {
    {',', Tok::Comma},  {'|', Tok::Pipe},   {'{', Tok::LBrace}, {'}', Tok::RBrace},
    {'(', Tok::LParen}, {')', Tok::RParen}, {'-', Tok::Minus},
};

// The kind of a one-character token, or End when c is none.
Tok PunctuationKind(char c) {
    for (const Punctuation& p : kPunctuation) {
        if (p.c == c) {
            return p.kind;
        }
    }
    // End stands for "none" because it is never a punctuation kind, and ReadPunctuation relies on
    // this.
    return Tok::End;
}

}  // namespace

bool IsWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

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

Lexer::Lexer(std::string_view text, DirectiveHandler onDirective)
    : m_text(text), m_onDirective(std::move(onDirective)) {}

bool Lexer::AtWordCharacter() const {
    return More() && IsWordCharacter(m_text[m_pos]);
}

Token Lexer::Next() {
    SkipBlanks();
    if (!More()) {
        Token end;
        end.line = m_line;
        return end;
    }
    const char c = m_text[m_pos];
    if (IsDigit(c)) {
        return ReadNumber();
    }
    if (IsWordStart(c)) {
        return ReadName();
    }
    if (c == '"') {
        return ReadString();
    }
    return ReadPunctuation();
}

void Lexer::SkipBlanks() {
    // This is true at the start of the text or just after a newline. Blanks and comments never
    // clear it, so an indented '#' is still a directive, while a '#' after a token on the same
    // line is not.
    bool atLineStart = m_pos == 0 || m_text[m_pos - 1] == '\n';
    while (More()) {
        const char c = m_text[m_pos];
        if (c == '\n') {
            ++m_line;
            ++m_pos;
            atLineStart = true;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++m_pos;
        } else if (c == '/' && At(1, '/')) {
            // Stops at the newline without taking it, so the next pass counts the line.
            while (More() && m_text[m_pos] != '\n') {
                ++m_pos;
            }
        } else if (c == '/' && At(1, '*')) {
            SkipBlockComment();
        } else if (c == '#' && atLineStart) {
            const std::size_t start = m_pos;
            while (More() && m_text[m_pos] != '\n') {
                ++m_pos;
            }
            // The handler gets the directive without its newline, with the line number where it
            // starts.
            m_onDirective(m_text.substr(start, m_pos - start), m_line);
        } else {
            return;
        }
    }
}

void Lexer::SkipBlockComment() {
    const int startLine = m_line;
    m_pos += 2;
    while (!(At(0, '*') && At(1, '/'))) {
        // Fails once fewer than two characters remain, reporting the line where the comment
        // opened.
        if (m_pos + 1 >= m_text.size()) {
            throw Failure{startLine, "unterminated comment"};
        }
        if (m_text[m_pos] == '\n') {
            ++m_line;
        }
        ++m_pos;
    }
    m_pos += 2;
}

Token Lexer::ReadName() {
    Token t;
    t.kind = Tok::Name;
    t.line = m_line;
    const std::size_t start = m_pos;
    while (AtWordCharacter()) {
        ++m_pos;
    }
    t.text = std::string(m_text.substr(start, m_pos - start));
    return t;
}

Token Lexer::ReadNumber() {
    Token t;
    t.kind = Tok::Number;
    t.line = m_line;
    const std::size_t start = m_pos;
    int base = 10;
    // A value above 0xFFFFFFFF fails as soon as the digit that pushes it over is added, so
    // "0x100000000" fails at its ninth digit.
    if (At(0, '0') && (At(1, 'x') || At(1, 'X'))) {
        base = 16;
        m_pos += 2;
    }
    unsigned long long value = 0;
    bool anyDigit = false;
    while (More()) {
        const int digit = DigitValue(m_text[m_pos], base);
        if (digit < 0) {
            break;
        }
        anyDigit = true;
        value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
        if (value > 0xFFFFFFFFULL) {
            throw Failure{m_line, "number too large"};
        }
        ++m_pos;
    }
    // Integer suffixes, as C headers write them.
    while (At(0, 'L') || At(0, 'l') || At(0, 'U') || At(0, 'u')) {
        ++m_pos;
    }
    // "0x" with no digit, or digits run into letters such as "12ab", fails with the whole word in
    // the message; "7UL" passes because the suffixes were taken first.
    if (!anyDigit || AtWordCharacter()) {
        while (AtWordCharacter()) {
            ++m_pos;
        }
        throw Failure{
            m_line, "malformed number '" + std::string(m_text.substr(start, m_pos - start)) + "'"};
    }
    // text keeps the full spelling, prefix and suffixes included, while number holds the value.
    t.text = std::string(m_text.substr(start, m_pos - start));
    t.number = static_cast<long long>(value);
    return t;
}

Token Lexer::ReadString() {
    Token t;
    t.kind = Tok::String;
    t.line = m_line;
    ++m_pos;
    for (;;) {
        // A string may not span lines, and the error reports the line where the string opened.
        if (!More() || m_text[m_pos] == '\n') {
            throw Failure{t.line, "unterminated string"};
        }
        const char c = m_text[m_pos++];
        if (c == '"') {
            if (!At(0, '"')) {
                return t;
            }
            t.text += '"';  // "" stands for one quote
            ++m_pos;
            continue;
        }
        // Only the escapes for tab, newline, carriage return, backslash and quote are decoded; an
        // escaped quote does not end the string.
        if (c == '\\' && More()) {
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

Token Lexer::ReadPunctuation() {
    const char c = m_text[m_pos];
    Token t;
    t.kind = PunctuationKind(c);
    t.line = m_line;
    if (t.kind == Tok::End) {
        const auto code = static_cast<unsigned char>(c);
        // Control and non-ASCII bytes are reported by code instead of being printed.
        if (code < 0x20 || code >= 0x7F) {
            throw Failure{m_line, "unexpected character (code " + std::to_string(code) + ")"};
        }
        throw Failure{m_line, "unexpected character '" + std::string(1, c) + "'"};
    }
    ++m_pos;
    t.text = std::string(1, c);
    return t;
}

std::optional<long long> ReadWholeNumber(std::string_view text) {
    try {
        // Directive lines are ignored here, and blanks or comments around the number are allowed.
        // "7L" gives 7, while "-1", "1 2" and a text that throws, such as "0x", give nothing.
        Lexer lexer(text, [](std::string_view, int) {});
        const Token t = lexer.Next();
        if (t.kind != Tok::Number || lexer.Next().kind != Tok::End) {
            return std::nullopt;
        }
        return t.number;
    } catch (const Failure&) {
        return std::nullopt;
    }
}

}  // namespace rc
