#pragma once

#include <cstdint>

#include "ExchangeFiles.h"
#include "Platform.h"

// The route last chosen in the route chooser (0 PURPLE, 1 GREEN, 2 RED, 3 BROWN), or -1 when
// none has been chosen since the program started or since the chooser was last cancelled.
extern int32_t g_nChosenRoute;

// Asks which of the four routes to show; Search hands the choice on in PINPUT.txt.
class CRouteChoiceDlg : public CDialog {
public:
    explicit CRouteChoiceDlg(CWnd* pParent = nullptr);
    ~CRouteChoiceDlg() override;

    // Set when Search could not write PINPUT.txt; the flow that opened the chooser reports it.
    ExchangeFault m_writeFault;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;

    void OnRoute0();
    void OnRoute1();
    void OnRoute2();
    void OnRoute3();
    void OnSearch();

    DECLARE_MESSAGE_MAP()
};
