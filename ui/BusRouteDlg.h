/*
 * Declares the title screen dialog, built from the IDD_BUSROUTE_DIALOG template, with handlers for
 * painting and its Enter button.
 */
#pragma once

#include "Platform.h"
#include "resource.h"

// The title screen.
class CBusRouteDlg : public CDialog {
public:
    explicit CBusRouteDlg(CWnd* pParent = nullptr);

    enum { IDD = IDD_BUSROUTE_DIALOG };

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;

    void OnPaint();
    void OnEnter();

    DECLARE_MESSAGE_MAP()
};
