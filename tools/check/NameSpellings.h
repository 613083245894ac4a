#pragma once

#include <map>
#include <string>
#include <vector>

#include "NetworkCheck.h"

// A finding while a network is checked: its place is the word's 1-based index in the file,
// counted as the program reads it (0 for the file as a whole), until the checker turns it
// into a line and a column.
struct WordFinding {
    std::string file;
    int token = 0;
    Severity severity = Severity::Error;
    std::string message;
};

// The names of one kind (stops or companies) as they occur across a network's files. Two
// words are one name spelled two ways when they agree once case and underscores are
// ignored; the reference file's spelling is the right one, or else the first one met.
class NameSpellings {
public:
    explicit NameSpellings(std::string referenceFile) : m_referenceFile(std::move(referenceFile)) {}

    void Add(const std::string& file, int token, const std::string& word);

    // The right spelling of the name that word spells; word itself when it was never added.
    const std::string& Canonical(const std::string& word) const;

    // An error for every use spelled otherwise than its name's right spelling.
    std::vector<WordFinding> Variants() const;

private:
    struct Use {
        std::string file;
        int token = 0;
        std::string word;
    };

    std::string m_referenceFile;
    std::vector<Use> m_uses;
    std::map<std::string, Use> m_canonical;  // by folded spelling
};
