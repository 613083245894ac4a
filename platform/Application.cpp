/*
 * Backs the MFC-style application layer with Qt: it holds the single CWinApp, the parsed resource
 * script with caches of pictures and icons built from it, and a stack of modal frames that message
 * boxes push while their loop runs. AfxWinMain creates QApplication when none exists, calls
 * PlatformInitialize to load fonts and the script, then runs InitInstance and the event loop only
 * when a main window is shown. PlatformAbortModalLoops ends every open frame and sets a flag that
 * makes message boxes and focus restoring do nothing until PlatformEndAbort.
 */
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

#include "PlatformPrivate.h"
#include "PlatformTesting.h"

namespace platform {
namespace {

// Set by the CWinApp constructor and cleared by its destructor only while it still points to that
// object.
CWinApp* g_app = nullptr;
// While set, MessageBox returns IDOK at once and FocusKeeper restores nothing.
bool g_aborting = false;

struct Resources {
    rc::ResourceScript script;
    std::map<int, QPixmap> bitmaps;
    std::map<int, QPixmap> doubleBitmaps;
    std::map<int, std::unique_ptr<IconHandle>> icons;
};

// Created on first use; ReleaseResources, registered as a post routine, empties its caches when
// the QApplication is destroyed.
Resources& State() {
    static Resources resources;
    return resources;
}

// Script files name their pictures as paths of the machine they were written on; the
// compiled-in copies live under :/res by their bare names.
QString ResourcePath(const std::string& fileName) {
    // Keeps only the text after the last slash or backslash: "pics\\Map.bmp" gives "Map.bmp".
    std::string base = fileName;
    const std::size_t slash = base.find_last_of("/\\");
    if (slash != std::string::npos) {
        base = base.substr(slash + 1);
    }
    const QString exact = ":/res/" + ToQt(base);
    if (QFile::exists(exact)) {
        return exact;
    }
    // The lower-case name is returned even when no such file exists, so loading a missing picture
    // just fails and yields an empty one.
    return ":/res/" + ToQt(base).toLower();
}

std::optional<std::string> ReadResourceFile(std::string_view name) {
    QFile file(ResourcePath(std::string(name)));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll().toStdString();
}

}  // namespace

QString ToQt(const char* text) {
    return QString::fromUtf8(text ? text : "");
}

QString ToQt(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQt(const QString& text) {
    return text.toUtf8().toStdString();
}

const rc::ResourceScript& Script() {
    return State().script;
}

QPixmap BitmapResource(int id) {
    Resources& r = State();
    // Each id is cached after its first lookup, including ids without a script entry, which cache
    // an empty pixmap.
    const auto cached = r.bitmaps.find(id);
    if (cached != r.bitmaps.end()) {
        return cached->second;
    }
    QPixmap pixmap;
    const auto it = r.script.bitmaps.find(id);
    if (it != r.script.bitmaps.end()) {
        pixmap.load(ResourcePath(it->second));
    }
    r.bitmaps.emplace(id, pixmap);
    return pixmap;
}

QPixmap DoubleSizeBitmapResource(int id) {
    Resources& r = State();
    const auto cached = r.doubleBitmaps.find(id);
    if (cached != r.doubleBitmaps.end()) {
        return cached->second;
    }
    QPixmap pixmap;
    const auto it = r.script.bitmaps.find(id);
    if (it != r.script.bitmaps.end()) {
        QString path = ResourcePath(it->second);
        const qsizetype dot = path.lastIndexOf('.');
        if (dot > path.lastIndexOf('/')) {
            path.truncate(dot);
        }
        if (pixmap.load(path + "@2x.png")) {
            // A ratio of 2 makes Qt draw the picture at the logical size of the single one.
            pixmap.setDevicePixelRatio(2);
        }
    }
    r.doubleBitmaps.emplace(id, pixmap);
    return pixmap;
}

HICON IconResource(int id) {
    Resources& r = State();
    const auto cached = r.icons.find(id);
    if (cached != r.icons.end()) {
        return cached->second.get();
    }
    const auto it = r.script.icons.find(id);
    if (it == r.script.icons.end()) {
        // Unknown ids are not cached and give null on every call.
        return nullptr;
    }
    auto handle = std::make_unique<IconHandle>();
    handle->icon = QIcon(ResourcePath(it->second));
    // The map keeps ownership; the returned pointer stays valid until ReleaseResources, and
    // UseScript updates the icon in place instead of replacing the handle.
    HICON result = handle.get();
    r.icons.emplace(id, std::move(handle));
    return result;
}

// Clearing icons destroys every handle, so HICONs returned earlier are no longer valid after this
// call.
void ReleaseResources() {
    State().bitmaps.clear();
    State().doubleBitmaps.clear();
    State().icons.clear();
}

namespace {

// A new script keeps the icon handles that are out (a dialog may hold one) and gives them
// the new script's pictures.
void UseScript(rc::ResourceScript script) {
    Resources& r = State();
    r.script = std::move(script);
    // Pictures are loaded again from the new script on their next request.
    r.bitmaps.clear();
    r.doubleBitmaps.clear();
    for (auto& [id, handle] : r.icons) {
        const auto it = r.script.icons.find(id);
        // An icon the new script lacks becomes an empty QIcon rather than being removed, so a
        // handle a dialog holds stays valid.
        handle->icon = it == r.script.icons.end() ? QIcon() : QIcon(ResourcePath(it->second));
    }
}

}  // namespace

QString WithoutMnemonics(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Each '&' with a character after it is dropped and that character kept: "&&" gives "&",
        // "&Save" gives "Save"; a final '&' is kept.
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
        }
        out += text[i];
    }
    return out;
}

