/*
 * Keeps a curses terminal in step with the text display, once a frame. Start installs two writer
 * callbacks and a frame hook; from then on Frame drains the keyboard into the line editor, moves
 * posted lines into the output and decides whether to draw. Output is sorted into a page, an
 * answer or a message as it arrives, and only marks the picture dirty. Draw gathers all of it into
 * a Picture, which Compose lays out as rows without touching curses or the object's state. Posted
 * lines are the only part shared between threads, under their own lock.
 */
#include "platform/console/TerminalScreen.h"

#include "platform/runtime/FrameHook.h"

#include <algorithm>
#include <clocale>
#include <cstring>
#include <langinfo.h>
// Must come before ncurses.h, which declares get_wch only when wide characters are asked for.
#define NCURSES_WIDECHAR 1
#include <ncurses.h>
#include <unistd.h>

namespace platform {
namespace {

// UTF-8 to code points and back, whatever the process's locale: the texts are UTF-8.
std::u32string Decode(std::string_view text) {
    // Broken input never stops the decoding: a byte that starts no valid sequence becomes one '?'
    // and the next byte is tried.
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the length: 0xC3 >> 5 is 6, so two bytes. A continuation
        // byte met here (0x80 to 0xBF) matches nothing and gives 0.
        const int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // The second test keeps the loop below from reading past the end when the text stops in
        // the middle of a character.
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out.push_back(U'?');
            ++i;
            continue;
        }
        // The mask strips the length bits from the lead byte. For C3 A9 it is 0x1F, leaving 3; the
        // loop then shifts in six bits: 3 << 6 | 0x29 = 0xE9.
        char32_t point = length == 1 ? c : c & (0x7F >> length);
        for (int k = 1; k < length; ++k) point = (point << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// Appends to out without clearing it, so callers build a string one character at a time. 0xE9
// takes the two-byte branch: 0xC0 | 3 and 0x80 | 0x29, giving C3 A9.
void Encode(char32_t point, std::string& out) {
    if (point < 0x80) {
        out.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (point >> 6)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else if (point < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (point >> 12)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (point >> 18)));
        out.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    }
}

// Columns a character takes: control characters and combining marks none, East Asian wide ones
// and emoji two; the same whatever the process's locale.
int Width(char32_t point) {
    if (point < 0x20 || (point >= 0x7F && point < 0xA0)) return 0;
    // Settles Latin text early; the ranges below only concern code points from 0x300 up.
    if (point < 0x300) return 1;
    if ((point >= 0x300 && point <= 0x36F) || (point >= 0x200B && point <= 0x200F) || point == 0xFE0F) return 0;
    const bool wide = (point >= 0x1100 && point <= 0x115F) || (point >= 0x2E80 && point <= 0xA4CF) ||
                      (point >= 0xAC00 && point <= 0xD7A3) || (point >= 0xF900 && point <= 0xFAFF) ||
                      (point >= 0xFE30 && point <= 0xFE4F) || (point >= 0xFF00 && point <= 0xFF60) ||
                      (point >= 0xFFE0 && point <= 0xFFE6) || (point >= 0x1F300 && point <= 0x1F64F) ||
                      (point >= 0x1F900 && point <= 0x1F9FF) || (point >= 0x20000 && point <= 0x3FFFD);
    return wide ? 2 : 1;
}

// One row of the terminal as cells; a wide character's second cell holds 0.
class Row {
public:
    // Cells count columns, not characters or bytes, so positions stay right with wide text. A
    // negative size gives an empty row.
    explicit Row(int columns) : _cells(static_cast<std::size_t>(std::max(0, columns)), U' ') {}

