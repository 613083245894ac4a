/*
 * The main search dialog. OnInitDialog fills the stop index, the start and destination lists from
 * the bus stop file and the company list from the company file. Every list name passes through
 * ListName, which keeps in m_nameBytes the file bytes of any name shown differently, so FileName
 * can turn a chosen name back into what the planner looks up. Back and Reset never open a screen
 * themselves: they end this dialog and leave a request with ScreenChain, whose Run opens the next
 * one.
 */
#include "TrovikDlg.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>

#include "AboutDlg.h"
#include "NameEncoding.h"
#include "NetworkFiles.h"
#include "NetworkReport.h"
#include "Requests.h"
#include "ScreenChain.h"
#include "WordReader.h"

namespace {

// The stop numbers are the labels of the map buttons; the edit wraps the text at its width.
constexpr const char* kStopIndex =
    "1.Playground 2.Dog_Race\t 3.Hospital 4.Living_Area_3 5.Swimming_Pool 6.High_School_2 "
    "7.Stadium 8.High_School_1 9.City_Hall 10.Night_Club 11.University\t 12.Library "
    "13.City_Water_Company 14.Powerhouse 15.Bank_2 16.Living_Area_2 17.Horse_Race "
    "18.Hotel_2\t\t 19.Bank_1 20.Board_Of_Health 21.Primary_School 22.Living_Area_4 "
    "23.Culture_Center 24.Golf_Club\t 25.Beach 26.High_Living_Area 27.Game_Arcade "
    "28.Hotel_1\t\t 29.Casino\t\t 30.Bazaar 31.Living_Area_1 32.Museum 33.Y7_Tower "
    "34.Police_Station 35.Airport\t\t 36.Bunder";

// The map buttons, by the number on their labels.
constexpr int kStopButtons[] = {
    IDC_STOP1,  IDC_STOP2,  IDC_STOP3,  IDC_STOP4,  IDC_STOP5,  IDC_STOP6,  IDC_STOP7,  IDC_STOP8,
    IDC_STOP9,  IDC_STOP10, IDC_STOP11, IDC_STOP12, IDC_STOP13, IDC_STOP14, IDC_STOP15, IDC_STOP16,
    IDC_STOP17, IDC_STOP18, IDC_STOP19, IDC_STOP20, IDC_STOP21, IDC_STOP22, IDC_STOP23, IDC_STOP24,
    IDC_STOP25, IDC_STOP26, IDC_STOP27, IDC_STOP28, IDC_STOP29, IDC_STOP30, IDC_STOP31, IDC_STOP32,
    IDC_STOP33, IDC_STOP34, IDC_STOP35, IDC_STOP36};

// Longest stop name and company value the lists take, with their NUL; longer words are cut.
constexpr std::size_t kStopNameSize = kWordSize;
constexpr std::size_t kCompanySize = kCompanyChars + 1;

}  // namespace

// The three list strings start as the placeholder texts; ScreenChain sets m_bReportNetwork after
// construction and before DoModal.
CTrovikDlg::CTrovikDlg(CWnd* pParent)
    : CDialog(IDD, pParent),
      m_strCompany(kCompanyText),
      m_strDestination(kDestinationText),
      m_strStart(kStartText),
      m_hIcon(AfxGetApp()->LoadIcon(IDR_MAINFRAME)) {}

// UpdateData(TRUE) copies the text each combo shows into its string, which is what the search
// checks; UpdateData(FALSE) puts m_strIndex into the index edit.
void CTrovikDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MAP, m_picMap);
    DDX_Control(pDX, IDC_SEARCH, m_btnSearch);
    DDX_Control(pDX, IDC_RESET, m_btnReset);
    DDX_Control(pDX, IDC_PARTICULAR, m_btnParticular);
    DDX_Control(pDX, IDC_COMBO_START, m_comboStart);
    DDX_Control(pDX, IDC_COMBO_DEST, m_comboDest);
    DDX_Control(pDX, IDC_COMBO_COMPANY, m_comboCompany);
    DDX_CBString(pDX, IDC_COMBO_COMPANY, m_strCompany);
    DDX_CBString(pDX, IDC_COMBO_DEST, m_strDestination);
    DDX_CBString(pDX, IDC_COMBO_START, m_strStart);
    DDX_Text(pDX, IDC_INDEX, m_strIndex);
}

