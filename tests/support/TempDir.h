#pragma once

// A scratch directory for tests and benchmarks. Free of GoogleTest, so the benchmarks can
// include it without linking the test framework.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

// A new, empty directory with a name of its own under root, removed with all it holds when
// the object goes. Unique names let two runs share a machine.
class TempDir {
public:
    explicit TempDir(const std::filesystem::path& root = std::filesystem::temp_directory_path(),
                     const std::string& prefix = "trovik") {
        std::string pattern = (root / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary directory under " + root.string());
        }
        m_path = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};