    // Writes text from column on, cut at the row's end (or at limit); the column after it.
    int Put(int column, std::string_view text, int limit = -1) {
        // A negative limit means the row's end, and a larger one is clipped to it. The column must
        // not be negative: unlike Fill, this does not clamp its start.
        const int end = limit < 0 ? static_cast<int>(_cells.size()) : std::min(limit, static_cast<int>(_cells.size()));
        for (char32_t point : Decode(text)) {
            if (point == U'\t') point = U' ';
            const int width = Width(point);
            if (width == 0) continue;
            // A wide character with one column left is not split: at column 9 of 10 it is left
            // out, writing stops and 9 is returned.
            if (column + width > end) break;
            Set(column, point);
            // The first half has to be set first: that call blanks any old 0 in this cell.
            // Otherwise Set would take the new character for the overwritten owner of that 0 and
            // blank it.
            if (width == 2) Set(column + 1, 0);
            column += width;
        }
        return column;
    }
    void Fill(int from, int to, char32_t point) {
        for (int column = std::max(0, from); column < to && column < static_cast<int>(_cells.size()); ++column) Set(column, point);
    }
    // Skipping the 0 cells writes a wide character once. Trailing blanks are dropped, so a caller
    // that needs the full width painted has to fill it itself.
    std::string Text() const {
        std::string out;
        for (char32_t cell : _cells)
            if (cell) Encode(cell, out);
        while (!out.empty() && out.back() == ' ') out.pop_back();
        return out;
    }

private:
    void Set(int column, char32_t point) {
        auto& cell = _cells[static_cast<std::size_t>(column)];
        // Half of a wide character overwritten: the other half goes blank.
        if (cell == 0 && column > 0 && Width(_cells[static_cast<std::size_t>(column) - 1]) == 2)
            _cells[static_cast<std::size_t>(column) - 1] = U' ';
        // The opposite case: the first half is being replaced, so its 0 must go, or Text would
        // skip that cell and shift the rest of the row left.
        if (cell != 0 && Width(cell) == 2 && column + 1 < static_cast<int>(_cells.size()))
            _cells[static_cast<std::size_t>(column) + 1] = U' ';
        cell = point;
    }
    std::u32string _cells;
};

int Columns(std::string_view text) {
    int columns = 0;
    for (char32_t point : Decode(text)) columns += Width(point);
    return columns;
}

// A final newline adds no empty line, while empty lines in between are kept: "a\n\nb\n" gives "a",
// "" and "b". Empty text gives no lines at all.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Lines longer than the row broken at a space (or a comma's space), the rest indented.
std::vector<std::string> Wrapped(const std::vector<std::string>& lines, int columns) {
    std::vector<std::string> out;
    // The floor of 16 leaves at least 12 columns beside the indent, so even a wide character fits
    // and each pass takes something off the rest.
    const int room = std::max(columns, 16);
    for (const auto& line : lines) {
        std::u32string rest = Decode(line);
        bool first = true;
        for (;;) {
            const std::u32string indent = first ? U"" : U"    ";
            int used = 0;
            std::size_t fits = 0;
            const int width = room - static_cast<int>(indent.size());
            while (fits < rest.size() && used + Width(rest[fits]) <= width) used += Width(rest[fits++]);
            std::size_t cut = fits;
            if (fits < rest.size()) {
                // The search includes the first character that did not fit, so a word ending
                // exactly at the edge stays whole. In 16 columns "the quick brown foxes" breaks
                // after the space at 15, leaving "foxes" for an indented row. A space at position
                // 0 is no use as a break, and with no other the line is cut at the width.
                const auto space = rest.rfind(U' ', fits);
                if (space != std::u32string::npos && space > 0) cut = space + 1;
            }
            std::string piece;
            for (char32_t point : indent + rest.substr(0, cut)) Encode(point, piece);
            out.push_back(std::move(piece));
            rest.erase(0, cut);
            first = false;
            // Tested after the push, so an empty line still yields one empty row.
            if (rest.empty()) break;
        }
    }
    return out;
}

// Compose shows at most the last two; the cap keeps a long run from growing the list without end.
constexpr std::size_t KeptMessages = 50;
// The drawing keeps to this pace, however fast the frames come; a key is answered at once.
constexpr auto DrawPeriod = std::chrono::milliseconds(50);

} // namespace

// The display is kept by reference and Stop writes to it, so it must outlive this object.
TerminalScreen::TerminalScreen(TextDisplay& display) : _display(display) {
    _editor.Candidates = [this](const std::vector<std::string>& before) { return Names(before); };
}

TerminalScreen::~TerminalScreen() { Stop(); }

bool TerminalScreen::Available() { return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO); }