BEGIN_MESSAGE_MAP(CTrovikDlg, CDialog)
ON_WM_SYSCOMMAND()
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_BN_CLICKED(IDC_PARTICULAR, OnParticularRoute)
ON_BN_CLICKED(IDC_RESET, OnReset)
ON_BN_CLICKED(IDC_SEARCH, OnSearch)
ON_BN_CLICKED(IDC_BACK, OnBack)
ON_BN_CLICKED(IDC_STOP1, OnMapStop1)
ON_BN_CLICKED(IDC_STOP2, OnMapStop2)
ON_BN_CLICKED(IDC_STOP3, OnMapStop3)
ON_BN_CLICKED(IDC_STOP4, OnMapStop4)
ON_BN_CLICKED(IDC_STOP5, OnMapStop5)
ON_BN_CLICKED(IDC_STOP6, OnMapStop6)
ON_BN_CLICKED(IDC_STOP7, OnMapStop7)
ON_BN_CLICKED(IDC_STOP8, OnMapStop8)
ON_BN_CLICKED(IDC_STOP9, OnMapStop9)
ON_BN_CLICKED(IDC_STOP10, OnMapStop10)
ON_BN_CLICKED(IDC_STOP11, OnMapStop11)
ON_BN_CLICKED(IDC_STOP12, OnMapStop12)
ON_BN_CLICKED(IDC_STOP13, OnMapStop13)
ON_BN_CLICKED(IDC_STOP14, OnMapStop14)
ON_BN_CLICKED(IDC_STOP15, OnMapStop15)
ON_BN_CLICKED(IDC_STOP16, OnMapStop16)
ON_BN_CLICKED(IDC_STOP17, OnMapStop17)
ON_BN_CLICKED(IDC_STOP18, OnMapStop18)
ON_BN_CLICKED(IDC_STOP19, OnMapStop19)
ON_BN_CLICKED(IDC_STOP20, OnMapStop20)
ON_BN_CLICKED(IDC_STOP21, OnMapStop21)
ON_BN_CLICKED(IDC_STOP22, OnMapStop22)
ON_BN_CLICKED(IDC_STOP23, OnMapStop23)
ON_BN_CLICKED(IDC_STOP24, OnMapStop24)
ON_BN_CLICKED(IDC_STOP25, OnMapStop25)
ON_BN_CLICKED(IDC_STOP26, OnMapStop26)
ON_BN_CLICKED(IDC_STOP27, OnMapStop27)
ON_BN_CLICKED(IDC_STOP28, OnMapStop28)
ON_BN_CLICKED(IDC_STOP29, OnMapStop29)
ON_BN_CLICKED(IDC_STOP30, OnMapStop30)
ON_BN_CLICKED(IDC_STOP31, OnMapStop31)
ON_BN_CLICKED(IDC_STOP32, OnMapStop32)
ON_BN_CLICKED(IDC_STOP33, OnMapStop33)
ON_BN_CLICKED(IDC_STOP34, OnMapStop34)
ON_BN_CLICKED(IDC_STOP35, OnMapStop35)
ON_BN_CLICKED(IDC_STOP36, OnMapStop36)
END_MESSAGE_MAP()

BOOL CTrovikDlg::OnInitDialog() {
    // The base call runs the first data exchange, so the control members are attached to their
    // windows before the lists are filled below.
    CDialog::OnInitDialog();

    CMenu* pSysMenu = GetSystemMenu(FALSE);
    if (pSysMenu != nullptr) {
        CString strAboutMenu;
        strAboutMenu.LoadString(IDS_ABOUTBOX);
        // The About entry is added only when the string resource loads with text; OnSysCommand
        // answers it.
        if (!strAboutMenu.IsEmpty()) {
            pSysMenu->AppendMenu(MF_SEPARATOR);
            pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
        }
    }

    m_strIndex = kStopIndex;
    UpdateData(FALSE);

    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    FillStopLists();
    FillCompanyList();
    NameMapForScreenReaders();

    // If the working directory cannot be found, the report looks at "."; a report that returns
    // nothing shows no message.
    if (m_bReportNetwork) {
        std::error_code error;
        const std::filesystem::path dir = std::filesystem::current_path(error);
        if (const auto report = NetworkReportText(error ? "." : dir)) {
            MessageBox(report->c_str(), nullptr, 0);
        }
    }
    return TRUE;
}

