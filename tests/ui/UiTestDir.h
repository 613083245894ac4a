#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "TempWorkDir.h"

// Each ui test in a fresh, empty temporary working directory, with helpers for its files.
class UiDirTest : public TempWorkDirTest {
protected:
    static void WriteFile(const std::string& name, const std::string& content) {
        std::ofstream file(name, std::ios::binary);
        file << content;
    }

    // Copies a file of the shipped network (data/) into the working directory.
    static void CopyDataFile(const std::string& name) {
        std::filesystem::copy_file(std::filesystem::path(TROVIK_DATA_DIR) / name, name,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // Copies the whole shipped network into the working directory; returns the files' names.
    static std::vector<std::string> CopyNetwork() {
        std::vector<std::string> names;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(TROVIK_DATA_DIR))) {
            if (entry.is_regular_file()) {
                names.push_back(entry.path().filename().string());
                CopyDataFile(names.back());
            }
        }
        return names;
    }

    static std::optional<std::string> ReadFile(const std::string& name) {
        std::ifstream file(name, std::ios::binary);
        if (!file) {
            return std::nullopt;
        }
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
};
