#pragma once

#include <string>
#include <string_view>

// The first exchange file (INPUT.txt, RESULT.txt, XY.txt, PINPUT.txt, PRESULT.txt) that could
// not be written or read, and the system's reason. file is null while every one succeeded.
struct ExchangeFault {
    const char* file = nullptr;  // a bare name with static storage
    int error = 0;               // an errno value
    bool writing = false;        // a write failed, rather than a read

    explicit operator bool() const { return file != nullptr; }

    // Keeps the first of several faults: that is the one the user is told about.
    void KeepFirst(const ExchangeFault& later) {
        if (!file) {
            *this = later;
        }
    }
};

// Replaces a file's content with text and closes it. Every step is checked, so a full disk
// that shows only when the buffer is flushed is a failure too.
ExchangeFault WriteExchangeFile(const char* name, std::string_view text);

// Truncates a file to nothing, creating it when missing.
ExchangeFault EmptyExchangeFile(const char* name);

// The whole content of an exchange file, or the fault that kept it from being read.
struct ExchangeRead {
    std::string text;
    ExchangeFault fault;
};
ExchangeRead ReadExchangeFile(const char* name);
