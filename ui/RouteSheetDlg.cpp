#include "RouteSheetDlg.h"

#include "NameEncoding.h"
#include "NetworkFiles.h"
#include "RoutePrintLines.h"
#include "TripMap.h"
#include "WordReader.h"
#include "resource.h"

CRouteSheetDlg::CRouteSheetDlg(CWnd* pParent)
    : CDialog(IDD_ROUTE_SHEET, pParent),
      m_answer(ReadRouteSheetAnswer(ReadTextFile(kPresultFile).value_or(""))) {
    // Names as the lists show them, on screen and on paper.
    m_answer.route = DisplayName(m_answer.route);
    m_strCompany = m_answer.company;
    m_strFare = m_answer.fare;
    m_strBusCode = m_answer.busCode;
    m_strRoute = m_answer.route;
}

CRouteSheetDlg::~CRouteSheetDlg() = default;

void CRouteSheetDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EDIT_ROUTE, m_editRoute);
    DDX_Control(pDX, IDC_EDIT_FARE, m_editFare);
    DDX_Control(pDX, IDC_EDIT_COMPANY, m_editCompany);
    DDX_Control(pDX, IDC_EDIT_BUSCODE, m_editBusCode);
    DDX_Text(pDX, IDC_EDIT_BUSCODE, m_strBusCode);
    DDX_Text(pDX, IDC_EDIT_COMPANY, m_strCompany);
    DDX_Text(pDX, IDC_EDIT_ROUTE, m_strRoute);
    DDX_Text(pDX, IDC_EDIT_FARE, m_strFare);
}

BEGIN_MESSAGE_MAP(CRouteSheetDlg, CDialog)
ON_BN_CLICKED(IDC_PRINT, OnPrint)
END_MESSAGE_MAP()

void CRouteSheetDlg::OnOK() {
    // What the user may have typed into the boxes is not taken back.
    EndDialog(0);
}

void CRouteSheetDlg::OnPrint() {
    // Cancelled or failed: nothing was printed, so the sheet stays open and says nothing.
    if (!PrintWithTripMap(this, "Particular Route", RouteSheetPrintText(m_answer))) {
        return;
    }
    MessageBox("The information finish printing!! Thank you for your using!!");
    CDialog::OnOK();
}
