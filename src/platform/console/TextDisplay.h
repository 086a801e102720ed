#pragma once
#include "platform/console/TextCommandResult.h"

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class FrameHook;
class GameObject;

// What decides which views the display shows: the hierarchy, the views' own changes, and which
// top-level canvases are shown.
struct ShownState {
    std::uint64_t hierarchy = 0;
    std::uint64_t viewChanges = 0;
    std::vector<bool> canvasesShown;

    bool operator==(const ShownState&) const = default;
    // Equal but for view changes: the same objects are alive, only what they show may differ.
    bool SameHierarchy(const ShownState& other) const {
        return hierarchy == other.hierarchy && canvasesShown == other.canvasesShown;
    }
};

// The app as text, for a person at a terminal and for scripts. The views are the children of
// the top-level canvases, in drawing order; a view is shown while it is active and has some
// opacity and takes touches (a view fading out lets them through). The rendering lists each shown
// view with its texts, buttons (and whether they can be tapped), toggles, sliders, input fields
// and named images; Attach writes the views that changed (checked once a frame), and
// "== NAME == hidden" for a view that went away.
// Commands: tap NAME, type FIELD TEXT, toggle NAME, slide NAME VALUE, swipe left|right|up|down,
// drag X1 Y1 X2 Y2 or drag NAME DX DY, show [VIEW], names, help, and those added with AddCommand.
// A name is a control's name or its shown label, ignoring case, and may be "View/Name",
// "Parent/Name" or "Name#N"; an ambiguous name fails and lists how to pick each candidate, a miss
// names the nearest, a control of another kind says what it is, and extra words are an error.
// Only controls a touch would reach can be used: interactable, in a shown view, under groups that
// take touches.
class TextDisplay {
public:
    // Runs an added command on the rest of its line.
    using CommandHandler = std::function<TextCommandResult(std::istream& arguments)>;

    explicit TextDisplay(std::ostream& out);
    ~TextDisplay();
    TextDisplay(const TextDisplay&) = delete;
    TextDisplay& operator=(const TextDisplay&) = delete;

    // Checks the rendering every frame from now on, writing the views that changed.
    void Attach();
    void Detach();

    std::string Render() const;
    // One shown view's rendering; nothing when no view of that name is shown.
    static std::optional<std::string> RenderView(const std::string& view);
    // Writes the views whose rendering differs from the last one written (every view the first
    // time); true when it wrote.
    bool WriteIfChanged();
    // Writes text to the display's stream as it stands, or to Writer when set.
    void Write(const std::string& text);
    // Where Write sends text instead of the stream (a terminal drawn in place).
    std::function<void(const std::string& text)> Writer;
    // A command's output (help, names, show): to OutputWriter when set, else as Write.
    void WriteOutput(const std::string& text);
    std::function<void(const std::string& text)> OutputWriter;
    TextCommandResult Execute(const std::string& line);

    // The groups of the help, in the order they first come.
    inline static const std::string UseGroup = "Use the screen";
    inline static const std::string LookGroup = "Look";
    inline static const std::string MoveGroup = "Move around";
    struct HelpLine {
        std::string group;
        std::string usage;
    };
    // A command of the app; a later one of the same name replaces it. usage is its help line.
    void AddCommand(const std::string& name, const std::string& usage, CommandHandler handler,
                    std::string group = UseGroup);
    // The commands by group (the display's own, the added ones, then more), with the names' rules
    // and a legend of the display's marks.
    std::string Help(const std::vector<HelpLine>& more = {}) const;
    // The controls that can be used now by kind ("tap: ...", "toggle: ...", "type: ...",
    // "slide: ..."), each as a command takes it, with its shown label.
    static std::string Names();

    // The names of the commands Execute runs: the display's own and the added ones.
    std::vector<std::string> CommandNames() const;
    // The names a command takes for the usable controls of the kind its verb uses ("tap",
    // "toggle", "type", "slide").
    static std::vector<std::string> UsableNames(const std::string& verb);
    // Each shown view's rendering, in drawing order, with the view covering it (empty when none).
    struct ViewText {
        std::string name;
        std::string rendering;
        std::string coveredBy;
    };
    static std::vector<ViewText> RenderShownViews();
    // What the shown views' renderings depend on: none of them changed while it stays the same.
    static ShownState CurrentState();

    // Names of the views shown now, in drawing order.
    static std::vector<std::string> ShownViews();
    static bool IsShown(const std::string& view);
    // Ok when a control named name ("View/Name" or "Name") can be used now, else why not.
    static TextCommandResult CheckUsable(const std::string& name);

    // Whether the views of a top-level canvas are on screen; all are while it is unset. A scene
    // that is not shown (one idling behind the screens) keeps its views off the display.
    inline static std::function<bool(const GameObject& canvas)> CanvasShown;
    // The view that covers a shown view's controls (a popup open over it), named; empty, or unset,
    // when nothing does. Its controls show "(covered)", and using one fails and names that view.
    inline static std::function<std::string(const GameObject& view)> CoveredBy;
    // What a control that shows no text of its own (an icon, an arrow) says to a person, by the
    // control's object; empty, or unset, for none. Shown as its label.
    inline static std::function<std::string(const GameObject& control)> CaptionOf;
    // What a shown text means when it cannot say so itself (a number alone), by the text's object
    // or the control that holds it; empty, or unset, for none. Shown before the text.
    inline static std::function<std::string(const GameObject& object)> CaptionBeside;
    static void Reset() {
        CanvasShown = nullptr;
        CoveredBy = nullptr;
        CaptionOf = nullptr;
        CaptionBeside = nullptr;
    }

private:
    struct Command {
        std::string name;
        std::string usage;
        CommandHandler handler;
        std::string group;
    };

    std::ostream& _out;
    // Per view (named, with "#2" on for a second one of the same name): the rendering last written.
    std::vector<std::pair<std::string, std::string>> _written;
    bool _wroteOnce = false;
    // What the last check saw: unchanged, nothing to render.
    ShownState _writtenState;
    std::vector<GameObject*> _writtenViews; // compared only, never read: the hierarchy may have changed
    std::vector<Command> _commands;
    std::unique_ptr<FrameHook> _watcher;
};

} // namespace platform