bool TerminalScreen::Start() {
    if (_started) return true;
    // The texts are UTF-8: the terminal is told so even under a locale that says nothing.
    std::setlocale(LC_CTYPE, "");
    // Has to happen before newterm, since curses takes its character encoding from LC_CTYPE.
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
    // Unlike initscr, newterm returns null for a terminal it cannot use instead of ending the
    // process. Nothing is hooked up yet at that point, so a false result leaves the display's
    // writers as they were.
    SCREEN* terminal = newterm(nullptr, stdout, stdin);
    if (!terminal) return false;
    _terminal = terminal;
    // Keys arrive one by one without waiting for Enter, are not echoed by curses, and Return comes
    // as '\r'. keypad turns arrow sequences into KEY_ codes, and nodelay makes get_wch return ERR
    // when no key waits, which ends the loop in Frame.
    cbreak();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    // Milliseconds to wait after an Esc for the rest of a function key's sequence; the library's
    // default of a second would make a lone Esc feel stuck.
    set_escdelay(25);
    _started = true;
    _display.Writer = [this](const std::string& text) { Written(text); };
    _display.OutputWriter = [this](const std::string& text) { Paged(text); };
    _hook = std::make_unique<FrameHook>([this] { Frame(); });
    Draw();
    return true;
}

void TerminalScreen::Stop() {
    if (!_started) return;
    // The hook goes first so that no frame can draw on a closed terminal. The writers are cleared
    // next because they hold this object's pointer, and endwin restores the terminal before its
    // data is freed.
    _hook.reset();
    _display.Writer = nullptr;
    _display.OutputWriter = nullptr;
    endwin();
    delscreen(static_cast<SCREEN*>(_terminal));
    _terminal = nullptr;
    _started = false;
}

void TerminalScreen::Post(std::string line) {
    // Only queues the line; the messages, the editor and curses are left to Frame, so other
    // threads never touch them.
    std::lock_guard lock(_postedLock);
    _posted.push_back(std::move(line));
}

void TerminalScreen::Paged(const std::string& text) {
    // Even a single line becomes a page here, unlike in Written. Empty text leaves no page, since
    // an empty page counts as none.
    _page = SplitLines(text);
    _pageTitle = _lastLine;
    _dirty = true;
}

void TerminalScreen::Written(const std::string& text) {
    auto lines = SplitLines(text);
    // The line count is tested first, so a result of several lines opens a page even if it starts
    // with "failed: ".
    if (lines.size() > 1) {
        _page = std::move(lines);
        _pageTitle = _lastLine;
    } else if (lines.size() == 1 && (lines.front() == "ok" || lines.front().starts_with("ok: ") || lines.front().starts_with("failed: "))) {
        _answer = std::move(lines.front());
    } else if (lines.size() == 1) {
        _messages.push_back(std::move(lines.front()));
        // Messages are added one at a time, so removing one oldest entry is enough to hold the
        // cap.
        if (_messages.size() > KeptMessages) _messages.erase(_messages.begin());
    }
    _dirty = true;
}

std::vector<std::string> TerminalScreen::Names(const std::vector<std::string>& before) const {
    std::vector<std::string> names;
    if (before.empty()) {
        // With no word before the cursor a command is being typed: the display's commands plus
        // three added here.
        names = _display.CommandNames();
        for (const char* own : {"wait", "expect", "quit"}) names.push_back(own);
    } else if (before.size() == 1) {
        const std::string& verb = before.front();
        // The default for a command's first argument; the cases below replace it for show, expect
        // and swipe.
        names = TextDisplay::UsableNames(verb);
        if (verb == "show" || verb == "expect") names = TextDisplay::ShownViews();
        if (verb == "expect")
            for (const char* kind : {"tap", "toggle", "type", "slide"})
                for (const auto& name : TextDisplay::UsableNames(kind))
                    if (name.find('/') == std::string::npos)
                        for (const auto& view : TextDisplay::ShownViews()) names.push_back(view + "/" + name);
        if (verb == "swipe") names = {"left", "right", "up", "down"};
    }
    // Asked at every position, including third and later words, for which nothing is offered
    // above.
    if (MoreNames)
        for (auto& name : MoreNames(before)) names.push_back(std::move(name));
    return names;
}

