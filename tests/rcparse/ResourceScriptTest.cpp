/*
 * Tests rc::ParseResourceScript, which reads a resource script into dialogs, strings, icons,
 * bitmaps and symbols, taking included files' text from a loader callback, and rc::ReadDefines,
 * which reads a header's numeric defines. Most tests parse against kHeader served as resource.h; a
 * failure sets Ok() false and an error of the form file:line: message. The last test parses the
 * program's own script and header from the source tree.
 */
#include "ResourceScript.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

constexpr const char* kHeader = R"(// ids
#pragma once
#define IDD_MAIN 102
#define IDC_MAP 1010
#define IDB_MAP 148 /* the city map */
#define IDS_ABOUT 101
#define IDI_APP 0x80
#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
)";

// The loader serves header only for the name resource.h; any other include gets nullopt, which the
// parser reports as a file it cannot open.
rc::ParseResult ParseWithHeader(std::string_view text, std::string_view header) {
    return rc::ParseResourceScript(text, "trovik.rc",
                                   [header](std::string_view name) -> std::optional<std::string> {
                                       if (name == "resource.h") {
                                           return std::string(header);
                                       }
                                       return std::nullopt;
                                   });
}

rc::ParseResult Parse(std::string_view text) {
    return ParseWithHeader(text, kHeader);
}

