/*
 * Builds one sentence for an exchange fault: read or write, the file or "a file" when none is
 * named, the working folder's path when it can be found, and strerror's reason.
 */
#include "ExchangeFaultText.h"

#include <cstring>
#include <filesystem>
#include <system_error>

std::string ExchangeFaultText(const ExchangeFault& fault) {
    std::error_code error;
    const std::filesystem::path dir = std::filesystem::current_path(error);
    const std::string where = error ? "the working folder" : "the folder " + dir.string();
    return std::string("Trovik cannot ") + (fault.writing ? "write " : "read ") +
           (fault.file ? fault.file : "a file") + " in " + where + ": " +
           std::strerror(fault.error) + ".";
}
