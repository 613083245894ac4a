#include <filesystem>
#include <iostream>

#include "NetworkCheck.h"

// trovik-check [DIR]: reports every problem of the network in DIR (default: the working
// directory), one "file:token: severity: message" line each; exits 1 when any is an error.
int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: trovik-check [DIR]\n";
        return 2;
    }
    const std::filesystem::path dir = argc == 2 ? argv[1] : ".";
    const std::vector<Finding> findings = CheckNetwork(ReadNetworkFiles(dir));
    for (const Finding& finding : findings) {
        // Prefix the directory the user named, so the lines point at the files.
        std::cout << (argc == 2 ? (dir / "").string() : std::string()) << finding.Line() << '\n';
    }
    return HasError(findings) ? 1 : 0;
}
