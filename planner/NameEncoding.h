#pragma once

#include <string>
#include <string_view>

// Names in the network files are bytes. Networks written on older systems hold them in
// Windows-1252; the program shows such names decoded, yet hands the planner the file's bytes.

// Whether text is well-formed UTF-8 (no overlong forms, surrogates or code points past
// U+10FFFF).
bool IsUtf8(std::string_view text);

// The name as the user reads it, in UTF-8: UTF-8 as it is, anything else decoded as
// Windows-1252 (its five unassigned bytes as the control characters of the same number).
std::string DisplayName(std::string_view bytes);
