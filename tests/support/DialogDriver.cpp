// Running a script beside the dialogs' modal loops, waiting on conditions, the open windows and
// their message boxes.

#include "DialogDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QThread>
#include <atomic>
#include <chrono>
#include <thread>

#include "PlatformTesting.h"

namespace {

using Clock = std::chrono::steady_clock;

// true while no body is running; Run clears it before the script thread starts and sets it once
// the body returns, and that thread reads it, so it is atomic.
std::atomic<bool> g_bodyDone{true};

// The GUI thread is the one that owns the application object.
bool OnGuiThread() {
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Quotes each item and joins them with commas, so {"A", "B"} gives "A", "B"; an empty list gives
// nothing, for failure messages.
std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& s : items) {
        out += (out.empty() ? "\"" : ", \"") + s + "\"";
    }
    return out.empty() ? "nothing" : out;
}

}  // namespace

// Runs fn on the GUI thread and waits for it; on the GUI thread it calls fn directly, since a
// blocking queued call from that thread to itself would never return.
void DialogDriver::OnGui(const std::function<void()>& fn) {
    if (OnGuiThread()) {
        fn();
        return;
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), fn, Qt::BlockingQueuedConnection);
}

// Queues fn on the GUI thread and returns without waiting for it to run.
void DialogDriver::Post(const std::function<void()>& fn) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), fn, Qt::QueuedConnection);
}

