/*
 * Holds the fixed word lists of the resource-script language and answers lookups on them by linear
 * search. Style and id names map to 32-bit values, control statements map to their argument shape,
 * class and default style, and CONTROL class names map to a class. KindOf then turns a class and
 * the final style into the kind of control, and for buttons and statics it reads only the type
 * bits of the style. Every match is exact and case-sensitive, except for control class names.
 */
#include "Keywords.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace rc {

namespace {

struct StyleName {
    const char* name;
    std::uint32_t value;
};

// Names are matched exactly and the first entry wins. Names with different prefixes share values,
// so a value does not say which field it belongs to; the position it is written in decides that.
// WS_SIZEBOX gives the same value as WS_THICKFRAME. IDC_STATIC is stored with all bits set, and
// Parser::Symbol reads it back as -1.
constexpr StyleName kStyleNames[] = {
    {"WS_OVERLAPPED", 0x0},
    {"WS_POPUP", WS_POPUP},
    {"WS_CHILD", WS_CHILD},
    {"WS_MINIMIZE", WS_MINIMIZE},
    {"WS_VISIBLE", WS_VISIBLE},
    {"WS_DISABLED", WS_DISABLED},
    {"WS_CLIPSIBLINGS", WS_CLIPSIBLINGS},
    {"WS_CLIPCHILDREN", WS_CLIPCHILDREN},
    {"WS_MAXIMIZE", WS_MAXIMIZE},
    {"WS_CAPTION", WS_CAPTION},
    {"WS_BORDER", WS_BORDER},
    {"WS_DLGFRAME", WS_DLGFRAME},
    {"WS_VSCROLL", WS_VSCROLL},
    {"WS_HSCROLL", WS_HSCROLL},
    {"WS_SYSMENU", WS_SYSMENU},
    {"WS_THICKFRAME", WS_THICKFRAME},
    {"WS_SIZEBOX", WS_THICKFRAME},
    {"WS_GROUP", WS_GROUP},
    {"WS_TABSTOP", WS_TABSTOP},
    {"WS_MINIMIZEBOX", WS_MINIMIZEBOX},
    {"WS_MAXIMIZEBOX", WS_MAXIMIZEBOX},
    {"WS_EX_DLGMODALFRAME", 0x1},
    {"WS_EX_NOPARENTNOTIFY", 0x4},
    {"WS_EX_TOPMOST", 0x8},
    {"WS_EX_ACCEPTFILES", 0x10},
    {"WS_EX_TRANSPARENT", WS_EX_TRANSPARENT},
    {"WS_EX_TOOLWINDOW", 0x80},
    {"WS_EX_WINDOWEDGE", 0x100},
    {"WS_EX_CLIENTEDGE", 0x200},
    {"WS_EX_CONTEXTHELP", 0x400},
    {"WS_EX_STATICEDGE", 0x20000},
    {"WS_EX_APPWINDOW", WS_EX_APPWINDOW},
    {"DS_ABSALIGN", 0x1},
    {"DS_SYSMODAL", 0x2},
    {"DS_LOCALEDIT", 0x20},
    {"DS_SETFONT", 0x40},
    {"DS_MODALFRAME", 0x80},
    {"DS_NOIDLEMSG", 0x100},
    {"DS_SETFOREGROUND", 0x200},
    {"DS_3DLOOK", 0x4},
    {"DS_FIXEDSYS", 0x8},
    {"DS_NOFAILCREATE", 0x10},
    {"DS_CONTROL", 0x400},
    {"DS_CENTER", DS_CENTER},
    {"DS_CENTERMOUSE", 0x1000},
    {"DS_CONTEXTHELP", 0x2000},
    {"DS_SHELLFONT", 0x48},
    {"BS_PUSHBUTTON", BS_PUSHBUTTON},
    {"BS_DEFPUSHBUTTON", BS_DEFPUSHBUTTON},
    {"BS_CHECKBOX", BS_CHECKBOX},
    {"BS_AUTOCHECKBOX", BS_AUTOCHECKBOX},
    {"BS_RADIOBUTTON", BS_RADIOBUTTON},
    {"BS_3STATE", BS_3STATE},
    {"BS_AUTO3STATE", BS_AUTO3STATE},
    {"BS_GROUPBOX", BS_GROUPBOX},
    {"BS_AUTORADIOBUTTON", BS_AUTORADIOBUTTON},
    {"BS_LEFTTEXT", 0x20},
    {"BS_TEXT", 0x0},
    {"BS_ICON", 0x40},
    {"BS_BITMAP", 0x80},
    {"BS_LEFT", 0x100},
    {"BS_RIGHT", 0x200},
    {"BS_CENTER", 0x300},
    {"BS_TOP", 0x400},
    {"BS_BOTTOM", 0x800},
    {"BS_VCENTER", 0xC00},
    {"BS_PUSHLIKE", 0x1000},
    {"BS_MULTILINE", BS_MULTILINE},
    {"BS_NOTIFY", 0x4000},
    {"BS_FLAT", 0x8000},
    {"ES_LEFT", 0x0},
    {"ES_CENTER", ES_CENTER},
    {"ES_RIGHT", ES_RIGHT},
    {"ES_MULTILINE", ES_MULTILINE},
    {"ES_UPPERCASE", 0x8},
    {"ES_LOWERCASE", 0x10},
    {"ES_PASSWORD", 0x20},
    {"ES_AUTOVSCROLL", ES_AUTOVSCROLL},
    {"ES_AUTOHSCROLL", ES_AUTOHSCROLL},
    {"ES_NOHIDESEL", 0x100},
    {"ES_OEMCONVERT", 0x400},
    {"ES_READONLY", ES_READONLY},
    {"ES_WANTRETURN", ES_WANTRETURN},
    {"ES_NUMBER", 0x2000},
    {"CBS_SIMPLE", CBS_SIMPLE},
    {"CBS_DROPDOWN", CBS_DROPDOWN},
    {"CBS_DROPDOWNLIST", CBS_DROPDOWNLIST},
    {"CBS_OWNERDRAWFIXED", 0x10},
    {"CBS_OWNERDRAWVARIABLE", 0x20},
    {"CBS_AUTOHSCROLL", CBS_AUTOHSCROLL},
    {"CBS_OEMCONVERT", 0x80},
    {"CBS_SORT", CBS_SORT},
    {"CBS_HASSTRINGS", 0x200},
    {"CBS_NOINTEGRALHEIGHT", 0x400},
    {"CBS_DISABLENOSCROLL", 0x800},
    {"CBS_UPPERCASE", 0x2000},
    {"CBS_LOWERCASE", 0x4000},
    {"SS_LEFT", SS_LEFT},
    {"SS_CENTER", SS_CENTER},
    {"SS_RIGHT", SS_RIGHT},
    {"SS_ICON", SS_ICON},
    {"SS_BLACKRECT", 0x4},
    {"SS_GRAYRECT", 0x5},
    {"SS_WHITERECT", 0x6},
    {"SS_BLACKFRAME", 0x7},
    {"SS_GRAYFRAME", 0x8},
    {"SS_WHITEFRAME", 0x9},
    {"SS_SIMPLE", 0xB},
    {"SS_LEFTNOWORDWRAP", SS_LEFTNOWORDWRAP},
    {"SS_BITMAP", SS_BITMAP},
    {"SS_ETCHEDHORZ", 0x10},
    {"SS_ETCHEDVERT", 0x11},
    {"SS_ETCHEDFRAME", 0x12},
    {"SS_NOPREFIX", SS_NOPREFIX},
    {"SS_NOTIFY", 0x100},
    {"SS_CENTERIMAGE", SS_CENTERIMAGE},
    {"SS_RIGHTJUST", 0x400},
    {"SS_REALSIZEIMAGE", 0x800},
    {"SS_SUNKEN", 0x1000},
    {"IDOK", 1},
    {"IDCANCEL", 2},
    {"IDABORT", 3},
    {"IDRETRY", 4},
    {"IDIGNORE", 5},
    {"IDYES", 6},
    {"IDNO", 7},
    {"IDHELP", 9},
    {"IDC_STATIC", static_cast<std::uint32_t>(-1)},
};

// These are compared exactly, so a lower-case spelling is not skipped as a memory flag.
constexpr const char* kMemoryFlags[] = {"DISCARDABLE", "MOVEABLE", "PURE",   "IMPURE",   "PRELOAD",
                                        "LOADONCALL",  "FIXED",    "SHARED", "NONSHARED"};

// These words are never looked up as symbols: StartsValue rejects them, and an expression that
// meets one fails with "expected a number" rather than "unknown name".
constexpr const char* kReserved[] = {
    "BEGIN",         "END",      "STYLE",       "EXSTYLE",  "CAPTION",
    "FONT",          "MENU",     "CLASS",       "LANGUAGE", "NOT",
    "STRINGTABLE",   "DIALOG",   "DIALOGEX",    "ICON",     "BITMAP",
    "CONTROL",       "LTEXT",    "CTEXT",       "RTEXT",    "PUSHBUTTON",
    "DEFPUSHBUTTON", "GROUPBOX", "EDITTEXT",    "COMBOBOX", "AUTORADIOBUTTON",
    "RADIOBUTTON",   "CHECKBOX", "AUTOCHECKBOX"};

// Parser::Control ORs each style onto WS_CHILD | WS_VISIBLE, and a style written after the
// rectangle is added through Parser::Style, where a NOT term can clear these defaults. For the
// CONTROL row, the Static class and zero style are placeholders, because Control takes the class
// that GenericControl reads.
constexpr ControlKeyword kControlKeywords[] = {
    {"LTEXT", ControlShape::Text, ControlClass::Static, SS_LEFT | WS_GROUP},
    {"CTEXT", ControlShape::Text, ControlClass::Static, SS_CENTER | WS_GROUP},
    {"RTEXT", ControlShape::Text, ControlClass::Static, SS_RIGHT | WS_GROUP},
    {"PUSHBUTTON", ControlShape::Text, ControlClass::Button, BS_PUSHBUTTON | WS_TABSTOP},
    {"DEFPUSHBUTTON", ControlShape::Text, ControlClass::Button, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {"GROUPBOX", ControlShape::Text, ControlClass::Button, BS_GROUPBOX},
    {"AUTORADIOBUTTON", ControlShape::Text, ControlClass::Button, BS_AUTORADIOBUTTON},
    {"RADIOBUTTON", ControlShape::Text, ControlClass::Button, BS_RADIOBUTTON},
    {"CHECKBOX", ControlShape::Text, ControlClass::Button, BS_CHECKBOX | WS_TABSTOP},
    {"AUTOCHECKBOX", ControlShape::Text, ControlClass::Button, BS_AUTOCHECKBOX | WS_TABSTOP},
    {"EDITTEXT", ControlShape::NoText, ControlClass::Edit, WS_BORDER | WS_TABSTOP},
    {"COMBOBOX", ControlShape::NoText, ControlClass::ComboBox, WS_TABSTOP},
    {"ICON", ControlShape::Icon, ControlClass::Static, SS_ICON},
    {"CONTROL", ControlShape::Generic, ControlClass::Static, 0},
};

struct ClassName {
    const char* name;  // lower case
    ControlClass cls;
};

// Names are stored in lower case because SameIgnoringCase lowers only its first argument.
constexpr ClassName kClassNames[] = {
    {"button", ControlClass::Button},
    {"static", ControlClass::Static},
    {"edit", ControlClass::Edit},
    {"combobox", ControlClass::ComboBox},
};

// Accepts any array of C strings and compares the word exactly against each entry.
bool IsOneOf(std::string_view word, const auto& words) {
    return std::any_of(std::begin(words), std::end(words),
                       [word](const char* w) { return word == w; });
}

// The lengths must match first, so a prefix never matches. After that, each character of a is
// lowered and compared with lower as it stands.
bool SameIgnoringCase(std::string_view a, std::string_view lower) {
    return a.size() == lower.size() &&
           std::equal(a.begin(), a.end(), lower.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == y;
           });
}

// Only the bits under BS_TYPEMASK decide. Three-state boxes count as check boxes, plain and
// automatic radio buttons stay apart, and every type not listed, BS_PUSHBUTTON among them, falls
// to PushButton.
ControlKind ButtonKind(std::uint32_t style) {
    switch (style & BS_TYPEMASK) {
        case BS_DEFPUSHBUTTON:
            return ControlKind::DefPushButton;
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
            return ControlKind::CheckBox;
        case BS_RADIOBUTTON:
            return ControlKind::RadioButton;
        case BS_AUTORADIOBUTTON:
            return ControlKind::AutoRadioButton;
        case BS_GROUPBOX:
            return ControlKind::GroupBox;
        default:
            return ControlKind::PushButton;
    }
}

// Only SS_ICON and SS_BITMAP are told apart, so alignments, rectangles, frames and every other
// static type come out as Text.
ControlKind StaticKind(std::uint32_t style) {
    switch (style & SS_TYPEMASK) {
        case SS_ICON:
            return ControlKind::Icon;
        case SS_BITMAP:
            return ControlKind::Bitmap;
        default:
            return ControlKind::Text;
    }
}

}  // namespace