TEST(ResourceScript, ReadsADialogWithEveryKindOfControl) {
    const auto result = Parse(R"(#include "resource.h"
/* a dialog
   over two lines */
IDD_MAIN DIALOGEX 0, 0, 428, 354
STYLE DS_MODALFRAME | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU
EXSTYLE WS_EX_APPWINDOW
CAPTION "Tro""vik\t1\\2"
FONT 12, "MS Sans Serif", 400, 0, 0x1
BEGIN
    DEFPUSHBUTTON "Search", 1003, 175, 15, 64, 22
    PUSHBUTTON "Particular", 1004, 175, 42, 64, 22, BS_MULTILINE
    LTEXT "Start:", IDC_STATIC, 22, 18, 42, 8
    CTEXT "c", -1, 1, 2, 3, 4
    RTEXT "r", -1, 1, 2, 3, 4, SS_NOPREFIX, WS_EX_TRANSPARENT
    GROUPBOX "Map", IDC_STATIC, 17, 68, 304, 267
    EDITTEXT 1046, 336, 37, 75, 297, ES_MULTILINE | ES_AUTOVSCROLL | NOT WS_TABSTOP
    COMBOBOX 1000, 66, 15, 95, 230, CBS_DROPDOWN | CBS_SORT | WS_VSCROLL
    ICON IDI_APP, IDC_STATIC, 11, 17
    AUTORADIOBUTTON "One", 1036, 52, 26, 73, 11, WS_GROUP
    RADIOBUTTON "Two", 1037, 52, 41, 72, 9
    CONTROL IDB_MAP, IDC_MAP, "Static", SS_BITMAP, 24, 77, 292, 252, WS_EX_TRANSPARENT
    CONTROL "Three", 1038, "Button", BS_AUTORADIOBUTTON | WS_TABSTOP, 1, 2, 3, 4
    CONTROL "", 1039, "edit", ES_AUTOHSCROLL, 1, 2, 3, 4
    CONTROL "", 1040, COMBOBOX, CBS_DROPDOWNLIST, 1, 2, 3, 4
END
)");
    ASSERT_TRUE(result.Ok()) << result.error;
    // Dialogs are keyed by numeric id, so IDD_MAIN is found as 102 through the header.
    const rc::DialogTemplate& d = result.script->dialogs.at(102);
    EXPECT_TRUE(d.extended);
    EXPECT_EQ(d.caption, "Tro\"vik\t1\\2");
    EXPECT_EQ(d.fontFace, "MS Sans Serif");
    EXPECT_EQ(d.fontSize, 12);
    EXPECT_EQ(d.rect.w, 428);
    EXPECT_EQ(d.rect.h, 354);
    // DS_MODALFRAME and WS_POPUP appear here as their Win32 values 0x80 and 0x80000000.
    EXPECT_EQ(d.style, 0x80000000u | 0x80u | rc::WS_VISIBLE | rc::WS_CAPTION | rc::WS_SYSMENU);
    EXPECT_EQ(d.exStyle, rc::WS_EX_APPWINDOW);

    struct Expected {
        int id;
        rc::ControlKind kind;
        std::string text;
        std::uint32_t style;
        std::uint32_t exStyle;
        rc::DuRect rect;
    };
    // Every control gets WS_CHILD and WS_VISIBLE, and its keyword adds defaults: push buttons and
    // COMBOBOX add WS_TABSTOP, the text controls WS_GROUP, EDITTEXT WS_BORDER (NOT WS_TABSTOP
    // keeps the tab stop off), while CONTROL with a class adds nothing beyond the style written.
    constexpr std::uint32_t child = rc::WS_CHILD | rc::WS_VISIBLE;
    const std::vector<Expected> expected = {
        {1003,
         rc::ControlKind::DefPushButton,
         "Search",
         child | rc::WS_TABSTOP | 1,
         0,
         {175, 15, 64, 22}},
        {1004,
         rc::ControlKind::PushButton,
         "Particular",
         child | rc::WS_TABSTOP | rc::BS_MULTILINE,
         0,
         {175, 42, 64, 22}},
        {-1, rc::ControlKind::Text, "Start:", child | rc::WS_GROUP, 0, {22, 18, 42, 8}},
        {-1, rc::ControlKind::Text, "c", child | rc::WS_GROUP | rc::SS_CENTER, 0, {1, 2, 3, 4}},
        {-1,
         rc::ControlKind::Text,
         "r",
         child | rc::WS_GROUP | rc::SS_RIGHT | rc::SS_NOPREFIX,
         rc::WS_EX_TRANSPARENT,
         {1, 2, 3, 4}},
        {-1, rc::ControlKind::GroupBox, "Map", child | rc::BS_GROUPBOX, 0, {17, 68, 304, 267}},
        {1046,
         rc::ControlKind::Edit,
         "",
         child | rc::WS_BORDER | rc::ES_MULTILINE | rc::ES_AUTOVSCROLL,
         0,
         {336, 37, 75, 297}},
        {1000,
         rc::ControlKind::ComboBox,
         "",
         child | rc::WS_TABSTOP | rc::CBS_DROPDOWN | rc::CBS_SORT | rc::WS_VSCROLL,
         0,
         {66, 15, 95, 230}},
        {-1, rc::ControlKind::Icon, "IDI_APP", child | rc::SS_ICON, 0, {11, 17, 0, 0}},
        {1036,
         rc::ControlKind::AutoRadioButton,
         "One",
         child | rc::BS_AUTORADIOBUTTON | rc::WS_GROUP,
         0,
         {52, 26, 73, 11}},
        {1037, rc::ControlKind::RadioButton, "Two", child | rc::BS_RADIOBUTTON, 0, {52, 41, 72, 9}},
        {1010,
         rc::ControlKind::Bitmap,
         "IDB_MAP",
         child | rc::SS_BITMAP,
         rc::WS_EX_TRANSPARENT,
         {24, 77, 292, 252}},
        {1038,
         rc::ControlKind::AutoRadioButton,
         "Three",
         child | rc::BS_AUTORADIOBUTTON | rc::WS_TABSTOP,
         0,
         {1, 2, 3, 4}},
        {1039, rc::ControlKind::Edit, "", child | rc::ES_AUTOHSCROLL, 0, {1, 2, 3, 4}},
        {1040, rc::ControlKind::ComboBox, "", child | rc::CBS_DROPDOWNLIST, 0, {1, 2, 3, 4}},
    };
    // Controls must come out in script order, one per line of the template.
    ASSERT_EQ(d.controls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("control " + std::to_string(i));
        const rc::ControlTemplate& c = d.controls[i];
        EXPECT_EQ(c.id, expected[i].id);
        EXPECT_EQ(c.kind, expected[i].kind);
        EXPECT_EQ(c.text, expected[i].text);
        EXPECT_EQ(c.style, expected[i].style);
        EXPECT_EQ(c.exStyle, expected[i].exStyle);
        EXPECT_EQ(c.rect.x, expected[i].rect.x);
        EXPECT_EQ(c.rect.y, expected[i].rect.y);
        EXPECT_EQ(c.rect.w, expected[i].rect.w);
        EXPECT_EQ(c.rect.h, expected[i].rect.h);
    }
    // Controls 8 and 11, the ICON and the SS_BITMAP CONTROL, keep the image's name as their text
    // and its value from the header as imageId; the ICON, written without a size, gets width and
    // height 0.
    EXPECT_EQ(d.controls[8].imageId, 128);
    EXPECT_EQ(d.controls[11].imageId, 148);
}

