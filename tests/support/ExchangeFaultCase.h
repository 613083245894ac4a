#pragma once

// The ways an exchange file or the working directory can refuse a request, set up in the
// current working directory. Shared by the planner's and the dialogs' tests.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "Unprivileged.h"

enum class Refusal {
    None,              // nothing in the way
    ReadOnlyDir,       // the working directory cannot be written
    ReadOnlyFile,      // the file is the child user's own, but read-only
    OtherUsersFile,    // the file belongs to another user and is not writable for others
    DirectoryInPlace,  // a directory stands where the file should be
    FullDisk,          // the file is a link to /dev/full: every write fails for want of space
};

inline const char* RefusalName(Refusal refusal) {
    switch (refusal) {
        case Refusal::None:
            return "None";
        case Refusal::ReadOnlyDir:
            return "ReadOnlyDir";
        case Refusal::ReadOnlyFile:
            return "ReadOnlyFile";
        case Refusal::OtherUsersFile:
            return "OtherUsersFile";
        case Refusal::DirectoryInPlace:
            return "DirectoryInPlace";
        case Refusal::FullDisk:
            return "FullDisk";
    }
    return "?";
}

// Sets up the refusal of file in the working directory, to be met by a child run with
// RunUnprivileged. A case that cannot be made fails.
inline ::testing::AssertionResult SetUpRefusal(Refusal refusal, const std::string& file) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::current_path();
    std::error_code error;
    // The child's user must be able to reach the directory: every folder above it must be
    // searchable by others (TMPDIR under a private home is not).
    for (fs::path above = dir.parent_path(); !above.empty(); above = above.parent_path()) {
        const fs::perms perms = fs::status(above, error).permissions();
        if (error || (perms & fs::perms::others_exec) == fs::perms::none) {
            return ::testing::AssertionFailure()
                   << above << " cannot be passed by another user: use a TMPDIR it can reach";
        }
        if (above == above.root_path()) {
            break;
        }
    }
    if (refusal == Refusal::DirectoryInPlace || refusal == Refusal::FullDisk) {
        fs::remove(file, error);
    }
    switch (refusal) {
        case Refusal::None:
            break;
        case Refusal::ReadOnlyDir:
            return GiveToChild(dir, 0555);
        case Refusal::ReadOnlyFile:
            if (!fs::exists(file)) {
                std::ofstream(file) << "old\n";
            }
            if (auto given = GiveToChild(file, 0444); !given) {
                return given;
            }
            break;
        case Refusal::OtherUsersFile:
            if (!fs::exists(file)) {
                std::ofstream(file) << "old\n";
            }
            if (chmod(file.c_str(), 0644) != 0 || geteuid() == UnprivilegedUser()) {
                return ::testing::AssertionFailure()
                       << "cannot give " << file << " to another user: run the test as root";
            }
            break;
        case Refusal::DirectoryInPlace:
            if (!fs::create_directory(file, error)) {
                return ::testing::AssertionFailure() << "mkdir " << file << ": " << error.message();
            }
            break;
        case Refusal::FullDisk:
            fs::create_symlink("/dev/full", file, error);
            if (error) {
                return ::testing::AssertionFailure() << "link " << file << ": " << error.message();
            }
            break;
    }
    return GiveToChild(dir, 0755);
}

// The reason the system gives for a refusal.
inline int RefusalError(Refusal refusal) {
    switch (refusal) {
        case Refusal::None:
            return 0;
        case Refusal::ReadOnlyDir:
        case Refusal::ReadOnlyFile:
        case Refusal::OtherUsersFile:
            return EACCES;
        case Refusal::DirectoryInPlace:
            return EISDIR;
        case Refusal::FullDisk:
            return ENOSPC;
    }
    return 0;
}
