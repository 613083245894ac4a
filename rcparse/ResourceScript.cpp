/*
 * Public entry points: ReadDefines reads a header's #define lines as header definitions into a
 * caller's map, and ParseResourceScript runs the parser and turns its first thrown Failure into an
 * error such as "trovik.rc:42: missing #endif".
 */
#include "ResourceScript.h"

#include "Lexer.h"
#include "Parser.h"
#include "Preprocessor.h"

namespace rc {

std::string ReadDefines(std::string_view text, std::string_view name,
                        std::map<std::string, long long>& symbols) {
    Definitions definitions(symbols);
    return ReadHeaderDefines(text, name, definitions);
}

ParseResult ParseResourceScript(std::string_view text, std::string_view name,
                                const IncludeReader& readInclude) {
    ParseResult result;
    try {
        result.script = Parser(text, readInclude).Parse();
    } catch (const Failure& f) {
        result.error = std::string(name) + ":" + std::to_string(f.line) + ": " + f.message;
    }
    return result;
}

}  // namespace rc
