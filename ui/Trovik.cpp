#include "Trovik.h"

#include <filesystem>
#include <system_error>

#include "BusRouteDlg.h"
#include "ScreenChain.h"

BEGIN_MESSAGE_MAP(CTrovikApp, CWinApp)
ON_COMMAND(ID_HELP, CWinApp::OnHelp)
END_MESSAGE_MAP()

namespace {

constexpr const char* kHelpText =
    "To find a bus: choose a starting point and a destination in the two lists, or click a "
    "numbered stop on the map and say whether it is your starting point or your destination. "
    "Choose Y7 or TOV in the Company list to ride only that company's buses, or keep Y7&TOV "
    "for both. Then press Search. Trovik shows the bus to take, or two buses and the station "
    "where you change, with the fares and every stop, and draws the trip on the map.\n\n"
    "To see a whole route: press Particular Bus Route Searching, pick a route (No.0 to No.3) "
    "and press Search. Trovik shows its company, code, fare and stops and draws it on the "
    "map.\n\n"
    "The Index beside the map gives the name of every numbered stop. Reset clears your "
    "choices, Back returns to the title screen, and Esc or the close box ends Trovik.";

}  // namespace

CTrovikApp::CTrovikApp() : CWinApp("Trovik") {
    m_strHelpText = kHelpText;
}

CTrovikApp theApp;

BOOL CTrovikApp::InitInstance() {
    // The working directory is settled before the application starts; naming it in the help
    // tells the user where the files to edit are.
    std::error_code ec;
    m_strHelpText = CString(kHelpText) +
                    CString("\n\nThe network's files and Trovik's answers are in the folder\n" +
                            std::filesystem::current_path(ec).string() +
                            "\nEdit the network there; the program trovik-check reports any "
                            "fault in it.");
    AfxEnableControlContainer();
    Enable3dControls();

    // The first title screen stays the main window for the whole run, hidden once ended.
    CBusRouteDlg dlg;
    m_pMainWnd = &dlg;
    ScreenChain::Run(dlg);
    m_pMainWnd = nullptr;
    return FALSE;
}
