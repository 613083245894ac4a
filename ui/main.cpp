#include "Trovik.h"

int main(int argc, char** argv) {
    // Naming the application object keeps it in the program when it comes from a library.
    static_cast<void>(&theApp);
    return AfxWinMain(argc, argv);
}
