#pragma once

// The planner writes a trace of each trip to standard output; tests read it, or keep it out
// of their log, with this.

#include <iostream>
#include <sstream>
#include <string>

// Collects what is written to std::cout while it lives.
class CoutCapture {
public:
    CoutCapture() : m_saved(std::cout.rdbuf(m_text.rdbuf())) {}
    ~CoutCapture() { std::cout.rdbuf(m_saved); }
    CoutCapture(const CoutCapture&) = delete;
    CoutCapture& operator=(const CoutCapture&) = delete;

    std::string Text() const { return m_text.str(); }
    void Clear() { m_text.str({}); }

private:
    std::ostringstream m_text;
    std::streambuf* m_saved;
};
