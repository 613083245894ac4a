/*
 * Shows the one-bus answer from RESULT.txt in four edit boxes and prints it. The constructor
 * parses the file once into m_answer and copies its first company, fare, bus code and its route
 * into the strings that DDX puts in the boxes. Print builds its text from m_answer, so edits in
 * the boxes never reach paper.
 */
#include "DirectResultDlg.h"

#include "NameEncoding.h"
#include "NetworkFiles.h"
#include "RoutePrintLines.h"
#include "TripMap.h"
#include "WordReader.h"
#include "resource.h"

CDirectResultDlg::CDirectResultDlg(CWnd* pParent)
    : CDialog(IDD_DIRECT_RESULT, pParent),
      m_answer(ReadDirectAnswer(ReadTextFile(kResultFile).value_or(""))) {
    // Names as the lists show them, on screen and on paper.
    m_answer.route = DisplayName(m_answer.route);
    m_strCompany = m_answer.company1;
    m_strFare = m_answer.fare1;
    m_strBusCode = m_answer.busCode1;
    m_strRoute = m_answer.route;
}

CDirectResultDlg::~CDirectResultDlg() = default;

void CDirectResultDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EDIT_BUSCODE, m_editBusCode);
    DDX_Control(pDX, IDC_EDIT_ROUTE, m_editRoute);
    DDX_Control(pDX, IDC_EDIT_FARE, m_editFare);
    DDX_Control(pDX, IDC_EDIT_COMPANY, m_editCompany);
    DDX_Text(pDX, IDC_EDIT_COMPANY, m_strCompany);
    DDX_Text(pDX, IDC_EDIT_FARE, m_strFare);
    DDX_Text(pDX, IDC_EDIT_ROUTE, m_strRoute);
    DDX_Text(pDX, IDC_EDIT_BUSCODE, m_strBusCode);
}

BEGIN_MESSAGE_MAP(CDirectResultDlg, CDialog)
ON_BN_CLICKED(IDC_PRINT, OnPrint)
END_MESSAGE_MAP()

void CDirectResultDlg::OnOK() {
    CDialog::OnOK();
}

CString CDirectResultDlg::PrintText() const {
    return DirectPrintText(m_answer);
}

void CDirectResultDlg::OnPrint() {
    // Cancelled or failed: nothing was printed, so the answer stays on screen and says nothing.
    if (!PrintWithTripMap(this, "Result", PrintText())) {
        return;
    }
    MessageBox("The information finish printing!! Thank you for your using!!", nullptr, 0);
    // Once printing succeeds, the dialog closes as if OK were pressed.
    CDialog::OnOK();
}