// The flag is needed because a function key's code can equal a character's code point; the number
// alone does not tell them apart.
void TerminalScreen::Key(unsigned key, bool function) {
    _dirty = true;
    if (function) {
        switch (key) {
        case KEY_LEFT: _editor.Left(); break;
        case KEY_RIGHT: _editor.Right(); break;
        case KEY_HOME: _editor.Home(); break;
        case KEY_END: _editor.End(); break;
        case KEY_BACKSPACE: _editor.Backspace(); break;
        case KEY_DC: _editor.Delete(); break;
        case KEY_UP: _editor.Previous(); break;
        case KEY_DOWN: _editor.Next(); break;
        case KEY_PPAGE: _scroll = std::max(0, _scroll - _scrollPage); break;
        // Not limited here: Compose clamps the scroll to what there is, and Draw stores the result
        // back.
        case KEY_NPAGE: _scroll += _scrollPage; break;
        case KEY_ENTER: Key('\r', false); break;
        default: break;
        }
        return;
    }
    switch (key) {
    case '\r':
    case '\n': {
        // The title and the cleared page come before the callback, because a command may write its
        // output during the call: that page takes its title from _lastLine and must not be cleared
        // afterwards.
        _lastLine = _editor.Submit();
        _page.clear();
        if (Submitted) Submitted(_lastLine);
        break;
    }
    case '\t': {
        const auto fits = _editor.Complete();
        if (!fits.empty()) {
            // Joined into one line so that Written does not open a page over the screen for it.
            std::string listed;
            for (const auto& name : fits) listed += (listed.empty() ? "" : "  ") + name;
            Written(listed + "\n");
        }
        break;
    }
    case 27: // Esc
        _page.clear();
        break;
    case 1: _editor.Home(); break;
    case 2: _editor.Left(); break;
    case 4: // Ctrl-D: the end of the input on an empty line
        if (_editor.Text().empty()) {
            // _ended keeps a repeated Ctrl-D from reporting the end of the input twice.
            if (!_ended && InputEnded) InputEnded();
            _ended = true;
        } else {
            _editor.Delete();
        }
        break;
    case 5: _editor.End(); break;
    case 6: _editor.Right(); break;
    case 8:
    case 127: _editor.Backspace(); break;
    case 11: _editor.KillToEnd(); break;
    // Makes the next refresh repaint the whole terminal, which removes text other programs left on
    // it.
    case 12: clearok(stdscr, TRUE); break; // Ctrl-L
    case 14: _editor.Next(); break;
    case 16: _editor.Previous(); break;
    case 21: _editor.KillToStart(); break;
    case 23: _editor.KillWord(); break;
    default:
        // Control characters without a case above are dropped; the rest goes to the editor as
        // UTF-8.
        if (key >= 0x20) {
            std::string text;
            Encode(static_cast<char32_t>(key), text);
            _editor.Insert(text);
        }
        break;
    }
}

void TerminalScreen::Frame() {
    if (!_started) return;
    // Takes every waiting key, so pasted text does not trickle in at one character a frame.
    for (;;) {
        wint_t key = 0;
        const int got = get_wch(&key);
        if (got == ERR) break;
        // Curses has already updated LINES and COLS, so a new drawing is all it takes.
        if (got == KEY_CODE_YES && key == KEY_RESIZE) {
            _dirty = true;
            continue;
        }
        Key(static_cast<unsigned>(key), got == KEY_CODE_YES);
    }
    {
        std::lock_guard lock(_postedLock);
        // Goes through the same sorting as the display's output, so a posted text with a line
        // break inside opens as a page.
        for (auto& line : _posted) Written(line + "\n");
        _posted.clear();
    }
    const auto now = std::chrono::steady_clock::now();
    // Changes in the views or the status text do not set _dirty, so a clean screen is still drawn
    // at the slow pace: with frames of 10 ms, every fifth one.
    if (!_dirty && now - _drawn < DrawPeriod) return;
    Draw();
}

