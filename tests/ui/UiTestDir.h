#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

// Runs each ui test in a fresh, empty temporary working directory, removed afterwards.
class UiDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previous = std::filesystem::current_path();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "trovik-ui-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        std::filesystem::current_path(m_dir);
    }

    void TearDown() override {
        std::filesystem::current_path(m_previous);
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    static void WriteFile(const std::string& name, const std::string& content) {
        std::ofstream file(name, std::ios::binary);
        file << content;
    }

    // Copies a file of the shipped network (data/) into the working directory.
    static void CopyDataFile(const std::string& name) {
        std::filesystem::copy_file(std::filesystem::path(TROVIK_DATA_DIR) / name, name,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    static std::optional<std::string> ReadFile(const std::string& name) {
        std::ifstream file(name, std::ios::binary);
        if (!file) {
            return std::nullopt;
        }
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    std::filesystem::path m_dir;

private:
    std::filesystem::path m_previous;
};
