#pragma once

// The words of the resource script: the standard style and id names, the control statements
// with their classes and default styles, and the words that never stand for a value.

#include <cstdint>
#include <optional>
#include <string_view>

#include "ResourceScript.h"

namespace rc {

// The value of a standard name (WS_..., DS_..., BS_..., IDOK, IDC_STATIC, ...).
std::optional<std::uint32_t> StandardNameValue(std::string_view name);

// Memory attributes of old scripts (DISCARDABLE, MOVEABLE, ...): accepted and ignored.
bool IsMemoryFlag(std::string_view word);

// Words of the script's own syntax never stand for a value.
bool IsReserved(std::string_view word);

enum class ControlClass { Button, Static, Edit, ComboBox };

// What follows a control statement's keyword before its id.
enum class ControlShape {
    Text,     // "label", id, x, y, w, h [, style [, exstyle]]
    NoText,   // id, x, y, w, h [, style [, exstyle]]
    Icon,     // image, id, x, y [, w, h [, style [, exstyle]]]
    Generic,  // CONTROL text, id, class, style, x, y, w, h [, exstyle]
};

struct ControlKeyword {
    const char* word;
    ControlShape shape;
    ControlClass cls;
    std::uint32_t style;  // besides WS_CHILD | WS_VISIBLE
};

const ControlKeyword* FindControlKeyword(std::string_view word);

// The class of a CONTROL statement by its name ("Button", "static", ...), in any case.
std::optional<ControlClass> FindControlClass(std::string_view name);

// The kind of control the platform builds for a class and style.
ControlKind KindOf(ControlClass cls, std::uint32_t style);

}  // namespace rc
