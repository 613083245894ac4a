/*
 * Runs the directive lines of a resource script and reads the #define lines of included headers
 * into one shared map of symbol values. Directive splits a line into its word and rest, keeps a
 * stack of open #ifdef results that Active reads, and hands #define, #undef and #include to
 * Definitions and Include. Definitions remembers which names came from a header, so a script's
 * #define or #undef never changes them. Include reads the file through the reader and passes its
 * text to ReadHeaderDefines, which takes only #define lines and follows no nested includes.
 */
#include "Preprocessor.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "Lexer.h"

namespace rc {

namespace {

bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsSpace(s.back())) {
        s.remove_suffix(1);
    }
    return std::string(s);
}

bool IsIdentifier(std::string_view s) {
    // A leading digit makes the text a number, so "1ABC" goes to ReadWholeNumber rather than the
    // symbol map.
    return !s.empty() && !std::isdigit(static_cast<unsigned char>(s[0])) &&
           std::all_of(s.begin(), s.end(), IsWordCharacter);
}

// The length of the run of word characters at the start of s.
std::size_t WordLength(std::string_view s) {
    // For example, WordLength("IDC_OK 5") is 6.
    return static_cast<std::size_t>(std::find_if_not(s.begin(), s.end(), IsWordCharacter) -
                                    s.begin());
}

struct Blanked {
    std::string text;
    bool unterminated = false;  // a block comment runs to the end
};

// The text with its comments blanked and its line breaks kept, so that a value never carries
// a comment and lines keep their numbers.
Blanked BlankComments(std::string_view text) {
    Blanked out;
    out.text.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // A line comment is dropped up to its newline, and the newline itself is copied, so line
        // counts stay the same.
        if (text.compare(i, 2, "//") == 0) {
            while (i < text.size() && text[i] != '\n') {
                ++i;
            }
        } else if (text.compare(i, 2, "/*") == 0) {
            const std::size_t end = text.find("*/", i + 2);
            const std::size_t stop = end == std::string_view::npos ? text.size() : end + 2;
            for (; i < stop; ++i) {
                out.text += text[i] == '\n' ? '\n' : ' ';
            }
            // An unterminated comment runs the scan to the end, so the flag set here is the final
            // one.
            out.unterminated = end == std::string_view::npos;
        } else {
            out.text += text[i++];
        }
    }
    return out;
}

struct DirectiveWords {
    std::string word;  // "define", "include", ...
    std::string rest;  // what follows it, trimmed
};

// Splits "#  define X 1" into its word and the rest.
DirectiveWords SplitDirective(std::string_view line) {
    // substr(1) drops the '#' the caller's line starts with; a lone "#" gives an empty word.
    const std::string body = Trim(line.substr(1));
    const std::size_t wordEnd = WordLength(body);
    return {body.substr(0, wordEnd), Trim(std::string_view(body).substr(wordEnd))};
}

// The value of a #define: a number, a known name, or either in parentheses, maybe negated.
std::optional<long long> DefineValue(std::string_view text,
                                     const std::map<std::string, long long>& symbols) {
    std::string s = Trim(text);
    bool negate = false;
    // Parentheses and minus signs are peeled in any order, and each minus flips the sign: "(-1)"
    // gives -1 and "-(-(5))" gives 5.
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
    std::optional<long long> value;
    // A name resolves only against values already defined, so "#define B A" placed before A's
    // #define leaves B undefined.
    if (IsIdentifier(s)) {
        if (const auto it = symbols.find(s); it != symbols.end()) {
            value = it->second;
        }
    } else {
        value = ReadWholeNumber(s);
    }
    if (value && negate) {
        *value = -*value;
    }
    return value;
}

}  // namespace

void Definitions::Define(std::string_view rest, DefineSource source) {
    const std::size_t nameEnd = WordLength(rest);
    const std::string name(rest.substr(0, nameEnd));
    if (!IsIdentifier(name)) {
        return;
    }
    const std::optional<long long> value = DefineValue(rest.substr(nameEnd), m_values);
    // A script #define of a header's name is ignored, while a header #define replaces any earlier
    // script value and marks the name as the header's.
    if (!value || (source == DefineSource::Script && m_fromHeader.count(name) > 0)) {
        return;
    }
    m_values[name] = *value;
    if (source == DefineSource::Header) {
        m_fromHeader.insert(name);
    }
}

