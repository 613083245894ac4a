#pragma once

#include <map>
#include <string>

#include "ExchangeFiles.h"
#include "Platform.h"
#include "resource.h"

// The main search dialog: three lists, the city map with its stop buttons, the stop index.
class CTrovikDlg : public CDialog {
public:
    explicit CTrovikDlg(CWnd* pParent = nullptr);

    enum { IDD = IDD_TROVIK_DIALOG };

    CStatic m_picMap;
    CButton m_btnSearch;
    CButton m_btnReset;
    CButton m_btnParticular;
    CComboBox m_comboStart;
    CComboBox m_comboDest;
    CComboBox m_comboCompany;
    CString m_strCompany;
    CString m_strDestination;
    CString m_strStart;
    CString m_strIndex;
    // The first main dialog of a run tells the user about errors in the network files.
    BOOL m_bReportNetwork = FALSE;

    // What the three lists show before the user chooses: the constructor sets them, so a
    // fresh dialog (Reset) shows them again, and Search refuses the first two.
    static constexpr const char* kStartText = "<Choose the starting point>";
    static constexpr const char* kDestinationText = "<Choose the destination>";
    static constexpr const char* kCompanyText = "Y7&TOV";

    // Draws the path of XY.txt over the map. FALSE, with the message shown and nothing drawn,
    // when XY.txt cannot be read.
    BOOL DrawRouteOverlay();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    HICON m_hIcon;

    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnParticularRoute();
    void OnReset();
    void OnSearch();
    void OnBack();

    void OnMapStop1();
    void OnMapStop2();
    void OnMapStop3();
    void OnMapStop4();
    void OnMapStop5();
    void OnMapStop6();
    void OnMapStop7();
    void OnMapStop8();
    void OnMapStop9();
    void OnMapStop10();
    void OnMapStop11();
    void OnMapStop12();
    void OnMapStop13();
    void OnMapStop14();
    void OnMapStop15();
    void OnMapStop16();
    void OnMapStop17();
    void OnMapStop18();
    void OnMapStop19();
    void OnMapStop20();
    void OnMapStop21();
    void OnMapStop22();
    void OnMapStop23();
    void OnMapStop24();
    void OnMapStop25();
    void OnMapStop26();
    void OnMapStop27();
    void OnMapStop28();
    void OnMapStop29();
    void OnMapStop30();
    void OnMapStop31();
    void OnMapStop32();
    void OnMapStop33();
    void OnMapStop34();
    void OnMapStop35();
    void OnMapStop36();
    // What every map button does, with the name of its stop.
    void OnMapStop(LPCTSTR stopName);

    DECLARE_MESSAGE_MAP()

private:
    void FillStopLists();
    void FillCompanyList();
    // A name of a list file as the list shows it; remembers the file's bytes when they differ.
    std::string ListName(const std::string& bytes);
    // The file's bytes of a name as the list shows it: what the planner looks up.
    std::string FileName(const CString& shown) const;
    // Tells the user which exchange file failed, where and why.
    void ReportExchangeFault(const ExchangeFault& fault);
    void ShowTripAnswer(const std::string& resultText);
    void NameMapForScreenReaders();

    std::map<std::string, std::string> m_nameBytes;  // shown name -> the file's bytes
};
