#pragma once

#include "AnswerText.h"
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

    // What Print puts on paper: every box with its label, as read from RESULT.txt, whatever
    // was typed over the boxes since.
    CString PrintText() const;

    DECLARE_MESSAGE_MAP()

private:
    TripAnswer m_answer;
};
