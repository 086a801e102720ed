/*
 * Edits a line of UTF-8 bytes through a byte-offset cursor that moves by whole characters. The
 * deletions reuse the cursor moves or scan for spaces, then erase the range passed over. History
 * browsing swaps entries into the same text buffer, and the unfinished line waits in a draft until
 * browsing returns to it.
 */
#include "platform/console/LineEditor.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

// Bytes of the form 10xxxxxx continue a character: "é" is C3 A9, so passing it moves the cursor
// two bytes.
bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool Space(char c) { return c == ' ' || c == '\t'; }

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool StartsIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) { return Lower(a) == Lower(b); });
}

} // namespace

void LineEditor::Insert(std::string_view text) {
    _text.insert(_cursor, text);
    _cursor += text.size();
}

void LineEditor::Left() {
    while (_cursor > 0 && Continuation(_text[--_cursor])) {}
}

void LineEditor::Right() {
    if (_cursor >= _text.size()) return;
    ++_cursor;
    while (_cursor < _text.size() && Continuation(_text[_cursor])) ++_cursor;
}

void LineEditor::Home() { _cursor = 0; }

void LineEditor::End() { _cursor = _text.size(); }

void LineEditor::Backspace() {
    const std::size_t end = _cursor;
    Left();
    _text.erase(_cursor, end - _cursor);
}

void LineEditor::Delete() {
    const std::size_t start = _cursor;
    Right();
    _text.erase(start, _cursor - start);
    _cursor = start;
}

void LineEditor::KillToEnd() { _text.erase(_cursor); }

void LineEditor::KillToStart() {
    _text.erase(0, _cursor);
    _cursor = 0;
}

// Spaces go first, then the word: "give sword  " with the cursor at its end leaves "give ".
void LineEditor::KillWord() {
    std::size_t start = _cursor;
    while (start > 0 && Space(_text[start - 1])) --start;
    while (start > 0 && !Space(_text[start - 1])) --start;
    _text.erase(start, _cursor - start);
    _cursor = start;
}

void LineEditor::Previous() {
    if (_shown == 0) return;
    // Saved only when leaving the line being written; edits made to a shown history entry are not
    // kept when moving on.
    if (_shown == _history.size()) _draft = _text;
    _text = _history[--_shown];
    _cursor = _text.size();
}

void LineEditor::Next() {
    if (_shown >= _history.size()) return;
    ++_shown;
    _text = _shown == _history.size() ? _draft : _history[_shown];
    _cursor = _text.size();
}

std::string LineEditor::Submit() {
    std::string line = std::move(_text);
    const bool blank = std::all_of(line.begin(), line.end(), Space);
    if (!blank && (_history.empty() || _history.back() != line)) _history.push_back(line);
    _text.clear();
    _draft.clear();
    _cursor = 0;
    // One past the newest entry, which marks the line being written; it must follow the push
    // above.
    _shown = _history.size();
    return line;
}

std::vector<std::string> LineEditor::Complete() {
    if (!Candidates) return {};
    std::size_t start = _cursor;
    while (start > 0 && !Space(_text[start - 1])) --start;
    const std::string word = _text.substr(start, _cursor - start);
    std::vector<std::string> before;
    std::string current;
    for (std::size_t i = 0; i < start; ++i) {
        if (!Space(_text[i])) {
            current += _text[i];
        } else if (!current.empty()) {
            before.push_back(std::move(current));
            current.clear();
        }
    }
    if (!current.empty()) before.push_back(std::move(current));

    std::vector<std::string> fits;
    // Duplicates are dropped so that a name offered twice still counts as a single candidate.
    for (auto& candidate : Candidates(before))
        if (StartsIgnoringCase(candidate, word) && std::find(fits.begin(), fits.end(), candidate) == fits.end())
            fits.push_back(std::move(candidate));
    if (fits.empty()) return {};
    // As far as every candidate agrees, ignoring case; the first one's spelling.
    std::size_t common = fits.front().size();
    // For "Sword" and "swift" the agreement shrinks to two bytes, and the word becomes "Sw".
    for (const auto& other : fits) {
        std::size_t same = 0;
        while (same < common && same < other.size() && Lower(other[same]) == Lower(fits.front()[same])) ++same;
        common = same;
    }
    while (common > 0 && common < fits.front().size() && Continuation(fits.front()[common])) --common;
    // The length was moved back to a character boundary above, since two characters can share
    // their first byte.
    std::string completed = fits.front().substr(0, common);
    // No space is added where one already follows the cursor.
    if (fits.size() == 1 && (_cursor >= _text.size() || !Space(_text[_cursor]))) completed += ' ';
    if (completed.size() >= word.size()) {
        _text.replace(start, word.size(), completed);
        _cursor = start + completed.size();
    }
    if (fits.size() == 1) return {};
    return fits;
}

} // namespace platform
