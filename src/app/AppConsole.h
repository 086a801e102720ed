#pragma once
#include "platform/runtime/Ref.h"
#include "platform/console/TextCommandResult.h"

#include <cstdint>
#include <cstddef>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace platform {
class AudioSource;
class FrameHook;
class ScriptRunner;
class TerminalScreen;
class TextDisplay;
}

// The app as text: the text display on a stream with the app's own command "go SCREEN
// [PREVIOUS]", a line "[screen] NAME" when the screen in front changes (a screen shown, a popup
// or sheet opened over it, or closed, naming again the screen left in front), a line "[voice] NAME" for
// each clip the coach's voice starts ("[voice] NAME (missing)" for one that could not be had), and the runner of the commands (a script, or typed lines).
class AppConsole {
public:
    explicit AppConsole(std::ostream& out);
    ~AppConsole();
    AppConsole(const AppConsole&) = delete;
    AppConsole& operator=(const AppConsole&) = delete;

    // Start writing and running once a frame: a whole script, or typed lines (added to Runner(),
    // or read from stdin with ReadStdin).
    void RunScript(std::vector<std::string> lines, const std::string& name);
    void RunTyped();
    // Typed lines on a terminal drawn in place instead of line output; false (and nothing
    // started) when the terminal cannot be drawn on.
    bool RunTerminal();
    // The terminal drawing, while RunTerminal runs it.
    platform::TerminalScreen* Terminal() { return _terminal.get(); }
    // Gives the terminal back (before the app writes to it again).
    void EndTerminal();

    // The screen named in front last ("[screen] NAME"); empty before the first.
    const std::string& FrontScreen() const { return _screen; }
    // The status line: the screen in front and, in the player, the pose number of the total, its
    // name, the time left in the hold and in the routine, and paused or playing.
    std::string Status() const;

    platform::TextDisplay& Display() { return *_display; }
    // Set by RunScript or RunTyped.
    platform::ScriptRunner* Runner() { return _runner.get(); }

    // Shows a screen as a screen's own navigation does: the navigation signal on the main scene's
    // bus, forced, with the previous screen (Intro when not given). Fails before the main scene runs.
    static platform::TextCommandResult Go(std::istream& arguments);
    // Hands a link to the app as the device would.
    static platform::TextCommandResult OpenLink(std::istream& arguments);

    // The back way of the screen in front: its back button, tapped as a person taps it.
    platform::TextCommandResult Back(std::istream& arguments);

private:
    void Begin();
    void WriteScreenChange();
    void WriteVoiceCues();

    std::unique_ptr<platform::TextDisplay> _display;
    std::unique_ptr<platform::ScriptRunner> _runner;
    std::unique_ptr<platform::TerminalScreen> _terminal;
    std::unique_ptr<platform::FrameHook> _watcher;
    // The screen last named, the current screen last seen, the screens' views shown at the last
    // check, and the screens named so far (latest last): what is in front when a popup closes.
    std::string _screen;
    std::string _current;
    std::vector<std::string> _screensShown;
    std::vector<std::string> _named;
    platform::Ref<platform::AudioSource> _voice;
    std::size_t _voiceCuesWritten = 0;
    // The hierarchy revision of the last search; none before the first.
    std::optional<std::uint64_t> _voiceSearchRevision;
};