TEST(ResourceScript, ReadsStringsIconsBitmapsAndOldStyleDialogs) {
    // Exercises the older syntax: DISCARDABLE options, braces in place of BEGIN and END, DIALOG
    // without EX, and string table entries with or without a comma after the id.
    const auto result = Parse(R"(#include "resource.h"
IDI_APP ICON DISCARDABLE "res\\trovik.ico"
IDB_MAP BITMAP "map.bmp"
STRINGTABLE DISCARDABLE
{
    IDS_ABOUT "&About Trovik..."
    102, "two\nlines"
}
100 DIALOG DISCARDABLE 10, 20, 235, 55
CAPTION "About"
FONT 8, "MS Sans Serif"
{
    DEFPUSHBUTTON "OK", IDOK, 178, 7, 50, 14
}
)");
    ASSERT_TRUE(result.Ok()) << result.error;
    const rc::ResourceScript& s = *result.script;
    // The doubled backslash in the path is decoded to one.
    EXPECT_EQ(s.icons.at(128), "res\\trovik.ico");
    EXPECT_EQ(s.bitmaps.at(148), "map.bmp");
    EXPECT_EQ(s.strings.at(101), "&About Trovik...");
    EXPECT_EQ(s.strings.at(102), "two\nlines");
    const rc::DialogTemplate& d = s.dialogs.at(100);
    EXPECT_FALSE(d.extended);
    EXPECT_EQ(d.rect.x, 10);
    EXPECT_EQ(d.rect.y, 20);
    EXPECT_EQ(d.fontSize, 8);
    ASSERT_EQ(d.controls.size(), 1u);
    // IDOK resolves to 1 though the header defines no such name.
    EXPECT_EQ(d.controls[0].id, 1);
}

