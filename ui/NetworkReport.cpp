/*
 * Turns the network check's findings for a folder into the message the user sees, or nothing.
 * Files that exist but cannot be read still count as a network, so they reach CheckNetwork instead
 * of the no-network message. Only Error findings are kept, and the first five are listed as file,
 * the line when it is positive, and message.
 */
#include "NetworkReport.h"

#include <cstddef>
#include <vector>

#include "NetworkCheck.h"

namespace {

// Enough to show what is wrong without a box taller than the screen.
constexpr std::size_t kShownErrors = 5;

}  // namespace

std::optional<std::string> NetworkReportText(const std::filesystem::path& dir) {
    UnreadableFiles unreadable;
    const NetworkFiles files = ReadNetworkFiles(dir, &unreadable);
    if (files.empty() && unreadable.empty()) {
        return "There is no bus network in the folder " + dir.string() +
               ": Trovik has no stops or routes to show.";
    }

    std::vector<Finding> errors;
    for (Finding& finding : CheckNetwork(files, unreadable)) {
        if (finding.severity == Severity::Error) {
            // The findings vector is a temporary that lives through the loop, so its entries can
            // be moved out.
            errors.push_back(std::move(finding));
        }
    }
    if (errors.empty()) {
        return std::nullopt;
    }

    std::string text = "The bus network in the folder " + dir.string() + " has " +
                       std::to_string(errors.size()) +
                       (errors.size() == 1 ? " error:\n" : " errors:\n");
    for (std::size_t i = 0; i < errors.size() && i < kShownErrors; ++i) {
        const Finding& error = errors[i];
        text += "\n" + error.file;
        if (error.line > 0) {
            text += ", line " + std::to_string(error.line);
        }
        text += ": " + error.message;
    }
    // With 8 errors, five are listed and this adds "...and 3 more."
    if (errors.size() > kShownErrors) {
        const std::size_t more = errors.size() - kShownErrors;
        text += "\n...and " + std::to_string(more) + " more.";
    }
    text += "\n\nTrovik goes on with what it could read.";
    return text;
}
