#include "TransferResultDlg.h"

#include "AnswerText.h"
#include "NetworkFiles.h"
#include "Requests.h"
#include "RoutePrintLines.h"
#include "WordReader.h"
#include "resource.h"

CTransferResultDlg::CTransferResultDlg(CWnd* pParent) : CDialog(IDD_TRANSFER_RESULT, pParent) {
    const TripAnswer answer = ReadTransferAnswer(ReadTextFile(kResultFile).value_or(""));
    m_strCompany1 = answer.company1;
    m_strCompany2 = answer.company2;
    m_strFare1 = answer.fare1;
    m_strFare2 = answer.fare2;
    m_strTotal = answer.total;
    m_strBusCode1 = answer.busCode1;
    m_strBusCode2 = answer.busCode2;
    m_strTransfer = answer.transfer;
    m_strRoute = answer.route;
}

CTransferResultDlg::~CTransferResultDlg() = default;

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

BEGIN_MESSAGE_MAP(CTransferResultDlg, CDialog)
ON_BN_CLICKED(IDC_PRINT, OnPrint)
ON_BN_CLICKED(IDOK, OnOK)
END_MESSAGE_MAP()

void CTransferResultDlg::OnOK() {
    CDialog::OnOK();
    EmptyPathFile();
}

CString CTransferResultDlg::PrintText() const {
    CString text;
    text += "First Bus\n";
    text += "Bus Company: " + m_strCompany1 + "\n";
    text += "Bus Code: " + m_strBusCode1 + "\n";
    text += "Free: " + m_strFare1 + "\n\n";
    text += "Second Bus\n";
    text += "Bus Company: " + m_strCompany2 + "\n";
    text += "Bus Code: " + m_strBusCode2 + "\n";
    text += "Free: " + m_strFare2 + "\n\n";
    text += "Transfer Station: " + m_strTransfer + "\n";
    text += "Total Cost: " + m_strTotal + "\n";
    text += "Bus Route:\n";
    text += RoutePrintLines(m_strRoute.Str());
    return text;
}

void CTransferResultDlg::OnPrint() {
    // Cancelled or failed: nothing was printed, so the answer stays on screen and says nothing.
    if (!PrintTextDocument(this, "Result", PrintText())) {
        return;
    }
    MessageBox("The information finish printing!! Thank you for your using!!", nullptr, 0);
    // The base OK, not ours: printing leaves the map path as it is.
    CDialog::OnOK();
}
