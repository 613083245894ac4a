// The list of a combo box: sorted insertion, selection, and the search by a text's start.

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <cctype>
#include <string>

#include "PlatformPrivate.h"

using namespace platform;

namespace {

// Order of a sorted list: letters without regard to case, punctuation before digits and
// digits before letters, as the list controls the templates were made for sort them.
int SortWeight(unsigned char c) {
    // Bytes of 0x80 and above sort after all letters, in byte order among themselves.
    if (c >= 0x80) {
        return 0x300 + c;
    }
    if (std::isalpha(c)) {
        // Letters fold to lower case, so 'B' and 'b' both weigh 0x262.
        return 0x200 + std::tolower(c);
    }
    if (std::isdigit(c)) {
        return 0x100 + c;
    }
    return c;
}

// Compares by weight one character at a time. When one text is a prefix of the other, the shorter
// sorts first, so "ab" comes before "abc".
bool SortsBefore(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int wa = SortWeight(static_cast<unsigned char>(a[i]));
        const int wb = SortWeight(static_cast<unsigned char>(b[i]));
        if (wa != wb) {
            return wa < wb;
        }
    }
    return a.size() < b.size();
}

QComboBox* Combo(const CWnd* wnd) {
    return qobject_cast<QComboBox*>(WidgetOf(wnd));
}

}  // namespace

int CComboBox::AddString(LPCTSTR text) {
    QComboBox* combo = Combo(this);
    if (!combo) {
        return CB_ERR;
    }
    const std::string item = text ? text : "";
    int at = combo->count();
    const ControlState* state = StateOf(combo);
    // A binary search finds the first item that the new one sorts before. For example, adding "b"
    // to [a, b, c] compares with b (not before, so lo=2), then with c (before, so hi=2), and
    // inserts at 2, after the existing b.
    if (state && (state->style & rc::CBS_SORT)) {
        // After the equal items already there, so equal names keep their order of arrival.
        int lo = 0;
        int hi = combo->count();
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if (SortsBefore(item, FromQt(combo->itemText(mid)))) {
                hi = mid;
            } else {
                lo = mid + 1;
            }
        }
        at = lo;
    }
    // Adding items never selects one nor changes the text in the edit field.
    const int current = combo->currentIndex();
    const QString editText = combo->currentText();
    // Signals are blocked, so the insertion reports no index or text change to connected handlers.
    const QSignalBlocker block(combo);
    combo->insertItem(at, ToQt(item));
    // Only a list with no selection is put back as it was; the text already typed in an editable
    // field is kept.
    if (current < 0) {
        combo->setCurrentIndex(-1);
        if (combo->isEditable()) {
            combo->setEditText(editText);
        }
    }
    return at;
}

int CComboBox::GetCount() const {
    QComboBox* combo = Combo(this);
    return combo ? combo->count() : 0;
}

int CComboBox::GetCurSel() const {
    QComboBox* combo = Combo(this);
    return combo ? combo->currentIndex() : CB_ERR;
}

int CComboBox::SetCurSel(int index) {
    QComboBox* combo = Combo(this);
    if (!combo) {
        return CB_ERR;
    }
    // Any index out of range, -1 included, clears both the selection and the edit field, and still
    // returns CB_ERR.
    if (index < 0 || index >= combo->count()) {
        combo->setCurrentIndex(-1);
        if (combo->isEditable()) {
            combo->setEditText(QString());
        }
        return CB_ERR;
    }
    combo->setCurrentIndex(index);
    // The edit field is set to show the chosen item's text.
    if (combo->isEditable()) {
        combo->setEditText(combo->itemText(index));
    }
    return index;
}

void CComboBox::GetLBText(int index, CString& text) const {
    QComboBox* combo = Combo(this);
    if (!combo || index < 0 || index >= combo->count()) {
        text.Empty();
        return;
    }
    text = FromQt(combo->itemText(index));
}

void CComboBox::ResetContent() {
    if (QComboBox* combo = Combo(this)) {
        const QSignalBlocker block(combo);
        combo->clear();
    }
}

int CComboBox::FindString(int startAfter, LPCTSTR text) const {
    QComboBox* combo = Combo(this);
    if (!combo) {
        return CB_ERR;
    }
    const int count = combo->count();
    const QString prefix = ToQt(text);
    // A startAfter out of range starts the search at item 0. The search wraps around once, so with
    // 5 items and startAfter 3 it checks 4, 0, 1, 2, 3. An empty list skips the loop and returns
    // CB_ERR.
    const int start = startAfter < 0 || startAfter >= count ? -1 : startAfter;
    for (int k = 1; k <= count; ++k) {
        const int i = (start + k) % count;
        // The match is a case-insensitive prefix, so an empty text matches the first item checked.
        if (combo->itemText(i).startsWith(prefix, Qt::CaseInsensitive)) {
            return i;
        }
    }
    return CB_ERR;
}

int CComboBox::SelectString(int startAfter, LPCTSTR text) {
    const int found = FindString(startAfter, text);
    if (found == CB_ERR) {
        return CB_ERR;
    }
    // Returns the index selected, or CB_ERR when no item begins with the text.
    return SetCurSel(found);
}
