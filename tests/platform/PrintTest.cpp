#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "PdfText.h"
#include "Platform.h"
#include "PlatformTesting.h"

namespace {

TEST(Print, TextGoesToTheChosenPdfFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("result.pdf").toStdString();
    SetPrintToPdfForTesting(path);
    EXPECT_TRUE(PrintTextDocument(nullptr, "Result",
                                  "Bus Company: Y7\nBus Route: Beach -> <b>Bazaar</b>\n"));
    SetPrintToPdfForTesting({});
    const std::string text = PdfText(path).value_or("");
    EXPECT_NE(text.find("Result"), std::string::npos) << text;
    EXPECT_NE(text.find("Bus Company: Y7"), std::string::npos) << text;
    EXPECT_NE(text.find("Beach -> <b>Bazaar</b>"), std::string::npos) << text;
}

TEST(Print, TheEnvironmentNamesThePdfFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("env.pdf").toStdString();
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
