/*
 * CString keeps its text in a std::string, m_text. Assigning, appending and inserting take a null
 * pointer as empty text, and LoadString copies a string from the resource script by its id.
 */
#include <algorithm>

#include "PlatformPrivate.h"

CString& CString::operator=(const char* text) {
    m_text = text ? text : "";
    return *this;
}

CString& CString::operator+=(const CString& other) {
    m_text += other.m_text;
    return *this;
}

CString& CString::operator+=(const char* text) {
    if (text) {
        m_text += text;
    }
    return *this;
}

CString operator+(const CString& a, const CString& b) {
    CString out = a;
    out += b;
    return out;
}

int CString::Insert(int index, const char* text) {
    // A negative index inserts at the start, and an index past the end appends. For example, index
    // 10 on a 4-character text becomes 4.
    const std::size_t at = std::clamp<std::size_t>(index < 0 ? 0 : index, 0, m_text.size());
    m_text.insert(at, text ? text : "");
    return GetLength();
}

BOOL CString::LoadString(UINT id) {
    const auto& strings = platform::Script().strings;
    const auto it = strings.find(static_cast<int>(id));
    if (it == strings.end()) {
        return FALSE;
    }
    m_text = it->second;
    return TRUE;
}
