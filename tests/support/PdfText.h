#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

// What a poppler tool writes to standard output for a PDF file (the file's path goes after
// the options), or nothing when it fails.
inline std::optional<std::string> PdfToolOutput(const std::string& toolAndOptions,
                                                const std::filesystem::path& pdf,
                                                const std::string& after = {}) {
    const std::string command =
        toolAndOptions + " '" + pdf.string() + "' " + after + " 2>/dev/null";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return std::nullopt;
    }
    std::string out;
    char block[4096];
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, pipe)) > 0;) {
        out.append(block, n);
    }
    return pclose(pipe) == 0 ? std::optional(out) : std::nullopt;
}

// The text of a PDF file as pdftotext lays it out, or nothing when it cannot be read.
inline std::optional<std::string> PdfText(const std::filesystem::path& pdf) {
    return PdfToolOutput("pdftotext -layout", pdf, "-");
}
