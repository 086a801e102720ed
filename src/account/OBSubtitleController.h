#pragma once
#include "platform/media/PlayableDirector.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

// Drives the intro video's subtitle timeline: the line for the timeline's time shows in its label.
class OBSubtitleController : public platform::Component {
public:
    struct Line {
        float start = 0.0f; // seconds
        float end = 0.0f;
        std::string text;
    };

    void Awake() override;
    void Update() override;

    // Moves the timeline to time and shows that moment's line at once.
    void SetTime(double time);
    void PlayTimeLine();
    void PauseTimeLine();
    void StopTimeLine();

    // The line at a moment of the timeline; empty between lines.
    std::string LineAt(double time) const;
    const std::string& Shown() const { return _shown; }

    platform::Ref<platform::PlayableDirector> _playableDirector;
    platform::Ref<platform::Text> _label;
    std::vector<Line> _lines;

private:
    void ShowAt(double time);

    std::string _shown;
};