TEST(ResourceScript, MalformedInputNamesTheLine) {
    struct Case {
        const char* name;
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"missing number after comma", "100 DIALOG 0, 0, 10,\nBEGIN\nEND\n",
         "trovik.rc:2: expected a number after ',', found 'BEGIN'"},
        {"missing comma", "100 DIALOG 0, 0 10, 10\nBEGIN\nEND\n",
         "trovik.rc:1: expected ',' after '0', found '10'"},
        {"unterminated string", "100 DIALOG 0, 0, 10, 10\nCAPTION \"abc\nBEGIN\nEND\n",
         "trovik.rc:2: unterminated string"},
        {"unterminated comment", "/* open\n\n100 ICON \"a.ico\"\n",
         "trovik.rc:1: unterminated comment"},
        {"missing END", "100 DIALOG 0, 0, 10, 10\nBEGIN\n  PUSHBUTTON \"a\", 1, 1, 1, 1, 1\n",
         "trovik.rc:3: expected END after '1', found end of file"},
        {"unknown control", "100 DIALOG 0, 0, 10, 10\nBEGIN\n  SLIDER 1, 2, 3, 4, 5\nEND\n",
         "trovik.rc:3: unknown control 'SLIDER'"},
        {"unknown class",
         "100 DIALOG 0, 0, 10, 10\nBEGIN\n\n  CONTROL \"\", 1, \"Tree\", 0, 1, 2, 3, 4\nEND\n",
         "trovik.rc:4: unknown control class 'Tree'"},
        {"unknown name", "100 DIALOG 0, 0, 10, 10\nSTYLE WS_POPUP | WS_FANCY\nBEGIN\nEND\n",
         "trovik.rc:2: unknown name 'WS_FANCY'"},
        {"unknown resource type", "100 MENU\nBEGIN\nEND\n",
         "trovik.rc:1: unsupported resource type 'MENU'"},
        {"missing include", "#include \"other.h\"\n",
         "trovik.rc:1: cannot open include file 'other.h'"},
        {"bad directive", "\n#if 1\n", "trovik.rc:2: unsupported directive '#if'"},
        {"malformed number", "100 DIALOG 0, 0, 12a, 10\n", "trovik.rc:1: malformed number '12a'"},
        {"number too large", "100 DIALOG 0, 0, 99999999999, 10\n", "trovik.rc:1: number too large"},
        {"size out of range", "100 DIALOG 0, 0, 40000, 10\nBEGIN\nEND\n",
         "trovik.rc:1: size 40000 out of range"},
        {"negative size", "100 DIALOG 0, 0, -4, 10\nBEGIN\nEND\n",
         "trovik.rc:1: size -4 out of range"},
        {"stray character", "100 DIALOG 0, 0, 4; 10\n", "trovik.rc:1: unexpected character ';'"},
        {"control text missing", "100 DIALOG 0, 0, 10, 10\nBEGIN\n  LTEXT 1, 2, 3, 4, 5\nEND\n",
         "trovik.rc:3: expected a string after 'LTEXT', found '1'"},
        {"dialog twice", "1 DIALOG 0,0,1,1\nBEGIN\nEND\n1 DIALOG 0,0,1,1\nBEGIN\nEND\n",
         "trovik.rc:4: dialog 1 defined twice"},
        {"string twice", "STRINGTABLE\nBEGIN\n 1 \"a\"\n 1 \"b\"\nEND\n",
         "trovik.rc:4: string 1 defined twice"},
        {"picture without image",
         "1 DIALOG 0,0,1,1\nBEGIN\n CONTROL \"\", 1, \"Static\", SS_BITMAP, 1, 2, 3, 4\nEND\n",
         "trovik.rc:3: picture control without an image"},
        {"statement expected", "BEGIN\n",
         "trovik.rc:1: expected a resource statement, found 'BEGIN'"},
        {"missing endif", "#ifdef X\n", "trovik.rc:2: missing #endif"},
        {"deep nesting",
         "1 ICON \"a\"\n2 DIALOG 0, 0, 1, "
         "((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((1",
         "trovik.rc:2: expression nested too deeply"},
        {"control character", "1 ICON \"a\"\n\x01", "trovik.rc:2: unexpected character (code 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Parse serves kHeader though no case includes it, so each failure comes only from the
        // case's own text.
        const auto result = Parse(c.text);
        EXPECT_FALSE(result.Ok());
        EXPECT_EQ(result.error, c.error);
    }
}

TEST(ResourceScript, ConditionalsAndDefinesOfTheScriptItself) {
    // MY_ID is defined by the script itself, so #ifdef takes the first branch and #ifndef skips
    // its body, leaving only icon 7. The angle-bracket include of winres.h parses without error
    // even though the loader answers only resource.h.
    const auto result = Parse(R"(#define MY_ID 7
#ifdef MY_ID
MY_ID ICON "a.ico"
#else
8 ICON "b.ico"
#endif
#ifndef MY_ID
9 ICON "c.ico"
#endif
#include <winres.h>
)");
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(result.script->icons.size(), 1u);
    EXPECT_EQ(result.script->icons.at(7), "a.ico");
}

