#pragma once

// The grammar of the resource script: statements (dialogs, the string table, icons and
// bitmaps), controls and expressions. It reads tokens from the lexer; directive lines go to
// the preprocessor, which also says which text an #ifdef leaves out.

#include <cstdint>
#include <string>
#include <string_view>

#include "Keywords.h"
#include "Lexer.h"
#include "Preprocessor.h"
#include "ResourceScript.h"

namespace rc {

class Parser {
public:
    Parser(std::string_view text, const IncludeReader& readInclude);

    // Throws Failure on the first fault.
    ResourceScript Parse();

private:
    // Tokens (Parser.cpp).
    void Advance();
    [[noreturn]] void Fail(const std::string& message) const;
    [[noreturn]] void Expected(const std::string& what) const;
    bool IsWord(const char* word) const { return m_tok.kind == Tok::Name && m_tok.text == word; }
    bool IsBegin() const { return m_tok.kind == Tok::LBrace || IsWord("BEGIN"); }
    bool IsEnd() const { return m_tok.kind == Tok::RBrace || IsWord("END"); }
    bool StartsValue() const;
    void ExpectComma();
    void ExpectBegin();
    std::string ExpectString();
    bool Skip(Tok kind);  // true when the token was there

    // Expressions (Parser.cpp).
    long long Symbol(const Token& t) const;
    long long Primary();
    long long PrimaryValue();
    long long Expression();
    long long Ranged(long long lo, long long hi, const char* what);
    int Id() { return static_cast<int>(Ranged(-65536, 65535, "id")); }
    int Coordinate() { return static_cast<int>(Ranged(-32768, 32767, "coordinate")); }
    int Size() { return static_cast<int>(Ranged(0, 32767, "size")); }
    std::uint32_t Style(std::uint32_t style);

    // Statements (Parser.cpp).
    void Statement();
    int ResourceId();
    void SkipMemoryFlags();
    void Language();
    void StringTable();
    void Dialog(int id, bool extended, int line);
    bool DialogOption(DialogTemplate& d);
    void Font(DialogTemplate& d);

    // Controls (Controls.cpp).
    ControlTemplate Control();
    ControlClass GenericControl(ControlTemplate& c);
    void StandardControl(ControlTemplate& c, ControlShape shape);
    void ControlText(ControlTemplate& c);
    void Rect(ControlTemplate& c, bool sizeOptional);

    ResourceScript m_out;
    Preprocessor m_pre;
    Lexer m_lexer;
    Token m_tok;
    Token m_prev;
    int m_depth = 0;  // of the expression being read
};

}  // namespace rc
