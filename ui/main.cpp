#include "Platform.h"

// The application object, theApp, comes with the ui library.
int main(int argc, char** argv) {
    return AfxWinMain(argc, argv);
}