// A map button's label is only a number: screen readers say it with its stop's name from the
// index ("25 Beach"), the words of a name apart.
void CTrovikDlg::NameMapForScreenReaders() {
    m_picMap.SetAccessibleName("City map");
    // The index splits at white space, so its tabs drop out, and each entry reads "number.name".
    // An entry without a dot, or whose number is outside 1 to 36, is skipped (atoi gives 0 when no
    // digit leads). "4.Living_Area_3" names kStopButtons[3] as "4 Living Area 3".
    std::istringstream index(kStopIndex);
    for (std::string entry; index >> entry;) {
        const std::size_t dot = entry.find('.');
        if (dot == std::string::npos) {
            continue;
        }
        const int number = std::atoi(entry.substr(0, dot).c_str());
        if (number < 1 || number > static_cast<int>(std::size(kStopButtons))) {
            continue;
        }
        std::string name = entry.substr(dot + 1);
        std::replace(name.begin(), name.end(), '_', ' ');
        if (CWnd* button = GetDlgItem(kStopButtons[number - 1])) {
            button->SetAccessibleName((std::to_string(number) + " " + name).c_str());
        }
    }
}

// A missing or unreadable file leaves the lists empty: the user sees no names, no message.
void CTrovikDlg::FillStopLists() {
    const auto text = ReadTextFile(kBusStopFile);
    if (!text) {
        return;
    }
    // Each word of the file goes, in file order, into both lists in the same shown form.
    WordReader reader(*text);
    char name[kStopNameSize];
    while (reader.ReadWord(name, sizeof name)) {
        const std::string shown = ListName(name);
        m_comboStart.AddString(shown.c_str());
        m_comboDest.AddString(shown.c_str());
    }
}

// Records shown form to bytes only when they differ; if two byte strings show the same, emplace
// keeps the first pair.
std::string CTrovikDlg::ListName(const std::string& bytes) {
    std::string shown = DisplayName(bytes);
    if (shown != bytes) {
        m_nameBytes.emplace(shown, bytes);
    }
    return shown;
}

std::string CTrovikDlg::FileName(const CString& shown) const {
    const auto found = m_nameBytes.find(shown.Str());
    // A name with no entry, such as a placeholder text or a name whose bytes equal its shown form,
    // goes out as shown.
    return found != m_nameBytes.end() ? found->second : shown.Str();
}

void CTrovikDlg::FillCompanyList() {
    const auto text = ReadTextFile(kBusCompanyFile);
    if (!text) {
        return;
    }
    WordReader reader(*text);
    char company[kCompanySize];
    // Company names pass through ListName too, so the search's FileName(m_strCompany) can map them
    // back.
    while (reader.ReadWord(company, sizeof company)) {
        m_comboCompany.AddString(ListName(company).c_str());
    }
}

void CTrovikDlg::OnSysCommand(UINT nID, LPARAM lParam) {
    // The low four bits of a system command id are used by Windows itself, so they are masked off
    // before comparing.
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
    } else {
        CDialog::OnSysCommand(nID, lParam);
    }
}

void CTrovikDlg::OnPaint() {
    // When minimized, the icon is centred in the client area, rounding up: a 41-pixel width and a
    // 32-pixel icon give x = (41 - 32 + 1) / 2 = 5.
    if (IsIconic()) {
        CPaintDC dc(this);
        SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);

        const int cxIcon = GetSystemMetrics(SM_CXICON);
        const int cyIcon = GetSystemMetrics(SM_CYICON);
        CRect rect;
        GetClientRect(&rect);
        const int x = (rect.Width() - cxIcon + 1) / 2;
        const int y = (rect.Height() - cyIcon + 1) / 2;
        dc.DrawIcon(x, y, m_hIcon);
    } else {
        CDialog::OnPaint();
    }
}

HCURSOR CTrovikDlg::OnQueryDragIcon() {
    return m_hIcon;
}

void CTrovikDlg::OnBack() {
    // The title screen is only requested here; ScreenChain::Run opens it once this dialog's modal
    // loop has returned.
    EndDialog(0);
    ScreenChain::Request(ScreenChain::Screen::Title);
}

// Also the last step of every search and particular-route request, so it must work from
// inside any handler of this dialog.
void CTrovikDlg::OnReset() {
    // CDialog::OnCancel ends the dialog, and the Main request makes Run open a fresh one with the
    // placeholders back, m_nameBytes rebuilt and no second network report. Since the last request
    // counts, this also holds after a search that has already called EndDialog(0).
    CDialog::OnCancel();
    EmptyPathFile();
    ScreenChain::Request(ScreenChain::Screen::Main);
}
