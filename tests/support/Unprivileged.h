#pragma once

// Runs part of a test in a child process as a user that file permissions apply to. Tests run
// as root in CI, where a read-only file is writable all the same; the child gives up root for
// the unprivileged user 65534 ("nobody") before it runs the part. Run as any other user, the
// child keeps that user. Whatever the part needs from the parent must be ready before: the
// child may not reach files under a private home.

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

inline constexpr uid_t kUnprivilegedId = 65534;

// The user the child runs as.
inline uid_t UnprivilegedUser() {
    return geteuid() == 0 ? kUnprivilegedId : geteuid();
}

// Hands a path to the child's user (as root), with the given mode.
inline ::testing::AssertionResult GiveToChild(const std::filesystem::path& path, mode_t mode) {
    if (geteuid() == 0 && chown(path.c_str(), kUnprivilegedId, kUnprivilegedId) != 0) {
        return ::testing::AssertionFailure() << "chown " << path << ": " << std::strerror(errno);
    }
    if (chmod(path.c_str(), mode) != 0) {
        return ::testing::AssertionFailure() << "chmod " << path << ": " << std::strerror(errno);
    }
    return ::testing::AssertionSuccess();
}

// Runs part in a forked child as UnprivilegedUser(). The part reports through the usual test
// assertions, which the child prints; the parent fails when the child failed, could not give
// up root, or did not end normally.
inline ::testing::AssertionResult RunUnprivileged(const std::function<void()>& part) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        return ::testing::AssertionFailure() << "fork: " << std::strerror(errno);
    }
    if (child == 0) {
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kUnprivilegedId) != 0 ||
                               setuid(kUnprivilegedId) != 0 || geteuid() != kUnprivilegedId)) {
            std::fprintf(stderr, "cannot give up root: %s\n", std::strerror(errno));
            std::fflush(nullptr);
            _exit(3);
        }
        part();
        std::fflush(nullptr);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return ::testing::AssertionFailure() << "waitpid: " << std::strerror(errno);
        }
    }
    if (!WIFEXITED(status)) {
        return ::testing::AssertionFailure() << "the child ended by signal " << WTERMSIG(status);
    }
    if (WEXITSTATUS(status) == 3) {
        return ::testing::AssertionFailure() << "the child could not give up root";
    }
    if (WEXITSTATUS(status) != 0) {
        return ::testing::AssertionFailure() << "the child's part failed (see its output above)";
    }
    return ::testing::AssertionSuccess();
}
