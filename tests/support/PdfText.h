#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

// The text of a PDF file as pdftotext lays it out, or nothing when it cannot be read.
inline std::optional<std::string> PdfText(const std::filesystem::path& pdf) {
    const std::string command = "pdftotext -layout '" + pdf.string() + "' - 2>/dev/null";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return std::nullopt;
    }
    std::string text;
    char block[4096];
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, pipe)) > 0;) {
        text.append(block, n);
    }
    return pclose(pipe) == 0 ? std::optional(text) : std::nullopt;
}
