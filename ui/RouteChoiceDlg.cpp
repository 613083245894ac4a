/*
 * A route chooser. Each of the four route buttons only records its index in g_nChosenRoute, and
 * nothing leaves the dialog until Search runs. Search writes that index as one line to the PINPUT
 * exchange file, keeps the write's outcome in m_writeFault for the caller and ends the dialog.
 * Cancel instead sets the choice back to -1, ends the dialog and empties the path file.
 * OnInitDialog only gives the route buttons their spoken names.
 */
#include "RouteChoiceDlg.h"

#include <cstdio>
#include <string>

#include "NetworkFiles.h"
#include "Requests.h"
#include "resource.h"

int32_t g_nChosenRoute = -1;

CRouteChoiceDlg::CRouteChoiceDlg(CWnd* pParent) : CDialog(IDD_ROUTE_CHOICE, pParent) {}

CRouteChoiceDlg::~CRouteChoiceDlg() = default;

void CRouteChoiceDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
}

// Screen readers say each route with its colour; the group box around it gives the company.
BOOL CRouteChoiceDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    struct RouteName {
        int id;
        const char* name;
    };
    // Button ids paired with their spoken names; a button the dialog does not have is passed over
    // by the null test below.
    static constexpr RouteName kNames[] = {{IDC_ROUTE0, "No.0, purple route"},
                                           {IDC_ROUTE1, "No.1, green route"},
                                           {IDC_ROUTE2, "No.2, red route"},
                                           {IDC_ROUTE3, "No.3, brown route"}};
    for (const RouteName& route : kNames) {
        if (CWnd* button = GetDlgItem(route.id)) {
            button->SetAccessibleName(route.name);
        }
    }
    return TRUE;
}

BEGIN_MESSAGE_MAP(CRouteChoiceDlg, CDialog)
ON_BN_CLICKED(IDC_ROUTE1, OnRoute1)
ON_BN_CLICKED(IDC_ROUTE_SEARCH, OnSearch)
ON_BN_CLICKED(IDC_ROUTE3, OnRoute3)
ON_BN_CLICKED(IDC_ROUTE2, OnRoute2)
ON_BN_CLICKED(IDC_ROUTE0, OnRoute0)
END_MESSAGE_MAP()

void CRouteChoiceDlg::OnRoute0() {
    g_nChosenRoute = 0;
}

void CRouteChoiceDlg::OnRoute1() {
    g_nChosenRoute = 1;
}

void CRouteChoiceDlg::OnRoute2() {
    g_nChosenRoute = 2;
}

void CRouteChoiceDlg::OnRoute3() {
    g_nChosenRoute = 3;
}

void CRouteChoiceDlg::OnSearch() {
    // The line is the index and a newline: route 2 gives "2\n", and with no click since start or
    // the last Cancel it is "-1\n".
    m_writeFault = WriteExchangeFile(kPinputFile, std::to_string(g_nChosenRoute) + "\n");
    EndDialog(0);
}

void CRouteChoiceDlg::OnCancel() {
    g_nChosenRoute = -1;
    CDialog::OnCancel();
    EmptyPathFile();
}
