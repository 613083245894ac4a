#pragma once

// Our dialog framework: the names the dialog classes are written against, given their
// meaning on Qt 6 Widgets by platform/*.cpp. No Qt type appears in this header.

#include <memory>
#include <string>
#include <vector>

#include "PlatformDrawing.h"
#include "PlatformTypes.h"

// Text as UTF-8 bytes; == compares case-sensitively.
class CString {
public:
    CString() = default;
    CString(const char* text) : m_text(text ? text : "") {}  // NOLINT: implicit like the design
    CString(const std::string& text) : m_text(text) {}       // NOLINT

    CString& operator=(const char* text);
    CString& operator+=(const CString& other);
    CString& operator+=(const char* text);
    friend CString operator+(const CString& a, const CString& b);

    bool operator==(const CString& other) const { return m_text == other.m_text; }
    bool operator==(const char* text) const { return m_text == (text ? text : ""); }

    int GetLength() const { return static_cast<int>(m_text.size()); }
    BOOL IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    int Insert(int index, const char* text);  // returns the new length
    BOOL LoadString(UINT id);                 // from the string table of the resource script

    const char* GetString() const { return m_text.c_str(); }
    operator LPCTSTR() const { return m_text.c_str(); }  // NOLINT: read access like the design
    const std::string& Str() const { return m_text; }

private:
    std::string m_text;
};

class CMenu;
class CDataExchange;

struct CRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

class CWnd {
public:
    CWnd() = default;
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // A modal box with the text, the application's name (CWinApp::m_pszAppName) as caption
    // when none is given, and one OK button. Returns IDOK.
    int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = 0);

    CWnd* GetDlgItem(int id) const;
    void SetWindowText(LPCTSTR text);
    void GetWindowText(CString& text) const;
    int GetDlgCtrlID() const;
    void GetClientRect(CRect* rect) const;
    BOOL IsIconic() const;
    BOOL IsWindowVisible() const;
    void ShowWindow(int show);
    void EnableWindow(BOOL enable = TRUE);
    void SetFocus();
    // The name screen readers say for the control, where its text alone says too little.
    void SetAccessibleName(LPCTSTR name);
    void Invalidate(BOOL erase = TRUE);
    void UpdateWindow();
    HICON SetIcon(HICON icon, BOOL big);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // The window's system menu (Alt+Space, or a right click on the dialog's free area), or
    // null for a window without one (no WS_SYSMENU, or not open). Its default items are
    // "Mi&nimize" (SC_MINIMIZE, for windows with a minimize box or their own taskbar button)
    // and "&Close" (SC_CLOSE); choosing an item sends its id to OnSysCommand through the
    // message map. With revert TRUE the menu goes back to its default items.
    CMenu* GetSystemMenu(BOOL revert);

    HWND GetSafeHwnd() const { return m_hWnd; }
    void Attach(HWND window, int id);  // binds this object to a live window
    void Detach();

protected:
    HWND m_hWnd = nullptr;
    int m_nID = 0;
    std::unique_ptr<CMenu> m_pSysMenu;
};

class CStatic : public CWnd {};

class CButton : public CWnd {
public:
    int GetCheck() const;
    void SetCheck(int check);
};

class CEdit : public CWnd {
public:
    void SetSel(int start, int end);
    void ReplaceSel(LPCTSTR text);
};

class CComboBox : public CWnd {
public:
    // Adds an item, at its sorted place when the box has the sort style. Returns its index.
    int AddString(LPCTSTR text);
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    void GetLBText(int index, CString& text) const;
    void ResetContent();
    // Selects the first item, from the one after startAfter round to startAfter itself, whose
    // text begins with text (case-insensitive), and puts the item's whole text in the edit
    // field. Returns its index, or -1 (CB_ERR) with nothing changed.
    int SelectString(int startAfter, LPCTSTR text);
    int FindString(int startAfter, LPCTSTR text) const;
};
constexpr int CB_ERR = -1;

class CMenu {
public:
    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, LPCTSTR text = nullptr);
    struct Item {
        UINT flags;
        UINT_PTR id;
        CString text;
    };
    const std::vector<Item>& Items() const { return m_items; }
    void Reset(std::vector<Item> items) { m_items = std::move(items); }

private:
    std::vector<Item> m_items;
};

// Message maps: a per-class table of (message, notification, control id, handler), searched
// from the most derived class to the base.
class CCmdTarget;
struct MessageMapEntry {
    UINT message;  // WM_COMMAND, WM_SYSCOMMAND, WM_PAINT, WM_QUERYDRAGICON
    UINT code;     // notification code for WM_COMMAND (BN_CLICKED)
    UINT id;       // control or command id for WM_COMMAND
    LRESULT (*handler)(CCmdTarget* target, WPARAM wParam, LPARAM lParam);
};
struct MessageMap {
    const MessageMap* (*base)();
    const MessageMapEntry* entries;  // ends with an entry whose handler is null
};

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;
    // Finds the handler for a message in this class's map or its bases'; TRUE when handled.
    BOOL Dispatch(UINT message, UINT code, UINT id, WPARAM wParam, LPARAM lParam,
                  LRESULT* result = nullptr);

protected:
    static const MessageMap* GetThisMessageMap();
    virtual const MessageMap* GetMessageMap() const;
};

