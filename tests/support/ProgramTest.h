#pragma once

// Fixtures for tests that run the program's dialogs (tests/ui). The dialogs share a few
// globals for the whole process, as in the program; every such test starts from them as at
// launch, so a run of all tests in one process leaks nothing from one test to the next.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "ConfirmDlg.h"
#include "DialogDriver.h"
#include "DialogTexts.h"
#include "PlatformTesting.h"
#include "RouteChoiceDlg.h"
#include "ScreenChain.h"
#include "Trovik.h"
#include "WorkDir.h"
#include "resource.h"

// Puts what the dialogs share back as it is when the program starts.
inline void ResetDialogGlobals() {
    g_nConfirmChoice = 0;
    g_nChosenRoute = -1;
    ScreenChain::Request(ScreenChain::Screen::None);
    SetPrintToPdfForTesting({});
    unsetenv("TROVIK_PRINT_TO_PDF");
}

// An empty temporary working directory and the dialogs' globals as at launch.
class ProgramTest : public WorkDirTest {
protected:
    void SetUp() override {
        WorkDirTest::SetUp();
        ResetDialogGlobals();
    }
    void TearDown() override {
        ResetDialogGlobals();
        WorkDirTest::TearDown();
    }

    // Runs the program from its start routine while script drives it; expects it to end.
    static void RunProgram(const std::function<void(DialogDriver&)>& script) {
        DialogDriver driver;
        BOOL result = TRUE;
        driver.Run([&] { result = theApp.InitInstance(); }, script);
        EXPECT_EQ(result, FALSE);
    }

    // The same, past the title screen: script starts on the main dialog.
    static void RunFromMainDialog(const std::function<void(DialogDriver&)>& script) {
        RunProgram([&](DialogDriver& d) {
            ASSERT_TRUE(d.WaitForDialog(kTitle));
            d.Click(IDC_ENTER, kTitle);
            ASSERT_TRUE(d.WaitForDialog(kMain));
            script(d);
        });
    }
};

// The same, with the shipped network in the working directory.
class NetworkProgramTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        CopyDefaultNetwork();
    }
};