// Each running modal loop pushes its frame and pops it on return, so back() is the innermost.
std::vector<ModalFrame*>& ModalStack() {
    static std::vector<ModalFrame*> stack;
    return stack;
}

bool Aborting() {
    return g_aborting;
}

FocusKeeper::FocusKeeper() : m_focus(QApplication::focusWidget()) {
    if (!m_focus) {
        // The window below may be inactive for a moment; its own focus child still counts.
        const std::vector<ModalFrame*>& stack = ModalStack();
        if (!stack.empty() && stack.back()->widget) {
            m_focus = stack.back()->widget->focusWidget();
        }
    }
}

FocusKeeper::~FocusKeeper() {
    // A window that closed while its dialog ended, or that a later screen replaced, keeps no
    // claim on the focus.
    if (g_aborting || !m_focus || !m_focus->isVisible() || !m_focus->isEnabled()) {
        return;
    }
    QWidget* window = m_focus->window();
    for (const ModalFrame* f : ModalStack()) {
        if (f->widget == window && f->ended) {
            return;
        }
    }
    window->activateWindow();
    m_focus->setFocus(Qt::ActiveWindowFocusReason);
}

void DispatchCommand(CDialog* dialog, UINT id) {
    // The dialog's handlers come first; the application's map (ID_HELP to OnHelp) gets the command
    // only when the dialog's Dispatch reports it unhandled.
    if (dialog && dialog->Dispatch(WM_COMMAND, BN_CLICKED, id, id, 0)) {
        return;
    }
    if (g_app) {
        g_app->Dispatch(WM_COMMAND, BN_CLICKED, id, id, 0);
    }
}

}  // namespace platform

using namespace platform;

CWinApp::CWinApp(LPCTSTR appName) : m_pszAppName(appName) {
    g_app = this;
}

CWinApp::~CWinApp() {
    if (g_app == this) {
        g_app = nullptr;
    }
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

HICON CWinApp::LoadIcon(UINT id) const {
    return IconResource(static_cast<int>(id));
}

void CWinApp::OnHelp() {
    CWnd owner;
    const std::vector<ModalFrame*>& stack = ModalStack();
    if (!stack.empty() && stack.back()->widget) {
        // The help box is owned by the innermost modal window when there is one; Detach releases
        // that borrowed handle before owner goes out of scope.
        owner.Attach(HandleOf(stack.back()->widget), 0);
    }
    owner.MessageBox(m_strHelpText);
    owner.Detach();
}

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()

CWinApp* AfxGetApp() {
    return g_app;
}

BOOL PlatformInitialize() {
    // Fonts, the default font, quit rule, cleanup and accessibility are set up once per process;
    // the script is parsed again on every call.
    static bool fontsLoaded = false;
    if (!fontsLoaded) {
        fontsLoaded = true;
        for (const char* font : {":/res/fonts/DejaVuSans.ttf", ":/res/fonts/DejaVuSans-Bold.ttf"}) {
            if (QFontDatabase::addApplicationFont(font) < 0) {
                std::fprintf(stderr, "trovik: cannot load the font %s\n", font);
            }
        }
        QFont font("DejaVu Sans");
        font.setPixelSize(13);
        QApplication::setFont(font);
        // Dialogs are hidden, not closed, between screens; no window closing ends the run.
        QApplication::setQuitOnLastWindowClosed(false);
        qAddPostRoutine(&ReleaseResources);
        InstallAccessibility();
    }
    QFile script(":/res/trovik.rc");
    if (!script.open(QIODevice::ReadOnly)) {
        // A missing script is not an error here; AfxWinMain reports it when it finds no dialogs.
        return TRUE;
    }
    const QByteArray text = script.readAll();
    rc::ParseResult parsed = rc::ParseResourceScript(
        std::string_view(text.constData(), text.size()), "trovik.rc", &ReadResourceFile);
    if (!parsed.Ok()) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return FALSE;
    }
    UseScript(std::move(*parsed.script));
    return TRUE;
}

