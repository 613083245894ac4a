#pragma once

// A fixture for tests that run the program's dialogs: each test gets a fresh temporary working
// directory holding the default network, and the program's shared state starts as at launch.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ConfirmDlg.h"
#include "RouteChoiceDlg.h"
#include "ScreenChain.h"
#include "TempWorkDir.h"

class NetworkDirTest : public TempWorkDirTest {
protected:
    void SetUp() override {
        TempWorkDirTest::SetUp();
        const std::filesystem::path data = TROVIK_DATA_DIR;
        for (const auto& entry : std::filesystem::directory_iterator(data)) {
            if (entry.is_regular_file()) {
                std::filesystem::copy_file(entry.path(), m_dir / entry.path().filename());
            }
        }
        // These live for the whole process, as in the program; each test starts from launch.
        g_nConfirmChoice = 0;
        g_nChosenRoute = -1;
        ScreenChain::Request(ScreenChain::Screen::None);
    }

    static void WriteFile(const char* name, const std::string& text) {
        std::ofstream(name, std::ios::binary) << text;
    }

    static std::string ReadFile(const char* name) {
        std::ifstream file(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
};