// The header's ids are the ones the program is compiled with, so its value of a name stands
// against any #define or #undef of the script, before or after the #include.
TEST(ResourceScript, TheHeaderWinsOverTheScriptForAName) {
    struct Case {
        const char* name;
        const char* header;
        const char* script;
        int id;  // of the icon named X
    };
    // The script's defines still count for names the header lacks: in the fifth case X takes the
    // script's last value, 6; in the sixth, X defined through Z still loses to the header's 7.
    // Trailing comments of either kind are not part of a value.
    const Case cases[] = {
        {.name = "script redefines after the include",
         .header = "#define X 7\n",
         .script = "#include \"resource.h\"\n#define X 5\n",
         .id = 7},
        {.name = "script defines before the include",
         .header = "#define X 7\n",
         .script = "#define X 5\n#include \"resource.h\"\n",
         .id = 7},
        {.name = "script undefines",
         .header = "#define X 7\n",
         .script = "#include \"resource.h\"\n#undef X\n",
         .id = 7},
        {.name = "header redefines its own name",
         .header = "#define X 7\n#define X 8\n",
         .script = "#include \"resource.h\"\n",
         .id = 8},
        {.name = "script redefines its own name",
         .header = "#define Y 7\n",
         .script = "#include \"resource.h\"\n#define X 5\n#define X 6\n",
         .id = 6},
        {.name = "script value with a comment, as a header writes it",
         .header = "#define X (7) /* seven */\n",
         .script = "#define Z (5) // five\n#include \"resource.h\"\n#define X Z\n",
         .id = 7},
        {.name = "script value with a comment, alone",
         .header = "",
         .script = "#define X (5) // five\n",
         .id = 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = ParseWithHeader(std::string(c.script) + "X ICON \"x.ico\"\n", c.header);
        ASSERT_TRUE(result.Ok()) << result.error;
        EXPECT_EQ(result.script->icons.size(), 1u);
        EXPECT_EQ(result.script->icons.count(c.id), 1u);
        // The symbols map holds the value in force, the same one that numbered the icon.
        EXPECT_EQ(result.script->symbols.at("X"), c.id);
    }
}

TEST(ResourceScript, ReadDefinesTakesOnlyNumericDefines) {
    // symbols is filled in place; ReadDefines returns error text, none on success.
    std::map<std::string, long long> symbols;
    EXPECT_EQ(rc::ReadDefines(R"(#define A 1
  #  define B 0x10 // sixteen
#define C (-1)
#define D A
#define FLAG
#define E something else
#define F(x) x
#defineG 3
)",
                              "resource.h", symbols),
              "");
    // Only object-like defines with numeric values are kept: spaces before and after # are
    // allowed, hex and a parenthesised negative are read, and D takes A's earlier value, while the
    // empty FLAG, the non-numeric E, the function-like F and the run-together #defineG are all
    // skipped.
    EXPECT_EQ(symbols,
              (std::map<std::string, long long>{{"A", 1}, {"B", 16}, {"C", -1}, {"D", 1}}));
}

TEST(ResourceScript, TheShippedScriptParses) {
    // TROVIK_SOURCE_DIR is a string literal joined to the path at compile time, so the script is
    // read from the source tree.
    std::ifstream file(TROVIK_SOURCE_DIR "/res/trovik.rc");
    ASSERT_TRUE(file) << "cannot read res/trovik.rc";
    std::stringstream text;
    text << file.rdbuf();
    const auto result = rc::ParseResourceScript(
        text.str(), "trovik.rc", [](std::string_view name) -> std::optional<std::string> {
            // Included names are looked up beside the script in res/; a file that cannot be opened
            // gives nullopt, which makes the parse fail.
            std::ifstream header(std::string(TROVIK_SOURCE_DIR "/res/") + std::string(name));
            if (!header) {
                return std::nullopt;
            }
            std::stringstream h;
            h << header.rdbuf();
            return h.str();
        });
    ASSERT_TRUE(result.Ok()) << result.error;
    // Each of these dialog ids must be defined in the shipped script.
    for (const int id : {100, 102, 129, 132, 136, 143, 146, 1004}) {
        EXPECT_EQ(result.script->dialogs.count(id), 1u) << "dialog " << id;
    }
    EXPECT_EQ(result.script->strings.at(101), "&About Trovik...");
}

}  // namespace
