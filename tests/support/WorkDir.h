#pragma once

// A fresh temporary directory per test, made the working directory: the program reads and
// writes its files by bare names there.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "TempDir.h"

// A file a test case puts into its working directory; no content removes it.
using FileSpec = std::pair<std::string, std::optional<std::string>>;
using FileList = std::vector<FileSpec>;

// Runs each test in a fresh, empty temporary working directory (m_dir), removed afterwards.
class WorkDirTest : public ::testing::Test {
protected:
    // root: where the directory is made; the system's temporary directory by default.
    explicit WorkDirTest(std::filesystem::path root = {}) : m_root(std::move(root)) {}

    void SetUp() override {
        m_previous = std::filesystem::current_path();
        m_temp.emplace(m_root.empty() ? std::filesystem::temp_directory_path() : m_root);
        m_dir = m_temp->Path();
        std::filesystem::current_path(m_dir);
    }

    void TearDown() override {
        std::filesystem::current_path(m_previous);
        m_temp.reset();
    }

    static void WriteFile(const std::string& name, const std::string& content) {
        std::ofstream file(name, std::ios::binary);
        file << content;
        ASSERT_TRUE(file.good()) << "cannot write " << name;
    }

    static void WriteFiles(const FileList& files) {
        for (const auto& [name, content] : files) {
            if (content) {
                WriteFile(name, *content);
            } else {
                std::filesystem::remove(name);
            }
        }
    }

    // The bytes of a file, or nothing when it does not exist.
    static std::optional<std::string> ReadFile(const std::string& name) {
        std::ifstream file(name, std::ios::binary);
        if (!file) {
            return std::nullopt;
        }
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    // Copies one file of the shipped network (data/) into the working directory.
    static void CopyDataFile(const std::string& name) {
        std::filesystem::copy_file(DataDir() / name, name,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // Copies every file of the shipped network into the working directory; returns their
    // names, sorted.
    static std::vector<std::string> CopyDefaultNetwork() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(DataDir())) {
            if (entry.is_regular_file()) {
                names.push_back(entry.path().filename().string());
                CopyDataFile(names.back());
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::filesystem::path DataDir() { return TROVIK_DATA_DIR; }

    std::filesystem::path m_dir;

private:
    std::filesystem::path m_root;
    std::filesystem::path m_previous;
    std::optional<TempDir> m_temp;
};
