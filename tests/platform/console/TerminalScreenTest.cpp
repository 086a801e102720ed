/*
 * Checks the typing side of the console and its drawing apart from any real terminal. LineEditor
 * is driven through its editing calls, then its text, cursor, history and completions are read
 * back. TerminalScreen::Compose is given a Picture and a size in rows and columns, and the
 * returned layout is compared row by row. The editing and completion cases are tables run by
 * parameterized tests, and every test builds its own editor or picture, so none depends on
 * another.
 */
#include "platform/console/LineEditor.h"
#include "platform/console/TerminalScreen.h"

#include <gmock/gmock.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace platform;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Keys as a person presses them, as the editor's calls.
struct EditCase {
    const char* name;
    std::function<void(LineEditor&)> keys;
    std::string text;
    // Counts bytes, not characters: "type Name Zoé" is 14 bytes with its two-byte é, so one
    // Backspace leaves the cursor at 12.
    std::size_t cursor;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EditCase; a failure then names the case instead of dumping the struct's bytes.
void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

class LineEditing : public ::testing::TestWithParam<EditCase> {};

TEST_P(LineEditing, EndsWithTheTextAndCursorAPersonExpects) {
    LineEditor editor;
    GetParam().keys(editor);
    EXPECT_EQ(editor.Text(), GetParam().text);
    EXPECT_EQ(editor.Cursor(), GetParam().cursor);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LineEditing,
    ::testing::Values(
        EditCase{"InsertAtTheCursor", [](LineEditor& e) { e.Insert("tp Guest"); e.Home(); e.Right(); e.Insert("a"); }, "tap Guest", 2},
        // A character of two bytes is passed and removed whole.
        EditCase{"BackspaceTakesAWholeCharacter", [](LineEditor& e) { e.Insert("type Name Zoé"); e.Backspace(); }, "type Name Zo", 12},
        EditCase{"LeftStepsOverAWholeCharacter", [](LineEditor& e) { e.Insert("é!"); e.Left(); e.Left(); e.Delete(); }, "!", 0},
        EditCase{"KillWordTakesTheWordAndItsSpaces", [](LineEditor& e) { e.Insert("tap Guest  "); e.KillWord(); }, "tap ", 4},
        EditCase{"KillToStartKeepsWhatFollows", [](LineEditor& e) { e.Insert("tap Guest"); e.Left(); e.Left(); e.KillToStart(); }, "st", 0},
        EditCase{"KillToEndKeepsWhatComesBefore", [](LineEditor& e) { e.Insert("tap Guest"); e.Home(); e.Right(); e.KillToEnd(); }, "t", 1},
        EditCase{"EditsAtTheEdgesDoNothing", [](LineEditor& e) { e.Backspace(); e.Left(); e.Delete(); e.Right(); }, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineEditorHistory, WalksBackAndForthAndGivesBackTheDraft) {
    LineEditor editor;
    for (const char* line : {"tap Guest", "tap Guest", "   ", "toggle Option0"}) {
        editor.Insert(line);
        editor.Submit();
    }
    // Blank lines and a repeat of the last are not kept.
    EXPECT_THAT(editor.History(), ElementsAre("tap Guest", "toggle Option0"));
    // This draft is never submitted. The first Previous shows "toggle Option0", the second "tap
    // Guest", and the third stays there, as nothing is older. Two Next calls are then enough to
    // come back to the draft, with the cursor at its end.
    editor.Insert("tap Con");
    editor.Previous();
    EXPECT_EQ(editor.Text(), "toggle Option0");
    editor.Previous();
    editor.Previous();
    EXPECT_EQ(editor.Text(), "tap Guest");
    editor.Next();
    editor.Next();
    EXPECT_EQ(editor.Text(), "tap Con");
    EXPECT_EQ(editor.Cursor(), 7u);
}

struct CompleteCase {
    const char* name;
    std::string typed;
    std::string completed;
    std::vector<std::string> listed;
};

void PrintTo(const CompleteCase& c, std::ostream* out) { *out << c.name; }

class Completion : public ::testing::TestWithParam<CompleteCase> {};

TEST_P(Completion, CompletesTheWordAtTheCursorFromTheNamesForItsPlace) {
    LineEditor editor;
    std::vector<std::vector<std::string>> asked;
    // The callback gets the words before the one being completed. None means the command word
    // itself is being typed, so "to" is matched against the commands, while "gu" after "tap" is
    // matched against the control names, whatever their case.
    editor.Candidates = [&](const std::vector<std::string>& before) {
        asked.push_back(before);
        if (before.empty()) return std::vector<std::string>{"tap", "toggle", "type"};
        return std::vector<std::string>{"Guest", "Option0", "Option1", "Continue"};
    };
    editor.Insert(GetParam().typed);
    // The returned list is filled only when several names fit. One fit and no fit both return it
    // empty, and the text tells them apart: "tap gu" becomes "tap Guest " while "tap zz" stays.
    EXPECT_EQ(editor.Complete(), GetParam().listed);
    EXPECT_EQ(editor.Text(), GetParam().completed);
    EXPECT_EQ(editor.Cursor(), editor.Text().size());
}

INSTANTIATE_TEST_SUITE_P(
    Names, Completion,
    ::testing::Values(CompleteCase{"OneFitIsWrittenWholeWithASpace", "tap gu", "tap Guest ", {}},
                      CompleteCase{"SeveralAreCompletedAsFarAsTheyAgree", "toggle op", "toggle Option", {"Option0", "Option1"}},
                      CompleteCase{"TheCommandWordFromTheCommands", "to", "toggle ", {}},
                      CompleteCase{"SeveralCommandsAreListed", "t", "t", {"tap", "toggle", "type"}},
                      CompleteCase{"NoFitLeavesTheLine", "tap zz", "tap zz", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The layout of a terminal of a given size.
std::vector<std::string> Numbered(const std::string& prefix, int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) lines.push_back(prefix + std::to_string(i));
    return lines;
}

TEST(TerminalLayout, DrawsTheScreenTheStatusTheMessageAndThePromptInTheirRows) {
    TerminalScreen::Picture picture;
    picture.screen = {"== Signup ==", "  [Guest] \"Continue as a guest\""};
    picture.status = "Signup";
    picture.messages = {"[screen] Intro", "[screen] Signup", "[voice] hello.mp3"};
    picture.answer = "ok: Signup is shown";
    picture.input = "tap Gu";
    picture.cursor = 6;
    // Of 20 rows the last five are the status, two messages, the answer and the prompt, which
    // leaves rows 0 to 14 to the screen. Three messages compete for two rows, so the oldest drops
    // out. The cursor's column is the two of "> " plus the input's 6.
    const auto layout = TerminalScreen::Compose(picture, 20, 60);
    ASSERT_EQ(layout.rows.size(), 20u);
    EXPECT_EQ(layout.rows[0], "== Signup ==");
    EXPECT_EQ(layout.rows[1], "  [Guest] \"Continue as a guest\"");
    EXPECT_EQ(layout.statusRow, 15);
    EXPECT_EQ(layout.rows[15], "Signup");
    // The latest messages, newest last, each on a row of its own; the command's answer on its own.
    EXPECT_EQ(layout.rows[16], "[screen] Signup");
    EXPECT_EQ(layout.rows[17], "[voice] hello.mp3");
    EXPECT_EQ(layout.rows[18], "ok: Signup is shown");
    EXPECT_EQ(layout.rows[19], "> tap Gu");
    EXPECT_EQ(layout.cursorRow, 19);
    EXPECT_EQ(layout.cursorColumn, 8);
}

TEST(TerminalLayout, BoxesAPopupOverTheScreenUnderIt) {
    TerminalScreen::Picture picture;
    picture.screen = Numbered("screen line ", 12);
    picture.frontTitle = "ReviewOptions";
    picture.front = {"  [Yes] \"Yes\"", "  [No] \"No\""};
    const auto layout = TerminalScreen::Compose(picture, 17, 40);
    const std::vector<std::string> area(layout.rows.begin(), layout.rows.begin() + layout.statusRow);
    std::string drawn;
    for (const auto& row : area) drawn += row + "\n";
    // Boxed in the area's upper part, the screen's lines showing on either side.
    EXPECT_THAT(drawn, HasSubstr("screen line 2\n"
                                 "sc+- ReviewOptions ------------------+\n"
                                 "sc|  [Yes] \"Yes\"                     |\n"
                                 "sc|  [No] \"No\"                       |\n"
                                 "sc+----------------------------------+\n"
                                 "screen line 7\n"));
    // The screen shows around the box.
    EXPECT_EQ(area.front(), "screen line 1");
    EXPECT_EQ(area.back(), "screen line 12");
}

TEST(TerminalLayout, ScrollsWithinTheAreaOnASmallTerminalAndSaysWhere) {
    TerminalScreen::Picture picture;
    picture.screen = Numbered("line ", 30);
    picture.status = "Home";
    picture.scroll = 100; // past the end: kept to the last page
    const auto layout = TerminalScreen::Compose(picture, 10, 50);
    // Ten rows: six for the screen, then the status, a message, the answer and the prompt.
    EXPECT_EQ(layout.statusRow, 6);
    EXPECT_EQ(layout.scroll, 24);
    EXPECT_EQ(layout.rows[0], "line 25");
    EXPECT_EQ(layout.rows[5], "line 30");
    EXPECT_EQ(layout.rows[layout.statusRow], "Home  | lines 25-30 of 30 (PgUp/PgDn)");
    EXPECT_EQ(layout.scrollPage, 5);
}

TEST(TerminalLayout, ABoxTallerThanTheAreaScrollsInsideItsBorders) {
    TerminalScreen::Picture picture;
    picture.screen = {"== Home =="};
    picture.frontTitle = "Sheet";
    picture.front = Numbered("sheet line ", 20);
    // The six rows of the area lose two to the borders, so four lines of the box show: 4 to 7
    // after skipping three. The status counts the popup's 20 lines, not the screen's one.
    picture.scroll = 3;
    const auto layout = TerminalScreen::Compose(picture, 10, 40);
    EXPECT_THAT(layout.rows[0], HasSubstr("+- Sheet "));
    EXPECT_THAT(layout.rows[1], HasSubstr("|sheet line 4 "));
    EXPECT_THAT(layout.rows[4], HasSubstr("|sheet line 7 "));
    EXPECT_THAT(layout.rows[5], HasSubstr("+---"));
    EXPECT_THAT(layout.rows[layout.statusRow], HasSubstr("lines 4-7 of 20"));
}

TEST(TerminalLayout, ALongInputKeepsTheCursorOnTheRowAndCutsWideTextByColumns) {
    TerminalScreen::Picture picture;
    picture.screen = {"  \"日本語のテキスト\""};
    picture.input = std::string(40, 'x');
    picture.cursor = picture.input.size();
    // In 12 columns the prompt takes two and the cursor after the last x needs the final one, so 9
    // of the 40 x fit. On row 0 the two spaces and the quote take 3 columns and four wide
    // characters 8 more; a fifth would need columns 12 and 13.
    const auto layout = TerminalScreen::Compose(picture, 5, 12);
    EXPECT_EQ(layout.cursorColumn, 11);
    EXPECT_EQ(layout.rows[4], "> " + std::string(9, 'x'));
    // A wide character that would pass the row's end is left out whole.
    EXPECT_EQ(layout.rows[0], "  \"日本語の");
}

} // namespace
