// A long random session: the whole program on the offscreen platform, worked by a seeded
// random user who clicks every control of whichever window is on top, presses keys, opens
// the system menu, picks in the lists, types sense and garbage, and cancels print dialogs.
// After every action the program must be on a known screen with no more windows than that
// screen allows, XY.txt must be empty or a well-formed path, and a result window must show
// what its answer file holds.
//
// TROVIK_MONKEY_ACTIONS and TROVIK_MONKEY_SEED set the length and the seed; a failure names
// both, with the actions that led to it. scripts/monkey.sh runs long sessions.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "AnswerText.h"
#include "DialogDriver.h"
#include "NetworkFiles.h"
#include "PlatformTesting.h"
#include "ProgramTest.h"
#include "Trovik.h"
#include "WordReader.h"
#include "resource.h"

namespace {

constexpr int kDefaultActions = 3000;
constexpr std::uint64_t kDefaultSeed = 20261217;

enum class Kind { Title, Main, About, Confirm, Result, RouteChoice, RouteSheet, Message };

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Title:
            return "title screen";
        case Kind::Main:
            return "main dialog";
        case Kind::About:
            return "About box";
        case Kind::Confirm:
            return "stop confirmation";
        case Kind::Result:
            return "result";
        case Kind::RouteChoice:
            return "route choice";
        case Kind::RouteSheet:
            return "route sheet";
        case Kind::Message:
            return "message box";
    }
    return "?";
}

// Which window a modal window is, by its caption and controls; nothing for a stranger.
std::optional<Kind> KindOf(const OpenModalWindow& w) {
    if (!w.dialog) {
        return Kind::Message;
    }
    if (w.caption == "Bus Route") {
        return Kind::Title;
    }
    if (w.caption == "Trovik") {
        return Kind::Main;
    }
    if (w.caption == "About Trovik") {
        return Kind::About;
    }
    if (w.caption == "Comfirm") {
        return Kind::Confirm;
    }
    if (w.caption == "Result") {
        return Kind::Result;
    }
    if (w.caption == "Particular Route") {
        return PlatformDialogControl(w.widget, IDC_ROUTE0) ? Kind::RouteChoice : Kind::RouteSheet;
    }
    return std::nullopt;
}

// Which windows may open over which: the screens at the bottom, one dialog of the main
// dialog over it, and a message box over any of them.
bool MayOpenOver(Kind parent, Kind child) {
    if (child == Kind::Message) {
        return parent != Kind::Message;
    }
    return parent == Kind::Main && child != Kind::Title && child != Kind::Main;
}

std::string ControlText(QWidget* window, int id) {
    QWidget* control = PlatformDialogControl(window, id);
    if (!control) {
        return "(no control " + std::to_string(id) + ")";
    }
    return DialogDriver::ShownText(control);
}