void TerminalScreen::Draw() {
    _drawn = std::chrono::steady_clock::now();
    // Cleared before the callbacks below run, so anything written while drawing brings another
    // drawing next frame.
    _dirty = false;
    const ShownState state = TextDisplay::CurrentState();
    // Views are rendered again only when the display's state differs from the last one rendered;
    // the status, messages and input are gathered every time.
    if (!_rendered || !(state == _renderedState)) {
        _rendered = true;
        _renderedState = state;
        const auto views = TextDisplay::RenderShownViews();
        // Collected in a pass of its own, so a covering view is recognized whether it comes before
        // or after the one it covers.
        std::vector<std::string> covers;
        for (const auto& view : views)
            if (!view.coveredBy.empty()) covers.push_back(view.coveredBy);
        _screen.clear();
        _front.clear();
        _frontTitle.clear();
        for (const auto& view : views) {
            const bool inFront = std::find(covers.begin(), covers.end(), view.name) != covers.end();
            auto lines = SplitLines(view.rendering);
            if (inFront) {
                // The box's title names it; its heading line is not repeated.
                _frontTitle += (_frontTitle.empty() ? "" : ", ") + view.name;
                _front.insert(_front.end(), lines.begin() + (lines.empty() ? 0 : 1), lines.end());
            } else {
                _screen.insert(_screen.end(), lines.begin(), lines.end());
            }
        }
    }
    Picture picture;
    const bool paged = !_page.empty();
    // Wrapped on each drawing, so a page follows a change of width. Its heading is added after
    // wrapping and stays one row, cut if too long.
    picture.screen = paged ? Wrapped(_page, COLS) : _screen;
    if (paged) picture.screen.insert(picture.screen.begin(), "== " + _pageTitle + " ==  (Esc: back to the screen)");
    if (!paged) {
        picture.front = _front;
        picture.frontTitle = _frontTitle;
    }
    // A new page, box or screen is shown from its top.
    const std::string scrolled = paged ? "page:" + _pageTitle : !_front.empty() ? "front:" + _frontTitle
                                                                                  : "screen:" + (_screen.empty() ? "" : _screen.front());
    // The prefixes keep a page and a box with the same title from sharing a scroll position.
    if (scrolled != _scrolled) {
        _scrolled = scrolled;
        _scroll = 0;
    }
    picture.scroll = _scroll;
    picture.status = Status ? Status() : std::string();
    picture.messages = _messages;
    picture.answer = _answer;
    picture.input = _editor.Text();
    picture.cursor = _editor.Cursor();

    const Layout layout = Compose(picture, LINES, COLS);
    // Storing the clamped value means PgDn presses past the end do not pile up, and the next PgUp
    // moves at once.
    _scroll = layout.scroll;
    _scrollPage = layout.scrollPage;
    // Rows come without trailing blanks, so old text would stay visible beside shorter lines.
    // erase only clears the curses buffer; refresh still sends just the differences.
    erase();
    for (std::size_t row = 0; row < layout.rows.size(); ++row) {
        if (static_cast<int>(row) == layout.statusRow) attron(A_REVERSE);
        mvaddstr(static_cast<int>(row), 0, layout.rows[row].c_str());
        if (static_cast<int>(row) == layout.statusRow) {
            // The whole line in reverse, past its text too.
            for (int column = Columns(layout.rows[row]); column < COLS; ++column) addch(' ');
            attroff(A_REVERSE);
        }
    }
    // Last, because every mvaddstr and addch moves the cursor.
    move(layout.cursorRow, layout.cursorColumn);
    refresh();
}

