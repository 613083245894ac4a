/*
 * Shows and prints the two-bus answer. The constructor reads RESULT.txt once into m_answer, turns
 * the transfer and route names into their shown form, and copies every field into the strings that
 * DDX_Text puts in the edit boxes. m_answer stays as read, so Print uses it whatever is typed in
 * the boxes. OK ends the dialog and empties XY.txt, while a finished print ends it through the
 * base OK.
 */
#include "TransferResultDlg.h"

#include "NameEncoding.h"
#include "NetworkFiles.h"
#include "Requests.h"
#include "RoutePrintLines.h"
#include "TripMap.h"
#include "WordReader.h"
#include "resource.h"

// A missing or unreadable file is read as empty text, so ReadTransferAnswer always gets a string.
CTransferResultDlg::CTransferResultDlg(CWnd* pParent)
    : CDialog(IDD_TRANSFER_RESULT, pParent),
      m_answer(ReadTransferAnswer(ReadTextFile(kResultFile).value_or(""))) {
    // Names as the lists show them, on screen and on paper.
    m_answer.transfer = DisplayName(m_answer.transfer);
    // Converted before the copies below, so the boxes and the printout show the same names.
    m_answer.route = DisplayName(m_answer.route);
    m_strCompany1 = m_answer.company1;
    m_strCompany2 = m_answer.company2;
    m_strFare1 = m_answer.fare1;
    m_strFare2 = m_answer.fare2;
    m_strTotal = m_answer.total;
    m_strBusCode1 = m_answer.busCode1;
    m_strBusCode2 = m_answer.busCode2;
    m_strTransfer = m_answer.transfer;
    m_strRoute = m_answer.route;
}

CTransferResultDlg::~CTransferResultDlg() = default;

// The first bus's controls carry the unsuffixed ids (IDC_EDIT_FARE, IDC_EDIT_COMPANY,
// IDC_EDIT_BUSCODE), and the second bus's carry the ids ending in 2.
void CTransferResultDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EDIT_TRANSFER, m_editTransfer);
    DDX_Control(pDX, IDC_EDIT_ROUTE, m_editRoute);
    DDX_Control(pDX, IDC_EDIT_TOTAL, m_editTotal);
    DDX_Control(pDX, IDC_EDIT_FARE2, m_editFare2);
    DDX_Control(pDX, IDC_EDIT_FARE, m_editFare1);
    DDX_Control(pDX, IDC_EDIT_COMPANY2, m_editCompany2);
    DDX_Control(pDX, IDC_EDIT_COMPANY, m_editCompany1);
    DDX_Control(pDX, IDC_EDIT_BUSCODE2, m_editBusCode2);
    DDX_Control(pDX, IDC_EDIT_BUSCODE, m_editBusCode1);
    DDX_Text(pDX, IDC_EDIT_BUSCODE, m_strBusCode1);
    DDX_Text(pDX, IDC_EDIT_BUSCODE2, m_strBusCode2);
    DDX_Text(pDX, IDC_EDIT_COMPANY, m_strCompany1);
    DDX_Text(pDX, IDC_EDIT_COMPANY2, m_strCompany2);
    DDX_Text(pDX, IDC_EDIT_FARE, m_strFare1);
    DDX_Text(pDX, IDC_EDIT_FARE2, m_strFare2);
    DDX_Text(pDX, IDC_EDIT_TOTAL, m_strTotal);
    DDX_Text(pDX, IDC_EDIT_ROUTE, m_strRoute);
    DDX_Text(pDX, IDC_EDIT_TRANSFER, m_strTransfer);
}

// IDOK reaches OnOK through this map as well as through the virtual override.
BEGIN_MESSAGE_MAP(CTransferResultDlg, CDialog)
ON_BN_CLICKED(IDC_PRINT, OnPrint)
ON_BN_CLICKED(IDOK, OnOK)
END_MESSAGE_MAP()

void CTransferResultDlg::OnOK() {
    // The dialog is ended before the path file is emptied.
    CDialog::OnOK();
    EmptyPathFile();
}

CString CTransferResultDlg::PrintText() const {
    return TransferPrintText(m_answer);
}

void CTransferResultDlg::OnPrint() {
    // Cancelled or failed: nothing was printed, so the answer stays on screen and says nothing.
    if (!PrintWithTripMap(this, "Result", PrintText())) {
        return;
    }
    MessageBox("The information finish printing!! Thank you for your using!!", nullptr, 0);
    // The base OK, not ours: printing leaves the map path as it is.
    CDialog::OnOK();
}