std::string PlatformInstallScript(std::string_view script, std::string_view header) {
    const std::string headerText(header);
    rc::ParseResult parsed = rc::ParseResourceScript(
        script, "trovik.rc", [&](std::string_view name) -> std::optional<std::string> {
            if (name == "resource.h") {
                return headerText;
            }
            return std::nullopt;
        });
    if (!parsed.Ok()) {
        return parsed.error;
    }
    UseScript(std::move(*parsed.script));
    // An empty string means the script is in use; on an error the current script stays.
    return {};
}

void PlatformAbortModalLoops() {
    // Set before the loops exit, so code after each loop and every FocusKeeper destructor see the
    // abort.
    g_aborting = true;
    for (ModalFrame* f : ModalStack()) {
        // ended stops a frame whose loop has not started from entering it, and keeps FocusKeeper
        // from returning focus to its window.
        f->ended = true;
        if (f->widget) {
            f->widget->hide();
        }
        if (f->loop) {
            f->loop->exit(IDCANCEL);
        }
    }
    // A print dialog or another Qt dialog may hold a loop of its own.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
    }
}

void PlatformEndAbort() {
    g_aborting = false;
}

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT /*type*/) {
    if (Aborting()) {
        return IDOK;
    }
    // Caption order: the given one, else the application's m_pszAppName, else Qt's application
    // name.
    QString title = caption ? ToQt(caption) : QCoreApplication::applicationName();
    if (!caption && g_app && g_app->m_pszAppName) {
        title = ToQt(g_app->m_pszAppName);
    }
    QWidget* owner = WidgetOf(this) ? WidgetOf(this)->window() : nullptr;
    QMessageBox box(QMessageBox::NoIcon, title, ToQt(text), QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    // Screen readers read the message with the box's caption.
    box.setAccessibleDescription(ToQt(text));
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.setWindowModality(Qt::ApplicationModal);
    // Records the focus before the box takes it and gives it back when MessageBox returns.
    const FocusKeeper focus;
    QEventLoop loop;
    ModalFrame frame;
    frame.widget = &box;
    frame.loop = &loop;
    QObject::connect(&box, &QMessageBox::finished, &loop, [&]() {
        frame.ended = true;
        loop.exit(IDOK);
    });
    ModalStack().push_back(&frame);
    box.show();
    box.activateWindow();
    // ended is checked before exec, so a box finished or aborted before the loop starts does not
    // block.
    if (!frame.ended) {
        loop.exec();
    }
    ModalStack().pop_back();
    // IDOK whatever way the box was closed.
    return IDOK;
}

int AfxWinMain(int argc, char** argv) {
    std::unique_ptr<QApplication> app;
    // An existing QApplication is reused; the rounding policy is set only before one is created,
    // as Qt requires.
    if (!QCoreApplication::instance()) {
        // A screen at 1.25 or 1.5 keeps its ratio: the dialogs' layout and pictures hold at any
        // ratio, and rounding it to 1 or 2 would make everything too small or too large.
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
        app = std::make_unique<QApplication>(argc, argv);
    }
    CWinApp* theApp = AfxGetApp();
    if (theApp && theApp->m_pszAppName) {
        QApplication::setApplicationName(ToQt(theApp->m_pszAppName));
    }
    if (!PlatformInitialize()) {
        return 1;
    }
    // No dialogs means the script could not be opened, since PlatformInitialize still returns TRUE
    // then.
    if (Script().dialogs.empty()) {
        std::fprintf(stderr, "trovik: the resource script :/res/trovik.rc is missing\n");
        return 1;
    }
    if (!theApp) {
        std::fprintf(stderr, "trovik: no application object\n");
        return 1;
    }
    int status = 0;
    // The event loop runs only when InitInstance succeeds and leaves a visible main window;
    // otherwise status stays 0.
    if (theApp->InitInstance() && theApp->m_pMainWnd && theApp->m_pMainWnd->IsWindowVisible()) {
        status = QApplication::exec();
    }
    // Caches are freed here, while the QApplication still exists, before app is destroyed on
    // return.
    ReleaseResources();
    return status;
}
