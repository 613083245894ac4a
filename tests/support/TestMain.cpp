// main() of the Qt test programs: the offscreen platform unless told otherwise, one
// QApplication for the whole run, the platform's fonts and (when linked in) the program's
// resource script.
#include <gtest/gtest.h>

#include <QApplication>

#include "PlatformTesting.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    if (!PlatformInitialize()) {
        return 1;
    }
    return RUN_ALL_TESTS();
}
