#include "ExchangeFiles.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "WordReader.h"

namespace {

ExchangeFault WriteFault(const char* name, int error) {
    // A library that fails without saying why still gets a reason the user can read.
    return {name, error != 0 ? error : EIO, true};
}

}  // namespace

ExchangeFault WriteExchangeFile(const char* name, std::string_view text) {
    // The file is rewritten in place and then cut to length, not truncated when it is opened:
    // a file truncated to nothing and written again is pushed to the disk when it is closed on
    // ext4, and every request then waited milliseconds for the disk. Opening for update fails
    // on a file that is missing or write-only; writing it anew gives the real answer there.
    errno = 0;
    std::FILE* file = std::fopen(name, "r+b");
    if (!file) {
        errno = 0;
        file = std::fopen(name, "wb");
    }
    if (!file) {
        return WriteFault(name, errno);
    }
    // errno is read right after the call that failed: a call that succeeds may leave it set.
    errno = 0;
    // An empty view may hold a null pointer, which fwrite must not be given.
    bool ok = text.empty() || std::fwrite(text.data(), 1, text.size(), file) == text.size();
    int error = ok ? 0 : errno;
    if (ok) {
        errno = 0;
        ok = std::fflush(file) == 0;
        error = ok ? 0 : errno;
    }
    // Cut while the file is still open, so that the cut's own push to the disk (of nothing)
    // is the one its close triggers. Only a plain file has a length to cut; a failed write
    // leaves the file empty rather than half old, half new.
    std::error_code kindError;
    if (std::filesystem::is_regular_file(name, kindError)) {
        std::error_code cutError;
        std::filesystem::resize_file(name, ok ? text.size() : 0, cutError);
        if (cutError && ok) {
            ok = false;
            error = cutError.value();
        }
    }
    errno = 0;
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        return WriteFault(name, error);
    }
    return {};
}

ExchangeFault EmptyExchangeFile(const char* name) {
    return WriteExchangeFile(name, {});
}

ExchangeRead ReadExchangeFile(const char* name) {
    int error = 0;
    auto text = ReadTextFile(name, error);
    if (!text) {
        return {{}, {name, error != 0 ? error : EIO, false}};
    }
    return {std::move(*text), {}};
}
