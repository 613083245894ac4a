#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "TempWorkDir.h"

// A file a test case puts into its working directory; no content removes it.
using FileSpec = std::pair<std::string, std::optional<std::string>>;
using FileList = std::vector<FileSpec>;

// Each test in a fresh, empty temporary working directory, with helpers for its files.
class WorkDirTest : public TempWorkDirTest {
protected:
    static void WriteFile(const std::string& name, const std::string& content) {
        std::ofstream file(name, std::ios::binary);
        file << content;
        ASSERT_TRUE(file.good()) << name;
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
};

// Collects what is written to std::cout while it lives.
class CoutCapture {
public:
    CoutCapture() : m_saved(std::cout.rdbuf(m_text.rdbuf())) {}
    ~CoutCapture() { std::cout.rdbuf(m_saved); }
    CoutCapture(const CoutCapture&) = delete;
    CoutCapture& operator=(const CoutCapture&) = delete;

    std::string Text() const { return m_text.str(); }

private:
    std::ostringstream m_text;
    std::streambuf* m_saved;
};

// Row names for value-parameterised tests: every table row carries a `name`.
struct RowName {
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return info.param.name;
    }
};
