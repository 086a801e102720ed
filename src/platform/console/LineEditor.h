#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The line a person types at the prompt: editing at a cursor (moving by characters of UTF-8 text),
// a history of the lines given, and completion of the word at the cursor from the names a
// Candidates slot offers for the words before it.
class LineEditor {
public:
    const std::string& Text() const { return _text; }
    // The cursor's byte offset in Text().
    std::size_t Cursor() const { return _cursor; }

    void Insert(std::string_view text);
    void Left();
    void Right();
    void Home();
    void End();
    // The character before the cursor, the one under it.
    void Backspace();
    void Delete();
    void KillToEnd();
    void KillToStart();
    // The word before the cursor and the spaces after it.
    void KillWord();

    // Older and newer lines of the history; past the newest, the line being written comes back.
    void Previous();
    void Next();
    // The line given: kept in the history (unless blank or the same as the last), the editor emptied.
    std::string Submit();
    const std::vector<std::string>& History() const { return _history; }

    // The names that may stand at the word being written, given the words before it.
    std::function<std::vector<std::string>(const std::vector<std::string>& before)> Candidates;
    // Completes the word at the cursor: a single candidate whole (and a space), several as far as
    // they agree, ignoring case. The candidates that fit, when there is more than one.
    std::vector<std::string> Complete();

private:
    std::string _text;
    std::size_t _cursor = 0;
    std::vector<std::string> _history;
    // The history entry shown; _history.size() for the line being written.
    std::size_t _shown = 0;
    std::string _draft;
};

} // namespace platform
