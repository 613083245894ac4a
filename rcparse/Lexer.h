#pragma once

// Splits a resource script into tokens: numbers, names, strings and punctuation. Comments and
// blanks are skipped; a line that starts with '#' is handed whole to the preprocessor, so the
// parser sees only resource statements.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rc {

// A fault in the script: the line it lies on and what is wrong. Thrown by the lexer, the
// preprocessor and the parser; ParseResourceScript turns it into "name:line: message".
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

// A letter, a digit or '_': what names are made of.
bool IsWordCharacter(char c);

// How a token is quoted in messages: 'name', "string", or "end of file".
std::string Spelling(const Token& t);

class Lexer {
public:
    // Receives a directive line ("#define X 1", comments and all) and its line number.
    using DirectiveHandler = std::function<void(std::string_view line, int lineNumber)>;

    Lexer(std::string_view text, DirectiveHandler onDirective);

    Token Next();
    int Line() const { return m_line; }

private:
    bool More() const { return m_pos < m_text.size(); }
    bool At(std::size_t offset, char c) const {
        return m_pos + offset < m_text.size() && m_text[m_pos + offset] == c;
    }
    bool AtWordCharacter() const;

    void SkipBlanks();
    void SkipBlockComment();
    Token ReadName();
    Token ReadNumber();
    Token ReadString();
    Token ReadPunctuation();

    std::string_view m_text;
    DirectiveHandler m_onDirective;
    std::size_t m_pos = 0;
    int m_line = 1;
};

// The value of text that is one number as the script writes it ("12", "0x1F", "7L"), or
// nothing when it is anything else.
std::optional<long long> ReadWholeNumber(std::string_view text);

}  // namespace rc
