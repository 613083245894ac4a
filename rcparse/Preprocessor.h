#pragma once

// The preprocessor of the resource script: #define, #undef, #include, #ifdef, #ifndef, #else,
// #endif and #pragma. The lexer hands it each directive line of the script; included headers
// are read for their #define lines only, through the same reader of #define lines.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ResourceScript.h"

namespace rc {

enum class DefineSource { Script, Header };

// The values that #define lines give to names. One rule settles a name defined both by the
// script and by a header it includes: the header wins, whichever comes first, because the
// program's code is compiled with the header's ids and a template must name the same controls.
// Within one source a later #define replaces an earlier one.
class Definitions {
public:
    explicit Definitions(std::map<std::string, long long>& values) : m_values(values) {}

    // Reads what follows "#define": NAME and a value that is a number or a defined name, maybe
    // negated or in parentheses. Other macros (flags, function-like macros) mean nothing to a
    // resource script and are passed over.
    void Define(std::string_view rest, DefineSource source);
    // #undef of the script; a header's name stays, as it would against a #define.
    void Undefine(const std::string& name);
    bool IsDefined(const std::string& name) const { return m_values.count(name) > 0; }

private:
    std::map<std::string, long long>& m_values;
    std::set<std::string> m_fromHeader;
};

// Takes the #define lines of a header into definitions; its other lines are passed over, and
// its own #include lines are not followed, so includes never nest. Returns an error message
// naming the file, or an empty string.
std::string ReadHeaderDefines(std::string_view text, std::string_view name, Definitions& into);

class Preprocessor {
public:
    Preprocessor(std::map<std::string, long long>& symbols, const IncludeReader& readInclude)
        : m_definitions(symbols), m_readInclude(readInclude) {}

    // One directive line of the script, from its '#' to the end of the line.
    void Directive(std::string_view line, int lineNumber);
    // Whether the text here counts: no #ifdef around it has failed.
    bool Active() const;
    // At the end of the script: every #ifdef has its #endif.
    void CheckClosed(int lineNumber) const;

private:
    void Include(const std::string& rest, int lineNumber);

    Definitions m_definitions;
    const IncludeReader& m_readInclude;
    std::vector<bool> m_conditions;  // one per open #ifdef: whether its branch counts
};

}  // namespace rc
