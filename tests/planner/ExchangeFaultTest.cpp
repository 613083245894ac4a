#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "ExchangeFaultCase.h"
#include "RoutePlanner.h"
#include "RowName.h"
#include "TestNetwork.h"
#include "Unprivileged.h"
#include "WorkDir.h"

namespace {

enum class Request { Search, RouteSheet };

struct FaultRow {
    std::string name;
    Request request;
    std::string file;  // the file refused
    Refusal refusal;
    const char* faultFile;  // the file the planner names; null for none
    bool writing;
};

void PrintTo(const FaultRow& row, std::ostream* out) {
    *out << row.name;
}

class PlannerExchangeFaultTest : public WorkDirTest,
                                 public ::testing::WithParamInterface<FaultRow> {};

// The planner's requests as the dialogs make them, in a child that file permissions apply to.
// The planner names the first exchange file it could not write or read, and why.
TEST_P(PlannerExchangeFaultTest, NamesTheFileAndTheReason) {
    const FaultRow& row = GetParam();
    WriteFiles(kTestNetwork);
    WriteFiles({{"INPUT.txt", "Harbour Stadium Y7&TOV\n"},
                {"PINPUT.txt", "2\n"},
                {"REDname2.txt", "Y7 City_Hall Library Hospital Stadium\n"}});
    ASSERT_TRUE(SetUpRefusal(row.refusal, row.file));

    const auto request = [&] {
        RoutePlanner planner;
        planner.LoadRoutes();
        planner.LoadStopNames();
        if (row.request == Request::Search) {
            planner.ReadQuery();
            planner.FindStartRoute();
            planner.FindDestinationRoute();
            planner.LoadTransfer();
            planner.WriteTrip();
        } else {
            planner.WriteRouteSheet();
        }
        const ExchangeFault& fault = planner.exchangeFault;
        if (!row.faultFile) {
            EXPECT_FALSE(fault) << fault.file << ": " << std::strerror(fault.error);
            return;
        }
        ASSERT_TRUE(fault);
        EXPECT_STREQ(fault.file, row.faultFile);
        EXPECT_EQ(fault.error, RefusalError(row.refusal))
            << std::strerror(fault.error) << " instead of "
            << std::strerror(RefusalError(row.refusal));
        EXPECT_EQ(fault.writing, row.writing);
    };
    EXPECT_TRUE(RunUnprivileged(request));
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlannerExchangeFaultTest,
    ::testing::Values(
        FaultRow{"SearchWritesAll", Request::Search, "", Refusal::None, nullptr, false},
        FaultRow{"SearchReadOnlyDir", Request::Search, "", Refusal::ReadOnlyDir, "XY.txt", true},
        FaultRow{"SearchResultReadOnly", Request::Search, "RESULT.txt", Refusal::ReadOnlyFile,
                 "RESULT.txt", true},
        FaultRow{"SearchResultOtherUsers", Request::Search, "RESULT.txt", Refusal::OtherUsersFile,
                 "RESULT.txt", true},
        FaultRow{"SearchResultDirectory", Request::Search, "RESULT.txt", Refusal::DirectoryInPlace,
                 "RESULT.txt", true},
        FaultRow{"SearchResultFullDisk", Request::Search, "RESULT.txt", Refusal::FullDisk,
                 "RESULT.txt", true},
        FaultRow{"SearchXyReadOnly", Request::Search, "XY.txt", Refusal::ReadOnlyFile, "XY.txt",
                 true},
        FaultRow{"SearchXyOtherUsers", Request::Search, "XY.txt", Refusal::OtherUsersFile, "XY.txt",
                 true},
        FaultRow{"SearchXyDirectory", Request::Search, "XY.txt", Refusal::DirectoryInPlace,
                 "XY.txt", true},
        FaultRow{"SearchXyFullDisk", Request::Search, "XY.txt", Refusal::FullDisk, "XY.txt", true},
        FaultRow{"SearchInputDirectory", Request::Search, "INPUT.txt", Refusal::DirectoryInPlace,
                 "INPUT.txt", false},
        FaultRow{"SheetWritesAll", Request::RouteSheet, "", Refusal::None, nullptr, false},
        FaultRow{"SheetReadOnlyDir", Request::RouteSheet, "", Refusal::ReadOnlyDir, "PRESULT.txt",
                 true},
        FaultRow{"SheetPresultReadOnly", Request::RouteSheet, "PRESULT.txt", Refusal::ReadOnlyFile,
                 "PRESULT.txt", true},
        FaultRow{"SheetPresultOtherUsers", Request::RouteSheet, "PRESULT.txt",
                 Refusal::OtherUsersFile, "PRESULT.txt", true},
        FaultRow{"SheetPresultDirectory", Request::RouteSheet, "PRESULT.txt",
                 Refusal::DirectoryInPlace, "PRESULT.txt", true},
        FaultRow{"SheetPresultFullDisk", Request::RouteSheet, "PRESULT.txt", Refusal::FullDisk,
                 "PRESULT.txt", true},
        FaultRow{"SheetXyReadOnly", Request::RouteSheet, "XY.txt", Refusal::ReadOnlyFile, "XY.txt",
                 true},
        FaultRow{"SheetXyDirectory", Request::RouteSheet, "XY.txt", Refusal::DirectoryInPlace,
                 "XY.txt", true},
        FaultRow{"SheetXyFullDisk", Request::RouteSheet, "XY.txt", Refusal::FullDisk, "XY.txt",
                 true},
        FaultRow{"SheetPinputDirectory", Request::RouteSheet, "PINPUT.txt",
                 Refusal::DirectoryInPlace, "PINPUT.txt", false}),
    RowName());

// Exchange files are written whole or reported: the checks reach past the buffer.
TEST_F(WorkDirTest, ExchangeWriteReportsAFullDiskAtFlush) {
    std::filesystem::create_symlink("/dev/full", "XY.txt");
    const ExchangeFault fault = WriteExchangeFile("XY.txt", "0 1 2 ");
    EXPECT_STREQ(fault.file, "XY.txt");
    EXPECT_EQ(fault.error, ENOSPC);
    // Emptying writes nothing, so a full disk lets it pass; the write that follows fails.
    EXPECT_FALSE(EmptyExchangeFile("XY.txt"));
}

// A write replaces the whole content, whatever stood there before: the file is rewritten in
// place and cut to the new length. Run as a user that permissions apply to, so that a
// write-only file cannot be opened for update and must be written anew.
TEST_F(WorkDirTest, ExchangeWriteLeavesExactlyTheNewText) {
    struct RewriteRow {
        const char* name;
        std::optional<std::string> before;  // none: the file is missing
        mode_t mode;
        std::string text;
    };
    const RewriteRow rows[] = {
        {.name = "Missing", .before = std::nullopt, .mode = 0644, .text = "0 1 2 \n"},
        {.name = "LongerBefore", .before = "10 11 12 13 14 15 \n", .mode = 0644, .text = "7 \n"},
        {.name = "ShorterBefore", .before = "7 \n", .mode = 0644, .text = "10 11 12 13 \n"},
        {.name = "SameLength", .before = "1 2 \n", .mode = 0644, .text = "3 4 \n"},
        {.name = "EmptiedAfterAnAnswer", .before = "1 2 \n", .mode = 0644, .text = ""},
        {.name = "WriteOnly", .before = "10 11 12 13 \n", .mode = 0222, .text = "5 \n"},
    };
    ASSERT_TRUE(SetUpRefusal(Refusal::None, ""));
    for (const RewriteRow& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove("XY.txt");
        if (row.before) {
            WriteFile("XY.txt", *row.before);
            ASSERT_TRUE(GiveToChild("XY.txt", row.mode));
        }
        EXPECT_TRUE(RunUnprivileged([&] { EXPECT_FALSE(WriteExchangeFile("XY.txt", row.text)); }));
        std::error_code ignored;  // a file that was never written is caught by the read
        std::filesystem::permissions("XY.txt", std::filesystem::perms::owner_read,
                                     std::filesystem::perm_options::add, ignored);
        EXPECT_EQ(ReadExchangeFile("XY.txt").text, row.text);
    }
}

// A pipe by an exchange file's name takes the write without waiting for a reader that never
// comes; reading it back is refused, so no answer is taken from it.
TEST_F(WorkDirTest, ExchangeWriteDoesNotWaitOnAPipe) {
    ASSERT_EQ(mkfifo("RESULT.txt", 0644), 0) << std::strerror(errno);
    EXPECT_FALSE(WriteExchangeFile("RESULT.txt", "1\n"));
    EXPECT_TRUE(ReadExchangeFile("RESULT.txt").fault);
}

// A device by an exchange file's name is refused, not read for ever.
TEST_F(WorkDirTest, ExchangeReadRefusesADevice) {
    std::filesystem::create_symlink("/dev/zero", "RESULT.txt");
    const ExchangeRead read = ReadExchangeFile("RESULT.txt");
    EXPECT_TRUE(read.fault);
    EXPECT_EQ(read.text, "");
}

}  // namespace
