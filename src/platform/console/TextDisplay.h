#pragma once
#include "platform/console/TextCommandResult.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class FrameHook;
class GameObject;

// The app as text, for a person at a terminal and for scripts. The views are the children of
// the top-level canvases, in drawing order; a view is shown while it is active and has some
// opacity and takes touches (a view fading out lets them through). The rendering lists each shown view with its texts, buttons (and whether they can
// be tapped), toggles, sliders, input fields and named images; Attach writes it to the stream
// whenever it changes (checked once a frame).
// Commands: tap NAME, type FIELD TEXT, toggle NAME, slide NAME VALUE, swipe left|right|up|down,
// drag X1 Y1 X2 Y2 or drag NAME DX DY. A name may be "View/Name"; an ambiguous name fails and
// lists the candidates. Only controls a touch would reach can be used: interactable, in a shown
// view, under groups that take touches.
class TextDisplay {
public:
    explicit TextDisplay(std::ostream& out);
    ~TextDisplay();
    TextDisplay(const TextDisplay&) = delete;
    TextDisplay& operator=(const TextDisplay&) = delete;

    // Checks the rendering every frame from now on, writing it when it changed.
    void Attach();
    void Detach();
    // Reads commands from stdin on a thread of its own; each line runs on the main thread in
    // the next frame, its result written to the stream. Stops at the end of input.
    void StartReadingStdin();

    std::string Render() const;
    // Writes the rendering when it differs from the last one written; true when it wrote.
    bool WriteIfChanged();
    TextCommandResult Execute(const std::string& line);

    // Names of the views shown now, in drawing order.
    static std::vector<std::string> ShownViews();
    static bool IsShown(const std::string& view);

private:
    std::ostream& _out;
    std::size_t _lastHash = 0;
    bool _written = false;
    std::unique_ptr<FrameHook> _watcher;
    std::shared_ptr<std::atomic<bool>> _alive = std::make_shared<std::atomic<bool>>(true);
    std::thread _reader;
};

} // namespace platform
