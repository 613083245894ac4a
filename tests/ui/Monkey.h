#pragma once

// The random user of MonkeyTest: which screen is up and whether it breaks a rule
// (MonkeyChecks.cpp), and the seeded choice of the next action (MonkeyActions.cpp).

#include <QPointer>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace monkey {

enum class Kind { Title, Main, About, Confirm, Result, RouteChoice, RouteSheet, Message };

const char* KindName(Kind kind);

// The whole of a file of the working directory; nothing when it cannot be read.
std::optional<std::string> ReadTextOf(const char* name);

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
    static bool Resting();

    // Checks the rules on the resting program. On the GUI thread.
    Settled Check();

    // Chooses an action for the window on top, queues it and says what it is. On the GUI
    // thread.
    std::string Act(const Settled& now);

    int AnswersChecked() const { return m_answersChecked; }

private:
    std::size_t Pick(std::size_t n) { return static_cast<std::size_t>(m_random() % n); }

    // A key pressed and released on target; the press may run a whole nested dialog and
    // delete target before it returns.
    static void SendKey(QPointer<QWidget> target, int key, Qt::KeyboardModifiers modifiers);

    static void Queue(std::function<void()> fn);

    // Names of the network, near misses, the lists' starting texts, white space, garbage
    // bytes and overlong words.
    std::string SomeText();

    std::mt19937_64 m_random;
    std::vector<std::string> m_stops;
    QPointer<QWidget> m_checkedAnswer;  // the result window last compared, while it lives
    int m_answersChecked = 0;
};

}  // namespace monkey
