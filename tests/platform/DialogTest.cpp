#include <gtest/gtest.h>

#include "DialogDriver.h"
#include "Platform.h"
#include "PlatformTesting.h"

namespace {

constexpr const char* kScript = R"(
100 DIALOG 0, 0, 200, 100
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "First"
FONT 8, "MS Sans Serif"
BEGIN
    DEFPUSHBUTTON "OK", IDOK, 10, 70, 50, 14
    PUSHBUTTON "Cancel", IDCANCEL, 70, 70, 50, 14
    PUSHBUTTON "Say", 1001, 130, 70, 50, 14
    EDITTEXT 1002, 10, 10, 100, 12, ES_AUTOHSCROLL
END
)";

class SimpleDlg : public CDialog {
public:
    SimpleDlg() : CDialog(100) {}
    CString m_strName = "start";
    void DoDataExchange(CDataExchange* pDX) override {
        CDialog::DoDataExchange(pDX);
        DDX_Text(pDX, 1002, m_strName);
    }
    void OnSay() { MessageBox("Hello"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SimpleDlg, CDialog)
ON_BN_CLICKED(1001, OnSay)
END_MESSAGE_MAP()

TEST(DialogSmoke, OpensTypesAndCloses) {
    ASSERT_EQ(PlatformInstallScript(kScript), "");
    SimpleDlg dlg;
    int result = 0;
    DialogDriver driver;
    driver.Run([&] { result = dlg.DoModal(); },
               [&](DialogDriver& d) {
                   ASSERT_TRUE(d.WaitForDialog("First"));
                   EXPECT_EQ(d.Text(1002), "start");
                   d.Click(1001);
                   EXPECT_EQ(d.AnswerMessageBox(), "Hello");
                   ASSERT_TRUE(d.WaitForDialog("First"));
                   d.Type(1002, "typed");
                   d.Click(IDOK);
               });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_strName, "typed");
}

}  // namespace