std::optional<std::string> ReadTextOf(const char* name) {
    std::ifstream file(name, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// XY.txt is empty, or one or two legs: a route index 0..3 and at least one point on the map.
std::string PathFault(const std::string& text) {
    WordReader reader(text);
    std::vector<int32_t> numbers;
    for (int32_t n = 0; reader.ReadInt(n);) {
        numbers.push_back(n);
    }
    std::string rest;
    if (WordReader(text).ReadWord(rest) && numbers.empty()) {
        return "XY.txt holds a word that is not a number";
    }
    std::size_t i = 0;
    int legs = 0;
    while (i < numbers.size()) {
        const int32_t route = numbers[i++];
        if (route < 0 || route > 3) {
            return "XY.txt has route index " + std::to_string(route);
        }
        int points = 0;
        while (i < numbers.size() && numbers[i] > 3) {
            if (i + 1 == numbers.size()) {
                return "XY.txt ends in half a point";
            }
            const int32_t x = numbers[i];
            const int32_t y = numbers[i + 1];
            if (x >= kMapWidth || y < 0 || y >= kMapHeight) {
                return "XY.txt has point " + std::to_string(x) + " " + std::to_string(y) +
                       " off the map";
            }
            i += 2;
            ++points;
        }
        if (points == 0) {
            return "XY.txt has a leg without points";
        }
        ++legs;
    }
    if (legs > 2) {
        return "XY.txt has " + std::to_string(legs) + " legs";
    }
    // Every word must have been a number.
    WordReader words(text);
    std::size_t count = 0;
    for (std::string word; words.ReadWord(word);) {
        ++count;
    }
    return count == numbers.size() ? "" : "XY.txt holds a word that is not a number";
}

// The boxes of a result window against the answer file it was opened for.
std::string AnswerFault(QWidget* window, Kind kind) {
    std::vector<std::pair<int, std::string>> expected;
    if (kind == Kind::RouteSheet) {
        const RouteSheetAnswer a = ReadRouteSheetAnswer(ReadTextOf("PRESULT.txt").value_or(""));
        expected = {{IDC_EDIT_COMPANY, a.company},
                    {IDC_EDIT_FARE, a.fare},
                    {IDC_EDIT_BUSCODE, a.busCode},
                    {IDC_EDIT_ROUTE, a.route}};
    } else if (PlatformDialogControl(window, IDC_EDIT_COMPANY2)) {
        const TripAnswer a = ReadTransferAnswer(ReadTextOf("RESULT.txt").value_or(""));
        expected = {{IDC_EDIT_COMPANY, a.company1}, {IDC_EDIT_COMPANY2, a.company2},
                    {IDC_EDIT_FARE, a.fare1},       {IDC_EDIT_FARE2, a.fare2},
                    {IDC_EDIT_BUSCODE, a.busCode1}, {IDC_EDIT_BUSCODE2, a.busCode2},
                    {IDC_EDIT_TOTAL, a.total},      {IDC_EDIT_TRANSFER, a.transfer},
                    {IDC_EDIT_ROUTE, a.route}};
    } else {
        const TripAnswer a = ReadDirectAnswer(ReadTextOf("RESULT.txt").value_or(""));
        expected = {{IDC_EDIT_COMPANY, a.company1},
                    {IDC_EDIT_FARE, a.fare1},
                    {IDC_EDIT_BUSCODE, a.busCode1},
                    {IDC_EDIT_ROUTE, a.route}};
    }
    if (expected[0].second.empty() && expected.back().second.empty()) {
        return std::string("a ") + KindName(kind) + " window opened for an empty answer";
    }
    for (const auto& [id, text] : expected) {
        const std::string shown = ControlText(window, id);
        if (shown != text) {
            return std::string("the ") + KindName(kind) + " shows \"" + shown + "\" in box " +
                   std::to_string(id) + " where its answer file holds \"" + text + "\"";
        }
    }
    return "";
}

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

// What the program looks like between two actions.
struct Settled {
    bool printDialog = false;
    std::vector<Kind> stack;  // bottom first
    std::string fault;        // a broken rule, or ""
};

class Monkey {
public:
    Monkey(std::uint64_t seed, std::vector<std::string> stops) : m_random(seed), m_stops(stops) {}

    // Whether the program rests: every window it opened is up and no loop is left over. On
    // the GUI thread.
    static bool Resting() {
        if (auto* print = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            return print->isVisible();
        }
        const auto open = PlatformOpenModalWindows();
        int dialogs = 0;
        for (const OpenModalWindow& w : open) {
            if (w.ended) {
                return false;
            }
            dialogs += w.dialog ? 1 : 0;
        }
        // Every modal loop still running belongs to a window on view.
        if (open.empty() || dialogs != PlatformModalDepth()) {
            return false;
        }
        // A system menu opened by Alt+Space rests open until a key closes it.
        return open.back().widget->isVisible() || QApplication::activePopupWidget();
    }

    // Checks the rules on the resting program. On the GUI thread.
    Settled Check() {
        Settled now;
        now.printDialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()) != nullptr;
        const auto open = PlatformOpenModalWindows();
        for (const OpenModalWindow& w : open) {
            const auto kind = KindOf(w);
            if (!kind) {
                now.fault = "an unknown window \"" + w.caption + "\" is open";
                return now;
            }
            if (now.stack.empty() ? (*kind != Kind::Title && *kind != Kind::Main)
                                  : !MayOpenOver(now.stack.back(), *kind)) {
                now.fault = std::string("a ") + KindName(*kind) + " is open over " +
                            (now.stack.empty() ? "nothing" : KindName(now.stack.back()));
            }
            now.stack.push_back(*kind);
        }
        if (!now.fault.empty()) {
            return now;
        }
        if (now.printDialog && (now.stack.empty() || (now.stack.back() != Kind::Result &&
                                                      now.stack.back() != Kind::RouteSheet))) {
            now.fault = "a print dialog is open over a window that cannot print";
            return now;
        }
        if (const auto xy = ReadTextOf("XY.txt")) {
            now.fault = PathFault(*xy);
            if (!now.fault.empty()) {
                now.fault += " (\"" + xy->substr(0, 200) + "\")";
                return now;
            }
        }
        // A result window is compared when it first comes up, before anything is typed in it.
        QWidget* top = open.empty() ? nullptr : open.back().widget;
        if (top != m_checkedAnswer && !now.stack.empty() &&
            (now.stack.back() == Kind::Result || now.stack.back() == Kind::RouteSheet)) {
            now.fault = AnswerFault(top, now.stack.back());
            m_checkedAnswer = top;
            ++m_answersChecked;
        }
        return now;
    }

    // Chooses an action for the window on top, queues it and says what it is. On the GUI
    // thread.
    std::string Act(const Settled& now) {
        if (auto* print = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            Queue([p = QPointer<QPrintDialog>(print)] {
                if (p) {
                    p->reject();
                }
            });
            return "cancel the print dialog";
        }
        if (QWidget* popup = QApplication::activePopupWidget()) {
            static const std::pair<int, const char*> kMenuKeys[] = {{Qt::Key_Down, "Down"},
                                                                    {Qt::Key_Up, "Up"},
                                                                    {Qt::Key_Return, "Enter"},
                                                                    {Qt::Key_Escape, "Esc"}};
            const auto& [key, name] = kMenuKeys[Pick(std::size(kMenuKeys))];
            Queue([p = QPointer<QWidget>(popup), key] { SendKey(p, key, Qt::NoModifier); });
            return std::string("key ") + name + " in the system menu";
        }
        const auto open = PlatformOpenModalWindows();
        QWidget* window = open.back().widget;
        const std::string where = std::string(" in the ") + KindName(now.stack.back());
        const int roll = Pick(100);
        if (roll < 40) {
            // The 36 stop buttons of the map would drown the few others: each of those
            // counts eight times.
            std::vector<QAbstractButton*> buttons;
            for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
                if (b->isVisibleTo(window) && b->isEnabled()) {
                    bool isNumber = false;
                    b->text().toInt(&isNumber);
                    buttons.insert(buttons.end(), isNumber ? 1 : 8, b);
                }
            }
            if (!buttons.empty()) {
                QAbstractButton* button = buttons[Pick(buttons.size())];
                const std::string text = button->text().toStdString();
                Queue([b = QPointer<QAbstractButton>(button)] {
                    if (b) {
                        b->click();
                    }
                });
                return "click \"" + text + "\"" + where;
            }
        }
        if (roll < 55) {
            const auto combos = window->findChildren<QComboBox*>();
            if (!combos.empty()) {
                QComboBox* combo = combos[Pick(combos.size())];
                if (combo->count() > 0) {
                    const int index = static_cast<int>(Pick(combo->count()));
                    const std::string item = combo->itemText(index).toStdString();
                    Queue([c = QPointer<QComboBox>(combo), index] {
                        if (c) {
                            c->setFocus();
                            c->setCurrentIndex(index);
                            Q_EMIT c->activated(index);
                        }
                    });
                    return "pick \"" + item + "\"" + where;
                }
            }
        }
        if (roll < 62) {
            std::vector<QWidget*> edits;
            for (QWidget* w : window->findChildren<QWidget*>()) {
                if ((qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) &&
                    w->isVisibleTo(window)) {
                    edits.push_back(w);
                }
            }
            if (!edits.empty()) {
                QWidget* edit = edits[Pick(edits.size())];
                const std::string text = SomeText();
                Queue([e = QPointer<QWidget>(edit), text] {
                    if (!e) {
                        return;
                    }
                    e->setFocus();
                    if (auto* line = qobject_cast<QLineEdit*>(e.data())) {
                        line->setText(QString::fromUtf8(text.data(), text.size()));
                    } else if (auto* multi = qobject_cast<QPlainTextEdit*>(e.data())) {
                        multi->setPlainText(QString::fromUtf8(text.data(), text.size()));
                    }
                });
                return "type " + std::to_string(text.size()) + " bytes \"" + text.substr(0, 40) +
                       "\"" + where;
            }
        }
        if (roll < 67) {
            QPointer<QWidget> w(window);
            const int item = static_cast<int>(Pick(8));
            Queue([w, item] {
                QMenu* menu = w ? PlatformOpenSystemMenu(w) : nullptr;
                if (!menu) {
                    return;
                }
                QList<QAction*> actions;
                for (QAction* a : menu->actions()) {
                    if (!a->isSeparator() && a->isEnabled()) {
                        actions.push_back(a);
                    }
                }
                QPointer<QMenu> guard(menu);
                // Some openings end without a pick, as Esc on the menu does.
                if (item < actions.size()) {
                    actions[item]->trigger();
                }
                if (guard) {
                    guard->hide();
                }
            });
            return "Alt+Space, menu item " + std::to_string(item) + where;
        }
        if (roll < 70) {
            Queue([w = QPointer<QWidget>(window)] {
                if (w) {
                    w->close();
                }
            });
            return "close box" + where;
        }
        struct Key {
            int key;
            Qt::KeyboardModifiers modifiers;
            const char* name;
        };
        static const Key kKeys[] = {
            {Qt::Key_Return, Qt::NoModifier, "Enter"},
            {Qt::Key_Escape, Qt::NoModifier, "Esc"},
            {Qt::Key_Tab, Qt::NoModifier, "Tab"},
            {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
            {Qt::Key_Up, Qt::NoModifier, "Up"},
            {Qt::Key_Down, Qt::NoModifier, "Down"},
            {Qt::Key_Left, Qt::NoModifier, "Left"},
            {Qt::Key_Right, Qt::NoModifier, "Right"},
            {Qt::Key_Space, Qt::NoModifier, "Space"},
            {Qt::Key_F1, Qt::NoModifier, "F1"},
            {Qt::Key_Space, Qt::AltModifier, "Alt+Space"},
        };
        const Key& key = kKeys[Pick(std::size(kKeys))];
        Queue([w = QPointer<QWidget>(window), key] {
            if (w) {
                SendKey(w->focusWidget() ? w->focusWidget() : w.data(), key.key, key.modifiers);
            }
        });
        return std::string("key ") + key.name + where;
    }

    int AnswersChecked() const { return m_answersChecked; }

private:
    std::size_t Pick(std::size_t n) { return static_cast<std::size_t>(m_random() % n); }

    // A key pressed and released on target; the press may run a whole nested dialog and
    // delete target before it returns.
    static void SendKey(QPointer<QWidget> target, int key, Qt::KeyboardModifiers modifiers) {
        if (!target) {
            return;
        }
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(target, &press);
        if (target) {
            QKeyEvent release(QEvent::KeyRelease, key, modifiers);
            QCoreApplication::sendEvent(target, &release);
        }
    }

    static void Queue(std::function<void()> fn) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(fn),
                                  Qt::QueuedConnection);
    }

    // Names of the network, near misses, the lists' starting texts, white space, garbage
    // bytes and overlong words.
    std::string SomeText() {
        std::string text;
        switch (Pick(10)) {
            case 0:
            case 1:
            case 2:
                return m_stops[Pick(m_stops.size())];
            case 3:
                text = m_stops[Pick(m_stops.size())];
                for (char& c : text) {
                    c = (c == '_') ? ' ' : static_cast<char>(std::tolower(c));
                }
                return text;
            case 4: {
                static const char* const kWords[] = {"Y7&TOV",
                                                     "Y7",
                                                     "TOV",
                                                     "y7",
                                                     "Y7 TOV",
                                                     "<Choose the starting point>",
                                                     "<Choose the destination>",
                                                     "",
                                                     " ",
                                                     "-1"};
                return kWords[Pick(std::size(kWords))];
            }
            case 5:
            case 6:
                for (std::size_t n = 1 + Pick(40); n > 0; --n) {
                    text.push_back(static_cast<char>(1 + Pick(255)));
                }
                return text;
            case 7:
                return std::string(20 + Pick(5000), static_cast<char>('a' + Pick(26)));
            case 8:
                for (std::size_t n = 2 + Pick(200); n > 0; --n) {
                    text += m_stops[Pick(m_stops.size())];
                }
                return text;
            default:
                return m_stops[Pick(m_stops.size())] + "\t" + m_stops[Pick(m_stops.size())];
        }
    }

    std::mt19937_64 m_random;
    std::vector<std::string> m_stops;
    QPointer<QWidget> m_checkedAnswer;  // the result window last compared, while it lives
    int m_answersChecked = 0;
};

