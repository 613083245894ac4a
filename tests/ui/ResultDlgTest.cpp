/*
 * Tests the one-bus and two-bus result dialogs by writing RESULT.txt and XY.txt into the working
 * directory, running the dialog modally through DialogDriver and checking the boxes, what DoModal
 * returns, what becomes of XY.txt, the printed PDF and where the route text wraps. RunResult
 * builds the dialog of the asked kind in its first callable and gives the script the driver once a
 * window captioned kResult is up. Cases run in loops inside one test, so each case first removes
 * or rewrites the files the case before it left behind.
 */
#include <QApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "DialogTexts.h"
#include "DirectResultDlg.h"
#include "PdfText.h"
#include "PlatformTesting.h"
#include "PrintedMap.h"
#include "ProgramTest.h"
#include "TransferResultDlg.h"
#include "resource.h"

namespace {

// A route index, 3, then three coordinate pairs. The print test expects route 3 to be drawn in
// brown. The path tests compare XY.txt to this exact text, trailing space included.
constexpr const char* kPath = "3 156 455 147 397 165 339 ";

// Chooses which dialog class RunResult constructs.
enum class Kind { Direct, Transfer };

// A box of a result dialog and the text it should show.
struct Box {
    // The control id of an edit box on the dialog captioned kResult.
    int id;
    // Compared exactly, so cut or padded text fails.
    std::string text;
};

class ResultDlgTest : public ProgramTest {
protected:
    // Runs the dialog of that kind on the RESULT.txt at hand; returns what DoModal returned.
    static int RunResult(Kind kind, const std::function<void(DialogDriver&)>& script) {
        // Stays -1 only if the first callable never gets a value from DoModal. The cases here
        // expect IDOK or IDCANCEL.
        int result = -1;
        DialogDriver driver;
        driver.Run(
            [&] {
                // The dialog is a local of the first callable, so it is built and destroyed there;
                // the second callable only reaches it through the driver.
                if (kind == Kind::Direct) {
                    CDirectResultDlg dlg(nullptr);
                    result = dlg.DoModal();
                } else {
                    CTransferResultDlg dlg(nullptr);
                    result = dlg.DoModal();
                }
            },
            [&](DialogDriver& d) {
                // A failure here returns from this lambda only, so the script is skipped when no
                // result dialog appears.
                ASSERT_TRUE(d.WaitForDialog(kResult));
                script(d);
            });
        return result;
    }

