#pragma once

#include "Platform.h"

// The confirm dialog's answer, read by the map stop buttons once it has closed: 0 no choice,
// 1 the starting point, 2 the destination. It holds 0 whenever no confirm dialog is open.
extern int g_nConfirmChoice;

// Asks whether a clicked map stop is the starting point or the destination.
class CConfirmDlg : public CDialog {
public:
    explicit CConfirmDlg(CWnd* pParent = nullptr);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;

    void OnStartingPoint();
    void OnDestination();

    DECLARE_MESSAGE_MAP()
};
