/*
 * Checks the route sheet request end to end through RunRouteSheetRequest. It reads a route index
 * from PINPUT.txt and writes the sheet's company word, the route's fare, the index and the sheet's
 * remaining words to PRESULT.txt, then writes the index followed by the x and y of the route's
 * stops to XY.txt. Any failure leaves both answer files empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "Requests.h"
#include "RowName.h"
#include "TestNetwork.h"
#include "WorkDir.h"

namespace {

// The PINPUT.txt content, the files changed over the network, and the exact text each answer file
// must hold afterwards; an empty string means an emptied file.
struct SheetRow {
    std::string name;
    std::optional<std::string> pinput;  // PINPUT.txt; none means missing
    FileList changes;                   // applied over the test network
    std::string presult;
    std::string xy;
};

void PrintTo(const SheetRow& row, std::ostream* out) {
    *out << row.name;
}

class RouteSheetTest : public WorkDirTest, public ::testing::WithParamInterface<SheetRow> {};

// Every case starts from the answers of an earlier, longer request, which must not survive.
TEST_P(RouteSheetTest, WritesSheet) {
    const SheetRow& row = GetParam();
    WriteFiles(kTestNetwork);
    // Both are longer than most rows' answers, so any tail left from the old text would show in
    // the comparison.
    WriteFiles({{"PRESULT.txt", "TOV 5 1 Park Airport Station Zoo Stadium Library Hospital "},
                {"XY.txt", "1 505 605 510 610 511 611 512 612 2 303 403 320 420 "}});
    WriteFiles(row.changes);
    WriteFiles({{"PINPUT.txt", row.pinput}});

    RunRouteSheetRequest();

    EXPECT_EQ(ReadFile("PRESULT.txt"), row.presult);
    EXPECT_EQ(ReadFile("XY.txt"), row.xy);
    // The request only reads PINPUT.txt, so it must stay exactly as it was, a missing file
    // included.
    EXPECT_EQ(ReadFile("PINPUT.txt"), row.pinput);
}

// RED's index, then its four stops in slot order; its fifth slot holds none -1 -1, so the path
// ends there.
constexpr const char* kRedXy = "2 303 403 320 420 321 421 322 422 ";

const FileList kBrownSheet = {{"BROWNname2.txt", "TOV Beach Castle Tower"}};

// Each sheet word is written with one space after it, whatever white space separated it in the
// sheet. The path takes positions from the route's name table in slot order and ends at the first
// slot whose x or y is -1, or after thirteen slots. A missing or non-numeric PINPUT, an index
// outside 0 to 3, or a sheet that is missing or holds no words leaves both files empty.
INSTANTIATE_TEST_SUITE_P(
    Table, RouteSheetTest,
    ::testing::Values(
        SheetRow{"TokensOnThreeLines",
                 "2\n",
                 {{"REDname2.txt", "Y7\nStadium\nHospital\n"}},
                 "Y7 4 2 Stadium Hospital ",
                 kRedXy},
        SheetRow{"OnlyCompanyToken", "2\n", {{"REDname2.txt", "Y7"}}, "Y7 4 2 ", kRedXy},
        SheetRow{"AnyWhiteSpaceBetweenTokens",
                 "2\n",
                 {{"REDname2.txt", "  Y7\t\tStadium   Hospital\r\n\n City_Hall\t\n"}},
                 "Y7 4 2 Stadium Hospital City_Hall ",
                 kRedXy},
        SheetRow{"RouteZero",
                 "0\n",
                 {{"PURPLEname2.txt", "Y7 Harbour Park"}},
                 "Y7 3 0 Harbour Park ",
                 "0 110 210 120 220 130 230 140 240 150 250 "},
        SheetRow{"IndexAfterWhiteSpace",
                 " \n\t1\n",
                 {{"GREENname2.txt", "TOV Park Zoo"}},
                 "TOV 5 1 Park Zoo ",
                 "1 505 605 510 610 511 611 512 612 "},
        SheetRow{"SlotZeroWithoutX",
                 "3\n",
                 {kBrownSheet[0], {"BROWNname.txt", "TOV Beach -1 830 Castle 731 831"}},
                 "TOV 6 3 Beach Castle Tower ",
                 "3 "},
        SheetRow{
            "YOfMinusOneEndsPath",
            "3\n",
            {kBrownSheet[0], {"BROWNname.txt", "TOV Beach 730 830 Castle 731 -1 Tower 732 832"}},
            "TOV 6 3 Beach Castle Tower ",
            "3 730 830 "},
        SheetRow{"AllThirteenSlots",
                 "3\n",
                 {kBrownSheet[0],
                  {"BROWNname.txt", R"(TOV A 10 20 B 11 21 C 12 22 D 13 23 E 14 24 F 15 25
G 16 26 H 17 27 I 18 28 J 19 29 K 20 30 L 21 31 M 22 32 N 23 33)"}},
                 "TOV 6 3 Beach Castle Tower ",
                 "3 10 20 11 21 12 22 13 23 14 24 15 25 16 26 17 27 18 28 19 29 20 30 21 31 22 "
                 "32 "},
        SheetRow{"OverlongTokensCutTo19",
                 "3\n",
                 {{"BROWNname2.txt",
                   "Company_Name_Of_Twenty_Four Nineteen_Characters Twenty_Characters_Ab"}},
                 "Company_Name_Of_Twe 6 3 Nineteen_Characters Twenty_Characters_A ",
                 "3 730 830 731 831 732 832 "},
        SheetRow{"PinputMissing", std::nullopt, kBrownSheet, "", ""},
        SheetRow{"PinputEmpty", "", kBrownSheet, "", ""},
        SheetRow{"PinputNotANumber", "three\n", kBrownSheet, "", ""},
        SheetRow{"NoRouteChosen", "-1\n", kBrownSheet, "", ""},
        SheetRow{"IndexAboveThree", "4\n", kBrownSheet, "", ""},
        SheetRow{"SheetFileMissing", "3\n", {}, "", ""},
        SheetRow{"SheetFileEmpty", "3\n", {{"BROWNname2.txt", " \n"}}, "", ""}),
    RowName());

}  // namespace
