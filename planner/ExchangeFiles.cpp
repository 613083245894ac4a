#include "ExchangeFiles.h"

#include <cerrno>
#include <cstdio>

#include "WordReader.h"

namespace {

ExchangeFault WriteFault(const char* name, int error) {
    // A library that fails without saying why still gets a reason the user can read.
    return {name, error != 0 ? error : EIO, true};
}

}  // namespace

ExchangeFault WriteExchangeFile(const char* name, std::string_view text) {
    errno = 0;
    std::FILE* file = std::fopen(name, "wb");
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
