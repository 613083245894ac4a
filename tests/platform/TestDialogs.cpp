/*
 * Defines what TestDialogs.h declares: an application object whose message map sends ID_HELP to
 * CWinApp::OnHelp, the four templates Install puts in place, RunDialog, the shared handler log,
 * and the message maps of BaseDlg and DerivedDlg. Install has to run before any of these dialogs
 * is opened, since each one is created from a template id in this script.
 */
#include "TestDialogs.h"

#include <gtest/gtest.h>

#include "PlatformTesting.h"

namespace dialogtest {

namespace {

// F1 reaches the application object's OnHelp through its message map.
class TestApp : public CWinApp {
public:
    TestApp() : CWinApp("Test program") { m_strHelpText = "Pick two stops."; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(TestApp, CWinApp)
ON_COMMAND(ID_HELP, CWinApp::OnHelp)
END_MESSAGE_MAP()
TestApp g_testApp;

// Template 100 holds one of each control kind; 103 has no STYLE or FONT line, so it takes the
// defaults for both; in 102, WS_GROUP on r3 ends the first radio group after r2, so r1 and r2 form
// one group and r3 and r4 the other.
constexpr const char* kScript = R"(
100 DIALOG 0, 0, 200, 120
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "First"
FONT 8, "MS Sans Serif"
BEGIN
    DEFPUSHBUTTON "OK", IDOK, 10, 100, 40, 14
    PUSHBUTTON "Cancel", IDCANCEL, 55, 100, 40, 14
    PUSHBUTTON "One", 1001, 100, 100, 40, 14
    PUSHBUTTON "Two", 1002, 145, 100, 40, 14
    EDITTEXT 1010, 10, 10, 100, 12, ES_AUTOHSCROLL
    EDITTEXT 1011, 10, 26, 100, 30, ES_MULTILINE
    COMBOBOX 1012, 120, 10, 70, 60, CBS_DROPDOWN | CBS_SORT
    PUSHBUTTON "A button whose label runs over lines", 1013, 120, 40, 40, 40, BS_MULTILINE
END

103 DIALOG 0, 0, 150, 80
CAPTION "Notes"
BEGIN
    EDITTEXT 1010, 10, 10, 100, 40, ES_MULTILINE | ES_WANTRETURN
    DEFPUSHBUTTON "OK", IDOK, 10, 60, 40, 14
END

101 DIALOG 0, 0, 150, 80
STYLE WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Second"
FONT 10, "System"
BEGIN
    EDITTEXT 1010, 10, 10, 100, 12
    PUSHBUTTON "Go", 1001, 10, 60, 40, 14
    PUSHBUTTON "Close", IDCANCEL, 60, 60, 40, 14
END

102 DIALOG 0, 0, 200, 140
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Radios"
FONT 10, "System"
BEGIN
    CONTROL "r1", 11, "Button", BS_AUTORADIOBUTTON, 20, 20, 60, 10
    CONTROL "r2", 12, "Button", BS_AUTORADIOBUTTON, 20, 40, 60, 10
    GROUPBOX "Both", -1, 10, 8, 100, 50
    CONTROL "r3", 13, "Button", BS_AUTORADIOBUTTON | WS_GROUP, 20, 80, 60, 10
    CONTROL "r4", 14, "Button", BS_AUTORADIOBUTTON, 20, 100, 60, 10
    PUSHBUTTON "Done", 5, 120, 110, 40, 14
END
)";

}  // namespace

void Install() {
    ASSERT_EQ(PlatformInstallScript(kScript), "");
}

int RunDialog(CDialog& dlg, const std::string& caption,
              const std::function<void(DialogDriver&)>& script) {
    int result = 0;
    DialogDriver driver;
    // result keeps what DoModal returned once the dialog closes; the script callable is what must
    // close it.
    driver.Run([&] { result = dlg.DoModal(); },
               [&](DialogDriver& d) {
                   ASSERT_TRUE(d.WaitForDialog(caption));
                   script(d);
               });
    return result;
}

std::vector<std::string> g_log;

// BaseDlg handles both buttons; DerivedDlg's map below adds its own 1001 entry, found before this
// one, so One logs Derived.One while Two still reaches Base.Two.
BEGIN_MESSAGE_MAP(BaseDlg, CDialog)
ON_BN_CLICKED(1001, OnOneBase)
ON_BN_CLICKED(1002, OnTwoBase)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(DerivedDlg, BaseDlg)
ON_WM_SYSCOMMAND()
ON_BN_CLICKED(1001, OnOneDerived)
END_MESSAGE_MAP()

}  // namespace dialogtest
