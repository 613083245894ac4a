/*
 * Runs a dialog modally from its template in the resource script and moves values between its
 * controls and the caller's variables. DoModal builds the DialogWindow, pushes the dialog's
 * ModalFrame onto the modal stack, calls OnInitDialog and runs a local event loop. The loop ends
 * when EndDialog marks the frame ended and exits it; DoModal then detaches the controls bound by
 * DDX_Control and destroys the window. UpdateData runs DoDataExchange, whose DDX helpers find each
 * control by id through DialogAccess and copy its text one way or the other. DialogAccess::Frame
 * is null whenever DoModal isn't running.
 */
#include <QComboBox>
#include <algorithm>
#include <cstdio>

#include "PlatformPrivate.h"

using namespace platform;

struct CDialog::Impl {
    std::unique_ptr<DialogWindow> window;
    ModalFrame frame;
    std::vector<CWnd*> bound;
    // Stays IDCANCEL until EndDialog sets another value, so a dialog closed without a choice
    // reports Cancel.
    int result = IDCANCEL;
    bool running = false;
};

DialogWindow* DialogAccess::Window(const CDialog* dialog) {
    return dialog->m_impl->window.get();
}

ModalFrame* DialogAccess::Frame(const CDialog* dialog) {
    return dialog->m_impl->running ? &dialog->m_impl->frame : nullptr;
}

std::vector<CWnd*>& DialogAccess::Bound(CDialog* dialog) {
    return dialog->m_impl->bound;
}

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_nIDTemplate(templateId), m_pParentWnd(parent), m_impl(std::make_unique<Impl>()) {}

CDialog::~CDialog() = default;

int CDialog::DoModal() {
    // A nested DoModal on the same running dialog returns -1. While aborting, DoModal returns
    // IDCANCEL without building a window.
    if (Aborting() || m_impl->running) {
        return Aborting() ? IDCANCEL : -1;
    }
    const auto& dialogs = Script().dialogs;
    const auto it = dialogs.find(static_cast<int>(m_nIDTemplate));
    if (it == dialogs.end()) {
        std::fprintf(stderr, "trovik: no dialog template %u in the resource script\n",
                     m_nIDTemplate);
        return -1;
    }
    const FocusKeeper focus;
    Impl& impl = *m_impl;
    impl.result = IDCANCEL;
    impl.frame = ModalFrame{};
    impl.window = std::make_unique<DialogWindow>(this, it->second);
    // The dialog's CWnd takes the new window's handle, so handlers and DDX can reach it; the
    // Detach below undoes this before the window is destroyed.
    Attach(HandleOf(impl.window.get()), 0);
    impl.frame.widget = impl.window.get();
    impl.frame.dialog = this;
    impl.running = true;
    ModalStack().push_back(&impl.frame);

    // The dialog fills its controls before it shows, as a window created hidden does.
    const BOOL focusFirst = OnInitDialog();
    // OnInitDialog may already have called EndDialog; the window is then never shown and no loop
    // runs.
    if (!impl.frame.ended && !Aborting()) {
        impl.window->show();
        impl.window->activateWindow();
        if (focusFirst) {
            impl.window->FocusFirstTabStop();
        }
        QEventLoop loop;
        impl.frame.loop = &loop;
        // EndDialog called during showing or focusing found no loop to exit, and this flag keeps
        // exec from waiting for an exit that already happened.
        if (!impl.frame.ended) {
            loop.exec();
        }
        impl.frame.loop = nullptr;
    }

    auto& stack = ModalStack();
    // Removes this frame wherever it sits in the stack, not only from the top.
    stack.erase(std::remove(stack.begin(), stack.end(), &impl.frame), stack.end());
    impl.running = false;
    // Controls bound by DDX_Control drop their handles before the widgets they refer to are
    // destroyed with the window.
    for (CWnd* control : impl.bound) {
        control->Detach();
    }
    impl.bound.clear();
    impl.window->SetProgrammaticClose(true);
    impl.window->hide();
    Detach();
    impl.window.reset();
    // The value passed to the last EndDialog call, or IDCANCEL.
    return impl.result;
}

void CDialog::EndDialog(int result) {
    Impl& impl = *m_impl;
    impl.result = result;
    // Outside DoModal only the result is stored, and the next DoModal resets it to IDCANCEL.
    if (!impl.running) {
        return;
    }
    impl.frame.ended = true;
    if (impl.window) {
        impl.window->hide();
    }
    // The loop is null until DoModal reaches exec; the ended flag covers that case.
    if (impl.frame.loop) {
        impl.frame.loop->exit(result);
    }
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    if (!m_impl->window) {
        return FALSE;
    }
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // UpdateData fails only when there is no window, and the dialog then stays open.
    if (!UpdateData(TRUE)) {
        return;
    }
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange* /*pDX*/) {}

void CDialog::OnSysCommand(UINT id, LPARAM /*lParam*/) {
    DialogWindow* window = m_impl->window.get();
    switch (id & SC_MASK) {
        case SC_CLOSE:
            // Closing a dialog is its Cancel.
            DispatchCommand(this, IDCANCEL);
            break;
        case SC_MINIMIZE:
            if (window) {
                window->showMinimized();
            }
            break;
        case SC_RESTORE:
            if (window) {
                window->showNormal();
            }
            break;
        default:
            break;
    }
}

void CDialog::OnPaint() {
    // Only constructs and destroys a paint DC; the dialog itself draws nothing.
    CPaintDC dc(this);
}

BEGIN_MESSAGE_MAP(CDialog, CCmdTarget)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
ON_WM_SYSCOMMAND()
ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

QWidget* ExchangeControl(CDataExchange* pDX, int id) {
    DialogWindow* window = DialogAccess::Window(pDX->m_pDlgWnd);
    QWidget* control = window ? window->Control(id) : nullptr;
    if (!control && window) {
        std::fprintf(stderr, "trovik: dialog %u has no control %d\n", pDX->m_pDlgWnd->TemplateId(),
                     id);
        // A missing id stops builds that keep assertions; otherwise the null control is returned
        // and the DDX helpers skip it.
        Q_ASSERT_X(false, "DDX", "control id missing from the dialog template");
    }
    return control;
}

// Takes a control's text into value, or puts value into the control, as the exchange goes.
void ExchangeWindowText(CDataExchange* pDX, QWidget* widget, int id, CString& value) {
    // A temporary CWnd, attached just for this call, reuses the window-text routines for both
    // directions and is detached before it goes out of scope.
    CWnd wnd;
    wnd.Attach(HandleOf(widget), id);
    if (pDX->m_bSaveAndValidate) {
        wnd.GetWindowText(value);
    } else {
        wnd.SetWindowText(value);
    }
    wnd.Detach();
}

}  // namespace

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    // A control that already has a handle keeps it, so repeated UpdateData calls bind each control
    // once.
    if (control.GetSafeHwnd()) {
        return;
    }
    QWidget* widget = ExchangeControl(pDX, id);
    if (!widget) {
        return;
    }
    control.Attach(HandleOf(widget), id);
    DialogAccess::Bound(pDX->m_pDlgWnd).push_back(&control);
}

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
    if (QWidget* widget = ExchangeControl(pDX, id)) {
        ExchangeWindowText(pDX, widget, id, value);
    }
}

void DDX_CBString(CDataExchange* pDX, int id, CString& value) {
    // The combo box's edit field shows the text; no list item is selected by it.
    if (QWidget* widget = ExchangeControl(pDX, id); qobject_cast<QComboBox*>(widget)) {
        ExchangeWindowText(pDX, widget, id, value);
    }
}