void Definitions::Undefine(const std::string& name) {
    if (m_fromHeader.count(name) == 0) {
        m_values.erase(name);
    }
}

std::string ReadHeaderDefines(std::string_view text, std::string_view name, Definitions& into) {
    const Blanked clean = BlankComments(text);
    // An unterminated comment rejects the whole header before any of its names is taken.
    if (clean.unterminated) {
        return std::string(name) + ": unterminated comment";
    }
    const std::string_view all = clean.text;
    // pos may equal the size so a last line with no newline is read; npos from find is clamped to
    // the size.
    for (std::size_t pos = 0; pos <= all.size();) {
        const std::size_t end = std::min(all.find('\n', pos), all.size());
        const std::string line = Trim(all.substr(pos, end - pos));
        pos = end + 1;
        if (line.empty() || line.front() != '#') {
            continue;
        }
        const DirectiveWords directive = SplitDirective(line);
        // Every other directive is ignored, #ifndef included, so a #define inside a conditional
        // block is taken whatever its condition.
        if (directive.word == "define") {
            into.Define(directive.rest, DefineSource::Header);
        }
    }
    return {};
}

void Preprocessor::Directive(std::string_view line, int lineNumber) {
    // Comments are blanked first, so '#include "a.h" // note' still ends in its closing quote.
    const DirectiveWords directive = SplitDirective(BlankComments(line).text);
    const std::string& word = directive.word;
    const std::string& rest = directive.rest;
    // Conditionals are handled even inside inactive text, so the stack stays balanced across
    // nested blocks.
    if (word == "ifdef" || word == "ifndef") {
        m_conditions.push_back(m_definitions.IsDefined(rest) == (word == "ifdef"));
    } else if (word == "else" || word == "endif") {
        if (m_conditions.empty()) {
            throw Failure{lineNumber, "#" + word + " without #ifdef"};
        }
        if (word == "else") {
            m_conditions.back() = !m_conditions.back();
        } else {
            m_conditions.pop_back();
        }
    } else if (!Active() || word == "pragma") {
        return;
    } else if (word == "include") {
        Include(rest, lineNumber);
    } else if (word == "define") {
        m_definitions.Define(rest, DefineSource::Script);
    } else if (word == "undef") {
        m_definitions.Undefine(rest);
    } else {
        throw Failure{lineNumber, "unsupported directive '#" + word + "'"};
    }
}

bool Preprocessor::Active() const {
    // With #ifdef A (undefined) around #ifdef B (defined) the stack is {false, true}, so the text
    // is inactive until the outer #else or #endif.
    return std::find(m_conditions.begin(), m_conditions.end(), false) == m_conditions.end();
}

void Preprocessor::CheckClosed(int lineNumber) const {
    if (!m_conditions.empty()) {
        throw Failure{lineNumber, "missing #endif"};
    }
}

void Preprocessor::Include(const std::string& rest, int lineNumber) {
    const bool quoted = rest.size() >= 2 && rest.front() == '"' && rest.back() == '"';
    const bool system = rest.size() >= 2 && rest.front() == '<' && rest.back() == '>';
    if (!quoted && !system) {
        throw Failure{lineNumber, "expected a file name after #include"};
    }
    const std::string file = rest.substr(1, rest.size() - 2);
    const std::optional<std::string> text =
        m_readInclude ? m_readInclude(file) : std::optional<std::string>();
    if (!text) {
        if (system) {
            return;  // the standard names a script may want are built in
        }
        throw Failure{lineNumber, "cannot open include file '" + file + "'"};
    }
    const std::string error = ReadHeaderDefines(*text, file, m_definitions);
    if (!error.empty()) {
        throw Failure{lineNumber, "in included file: " + error};
    }
}

}  // namespace rc
