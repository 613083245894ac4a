#pragma once

#include "AnswerText.h"
#include "Platform.h"

// Shows one whole route as PRESULT.txt gives it: company, bus code, fare and stop list.
class CRouteSheetDlg : public CDialog {
public:
    // Reads PRESULT.txt; a missing file or missing tokens leave their boxes empty.
    explicit CRouteSheetDlg(CWnd* pParent = nullptr);
    ~CRouteSheetDlg() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    void OnPrint();

    CEdit m_editRoute;
    CEdit m_editFare;
    CEdit m_editCompany;
    CEdit m_editBusCode;
    CString m_strBusCode;
    CString m_strCompany;
    CString m_strRoute;
    CString m_strFare;

    DECLARE_MESSAGE_MAP()

private:
    // Print puts the sheet on paper as read from PRESULT.txt.
    RouteSheetAnswer m_answer;
};
