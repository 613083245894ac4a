#include <iostream>

#include "Platform.h"
#include "StartDir.h"

// The application object, theApp, comes with the ui library.
int main(int argc, char** argv) {
    if (const std::optional<int> status = PrepareStart(argc, argv, std::cout, std::cerr)) {
        return *status;
    }
    // The command line is read already; a directory name must not reach Qt as an option.
    return AfxWinMain(1, argv);
}
