/*
 * Tests PrintTextDocument by sending its output to a PDF file and reading the text back with
 * PdfText. The file is chosen either with SetPrintToPdfForTesting, reset with an empty value after
 * each use, or with the TROVIK_PRINT_TO_PDF environment variable. PrintTextDocument reports
 * success as a boolean, false when the file cannot be written.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "PdfText.h"
#include "Platform.h"
#include "PlatformTesting.h"

namespace {

TEST(Print, TextGoesToTheChosenPdfFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("result.pdf").toStdString();
    SetPrintToPdfForTesting(path);
    // The angle brackets in the body must come out as literal text, not be taken as markup.
    EXPECT_TRUE(PrintTextDocument(nullptr, "Result",
                                  "Bus Company: Y7\nBus Route: Beach -> <b>Bazaar</b>\n"));
    SetPrintToPdfForTesting({});
    const std::string text = PdfText(path).value_or("");
    EXPECT_NE(text.find("Result"), std::string::npos) << text;
    EXPECT_NE(text.find("Bus Company: Y7"), std::string::npos) << text;
    EXPECT_NE(text.find("Beach -> <b>Bazaar</b>"), std::string::npos) << text;
}

// A route longer than the page is wide wraps after an arrow, never between its two marks or
// before it.
TEST(Print, LongRouteWrapsOnlyAfterAnArrow) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("route.pdf").toStdString();
    // Names of many lengths, so that some line has room for a name but not for its arrow.
    std::string route = "Stop_0";
    for (int i = 1; i < 60; ++i) {
        // Each name has i*7%13 x's, a length from 0 to 12: i = 2 gives Stop_x and i = 13 a bare
        // Stop_.
        route += " -> Stop_" + std::string(static_cast<std::size_t>(i * 7 % 13), 'x');
    }
    SetPrintToPdfForTesting(path);
    EXPECT_TRUE(PrintTextDocument(nullptr, "Result", "Bus Route:\n" + route + "\n"));
    SetPrintToPdfForTesting({});
    const std::string text = PdfText(path).value_or("");
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.find("Stop_") != std::string::npos) {
            lines.push_back(line);
        }
    }
    ASSERT_GE(lines.size(), 2u) << "the route should need several lines:\n" << text;
    // Every line but the last must end in the arrow, with or without one trailing space, and every
    // line must begin with a stop name, so no arrow is split or carried to the next line.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_TRUE(lines[i].ends_with("->") || lines[i].ends_with("-> "))
            << "line " << i << ": '" << lines[i] << "'";
    }
    for (const std::string& line : lines) {
        EXPECT_EQ(line.rfind("Stop_", 0), 0u) << "'" << line << "'";
    }
}

TEST(Print, TheEnvironmentNamesThePdfFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("env.pdf").toStdString();
    // Overwrite 1 replaces any value already set; the variable is removed afterwards so it does
    // not reach later tests.
    setenv("TROVIK_PRINT_TO_PDF", path.c_str(), 1);
    EXPECT_TRUE(PrintTextDocument(nullptr, "Particular Route", "N0.2"));
    unsetenv("TROVIK_PRINT_TO_PDF");
    EXPECT_NE(PdfText(path).value_or("").find("N0.2"), std::string::npos);
}

TEST(Print, AFileThatCannotBeWrittenIsNoSuccess) {
    SetPrintToPdfForTesting("/nonexistent-dir/for/sure/out.pdf");
    EXPECT_FALSE(PrintTextDocument(nullptr, "Result", "x"));
    SetPrintToPdfForTesting({});
}

}  // namespace
