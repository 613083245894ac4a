/*
 * Finds and reads the network's files in a directory and checks that the program could write its
 * exchange files there. NetworkFileNames lists every name the checker looks for. ReadNetworkFiles
 * loads each file that exists into memory and records why any other could not be read.
 * CheckExchangeFiles tests write access to the directory and to exchange files already present.
 * CheckDirectory first confirms the directory can be listed and searched, then reads the files and
 * puts the exchange findings ahead of those CheckNetwork returns.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "NetworkChecker.h"

using check::kRoutes;
using check::SystemReason;

// The two shared lists come first, then three files per route, then one transfer file for each
// ordered pair of distinct routes, so n routes give 2 + 3n + n(n−1) names.
std::vector<std::string> NetworkFileNames() {
    std::vector<std::string> names = {kBusStopFile, kBusCompanyFile};
    for (int r = 0; r < kRoutes; ++r) {
        names.push_back(RouteFile(r));
        names.push_back(RouteNameFile(r));
        names.push_back(RouteSheetFile(r));
    }
    for (int from = 0; from < kRoutes; ++from) {
        for (int to = 0; to < kRoutes; ++to) {
            if (from != to) {
                names.push_back(TransferFile(from, to));
            }
        }
    }
    return names;
}

std::vector<std::string> ExchangeFileNames() {
    return {kInputFile, kResultFile, kXyFile, kPinputFile, kPresultFile};
}

NetworkFiles ReadNetworkFiles(const std::filesystem::path& dir, UnreadableFiles* unreadable) {
    NetworkFiles files;
    for (const std::string& name : NetworkFileNames()) {
        const std::string path = (dir / name).string();
        // Non-blocking, so a pipe by the name does not hang the check.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        // A missing file is left out of the result with no reason, so later rules see it as
        // absent; any other failure to open is recorded, but only when a map was passed.
        if (fd < 0) {
            if (errno != ENOENT && unreadable) {
                (*unreadable)[name] = SystemReason(errno);
            }
            continue;
        }
        // Only regular files are read. A directory gets EISDIR and so its system text, while a
        // pipe, device or socket gets its own wording and is closed at once.
        struct stat info {};
        std::string text;
        int error = 0;
        if (::fstat(fd, &info) != 0) {
            error = errno;
        } else if (S_ISDIR(info.st_mode)) {
            error = EISDIR;
        } else if (!S_ISREG(info.st_mode)) {
            if (unreadable) {
                (*unreadable)[name] = "not a regular file";
            }
            ::close(fd);
            continue;
        } else {
            char block[4096];
            // Reads 4096-byte blocks until end of file. A read cut short by a signal (EINTR)
            // leaves error at zero and is retried; any other failure ends the loop with its errno.
            for (;;) {
                const ssize_t got = ::read(fd, block, sizeof block);
                if (got > 0) {
                    text.append(block, static_cast<std::size_t>(got));
                } else {
                    error = got < 0 && errno != EINTR ? errno : 0;
                    if (got == 0 || error != 0) {
                        break;
                    }
                }
            }
        }
        ::close(fd);
        // A file whose read failed partway is dropped entirely, even if some text had arrived.
        if (error != 0) {
            if (unreadable) {
                (*unreadable)[name] = SystemReason(error);
            }
        } else {
            files.emplace(name, std::move(text));
        }
    }
    return files;
}

namespace {

// Whether this process (its effective user) may write path: the system's reason when not.
std::optional<std::string> NotWritable(const std::filesystem::path& path) {
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        return SystemReason(errno);
    }
    return std::nullopt;
}

}  // namespace

// An unwritable directory gives one error with an empty file name. Each exchange file that already
// exists is then tested on its own, and a directory by that name is an error without any access
// test.
std::vector<Finding> CheckExchangeFiles(const std::filesystem::path& dir) {
    std::vector<Finding> findings;
    const auto dirReason = NotWritable(dir);
    if (dirReason) {
        findings.push_back({"", 0, 0, Severity::Error,
                            "the directory cannot be written (" + *dirReason +
                                "): the program writes its requests and answers here"});
    }
    for (const std::string& name : ExchangeFileNames()) {
        const std::filesystem::path path = dir / name;
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) {
            // A file that is not there yet is made by the program, when the directory lets it.
            continue;
        }
        if (S_ISDIR(info.st_mode)) {
            findings.push_back({name, 0, 0, Severity::Error,
                                "is a directory: the program cannot write its file there"});
        } else if (const auto reason = NotWritable(path); reason) {
            findings.push_back(
                {name, 0, 0, Severity::Error,
                 "file cannot be written (" + *reason + "): the program could not answer here"});
        }
    }
    return findings;
}

DirectoryCheck CheckDirectory(const std::filesystem::path& dir) {
    DirectoryCheck check;
    // Opening the directory as a stream is the first readability test; on failure only
    // check.failure is set and no findings are produced.
    DIR* opened = ::opendir(dir.c_str());
    if (!opened) {
        check.failure = SystemReason(errno);
        return check;
    }
    ::closedir(opened);
    // Files are opened by name inside the directory, which takes the right to search it.
    if (::faccessat(AT_FDCWD, dir.c_str(), X_OK, AT_EACCESS) != 0) {
        check.failure = SystemReason(errno);
        return check;
    }
    // The exchange findings come before the network ones in the result.
    UnreadableFiles unreadable;
    const NetworkFiles files = ReadNetworkFiles(dir, &unreadable);
    check.findings = CheckExchangeFiles(dir);
    const std::vector<Finding> network = CheckNetwork(files, unreadable);
    check.findings.insert(check.findings.end(), network.begin(), network.end());
    return check;
}
