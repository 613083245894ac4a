#pragma once

#include <filesystem>
#include <optional>
#include <string>

// What the user is told when the main dialog first opens in a run: the errors trovik-check
// finds in the network of dir (the first few in plain words, how many more), or that dir
// holds no network at all. Nothing when the network has no errors; warnings are not shown.
std::optional<std::string> NetworkReportText(const std::filesystem::path& dir);
