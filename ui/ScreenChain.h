#pragma once

class CDialog;

// The title screen and the main dialog run one after another instead of each opening the
// next from inside its own handler: a handler that leaves its screen ends its dialog and
// requests the next screen here, and Run opens it once the ended dialog's loop is over. The
// user sees the same moves, and a long session never piles up modal loops.
class ScreenChain {
public:
    enum class Screen { None, Title, Main };

    // Called by the handler that has just ended its screen; the last request counts.
    static void Request(Screen next);
    static Screen Pending();

    // Runs first modally, then every screen requested, until a screen ends without asking
    // for another one (Cancel, Esc, the close box): that ends the program.
    static void Run(CDialog& first);

private:
    static Screen s_next;
};