// The offscreen platform complains of every popup menu it cannot grab the keyboard for.
QtMessageHandler g_nextHandler = nullptr;

void QuietPopupWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("This plugin does not support"))) {
        return;
    }
    g_nextHandler(type, context, text);
}

class MonkeyTest : public NetworkProgramTest {
protected:
    void SetUp() override {
        NetworkProgramTest::SetUp();
        g_nextHandler = qInstallMessageHandler(QuietPopupWarnings);
    }
    void TearDown() override {
        qInstallMessageHandler(g_nextHandler);
        NetworkProgramTest::TearDown();
    }
};

TEST_F(MonkeyTest, LongRandomSession) {
    const int actions = static_cast<int>(EnvNumber("TROVIK_MONKEY_ACTIONS", kDefaultActions));
    const std::uint64_t seed = EnvNumber("TROVIK_MONKEY_SEED", kDefaultSeed);
    std::printf("monkey: seed %llu, %d actions (TROVIK_MONKEY_SEED=%llu to repeat)\n",
                static_cast<unsigned long long>(seed), actions,
                static_cast<unsigned long long>(seed));

    std::vector<std::string> stops;
    const std::string stopList = ReadTextOf("BusStop.txt").value_or("");
    WordReader reader(stopList);
    for (std::string word; reader.ReadWord(word);) {
        stops.push_back(word);
    }
    ASSERT_EQ(stops.size(), 36u);

    Monkey monkey(seed, stops);
    std::atomic<bool> stop{false};
    std::atomic<int> starts{0};
    DialogDriver driver(20000);
    driver.Run(
        [&] {
            // The program is started again whenever the session ends it.
            while (!stop) {
                ++starts;
                theApp.InitInstance();
            }
        },
        [&](DialogDriver& d) {
            using Clock = std::chrono::steady_clock;
            const auto begin = Clock::now();
            const long startKb = ResidentKilobytes();
            std::deque<std::string> recent;
            std::vector<Kind> deepest;
            int printDialogs = 0;
            int seen[static_cast<int>(Kind::Message) + 1] = {};
            for (int action = 0; action <= actions; ++action) {
                const std::string last = recent.empty() ? "the start" : recent.back();
                const auto rested = d.WaitUntil(&Monkey::Resting, "the program to rest");
                Settled now;
                if (rested) {
                    d.OnGui([&] { now = monkey.Check(); });
                } else {
                    now.fault = rested.message();
                }
                if (!now.fault.empty()) {
                    std::string trail;
                    for (const std::string& step : recent) {
                        trail += "\n    " + step;
                    }
                    ADD_FAILURE() << "seed " << seed << ", after action " << action << " (" << last
                                  << "): " << now.fault << "\nthe last actions:" << trail;
                    break;
                }
                if (now.stack.size() > deepest.size()) {
                    deepest = now.stack;
                }
                if (now.printDialog) {
                    ++printDialogs;
                } else if (!now.stack.empty()) {
                    ++seen[static_cast<int>(now.stack.back())];
                }
                if (action == actions) {
                    break;
                }
                std::string description;
                d.OnGui([&] { description = monkey.Act(now); });
                recent.push_back(std::to_string(action + 1) + ": " + description);
                if (recent.size() > 12) {
                    recent.pop_front();
                }
                if ((action + 1) % 1000 == 0) {
                    std::printf("monkey: %d actions, %.1f s, %ld kB resident\n", action + 1,
                                std::chrono::duration<double>(Clock::now() - begin).count(),
                                ResidentKilobytes());
                    std::fflush(stdout);
                }
            }
            std::printf(
                "monkey: done in %.1f s; resident %ld kB at the start, %ld kB at the end; %d "
                "program starts, %d answers compared, deepest stack %zu\n",
                std::chrono::duration<double>(Clock::now() - begin).count(), startKb,
                ResidentKilobytes(), starts.load(), monkey.AnswersChecked(), deepest.size());
            std::string screens;
            for (int k = 0; k <= static_cast<int>(Kind::Message); ++k) {
                screens += std::string(screens.empty() ? "" : ", ") +
                           KindName(static_cast<Kind>(k)) + " " + std::to_string(seen[k]);
            }
            std::printf("monkey: on top after an action: %s, print dialog %d\n", screens.c_str(),
                        printDialogs);
            stop = true;
            d.OnGui([] { PlatformAbortModalLoops(); });
        });
}

}  // namespace
