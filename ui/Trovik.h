#pragma once

#include "Platform.h"

// The application: runs the title screen and the screens that follow it, then ends.
class CTrovikApp : public CWinApp {
public:
    CTrovikApp();

    BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};

extern CTrovikApp theApp;
