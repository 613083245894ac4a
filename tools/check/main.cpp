/*
 * Command-line front of the checker: it takes at most one directory plus --help and --version,
 * runs CheckDirectory, prints each finding on its own line to standard output and maps the result
 * to the exit status the help text gives.
 */
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "NetworkCheck.h"

namespace {

constexpr const char* kUsage = "usage: trovik-check [DIR]\n";

constexpr const char* kHelp =
    "Checks the bus network in DIR (default: the working directory) as Trovik reads it, and\n"
    "whether Trovik could write its requests and answers there.\n"
    "\n"
    "Each problem is one line, \"file:line:column: error: message\" or \"warning\", with\n"
    "1-based lines and columns (columns count bytes); a problem of a whole file has no line.\n"
    "\n"
    "Options:\n"
    "  --help      show this text and exit\n"
    "  --version   show the version and exit\n"
    "\n"
    "Exit status: 0 when the network has no error (warnings allowed), 1 when it has errors,\n"
    "2 for a wrong command line or a directory that cannot be read.\n";

}  // namespace

// trovik-check [DIR]: reports every problem of the network in DIR, one line each.
int main(int argc, char** argv) {
    std::filesystem::path dir = ".";
    bool named = false;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (options && arg == "--help") {
            std::cout << kUsage << '\n' << kHelp;
            return 0;
        }
        if (options && arg == "--version") {
            // TROVIK_VERSION is joined to the literals at compile time, so the build must define
            // it as a string literal.
            std::cout << "trovik-check " TROVIK_VERSION "\n";
            return 0;
        }
        // After -- every argument is a directory name, even one starting with a dash; a lone -
        // counts as a name anywhere because of the size check.
        if (options && arg == "--") {
            options = false;
        } else if (options && arg.size() > 1 && arg[0] == '-') {
            std::cerr << "trovik-check: unknown option " << QuotedWord(arg) << '\n' << kUsage;
            return 2;
        } else if (named) {
            std::cerr << "trovik-check: one directory at most\n" << kUsage;
            return 2;
        } else {
            dir = arg;
            named = true;
        }
    }

    // A directory that cannot be opened or searched ends the run here with status 2 and no
    // findings.
    const DirectoryCheck check = CheckDirectory(dir);
    if (check.failure) {
        std::cerr << "trovik-check: cannot read the directory " << dir.string() << ": "
                  << *check.failure << '\n';
        return 2;
    }
    for (const Finding& finding : check.findings) {
        // Prefix the directory the user named, so the lines point at the files; a finding of
        // the directory itself names it in any case.
        const std::string prefix = named ? (dir / "").string() : (finding.file.empty() ? "./" : "");
        std::cout << prefix << finding.Line() << '\n';
    }
    return HasError(check.findings) ? 1 : 0;
}