// From top to bottom: the area, status, messages, answer and input. Sizes below 1 are raised to 1,
// so the input row always exists.
TerminalScreen::Layout TerminalScreen::Compose(const Picture& picture, int rows, int columns) {
    Layout layout;
    rows = std::max(rows, 1);
    columns = std::max(columns, 1);
    // Small terminals lose the messages first, then the answer, then the status. With 24 rows the
    // area gets 24 - 1 - 1 - 2 - 1 = 19; with 3 rows only the status and one area row remain above
    // the input.
    const int messageRows = rows >= 16 ? 2 : rows >= 6 ? 1 : 0;
    const int answerRows = rows >= 4 ? 1 : 0;
    const int statusRows = rows >= 3 ? 1 : 0;
    const int area = std::max(0, rows - 1 - statusRows - messageRows - answerRows);
    std::vector<Row> cells(static_cast<std::size_t>(rows), Row(columns));

    const bool boxed = !picture.front.empty();
    // What scrolls: the box when one is open, else the screen.
    const auto& scrolled = boxed ? picture.front : picture.screen;
    // A box too big for the area's height still keeps its borders while there are rows for them.
    const bool bordered = boxed && area >= 3 && columns >= 8;
    const int visible = boxed ? (bordered ? area - 2 : area) : area;
    const int lines = static_cast<int>(scrolled.size());
    // The largest scroll still fills the area: 30 lines with 19 visible give 11.
    const int most = std::max(0, lines - std::max(visible, 0));
    layout.scroll = std::clamp(picture.scroll, 0, most);
    // A page moves one line less than is visible, so one line carries over for orientation.
    layout.scrollPage = std::max(1, visible - 1);

    // Under a box the screen stays at its top, since the scroll belongs to the box. A box without
    // borders replaces the screen, as nothing would separate the two.
    for (int row = 0; row < area && !(boxed && !bordered); ++row) {
        const int line = boxed ? row : row + layout.scroll;
        if (line < static_cast<int>(picture.screen.size())) cells[static_cast<std::size_t>(row)].Put(0, picture.screen[static_cast<std::size_t>(line)]);
    }
    if (boxed) {
        const int height = std::min(area, bordered ? lines + 2 : lines);
        // A third of the spare rows goes above the box: 5 lines in an area of 19 make a height of
        // 7, starting at row 4.
        const int top = std::max(0, (area - height) / 3);
        const int left = bordered && columns >= 24 ? 2 : 0;
        const int right = columns - left; // one past the box
        int inner = 0;
        if (bordered) {
            for (int row = top; row < top + height; ++row) {
                Row& line = cells[static_cast<std::size_t>(row)];
                // Blanks the screen's text under the box before the sides are drawn.
                line.Fill(left, right, U' ');
                line.Put(left, "|");
                line.Put(right - 1, "|");
            }
            // Drawn after the sides, so that the corners replace their "|".
            for (int row : {top, top + height - 1}) {
                Row& line = cells[static_cast<std::size_t>(row)];
                line.Fill(left + 1, right - 1, U'-');
                line.Put(left, "+");
                line.Put(right - 1, "+");
            }
            // The limit keeps a long title off the last dash and the corner.
            cells[static_cast<std::size_t>(top)].Put(left + 2, " " + picture.frontTitle + " ", right - 2);
            inner = 1;
        }
        for (int row = 0; row < height - 2 * inner; ++row) {
            const int line = row + layout.scroll;
            if (line < lines)
                cells[static_cast<std::size_t>(top + inner + row)].Put(left + inner, picture.front[static_cast<std::size_t>(line)], right - inner);
        }
    }

    if (statusRows) {
        layout.statusRow = area;
        std::string status = picture.status;
        if (lines > visible && visible > 0)
            status += "  | lines " + std::to_string(layout.scroll + 1) + "-" + std::to_string(std::min(lines, layout.scroll + visible)) +
                      " of " + std::to_string(lines) + " (PgUp/PgDn)";
        cells[static_cast<std::size_t>(area)].Put(0, status);
    } else {
        layout.statusRow = -1;
    }
    for (int k = 0; k < messageRows; ++k) {
        // Fills from the bottom: with two rows and a single message the upper row stays blank and
        // the message sits in the lower one.
        const int fromEnd = messageRows - k;
        if (static_cast<int>(picture.messages.size()) >= fromEnd)
            cells[static_cast<std::size_t>(area + statusRows + k)].Put(0, picture.messages[picture.messages.size() - static_cast<std::size_t>(fromEnd)]);
    }

    if (answerRows) cells[static_cast<std::size_t>(area + statusRows + messageRows)].Put(0, picture.answer);

    // The input line: the prompt, then the text scrolled so the cursor stays on the row.
    const int inputRow = rows - 1;
    // The cursor is a byte offset, so the text before it is measured in columns separately; an
    // offset past the end counts as the end.
    const std::string before = picture.input.substr(0, std::min(picture.cursor, picture.input.size()));
    const int promptColumns = Columns(picture.prompt);
    // One column is kept free for a cursor after the last character. With 20 columns and the
    // prompt "> " that leaves 17; a cursor 20 columns into narrow text drops three characters and
    // lands on column 19.
    const int room = std::max(1, columns - promptColumns - 1);
    std::u32string text = Decode(picture.input);
    std::size_t first = 0;
    int cursorColumns = Columns(before);
    const std::u32string beforePoints = Decode(before);
    while (cursorColumns > room && first < beforePoints.size()) cursorColumns -= Width(beforePoints[first++]);
    std::string shown;
    for (std::size_t i = first; i < text.size(); ++i) Encode(text[i], shown);
    Row& input = cells[static_cast<std::size_t>(inputRow)];
    const int start = input.Put(0, picture.prompt);
    input.Put(start, shown);
    layout.cursorRow = inputRow;
    // The limit matters on terminals so narrow that the prompt alone fills the row.
    layout.cursorColumn = std::min(columns - 1, start + cursorColumns);

    for (const Row& row : cells) layout.rows.push_back(row.Text());
    return layout;
}

} // namespace platform