#define DECLARE_MESSAGE_MAP()                         \
protected:                                            \
    static const MessageMap* GetThisMessageMap();     \
    const MessageMap* GetMessageMap() const override; \
                                                      \
private:

#define BEGIN_MESSAGE_MAP(theClass, baseClass)          \
    const MessageMap* theClass::GetMessageMap() const { \
        return GetThisMessageMap();                     \
    }                                                   \
    const MessageMap* theClass::GetThisMessageMap() {   \
        using ThisClass [[maybe_unused]] = theClass;    \
        using TheBaseClass = baseClass;                 \
        static const MessageMapEntry entries[] = {
#define END_MESSAGE_MAP()                                                      \
    { 0, 0, 0, nullptr }                                                       \
    }                                                                          \
    ;                                                                          \
    static const MessageMap map = {&TheBaseClass::GetThisMessageMap, entries}; \
    return &map;                                                               \
    }

#define ON_COMMAND(id, memberFxn)                                                                  \
    {WM_COMMAND, BN_CLICKED, static_cast<UINT>(id), [](CCmdTarget* t, WPARAM, LPARAM) -> LRESULT { \
         static_cast<ThisClass*>(t)->memberFxn();                                                  \
         return 0;                                                                                 \
     }},
#define ON_BN_CLICKED(id, memberFxn) ON_COMMAND(id, memberFxn)
#define ON_WM_PAINT()                                               \
    {WM_PAINT, 0, 0, [](CCmdTarget* t, WPARAM, LPARAM) -> LRESULT { \
         static_cast<ThisClass*>(t)->OnPaint();                     \
         return 0;                                                  \
     }},
#define ON_WM_SYSCOMMAND()                                                   \
    {WM_SYSCOMMAND, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM l) -> LRESULT { \
         static_cast<ThisClass*>(t)->OnSysCommand(static_cast<UINT>(w), l);  \
         return 0;                                                           \
     }},
#define ON_WM_QUERYDRAGICON()                                                             \
    {WM_QUERYDRAGICON, 0, 0, [](CCmdTarget* t, WPARAM, LPARAM) -> LRESULT {               \
         return reinterpret_cast<LRESULT>(static_cast<ThisClass*>(t)->OnQueryDragIcon()); \
     }},

class CDataExchange {
public:
    CDataExchange(class CDialog* dialog, BOOL saveAndValidate)
        : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}
    CDialog* m_pDlgWnd;
    BOOL m_bSaveAndValidate;
};

// DDX_Control binds the control object to the dialog's control once; it lets go when the
// dialog's window is destroyed. DDX_Text exchanges the text of an edit (multi-line edits use
// '\n' between lines). DDX_CBString exchanges the text of a combo box's edit field; writing
// it selects no item. A control id missing from the template is reported (and asserts in a
// debug build).
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
void DDX_Text(CDataExchange* pDX, int id, CString& value);
void DDX_CBString(CDataExchange* pDX, int id, CString& value);

class CDialog : public CWnd, public CCmdTarget {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Builds the dialog from its template, shows it and runs its modal loop until the dialog
    // is ended. Returns the value given to EndDialog, or -1 when the template is missing.
    // Keys: Esc sends IDCANCEL; Enter sends the id of the focused push button, else of the
    // default button, else IDOK; F1 sends ID_HELP (to the application when the dialog does
    // not handle it); the close box and Alt+F4 send SC_CLOSE to OnSysCommand, whose base
    // turns it into IDCANCEL.
    virtual int DoModal();
    // Hides the dialog; its loop ends once the running handler returns.
    void EndDialog(int result);
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* pDX);
    void OnSysCommand(UINT id, LPARAM lParam);
    void OnPaint();

    UINT TemplateId() const { return m_nIDTemplate; }
    CWnd* GetParent() const { return m_pParentWnd; }

    DECLARE_MESSAGE_MAP()

private:
    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    friend struct DialogAccess;
};

class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(LPCTSTR appName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    HICON LoadIcon(UINT id) const;
    void OnHelp();
    void Enable3dControls() {}

    CWnd* m_pMainWnd = nullptr;
    // The program's name: the default caption of message boxes and the name the toolkit
    // knows the program by. Null leaves both to the toolkit (the executable's name).
    LPCTSTR m_pszAppName;
    // What the help command (F1) shows; the application may set its own text.
    CString m_strHelpText = "No help is available for this window.";

    DECLARE_MESSAGE_MAP()
};

CWinApp* AfxGetApp();
inline void AfxEnableControlContainer() {}

// The program's entry: creates the Qt application, loads the fonts and the resource script
// (":/res/trovik.rc" with ":/res/resource.h"), runs the application object's InitInstance and
// returns the process exit status: 0 when InitInstance has run, 1 when the script is missing
// or malformed (the reason goes to standard error).
int AfxWinMain(int argc, char** argv);

// Prints text (lines separated by '\n', tabs kept) under a bold title, and the picture (when
// given) below the text, as wide as the page's text: opens the print dialog owned by owner's
// window and prints on the chosen printer or into a PDF file. Returns TRUE only when the job
// was handed over; FALSE when the user cancelled or printing failed.
// With the environment variable TROVIK_PRINT_TO_PDF set to a path, no dialog opens and the
// document goes straight to that PDF file.
BOOL PrintTextDocument(CWnd* owner, const CString& title, const CString& text,
                       const CBitmap* picture = nullptr);
