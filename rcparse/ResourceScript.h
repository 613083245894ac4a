#pragma once

// The resource script reader: dialog templates, the string table and the names of the icon
// and bitmap files, from the subset of resource-script syntax the program uses. It takes text
// and knows nothing of Qt, so tests and fuzzers use it as the program does.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rc {

// Window and control styles by their standard numeric values.
constexpr std::uint32_t WS_POPUP = 0x80000000;
constexpr std::uint32_t WS_CHILD = 0x40000000;
constexpr std::uint32_t WS_MINIMIZE = 0x20000000;
constexpr std::uint32_t WS_VISIBLE = 0x10000000;
constexpr std::uint32_t WS_DISABLED = 0x08000000;
constexpr std::uint32_t WS_CLIPSIBLINGS = 0x04000000;
constexpr std::uint32_t WS_CLIPCHILDREN = 0x02000000;
constexpr std::uint32_t WS_MAXIMIZE = 0x01000000;
constexpr std::uint32_t WS_CAPTION = 0x00C00000;
constexpr std::uint32_t WS_BORDER = 0x00800000;
constexpr std::uint32_t WS_DLGFRAME = 0x00400000;
constexpr std::uint32_t WS_VSCROLL = 0x00200000;
constexpr std::uint32_t WS_HSCROLL = 0x00100000;
constexpr std::uint32_t WS_SYSMENU = 0x00080000;
constexpr std::uint32_t WS_THICKFRAME = 0x00040000;
constexpr std::uint32_t WS_GROUP = 0x00020000;
constexpr std::uint32_t WS_TABSTOP = 0x00010000;
constexpr std::uint32_t WS_MINIMIZEBOX = 0x00020000;
constexpr std::uint32_t WS_MAXIMIZEBOX = 0x00010000;

constexpr std::uint32_t WS_EX_TRANSPARENT = 0x00000020;
constexpr std::uint32_t WS_EX_APPWINDOW = 0x00040000;

constexpr std::uint32_t BS_TYPEMASK = 0x0000000F;
constexpr std::uint32_t BS_PUSHBUTTON = 0x0;
constexpr std::uint32_t BS_DEFPUSHBUTTON = 0x1;
constexpr std::uint32_t BS_CHECKBOX = 0x2;
constexpr std::uint32_t BS_AUTOCHECKBOX = 0x3;
constexpr std::uint32_t BS_RADIOBUTTON = 0x4;
constexpr std::uint32_t BS_3STATE = 0x5;
constexpr std::uint32_t BS_AUTO3STATE = 0x6;
constexpr std::uint32_t BS_GROUPBOX = 0x7;
constexpr std::uint32_t BS_AUTORADIOBUTTON = 0x9;
constexpr std::uint32_t BS_MULTILINE = 0x2000;

constexpr std::uint32_t SS_TYPEMASK = 0x1F;
constexpr std::uint32_t SS_LEFT = 0x0;
constexpr std::uint32_t SS_CENTER = 0x1;
constexpr std::uint32_t SS_RIGHT = 0x2;
constexpr std::uint32_t SS_ICON = 0x3;
constexpr std::uint32_t SS_LEFTNOWORDWRAP = 0xC;
constexpr std::uint32_t SS_BITMAP = 0xE;
constexpr std::uint32_t SS_NOPREFIX = 0x80;
constexpr std::uint32_t SS_CENTERIMAGE = 0x200;

constexpr std::uint32_t ES_CENTER = 0x1;
constexpr std::uint32_t ES_RIGHT = 0x2;
constexpr std::uint32_t ES_MULTILINE = 0x4;
constexpr std::uint32_t ES_AUTOVSCROLL = 0x40;
constexpr std::uint32_t ES_AUTOHSCROLL = 0x80;
constexpr std::uint32_t ES_READONLY = 0x800;
constexpr std::uint32_t ES_WANTRETURN = 0x1000;

constexpr std::uint32_t DS_CENTER = 0x800;

constexpr std::uint32_t CBS_TYPEMASK = 0x3;
constexpr std::uint32_t CBS_SIMPLE = 0x1;
constexpr std::uint32_t CBS_DROPDOWN = 0x2;
constexpr std::uint32_t CBS_DROPDOWNLIST = 0x3;
constexpr std::uint32_t CBS_AUTOHSCROLL = 0x40;
constexpr std::uint32_t CBS_SORT = 0x100;

// The kind of control as the platform builds it.
enum class ControlKind {
    PushButton,
    DefPushButton,
    CheckBox,
    RadioButton,      // checked only by the program
    AutoRadioButton,  // checked by a click
    GroupBox,
    Text,  // static text; alignment from SS_CENTER / SS_RIGHT
    Icon,
    Bitmap,
    Edit,
    ComboBox,
};

struct DuRect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct ControlTemplate {
    int id = -1;
    ControlKind kind = ControlKind::Text;
    std::string text;  // label; for icons and bitmaps the image's name as written
    int imageId = -1;  // icon or bitmap resource id of an Icon or Bitmap control
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    DuRect rect;   // in dialog units
    int line = 0;  // where it stands in the script, for messages
};

struct DialogTemplate {
    int id = 0;
    bool extended = false;  // DIALOGEX
    DuRect rect;
    std::string caption;
    std::string fontFace = "System";
    int fontSize = 8;
    int fontWeight = 400;
    bool fontItalic = false;
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    std::vector<ControlTemplate> controls;
};

struct ResourceScript {
    std::map<int, DialogTemplate> dialogs;
    std::map<int, std::string> strings;
    std::map<int, std::string> icons;          // id -> file name as written
    std::map<int, std::string> bitmaps;        // id -> file name as written
    std::map<std::string, long long> symbols;  // every #define seen
};

struct ParseResult {
    std::optional<ResourceScript> script;
    std::string error;  // "name:line: message" when script is empty
    bool Ok() const { return script.has_value(); }
};

// Returns the text of an included file, or nothing when there is none by that name.
using IncludeReader = std::function<std::optional<std::string>(std::string_view name)>;

// Parses a resource script. name is used in messages ("trovik.rc:42: ..."). Files named by
// #include "..." are read through readInclude, and only their #define lines are taken.
ParseResult ParseResourceScript(std::string_view text, std::string_view name = "trovik.rc",
                                const IncludeReader& readInclude = {});

// Reads the #define NAME value lines of a header into symbols; other lines are skipped.
// Returns an error message naming the line, or an empty string.
std::string ReadDefines(std::string_view text, std::string_view name,
                        std::map<std::string, long long>& symbols);

}  // namespace rc
