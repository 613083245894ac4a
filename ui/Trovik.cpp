#include "Trovik.h"

#include "BusRouteDlg.h"
#include "ScreenChain.h"

BEGIN_MESSAGE_MAP(CTrovikApp, CWinApp)
ON_COMMAND(ID_HELP, CWinApp::OnHelp)
END_MESSAGE_MAP()

CTrovikApp::CTrovikApp() : CWinApp(nullptr) {}

CTrovikApp theApp;

BOOL CTrovikApp::InitInstance() {
    AfxEnableControlContainer();
    Enable3dControls();

    // The first title screen stays the main window for the whole run, hidden once ended.
    CBusRouteDlg dlg;
    m_pMainWnd = &dlg;
    ScreenChain::Run(dlg);
    m_pMainWnd = nullptr;
    return FALSE;
}
