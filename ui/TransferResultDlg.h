#pragma once

#include "AnswerText.h"
#include "Platform.h"

// The answer for a trip on two buses, as RESULT.txt holds it: each bus's company, code and
// fare, the total cost, the transfer station and the stops passed.
class CTransferResultDlg : public CDialog {
public:
    explicit CTransferResultDlg(CWnd* pParent = nullptr);
    ~CTransferResultDlg() override;

    CEdit m_editTransfer;
    CEdit m_editRoute;
    CEdit m_editTotal;
    CEdit m_editFare2;
    CEdit m_editFare1;
    CEdit m_editCompany2;
    CEdit m_editCompany1;
    CEdit m_editBusCode2;
    CEdit m_editBusCode1;
    CString m_strBusCode1;
    CString m_strBusCode2;
    CString m_strCompany1;
    CString m_strCompany2;
    CString m_strFare1;
    CString m_strFare2;
    CString m_strTotal;
    CString m_strRoute;
    CString m_strTransfer;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Ends the dialog and empties XY.txt, so the map path does not outlive the answer.
    void OnOK() override;
    void OnPrint();

    // What Print puts on paper: every box with its label, as read from RESULT.txt, whatever
    // was typed over the boxes since.
    CString PrintText() const;

    DECLARE_MESSAGE_MAP()

private:
    TripAnswer m_answer;
};