// This is a linear scan that returns the unsigned value; Parser::Symbol reinterprets it as signed.
std::optional<std::uint32_t> StandardNameValue(std::string_view name) {
    for (const StyleName& s : kStyleNames) {
        if (name == s.name) {
            return s.value;
        }
    }
    return std::nullopt;
}

bool IsMemoryFlag(std::string_view word) {
    return IsOneOf(word, kMemoryFlags);
}

bool IsReserved(std::string_view word) {
    return IsOneOf(word, kReserved);
}

// Returns a pointer into the static table, valid for the whole run, or nullptr; the word must be
// spelled in upper case as the table has it.
const ControlKeyword* FindControlKeyword(std::string_view word) {
    for (const ControlKeyword& k : kControlKeywords) {
        if (word == k.word) {
            return &k;
        }
    }
    return nullptr;
}

// "BUTTON", "Button" and "button" all give Button. Any other name gives nothing, and
// GenericControl reports that as an unknown class.
std::optional<ControlClass> FindControlClass(std::string_view name) {
    for (const ClassName& c : kClassNames) {
        if (SameIgnoringCase(name, c.name)) {
            return c.cls;
        }
    }
    return std::nullopt;
}

// Edit and ComboBox ignore the style, while Button leaves the switch for ButtonKind. For example,
// class "static" with SS_ICON gives Icon, which Parser::Control then requires to have an image.
ControlKind KindOf(ControlClass cls, std::uint32_t style) {
    switch (cls) {
        case ControlClass::Edit:
            return ControlKind::Edit;
        case ControlClass::ComboBox:
            return ControlKind::ComboBox;
        case ControlClass::Static:
            return StaticKind(style);
        case ControlClass::Button:
            break;
    }
    return ButtonKind(style);
}

}  // namespace rc
