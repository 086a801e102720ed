#pragma once
#include "platform/console/LineEditor.h"
#include "platform/console/TextDisplay.h"

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

class FrameHook;

// The text display drawn in place on a terminal (ncurses), for a person typing: the shown views
// in the screen's area with a popup or sheet boxed over the screen under it, a status line, a line
// of the latest messages and an input line with a prompt, editing, history and completion of the
// names shown. The keyboard is read without waiting, once a frame. What scrolls on a terminal too
// small for it (PgUp/PgDn) is the box when one is open, else the screen. What the display writes
// goes to the message lines; a command's answer ("ok...", "failed: ...") to a line of its own
// above the prompt, so the lines that stream meanwhile do not push it away; and more than one
// line (help, names, show) as a page over the screen's area until Esc or the next command.
class TerminalScreen {
public:
    explicit TerminalScreen(TextDisplay& display);
    ~TerminalScreen();
    TerminalScreen(const TerminalScreen&) = delete;
    TerminalScreen& operator=(const TerminalScreen&) = delete;

    // Both standard input and output are terminals.
    static bool Available();
    // Takes the terminal and draws once a frame from now on; false when the terminal cannot be
    // drawn on (an unknown TERM).
    bool Start();
    // Gives the terminal back as it was.
    void Stop();

    // A line given at the prompt; the end of the input (Ctrl-D on an empty line).
    std::function<void(std::string line)> Submitted;
    std::function<void()> InputEnded;
    // The status line's text (what is in front, how a routine stands).
    std::function<std::string()> Status;
    // More names the word at the cursor may be, given the words before it (the app's commands').
    std::function<std::vector<std::string>(const std::vector<std::string>& before)> MoreNames;
    // A line the person must see, from any thread; shown on the message line.
    void Post(std::string line);

    LineEditor& Editor() { return _editor; }

    // What one drawing shows.
    struct Picture {
        std::vector<std::string> screen;
        // The popup or sheet over the screen (its title and lines); none when empty.
        std::string frontTitle;
        std::vector<std::string> front;
        std::string status;
        std::vector<std::string> messages; // latest last
        std::string answer;                // the last command's ("ok: ...", "failed: ...")
        std::string prompt = "> ";
        std::string input;
        std::size_t cursor = 0; // byte offset in input
        int scroll = 0;         // first line shown of what scrolls
    };
    struct Layout {
        std::vector<std::string> rows; // each at most the terminal's width, in UTF-8
        int statusRow = 0;
        int cursorRow = 0;
        int cursorColumn = 0;
        int scroll = 0;     // the scroll used, within what there is to scroll
        int scrollPage = 1; // lines a page moves
    };
    // The rows of a terminal of that size showing the picture.
    static Layout Compose(const Picture& picture, int rows, int columns);

private:
    void Frame();
    void Key(unsigned key, bool function);
    void Written(const std::string& text);
    void Paged(const std::string& text);
    std::vector<std::string> Names(const std::vector<std::string>& before) const;
    void Draw();

    TextDisplay& _display;
    LineEditor _editor;
    std::unique_ptr<FrameHook> _hook;
    void* _terminal = nullptr; // the curses screen, kept opaque to the header's users
    bool _started = false;
    bool _ended = false;
    bool _dirty = true;
    std::chrono::steady_clock::time_point _drawn;
    ShownState _renderedState;
    bool _rendered = false;
    std::vector<std::string> _screen, _front;
    std::string _frontTitle;
    // A page of output over the screen's area, and the command it answers.
    std::vector<std::string> _page;
    std::string _pageTitle;
    std::string _lastLine;
    std::vector<std::string> _messages;
    std::string _answer;
    int _scroll = 0;
    int _scrollPage = 1;
    std::string _scrolled; // what the scroll belongs to; a new one starts at its top
    std::mutex _postedLock;
    std::vector<std::string> _posted;
};

} // namespace platform
