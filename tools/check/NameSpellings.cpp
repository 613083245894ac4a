/*
 * Keeps every use of a name and, for each folded spelling, the one use that sets the right
 * spelling. Variants compares each use with the final right spelling, so it must run after all Add
 * calls.
 */
#include "NameSpellings.h"

namespace {

// Drops underscores and lowercases only A-Z: Main_St and mainst both fold to mainst.
std::string Fold(const std::string& word) {
    std::string folded;
    for (const char c : word) {
        if (c != '_') {
            folded.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
        }
    }
    return folded;
}

}  // namespace

void NameSpellings::Add(const std::string& file, int token, const std::string& word) {
    m_uses.push_back({file, token, word});
    const std::string key = Fold(word);
    const auto known = m_canonical.find(key);
    // A use replaces the right spelling only when its key is new, or when it comes from the
    // reference file and the current one does not. So the first reference-file use wins.
    if (known == m_canonical.end() ||
        (file == m_referenceFile && known->second.file != m_referenceFile)) {
        m_canonical[key] = {file, token, word};
    }
}

// For an unknown word this returns a reference to word itself, which must outlive the result.
const std::string& NameSpellings::Canonical(const std::string& word) const {
    const auto known = m_canonical.find(Fold(word));
    return known == m_canonical.end() ? word : known->second.word;
}

std::vector<WordFinding> NameSpellings::Variants() const {
    std::vector<WordFinding> findings;
    for (const Use& use : m_uses) {
        const Use& canonical = m_canonical.at(Fold(use.word));
        if (use.word != canonical.word) {
            findings.push_back({use.file, use.token, Severity::Error,
                                QuotedWord(use.word) + " is spelled " + QuotedWord(canonical.word) +
                                    " in " + canonical.file});
        }
    }
    return findings;
}
