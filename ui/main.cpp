#include <iostream>

#include "StartDir.h"
#include "Trovik.h"

// The application object, theApp, lives in the ui library beside its class, where the test
// programs find it too; naming it here is what links it into the program.
int main(int argc, char** argv) {
    if (AfxGetApp() != &theApp) {
        return 1;
    }
    if (const std::optional<int> status = PrepareStart(argc, argv, std::cout, std::cerr)) {
        return *status;
    }
    // The command line is read already; a directory name must not reach Qt as an option.
    return AfxWinMain(1, argv);
}
