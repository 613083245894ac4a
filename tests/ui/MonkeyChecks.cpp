/*
 * Checks the program's state after each monkey action and names the first rule it breaks; an empty
 * fault string means all rules held. Check reads the modal windows from bottom to top and
 * classifies each by its caption with KindOf. It requires the stack to start on a title screen or
 * main dialog, and each higher window to be allowed over the one below it by MayOpenOver. It then
 * limits the print dialog to windows that can print, validates XY.txt with PathFault, and compares
 * a newly shown result window with its answer file through AnswerFault. Resting tells the caller
 * when the windows have settled enough to be checked.
 */
#include <QApplication>
#include <QPrintDialog>
#include <QWidget>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "AnswerText.h"
#include "DialogDriver.h"
#include "DialogTexts.h"
#include "Monkey.h"
#include "NetworkFiles.h"
#include "PlatformTesting.h"
#include "WordReader.h"
#include "resource.h"

namespace monkey {

// Returns "?" only for a value outside the listed enumerators.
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

std::optional<std::string> ReadTextOf(const char* name) {
    // Binary mode keeps the bytes unchanged. A file that cannot be opened yields nullopt, while an
    // empty file yields an empty string.
    std::ifstream file(name, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

namespace {

// Which window a modal window is, by its caption and controls; nothing for a stranger.
std::optional<Kind> KindOf(const OpenModalWindow& w) {
    // Every window that is not a dialog counts as a message box, whatever its caption.
    if (!w.dialog) {
        return Kind::Message;
    }
    if (w.caption == kTitle) {
        return Kind::Title;
    }
    if (w.caption == kMain) {
        return Kind::Main;
    }
    if (w.caption == kAbout) {
        return Kind::About;
    }
    if (w.caption == kConfirm) {
        return Kind::Confirm;
    }
    if (w.caption == kResult) {
        return Kind::Result;
    }
    if (w.caption == kChooser) {
        // Both chooser windows share one caption, so the presence of the IDC_ROUTE0 control tells
        // the route choice from the route sheet.
        return PlatformDialogControl(w.widget, IDC_ROUTE0) ? Kind::RouteChoice : Kind::RouteSheet;
    }
    return std::nullopt;
}

// Which windows may open over which: the screens at the bottom, one dialog of the main
// dialog over it, and a message box over any of them.
bool MayOpenOver(Kind parent, Kind child) {
    // For example, a stop confirmation over the main dialog passes, and so does a message box over
    // a route sheet. A message box over a message box fails, and so does a main dialog over a main
    // dialog.
    if (child == Kind::Message) {
        return parent != Kind::Message;
    }
    return parent == Kind::Main && child != Kind::Title && child != Kind::Main;
}

std::string ControlText(QWidget* window, int id) {
    QWidget* control = PlatformDialogControl(window, id);
    // A missing control becomes readable text that cannot match an answer, so the caller reports
    // it as a mismatch.
    if (!control) {
        return "(no control " + std::to_string(id) + ")";
    }
    return DialogDriver::ShownText(control);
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
    // Trace of "0 100 200 300 400 2 500 120 510 300": route 0 takes the points (100,200) and
    // (300,400). Then 2 is not above 3, so it opens a second leg with (500,120) and (510,300).
    // That gives two legs and no fault.
    while (i < numbers.size()) {
        const int32_t route = numbers[i++];
        if (route < 0 || route > 3) {
            return "XY.txt has route index " + std::to_string(route);
        }
        int points = 0;
        // A number above 3 starts a point, so x is always above 3 and is tested only against
        // kMapWidth.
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
        // For example, "1 2" fails here, because route 1 has no points before the next route
        // index.
        if (points == 0) {
            return "XY.txt has a leg without points";
        }
        ++legs;
    }
    // Empty text gives no numbers, no words and no legs, so it passes every test.
    if (legs > 2) {
        return "XY.txt has " + std::to_string(legs) + " legs";
    }
    // Every word must have been a number.
    WordReader words(text);
    std::size_t count = 0;
    for (std::string word; words.ReadWord(word);) {
        ++count;
    }
    // A word count above the number count means some word did not read as a number.
    return count == numbers.size() ? "" : "XY.txt holds a word that is not a number";
}

// The boxes of a result window against the answer file it was opened for.
std::string AnswerFault(QWidget* window, Kind kind) {
    std::vector<std::pair<int, std::string>> expected;
    if (kind == Kind::RouteSheet) {
        // A missing answer file is read as empty text.
        const RouteSheetAnswer a = ReadRouteSheetAnswer(ReadTextOf(kPresultFile).value_or(""));
        expected = {{IDC_EDIT_COMPANY, a.company},
                    {IDC_EDIT_FARE, a.fare},
                    {IDC_EDIT_BUSCODE, a.busCode},
                    {IDC_EDIT_ROUTE, a.route}};
    } else if (PlatformDialogControl(window, IDC_EDIT_COMPANY2)) {
        // A second company box marks the transfer layout, which has two of each field plus a total
        // and a transfer box.
        const TripAnswer a = ReadTransferAnswer(ReadTextOf(kResultFile).value_or(""));
        expected = {{IDC_EDIT_COMPANY, a.company1}, {IDC_EDIT_COMPANY2, a.company2},
                    {IDC_EDIT_FARE, a.fare1},       {IDC_EDIT_FARE2, a.fare2},
                    {IDC_EDIT_BUSCODE, a.busCode1}, {IDC_EDIT_BUSCODE2, a.busCode2},
                    {IDC_EDIT_TOTAL, a.total},      {IDC_EDIT_TRANSFER, a.transfer},
                    {IDC_EDIT_ROUTE, a.route}};
    } else {
        const TripAnswer a = ReadDirectAnswer(ReadTextOf(kResultFile).value_or(""));
        expected = {{IDC_EDIT_COMPANY, a.company1},
                    {IDC_EDIT_FARE, a.fare1},
                    {IDC_EDIT_BUSCODE, a.busCode1},
                    {IDC_EDIT_ROUTE, a.route}};
    }
    // An empty first box together with an empty last box, the route, is taken as an empty answer.
    if (expected[0].second.empty() && expected.back().second.empty()) {
        return std::string("a ") + KindName(kind) + " window opened for an empty answer";
    }
    // Boxes are compared in listed order, and only the first mismatch is reported.
    for (const auto& [id, text] : expected) {
        const std::string shown = ControlText(window, id);
        if (shown != text) {
            return std::string("the ") + KindName(kind) + " shows \"" + shown + "\" in box " +
                   std::to_string(id) + " where its answer file holds \"" + text + "\"";
        }
    }
    return "";
}

}  // namespace

bool Monkey::Resting() {
    // A visible print dialog counts as resting, without looking at the windows beneath it.
    if (auto* print = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
        return print->isVisible();
    }
    const auto open = PlatformOpenModalWindows();
    int dialogs = 0;
    for (const OpenModalWindow& w : open) {
        // A listed window whose modal loop has ended means a change of screen is still in
        // progress.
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

Settled Monkey::Check() {
    Settled now;
    now.printDialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()) != nullptr;
    const auto open = PlatformOpenModalWindows();
    for (const OpenModalWindow& w : open) {
        const auto kind = KindOf(w);
        if (!kind) {
            now.fault = "an unknown window \"" + w.caption + "\" is open";
            return now;
        }
        // The bottom window must be a title screen or main dialog. Each later window must be
        // allowed over the one below it.
        if (now.stack.empty() ? (*kind != Kind::Title && *kind != Kind::Main)
                              : !MayOpenOver(now.stack.back(), *kind)) {
            // The loop goes on, so the stack stays complete for the report. A later misplaced
            // window replaces this message.
            now.fault = std::string("a ") + KindName(*kind) + " is open over " +
                        (now.stack.empty() ? "nothing" : KindName(now.stack.back()));
        }
        now.stack.push_back(*kind);
    }
    if (!now.fault.empty()) {
        return now;
    }
    // A print dialog may only sit over a result window or a route sheet.
    if (now.printDialog && (now.stack.empty() || (now.stack.back() != Kind::Result &&
                                                  now.stack.back() != Kind::RouteSheet))) {
        now.fault = "a print dialog is open over a window that cannot print";
        return now;
    }
    // A missing XY.txt passes this check.
    if (const auto xy = ReadTextOf(kXyFile)) {
        now.fault = PathFault(*xy);
        if (!now.fault.empty()) {
            now.fault += " (\"" + xy->substr(0, 200) + "\")";
            return now;
        }
    }
    // A result window is compared when it first comes up, before anything is typed in it.
    QWidget* top = open.empty() ? nullptr : open.back().widget;
    // m_checkedAnswer holds the last compared window by pointer. Each result window is therefore
    // compared once, on the first Check that finds it on top, and m_answersChecked counts those
    // comparisons.
    if (top != m_checkedAnswer && !now.stack.empty() &&
        (now.stack.back() == Kind::Result || now.stack.back() == Kind::RouteSheet)) {
        now.fault = AnswerFault(top, now.stack.back());
        m_checkedAnswer = top;
        ++m_answersChecked;
    }
    return now;
}

}  // namespace monkey
