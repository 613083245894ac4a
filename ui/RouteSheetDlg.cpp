#include "RouteSheetDlg.h"

#include <string>
#include <string_view>

#include "AnswerText.h"
#include "NetworkFiles.h"
#include "WordReader.h"
#include "resource.h"

namespace {

// The sheet as printed: every box under its label, the stops one to a line so that a long
// route is never cut at the page's edge.
CString SheetPrintText(const CString& company, const CString& busCode, const CString& fare,
                       const CString& route) {
    std::string text = "Bus Company: " + company.Str() + "\n";
    text += "Bus Code: " + busCode.Str() + "\n";
    text += "Free: " + fare.Str() + "\n";
    text += "Bus Route:\n";
    constexpr std::string_view kArrow = " -> ";
    std::string_view rest = route.Str();
    while (!rest.empty()) {
        const std::size_t end = rest.find(kArrow);
        text += "    ";
        text += rest.substr(0, end);
        if (end == std::string_view::npos) {
            text += "\n";
            break;
        }
        text += " ->\n";
        rest.remove_prefix(end + kArrow.size());
    }
    return text;
}

}  // namespace

CRouteSheetDlg::CRouteSheetDlg(CWnd* pParent) : CDialog(IDD_ROUTE_SHEET, pParent) {
    const RouteSheetAnswer answer = ReadRouteSheetAnswer(ReadTextFile(kPresultFile).value_or(""));
    m_strCompany = answer.company;
    m_strFare = answer.fare;
    m_strBusCode = answer.busCode;
    m_strRoute = answer.route;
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
    if (!PrintTextDocument(this, "Particular Route",
                           SheetPrintText(m_strCompany, m_strBusCode, m_strFare, m_strRoute))) {
        return;
    }
    MessageBox("The information finish printing!! Thank you for your using!!");
    CDialog::OnOK();
}
