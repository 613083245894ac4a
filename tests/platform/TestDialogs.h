#pragma once

#include <functional>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "Platform.h"

// The dialogs the platform's dialog tests run, and the script of their templates.
namespace dialogtest {

// Installs the templates: 100 "First" (every kind of control), 101 "Second", 102 "Radios"
// (two radio groups), 103 "Notes" (an edit that wants Enter).
void Install();

// Runs dlg modally under a fresh driver: waits for the dialog with the given caption, then
// hands over to script, which must close what it opens. Returns what DoModal returned.
int RunDialog(CDialog& dlg, const std::string& caption,
              const std::function<void(DialogDriver&)>& script);

// What the handlers of the test dialogs were called, in order.
extern std::vector<std::string> g_log;

// Two levels of message maps over CDialog's own.
class BaseDlg : public CDialog {
public:
    explicit BaseDlg(UINT id = 100) : CDialog(id) {}
    void OnOneBase() { g_log.push_back("Base.One"); }
    void OnTwoBase() { g_log.push_back("Base.Two"); }
    DECLARE_MESSAGE_MAP()
};

class DerivedDlg : public BaseDlg {
public:
    CString m_strLine = "line";
    CString m_strNotes = "first\nsecond";
    CString m_strChoice = "<Choose>";
    CEdit m_editLine;
    CComboBox m_comboChoice;
    int m_okCalls = 0;

    void DoDataExchange(CDataExchange* pDX) override {
        BaseDlg::DoDataExchange(pDX);
        DDX_Control(pDX, 1010, m_editLine);
        DDX_Control(pDX, 1012, m_comboChoice);
        DDX_Text(pDX, 1010, m_strLine);
        DDX_Text(pDX, 1011, m_strNotes);
        DDX_CBString(pDX, 1012, m_strChoice);
    }
    BOOL OnInitDialog() override {
        BaseDlg::OnInitDialog();
        m_comboChoice.AddString("Zoo");
        m_comboChoice.AddString("apple");
        CMenu* menu = GetSystemMenu(FALSE);
        if (menu) {
            menu->AppendMenu(MF_SEPARATOR);
            menu->AppendMenu(MF_STRING, 0x10, "&About...");
        }
        return TRUE;
    }
    void OnOK() override {
        ++m_okCalls;
        CDialog::OnOK();
    }
    void OnOneDerived() { g_log.push_back("Derived.One"); }
    void OnSysCommand(UINT id, LPARAM lParam) {
        g_log.push_back("SysCommand " + std::to_string(id));
        if ((id & 0xFFF0) == 0x10) {
            MessageBox("About box");
        } else {
            CDialog::OnSysCommand(id, lParam);
        }
    }
    DECLARE_MESSAGE_MAP()
};

}  // namespace dialogtest
