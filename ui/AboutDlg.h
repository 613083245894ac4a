#pragma once

#include "Platform.h"
#include "resource.h"

// The About box of the main dialog's system menu.
class CAboutDlg : public CDialog {
public:
    CAboutDlg();

    enum { IDD = IDD_ABOUTBOX };

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    // Empty: OK and Cancel end the box through the base.
    DECLARE_MESSAGE_MAP()
};
