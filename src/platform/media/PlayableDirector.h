#pragma once
#include "platform/media/MediaPlayback.h"

#include <functional>

namespace platform {

// A timeline (subtitle tracks and the like) played headless over its duration.
class PlayableDirector : public MediaPlayback {
public:
    // Shows the state at the current time, as after a seek.
    std::function<void(double time)> evaluated;

    double duration() const { return length(); }
    void SetDuration(double seconds) { SetSource(static_cast<float>(seconds), 60.0f); }
    // Applies the current time at once (evaluated runs when set).
    void Evaluate() {
        if (evaluated) evaluated(time());
    }
    void Resume() { Play(); }

    std::shared_ptr<Component> Clone() const override { return std::make_shared<PlayableDirector>(*this); }
};

} // namespace platform
