#pragma once

#include "Platform.h"

// The answer for a trip on one bus, as RESULT.txt holds it: company, bus code, fare and the
// stops passed.
class CDirectResultDlg : public CDialog {
public:
    explicit CDirectResultDlg(CWnd* pParent = nullptr);
    ~CDirectResultDlg() override;

    CEdit m_editBusCode;
    CEdit m_editRoute;
    CEdit m_editFare;
    CEdit m_editCompany;
    CString m_strCompany;
    CString m_strFare;
    CString m_strRoute;
    CString m_strBusCode;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnPrint();

    // What Print puts on paper: every box with its label, as the boxes show it now.
    CString PrintText() const;

    DECLARE_MESSAGE_MAP()
};
