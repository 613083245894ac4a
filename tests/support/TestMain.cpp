// main() of the Qt test programs: the offscreen platform unless told otherwise, one
// QApplication for the whole run, the platform's fonts and (when linked in) the program's
// resource script.
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>

#include "PlatformTesting.h"

namespace {

// The offscreen platform warns about size hints for every window it shows; a test that opens
// thousands of dialogs would drown its own output in them. Everything else is passed on.
QtMessageHandler g_defaultHandler = nullptr;

void QuietSizeHints(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("propagateSizeHints"))) {
        return;
    }
    g_defaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    g_defaultHandler = qInstallMessageHandler(QuietSizeHints);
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
