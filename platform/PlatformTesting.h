#pragma once

// Hooks for tests and the test driver: what is open, and a way to close it all. Everything
// here must be called on the GUI thread. The dialog classes never include this header.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform.h"

class QMenu;
class QWidget;

struct OpenModalWindow {
    QWidget* widget = nullptr;  // the top-level window
    CDialog* dialog = nullptr;  // null for a message box
    std::string caption;
    std::string text;    // the message of a message box
    bool ended = false;  // ended, its loop waiting for the running handler to return
};

// The toolkit's window behind a window object, and the handle of a toolkit window, for
// binding a CWnd to a control the test found.
QWidget* PlatformWidget(const CWnd& wnd);
HWND PlatformHandle(QWidget* widget);

// Number of DoModal loops running right now (0 when no dialog is open).
int PlatformModalDepth();

// Sends the next documents PrintTextDocument prints straight to this PDF file, without the
// print dialog; an empty path goes back to the print dialog.
void SetPrintToPdfForTesting(const std::string& path);

// Fonts, the program's resource script (when compiled in) and the application font. Called
// by AfxWinMain; a test main calls it after creating the QApplication. Returns FALSE with
// a message on standard error when a script is present but malformed.
BOOL PlatformInitialize();

// Replaces the resource script in use. header is the text of resource.h, read for
// #include "resource.h". Returns the parse error, or an empty string.
std::string PlatformInstallScript(std::string_view script, std::string_view header = {});

// The modal windows (dialogs and message boxes) whose loops are running, innermost last.
std::vector<OpenModalWindow> PlatformOpenModalWindows();

// A control of a dialog window by id (the first one with that id), or null.
QWidget* PlatformDialogControl(QWidget* dialogWindow, int id);

// The id of a dialog's control; nothing for a widget that is not one.
std::optional<int> PlatformControlId(const QWidget* control);

// Opens the dialog's system menu as Alt+Space does and returns it; null without one.
QMenu* PlatformOpenSystemMenu(QWidget* dialogWindow);

// The number of lines CClientDC has drawn on a dialog window.
int PlatformOverlayLineCount(QWidget* dialogWindow);

// Ends every running modal loop; until PlatformEndAbort, DoModal and MessageBox return at
// once without showing anything, so a flow that opens one window after another unwinds.
void PlatformAbortModalLoops();
void PlatformEndAbort();