// The body runs on the calling thread and may sit in modal loops; the script runs on a worker
// thread and drives those loops through OnGui and Post.
void DialogDriver::Run(const std::function<void()>& body,
                       const std::function<void(DialogDriver&)>& script) {
    std::atomic<bool> scriptDone{false};
    g_bodyDone = false;
    std::thread thread([&]() {
        script(*this);
        // A script may end on a queued click that closes the last window: give the code
        // under test its bound to finish, unless the test has failed already.
        const auto deadline = Clock::now() + std::chrono::milliseconds(m_timeoutMs);
        while (!g_bodyDone && !::testing::Test::HasFailure() && Clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // If the body is still running after the wait, the windows still open are reported and
        // PlatformAbortModalLoops is called so the body can return.
        OnGui([&]() {
            if (g_bodyDone) {
                return;
            }
            std::vector<std::string> open;
            for (const OpenModalWindow& w : PlatformOpenModalWindows()) {
                open.push_back(w.caption);
            }
            ADD_FAILURE() << "still open when the script ended: " << Join(open);
            PlatformAbortModalLoops();
        });
        scriptDone = true;
    });
    body();
    g_bodyDone = true;
    // The script thread's OnGui calls block until the GUI thread serves them; without pumping
    // events here until the script is done, they would deadlock once the body has returned.
    while (!scriptDone) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    thread.join();
    PlatformEndAbort();
}

::testing::AssertionResult DialogDriver::WaitUntil(const std::function<bool()>& fn,
                                                   const std::string& what) {
    // Polls fn on the GUI thread about every 2 ms until it is true or m_timeoutMs passes; from the
    // script thread it also stops once the body has finished, as nothing on screen will change
    // after that.
    const auto deadline = Clock::now() + std::chrono::milliseconds(m_timeoutMs);
    for (;;) {
        bool done = false;
        OnGui([&]() { done = fn(); });
        if (done) {
            return ::testing::AssertionSuccess();
        }
        if (Clock::now() >= deadline || (g_bodyDone && !OnGuiThread())) {
            // The body may have finished between the check above and this one: look once more.
            OnGui([&]() { done = fn(); });
            if (done) {
                return ::testing::AssertionSuccess();
            }
            std::vector<std::string> open = OpenCaptions();
            return ::testing::AssertionFailure()
                   << "timed out waiting for " << what << "; open: " << Join(open);
        }
        // On the GUI thread no modal loop is pumping events for this wait, so it pumps them
        // itself.
        if (OnGuiThread()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

::testing::AssertionResult DialogDriver::WaitForDialog(const std::string& caption) {
    // Only the topmost window that has not ended counts, and it must be a visible dialog with this
    // caption; a window with a null dialog is a message box.
    return WaitUntil(
        [&]() {
            const auto open = PlatformOpenModalWindows();
            for (auto it = open.rbegin(); it != open.rend(); ++it) {
                if (!it->ended) {
                    return it->dialog && it->caption == caption && it->widget->isVisible();
                }
            }
            return false;
        },
        "the dialog \"" + caption + "\"");
}

::testing::AssertionResult DialogDriver::WaitForMessageBox() {
    // The topmost window that has not ended must be visible and have a null dialog, which is what
    // marks a message box.
    return WaitUntil(
        [&]() {
            const auto open = PlatformOpenModalWindows();
            for (auto it = open.rbegin(); it != open.rend(); ++it) {
                if (!it->ended) {
                    return it->dialog == nullptr && it->widget->isVisible();
                }
            }
            return false;
        },
        "a message box");
}

::testing::AssertionResult DialogDriver::WaitForNoWindows() {
    return WaitUntil([]() { return PlatformOpenModalWindows().empty(); }, "every window to close");
}

::testing::AssertionResult DialogDriver::WaitForModalDepth(int depth) {
    return WaitUntil([depth]() { return PlatformModalDepth() == depth; },
                     "modal depth " + std::to_string(depth));
}

// Captions of windows that have not ended, in the order PlatformOpenModalWindows gives them, so
// ActiveCaption takes the last one.
std::vector<std::string> DialogDriver::OpenCaptions() {
    std::vector<std::string> out;
    OnGui([&]() {
        for (const OpenModalWindow& w : PlatformOpenModalWindows()) {
            if (!w.ended) {
                out.push_back(w.caption);
            }
        }
    });
    return out;
}

std::string DialogDriver::ActiveCaption() {
    const std::vector<std::string> open = OpenCaptions();
    return open.empty() ? std::string() : open.back();
}

int DialogDriver::ModalDepth() {
    int depth = 0;
    OnGui([&]() { depth = PlatformModalDepth(); });
    return depth;
}

// The newest window that has not ended and matches the caption; an empty caption matches any
// window.
QWidget* DialogDriver::Window(const std::string& caption) {
    const auto open = PlatformOpenModalWindows();
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (!it->ended && (caption.empty() || it->caption == caption)) {
            return it->widget;
        }
    }
    return nullptr;
}

QWidget* DialogDriver::Control(int id, const std::string& caption) {
    return PlatformDialogControl(Window(caption), id);
}

std::string DialogDriver::MessageBoxText() {
    std::string text;
    OnGui([&]() {
        if (auto* box = qobject_cast<QMessageBox*>(Window({}))) {
            text = box->text().toStdString();
        }
    });
    return text;
}

// The click is posted, so this returns before the box closes; a missing box is reported from the
// GUI thread when the post runs.
void DialogDriver::CloseMessageBox() {
    Post([this]() {
        auto* box = qobject_cast<QMessageBox*>(Window({}));
        if (!box) {
            ADD_FAILURE() << "no message box to close";
            return;
        }
        box->button(QMessageBox::Ok)->click();
    });
}

// Waits for a box, reads its text, then queues its OK click; returns empty text and records a
// failure when no box appears.
std::string DialogDriver::AnswerMessageBox() {
    if (!WaitForMessageBox()) {
        ADD_FAILURE() << "no message box appeared; open: " << Join(OpenCaptions());
        return {};
    }
    std::string text = MessageBoxText();
    CloseMessageBox();
    return text;
}

::testing::AssertionResult DialogDriver::CancelPrintDialog() {
    // QPointer turns null when the dialog is destroyed, which the final wait relies on.
    QPointer<QPrintDialog> printDialog;
    auto shown = WaitUntil(
        [&] {
            printDialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            return printDialog && printDialog->isVisible();
        },
        "the print dialog");
    if (!shown) {
        return shown;
    }
    // reject is queued so that this OnGui call returns at once rather than running inside the
    // dialog's own call.
    OnGui([&] { QMetaObject::invokeMethod(printDialog, "reject", Qt::QueuedConnection); });
    // The dialog is a local of the printing call: once it is gone, that call has returned.
    return WaitUntil([&] { return printDialog.isNull(); }, "the print dialog to go");
}
