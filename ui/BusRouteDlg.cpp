/*
 * Shows the title screen dialog. Its Enter button ends the dialog with result 0 and then asks
 * ScreenChain for the main screen, while the other handlers only do the base's work.
 */
#include "BusRouteDlg.h"

#include "ScreenChain.h"

CBusRouteDlg::CBusRouteDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void CBusRouteDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
}

BEGIN_MESSAGE_MAP(CBusRouteDlg, CDialog)
ON_WM_PAINT()
ON_BN_CLICKED(IDC_ENTER, OnEnter)
END_MESSAGE_MAP()

BOOL CBusRouteDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    return TRUE;
}

void CBusRouteDlg::OnCancel() {
    CDialog::OnCancel();
}

void CBusRouteDlg::OnPaint() {
    CPaintDC dc(this);
}

void CBusRouteDlg::OnEnter() {
    EndDialog(0);
    ScreenChain::Request(ScreenChain::Screen::Main);
}