    static void ExpectBoxes(DialogDriver& d, const std::vector<Box>& boxes) {
        for (const Box& box : boxes) {
            // EXPECT rather than ASSERT, so every mismatched box is reported, not just the first.
            EXPECT_EQ(d.Text(box.id, kResult), box.text) << "box " << box.id;
        }
    }
};

std::vector<Box> DirectBoxes(std::string company, std::string busCode, std::string fare,
                             std::string route) {
    // The four boxes of the one-bus dialog; the two-bus dialog reuses these ids for its first leg
    // and route.
    return {{IDC_EDIT_COMPANY, company},
            {IDC_EDIT_BUSCODE, busCode},
            {IDC_EDIT_FARE, fare},
            {IDC_EDIT_ROUTE, route}};
}

struct TransferTexts {
    std::string company1, busCode1, fare1, company2, busCode2, fare2, transfer, total, route;
};

std::vector<Box> TransferBoxes(const TransferTexts& t) {
    // Nine boxes. The header is read in the order company1, company2, fare1, fare2, total, bus
    // code 1, bus code 2, transfer; for example "1 Y7 TOV 4 4 8 0 3" gives N0.0 and N0.3.
    return {{IDC_EDIT_COMPANY, t.company1},  {IDC_EDIT_BUSCODE, t.busCode1},
            {IDC_EDIT_FARE, t.fare1},        {IDC_EDIT_COMPANY2, t.company2},
            {IDC_EDIT_BUSCODE2, t.busCode2}, {IDC_EDIT_FARE2, t.fare2},
            {IDC_EDIT_TRANSFER, t.transfer}, {IDC_EDIT_TOTAL, t.total},
            {IDC_EDIT_ROUTE, t.route}};
}

TEST_F(ResultDlgTest, BoxesShowWhatTheFileHolds) {
    // Forty characters; the expected route keeps 31 of them, so a stop token is cut rather than
    // refused.
    const std::string longName(40, 'Z');
    // 10 names of 13 characters and 50 of 14 make 830 characters, plus 59 arrows of 4 make 1066,
    // which is past the 999 the route box keeps.
    std::string manyStops = "0 Y7 3 2";
    for (int i = 0; i < 60; ++i) {
        manyStops += " Stop_number_" + std::to_string(i);
    }
    // In "overlong tokens", the company keeps 11 of its 16 letters, the fare keeps 7 of 9 digits
    // and the bus code keeps 3 of 5. "File ends inside the header" fills only company1, company2
    // and fare1. "Total shown as given" shows 99 although 3 plus 4 is 7.
    const struct {
        const char* name;
        Kind kind;
        std::optional<std::string> result;  // nullopt: no file
        std::vector<Box> boxes;
    } cases[] = {
        {"one bus, three stops, line end", Kind::Direct, "0 Y7 3 2 Stadium Hospital City_Hall \n",
         DirectBoxes("Y7", "N0.2", "$ 3", "Stadium -> Hospital -> City_Hall")},
        {"one bus, ends with a space", Kind::Direct, "0 Y7 3 2 Stadium Hospital City_Hall ",
         DirectBoxes("Y7", "N0.2", "$ 3", "Stadium -> Hospital -> City_Hall")},
        {"one bus, same stop, route 0", Kind::Direct, "0 TOV 12 0 Beach \n",
         DirectBoxes("TOV", "N0.0", "$ 12", "Beach")},
        {"one bus, overlong tokens are cut", Kind::Direct,
         "0 ABCDEFGHIJKLMNOP 123456789 12345 Beach " + longName + " ",
         DirectBoxes("ABCDEFGHIJK", "N0.123", "$ 1234567", "Beach -> " + std::string(31, 'Z'))},
        {"one bus, no file", Kind::Direct, std::nullopt, DirectBoxes("", "", "", "")},
        {"two buses, transfer station twice", Kind::Transfer,
         "1 Y7 TOV 4 4 8 0 3 Police_Station Playground Y7_Tower Police_Station Police_Station "
         "Casino ",
         TransferBoxes({"Y7", "N0.0", "$ 4", "TOV", "N0.3", "$ 4", "Police_Station", "$ 8",
                        "Playground -> Y7_Tower -> Police_Station -> Police_Station -> Casino"})},
        {"two buses, total shown as given", Kind::Transfer,
         "1 Y7 Y7 3 4 99 2 0 Hospital Hospital Hospital Airport\n",
         TransferBoxes({"Y7", "N0.2", "$ 3", "Y7", "N0.0", "$ 4", "Hospital", "$ 99",
                        "Hospital -> Hospital -> Airport"})},
        {"two buses, file ends inside the header", Kind::Transfer, "1 Y7 TOV 3",
         TransferBoxes({"Y7", "", "$ 3", "TOV", "", "", "", "", ""})},
        {"two buses, no file", Kind::Transfer, std::nullopt,
         TransferBoxes({"", "", "", "", "", "", "", "", ""})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed first so a nullopt case does not read the previous case's file.
        std::filesystem::remove("RESULT.txt");
        if (c.result) {
            WriteFile("RESULT.txt", *c.result);
        }
        RunResult(c.kind, [&](DialogDriver& d) {
            ExpectBoxes(d, c.boxes);
            d.PressEscape(kResult);
        });
    }

    // A route text longer than its box takes is cut, never overrun.
    WriteFile("RESULT.txt", manyStops + " \n");
    // Only the length and the first two stops are checked; the cut can fall anywhere in the tail.
    RunResult(Kind::Direct, [&](DialogDriver& d) {
        const std::string route = d.Text(IDC_EDIT_ROUTE, kResult);
        // The cut is at exactly 999 characters, no more.
        EXPECT_EQ(route.size(), 999u);
        EXPECT_EQ(route.rfind("Stop_number_0 -> Stop_number_1 -> ", 0), 0u);
        d.PressEscape(kResult);
    });
}

// How each way out of the dialogs ends it, and what it does to XY.txt.
TEST_F(ResultDlgTest, WaysOutAndThePathFile) {
    // Per the table, the one-bus dialog never touches XY.txt. The two-bus dialog's OK leaves an
    // empty XY.txt whether or not one existed, while Escape and the close box return IDCANCEL and
    // leave it as it was.
    const struct {
        const char* name;
        Kind kind;
        bool havePath;
        std::function<void(DialogDriver&)> leave;
        int result;
        std::optional<std::string> path;  // XY.txt afterwards; nullopt: no file
    } cases[] = {
        {"one bus, OK", Kind::Direct, true, [](DialogDriver& d) { d.Click(IDOK, kResult); }, IDOK,
         kPath},
        {"one bus, Escape", Kind::Direct, true, [](DialogDriver& d) { d.PressEscape(kResult); },
         IDCANCEL, kPath},
        {"two buses, OK empties the path", Kind::Transfer, true,
         [](DialogDriver& d) { d.Click(IDOK, kResult); }, IDOK, ""},
        {"two buses, OK creates an empty path", Kind::Transfer, false,
         [](DialogDriver& d) { d.Click(IDOK, kResult); }, IDOK, ""},
        {"two buses, Escape", Kind::Transfer, true, [](DialogDriver& d) { d.PressEscape(kResult); },
         IDCANCEL, kPath},
        {"two buses, close box", Kind::Transfer, true,
         [](DialogDriver& d) { d.CloseWindow(kResult); }, IDCANCEL, kPath},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile("RESULT.txt", c.kind == Kind::Direct ? "0 TOV 4 3 Beach Police_Station Casino \n"
                                                       : "1 Y7 TOV 4 4 8 0 3 Police_Station "
                                                         "Playground Police_Station "
                                                         "Police_Station Casino ");
        // Removed so that a case with havePath false really starts without XY.txt and can show
        // that OK creates it.
        std::filesystem::remove("XY.txt");
        if (c.havePath) {
            WriteFile("XY.txt", kPath);
        }
        EXPECT_EQ(RunResult(c.kind, c.leave), c.result);
        // ReadFile gives nullopt for a missing file, matching the nullopt in path.
        EXPECT_EQ(ReadFile("XY.txt"), c.path);
    }
}

// Each expected text appears, in this order.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& expected) {
    // Moves past each match, so a text expected twice, such as Police_Station, must occur twice.
    // After a miss it stays put, so later texts are still searched from the last match.
    std::size_t from = 0;
    for (const std::string& e : expected) {
        const std::size_t at = text.find(e, from);
        EXPECT_NE(at, std::string::npos) << e << " after offset " << from << " in\n" << text;
        from = at == std::string::npos ? from : at + e.size();
    }
}

// Print puts the answer on paper, then thanks the user and ends the dialog, leaving XY.txt.
TEST_F(ResultDlgTest, PrintPrintsEveryBoxThenThanks) {
    const std::filesystem::path pdf = m_dir / "result.pdf";
    // Prints go to this PDF instead of a printer, for every case that follows.
    SetPrintToPdfForTesting(pdf.string());
    // The longest trip there can be: two full routes of thirteen stops, every name as long as
    // a name may be (19 characters).
    std::string longestResult = "1 Y7 TOV 4 5 9 0 3 Transfer_Station_19";
    std::vector<std::string> longestPrinted = {"Result", "Transfer Station: Transfer_Station_19",
                                               "Bus Route:"};
    for (int i = 0; i < 26; ++i) {
        // 17 letters of prefix plus a two-digit number, padded for i below 10 (for example
        // Nineteen_Letters_07), makes 19 characters.
        const std::string stop =
            "Nineteen_Letters_" + std::string(i < 10 ? "0" : "") + std::to_string(i);
        longestResult += " " + stop;
        longestPrinted.push_back(stop);
    }
    longestResult += " ";
    const struct {
        const char* name;
        Kind kind;
        std::string result;
        std::vector<std::string> printed;
    } cases[] = {
        {"one bus",
         Kind::Direct,
         "0 TOV 4 3 Beach Police_Station Casino \n",
         {"Result", "Bus Company: TOV", "Bus Code: N0.3", "Free: $ 4", "Bus Route:", "Beach",
          "Police_Station", "Casino"}},
        {"two buses",
         Kind::Transfer,
         "1 Y7 TOV 4 5 9 0 3 Police_Station Playground Dog_Race Hospital Living_Area_2 "
         "Living_Area_3 Swimming_Pool Living_Area_1 Bazaar Museum Y7_Tower Police_Station "
         "Police_Station Casino ",
         {"Result",
          "First Bus",
          "Bus Company: Y7",
          "Bus Code: N0.0",
          "Free: $ 4",
          "Second Bus",
          "Bus Company: TOV",
          "Bus Code: N0.3",
          "Free: $ 5",
          "Transfer Station: Police_Station",
          "Total Cost: $ 9",
          "Bus Route:",
          "Playground",
          "Dog_Race",
          "Hospital",
          "Living_Area_2",
          "Living_Area_3",
          "Swimming_Pool",
          "Living_Area_1",
          "Bazaar",
          "Museum",
          "Y7_Tower",
          "Police_Station",
          "Police_Station",
          "Casino"}},
        {"two buses, the longest trip", Kind::Transfer, longestResult, longestPrinted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed so PdfText and the pixel checks read only this case's output.
        std::filesystem::remove(pdf);
        WriteFile("RESULT.txt", c.result);
        WriteFile("XY.txt", kPath);
        // Printing ends the dialog with IDOK, after the thanks message is answered.
        const int result = RunResult(c.kind, [](DialogDriver& d) {
            // What a user types into a box is not the answer: the file's answer is printed.
            d.Type(IDC_EDIT_COMPANY, "Typed_Over", kResult);
            d.Click(IDC_PRINT, kResult);
            EXPECT_EQ(d.AnswerMessageBox(), kPrintedMessage);
        });
        EXPECT_EQ(result, IDOK);
        // Printing leaves XY.txt unchanged, unlike the two-bus OK button, which empties it.
        EXPECT_EQ(ReadFile("XY.txt"), kPath);
        const std::optional<std::string> text = PdfText(pdf);
        ASSERT_TRUE(text) << "no readable PDF at " << pdf;
        ExpectInOrder(*text, c.printed);
        EXPECT_EQ(text->find("Typed_Over"), std::string::npos);
        // Below the text, the map with the trip: route 3 of XY.txt is drawn in brown.
        EXPECT_TRUE(PrintsMapWithTrip(pdf, RGB(165, 81, 22)));
        // The map stays on the page with the text, so one sheet shows the whole answer.
        EXPECT_EQ(PrintedMapPage(pdf), 1);
    }
}

// A long route wraps in its box only after an arrow: "->" is never split, nor cut off from the
// stop before it. What the box holds is still the file's text.
TEST_F(ResultDlgTest, RouteTextBreaksOnlyAfterAnArrow) {
    // An empty route means the shown text is not compared; only where it wraps is checked.
    const struct {
        const char* name;
        Kind kind;
        std::string result;
        std::string route;
    } cases[] = {
        {"one bus, many stops", Kind::Direct,
         "0 Y7 3 2 Stadium Hospital City_Hall Night_Club University Library City_Water_Company "
         "Powerhouse Bank_2 Living_Area_2 Horse_Race Hotel_2 Bank_1 \n",
         "Stadium -> Hospital -> City_Hall -> Night_Club -> University -> Library -> "
         "City_Water_Company -> Powerhouse -> Bank_2 -> Living_Area_2 -> Horse_Race -> Hotel_2 "
         "-> Bank_1"},
        {"two buses, short names", Kind::Transfer,
         "1 Y7 TOV 4 5 9 0 3 A B C D E F G H I J K L M N O P Q R S T U V W X Y Z A B C D E F G "
         "H I J K L M N O P Q R S T U V W X Y Z ",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile("RESULT.txt", c.result);
        std::vector<std::string> lines;
        std::string shown;
        // Read on screen while the dialog is open, because the layout exists only then.
        RunResult(c.kind, [&](DialogDriver& d) {
            shown = d.Text(IDC_EDIT_ROUTE, kResult);
            d.OnGui([&] {
                auto* edit = qobject_cast<QPlainTextEdit*>(
                    PlatformDialogControl(QApplication::activeModalWidget(), IDC_EDIT_ROUTE));
                ASSERT_NE(edit, nullptr);
                // Each laid-out line of each block is where the edit actually wrapped; its text is
                // the block's slice from textStart for textLength characters.
                for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next()) {
                    const QTextLayout* layout = b.layout();
                    for (int i = 0; i < layout->lineCount(); ++i) {
                        const QTextLine line = layout->lineAt(i);
                        QString text = b.text().mid(line.textStart(), line.textLength());
                        // As the user reads it: the joiner unseen, the no-break space a space.
                        text.remove(QChar(0x2060)).replace(QChar(0x00A0), ' ');
                        lines.push_back(text.toStdString());
                    }
                }
            });
            d.PressEscape(kResult);
        });
        if (!c.route.empty()) {
            EXPECT_EQ(shown, c.route);
        }
        // Fewer than two lines would pass the loop below trivially, so the cases must be long
        // enough to wrap.
        ASSERT_GE(lines.size(), 2u) << "the route should need several lines";
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            // Each line but the last must end with an arrow and its space, so every break falls
            // after an arrow.
            EXPECT_TRUE(lines[i].ends_with("-> ")) << "line " << i << ": '" << lines[i] << "'";
        }
        // An arrow at the very end would mean the route was cut off after one.
        EXPECT_FALSE(lines.back().ends_with("->")) << lines.back();
    }
}

// Nothing printed, nothing said: the answer stays on screen.
TEST_F(ResultDlgTest, CancelledOrFailedPrintKeepsTheAnswer) {
    WriteFile("RESULT.txt", "0 TOV 4 3 Beach Police_Station Casino \n");
    WriteFile("XY.txt", kPath);

    const int cancelled = RunResult(Kind::Direct, [](DialogDriver& d) {
        d.Click(IDC_PRINT, kResult);
        // Cancelling the print dialog must leave no message box and only the result dialog open,
        // with its route unchanged.
        ASSERT_TRUE(d.CancelPrintDialog());
        EXPECT_EQ(d.MessageBoxText(), "");
        EXPECT_EQ(d.OpenCaptions(), std::vector<std::string>{kResult});
        EXPECT_EQ(d.Text(IDC_EDIT_ROUTE, kResult), "Beach -> Police_Station -> Casino");
        d.Click(IDOK, kResult);
    });
    // OK still returns IDOK after a cancelled print.
    EXPECT_EQ(cancelled, IDOK);

    // The PDF cannot be written where no folder is.
    WriteFile("RESULT.txt",
              "1 Y7 TOV 4 4 8 0 3 Police_Station Playground Police_Station "
              "Police_Station Casino ");
    // The folder does not exist, so writing the PDF fails.
    SetPrintToPdfForTesting((m_dir / "no-such-folder" / "result.pdf").string());
    const int failed = RunResult(Kind::Transfer, [](DialogDriver& d) {
        d.Click(IDC_PRINT, kResult);
        // Lets the print attempt finish before checking that no message box came of it.
        d.Sync();
        EXPECT_EQ(d.MessageBoxText(), "");
        EXPECT_EQ(d.OpenCaptions(), std::vector<std::string>{kResult});
        d.PressEscape(kResult);
    });
    // The failed print left the dialog open, so Escape ends it with IDCANCEL. Neither failure
    // touched XY.txt.
    EXPECT_EQ(failed, IDCANCEL);
    EXPECT_EQ(ReadFile("XY.txt"), kPath);
}

}  // namespace
