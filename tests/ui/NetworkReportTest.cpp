#include <QComboBox>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "DialogTexts.h"
#include "NetworkReport.h"
#include "PlatformTesting.h"
#include "ProgramTest.h"
#include "Trovik.h"
#include "resource.h"

namespace {

class NetworkReportTest : public ProgramTest {
protected:
    // Replaces every occurrence of from in a file of the working directory.
    static void ReplaceInFile(const std::string& name, const std::string& from,
                              const std::string& to) {
        std::string text = ReadFile(name).value_or("");
        for (std::size_t at = text.find(from); at != std::string::npos;
             at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
        WriteFile(name, text);
    }
};

// What the report says of a working directory: errors in plain words with file and line, how
// many more, the folder, and that Trovik goes on; nothing for warnings or a sound network.
TEST_F(NetworkReportTest, Text) {
    struct Row {
        const char* name;
        std::function<void()> edit;           // applied over the shipped network
        std::optional<std::string> expected;  // "@" stands for the folder
    };
    const Row rows[] = {
        {.name = "shipped network", .edit = [] {}, .expected = std::nullopt},
        {.name = "warnings only",
         .edit =
             [] { ReplaceInFile("PURPLEname2.txt", "Playground Dog_Race", "Dog_Race Playground"); },
         .expected = std::nullopt},
        {.name = "no network at all",
         .edit =
             [] {
                 for (const auto& entry : std::filesystem::directory_iterator(".")) {
                     std::filesystem::remove(entry.path());
                 }
             },
         .expected =
             "There is no bus network in the folder @: Trovik has no stops or routes to show."},
        {.name = "one error",
         .edit = [] { std::filesystem::remove("21"); },
         .expected =
             "The bus network in the folder @ has 1 error:\n\n21: file is missing\n\nTrovik "
             "goes on with what it could read."},
        {.name = "more errors than are shown",
         .edit =
             [] {
                 ReplaceInFile("PURPLE.txt", "1 4", "1 four");
                 for (const char* pair : {"01", "02", "03", "10", "12", "13"}) {
                     std::filesystem::remove(pair);
                 }
             },
         .expected =
             "The bus network in the folder @ has 7 errors:\n\nPURPLE.txt, line 1: fare must be a "
             "whole number, not four\n01: file is missing\n02: file is missing\n03: file is "
             "missing\n10: file is missing\n...and 2 more.\n\nTrovik goes on with what it could "
             "read."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const auto& entry : std::filesystem::directory_iterator(".")) {
            std::filesystem::remove(entry.path());
        }
        CopyDefaultNetwork();
        row.edit();
        std::optional<std::string> expected = row.expected;
        if (expected) {
            const std::size_t at = expected->find('@');
            expected->replace(at, 1, m_dir.string());
        }
        EXPECT_EQ(NetworkReportText(m_dir), expected);
    }
}

// The report comes once per run, as the main dialog first opens; later main dialogs of the
// run (after Back and Enter, or a search) say nothing more.
TEST_F(NetworkReportTest, OnceWhenTheMainDialogFirstOpens) {
    CopyDefaultNetwork();
    std::filesystem::remove("21");
    const std::string report = NetworkReportText(m_dir).value_or("");
    ASSERT_NE(report, "");
    RunProgram([&](DialogDriver& d) {
        ASSERT_TRUE(d.WaitForDialog(kTitle));
        d.Click(IDC_ENTER, kTitle);
        EXPECT_EQ(d.AnswerMessageBox(), report);
        ASSERT_TRUE(d.WaitForDialog(kMain));
        // The lists were read all the same.
        EXPECT_EQ(d.ComboItems(IDC_COMBO_START).size(), 36u);
        d.Click(IDC_BACK, kMain);
        ASSERT_TRUE(d.WaitForDialog(kTitle));
        d.Click(IDC_ENTER, kTitle);
        ASSERT_TRUE(d.WaitForDialog(kMain));
        EXPECT_EQ(d.OpenCaptions(), std::vector<std::string>{kMain});
        EXPECT_EQ(d.MessageBoxText(), "");
        d.PressEscape(kMain);
    });
}

// A network written in Windows-1252: the lists show the name readably, and the search finds
// the stop because INPUT.txt holds the file's own bytes.
TEST_F(NetworkReportTest, WindowsNamesAreShownAndFound) {
    CopyDefaultNetwork();
    for (const char* name : {"BusStop.txt", "BROWNname.txt", "BROWNname2.txt"}) {
        ReplaceInFile(name, "Casino", "Cas\xEDno");
    }
    const std::string shown = "Cas\xC3\xADno";  // í in UTF-8
    RunProgram([&](DialogDriver& d) {
        ASSERT_TRUE(d.WaitForDialog(kTitle));
        d.Click(IDC_ENTER, kTitle);
        // A name that is not UTF-8 is a warning only: no report.
        ASSERT_TRUE(d.WaitForDialog(kMain));
        EXPECT_EQ(d.OpenCaptions(), std::vector<std::string>{kMain});
        const std::vector<std::string> stops = d.ComboItems(IDC_COMBO_DEST, kMain);
        EXPECT_NE(std::find(stops.begin(), stops.end(), shown), stops.end());
        d.OnGui([&] {
            const auto open = PlatformOpenModalWindows();
            ASSERT_FALSE(open.empty());
            for (int id : {IDC_COMBO_START, IDC_COMBO_DEST}) {
                auto* combo =
                    qobject_cast<QComboBox*>(PlatformDialogControl(open.back().widget, id));
                ASSERT_NE(combo, nullptr);
                const int index = combo->findText(
                    QString::fromStdString(id == IDC_COMBO_START ? "Beach" : shown));
                ASSERT_GE(index, 0);
                combo->setCurrentIndex(index);
            }
        });
        d.Click(IDC_SEARCH, kMain);
        ASSERT_TRUE(d.WaitForDialog("Result"));
        EXPECT_EQ(d.Text(IDC_EDIT_COMPANY, "Result"), "TOV");
        EXPECT_EQ(d.Text(IDC_EDIT_BUSCODE, "Result"), "N0.3");
        EXPECT_EQ(d.Text(IDC_EDIT_ROUTE, "Result"), "Beach -> Police_Station -> " + shown);
        d.Click(IDOK, "Result");
        ASSERT_TRUE(d.WaitForDialog(kMain));
        d.PressEscape(kMain);
    });
    EXPECT_EQ(ReadFile("INPUT.txt"), "Beach Cas\xEDno Y7&TOV\n");
}

}  // namespace
