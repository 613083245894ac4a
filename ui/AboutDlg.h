#pragma once

#include "Platform.h"
#include "resource.h"

// The About box of the main dialog's system menu.
class CAboutDlg : public CDialog {
public:
    CAboutDlg();

    enum { IDD = IDD_ABOUTBOX };

protected:
    // No message map of its own: OK and Cancel end the box through the base.
    void DoDataExchange(CDataExchange* pDX) override;
};
