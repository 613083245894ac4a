#pragma once

// The captions of the program's dialogs and the texts they show, as the UI tests wait for and
// compare them. Written out here rather than read from the resource script, so a changed text
// in the program fails a test.

// Captions. Message boxes carry the main dialog's caption.
inline constexpr const char* kTitle = "Bus Route";
inline constexpr const char* kMain = "Trovik";
inline constexpr const char* kAbout = "About Trovik";
inline constexpr const char* kConfirm = "Comfirm";
// Both result dialogs.
inline constexpr const char* kResult = "Result";
// The route chooser and the route sheet.
inline constexpr const char* kChooser = "Particular Route";

// What the main dialog's three fields show before a choice.
inline constexpr const char* kStartText = "<Choose the starting point>";
inline constexpr const char* kDestText = "<Choose the destination>";
inline constexpr const char* kCompanyText = "Y7&TOV";

// Messages.
inline constexpr const char* kRefusedMessage = "Please select the correct information!!";
inline constexpr const char* kNoRouteMessage = "Sorry, there is no possible route can be found !!";
inline constexpr const char* kNoChoiceMessage = "Please choose either of them!";
inline constexpr const char* kPrintedMessage =
    "The information finish printing!! Thank you for your using!!";
