/*
 * Keeps the user's answer in the global g_nConfirmChoice. Each button click overwrites it, OK is
 * refused with a message while it is 0, and Cancel resets it to 0, so the caller selects nothing
 * after a cancel.
 */
#include "ConfirmDlg.h"

#include "resource.h"

int g_nConfirmChoice = 0;

CConfirmDlg::CConfirmDlg(CWnd* pParent) : CDialog(IDD_CONFIRM, pParent) {}

void CConfirmDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
}

BEGIN_MESSAGE_MAP(CConfirmDlg, CDialog)
ON_BN_CLICKED(IDC_STARTING_POINT, OnStartingPoint)
ON_BN_CLICKED(IDC_DESTINATION, OnDestination)
END_MESSAGE_MAP()

void CConfirmDlg::OnStartingPoint() {
    g_nConfirmChoice = 1;
}

void CConfirmDlg::OnDestination() {
    g_nConfirmChoice = 2;
}

void CConfirmDlg::OnOK() {
    // The radio buttons' checked state is never read: only the last click counts.
    if (g_nConfirmChoice == 0) {
        MessageBox("Please choose either of them!");
        return;
    }
    CDialog::OnOK();
}

void CConfirmDlg::OnCancel() {
    g_nConfirmChoice = 0;
    CDialog::OnCancel();
}
