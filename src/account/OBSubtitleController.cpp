/*
 * Keeps a label in step with a playable director's time. Update follows normal playback, while
 * SetTime goes through the director's evaluated callback, and both end in ShowAt.
 */
#include "account/OBSubtitleController.h"

#include "platform/runtime/GameObject.h"

void OBSubtitleController::Awake() {
    if (!_playableDirector) _playableDirector = gameObject()->GetComponent<platform::PlayableDirector>();
    // Added when the object has none, so the timeline calls work after Awake.
    if (!_playableDirector) _playableDirector = gameObject()->AddComponent<platform::PlayableDirector>();
    platform::Ref<OBSubtitleController> self(this);
    _playableDirector->evaluated = [self](double time) {
        if (self) self->ShowAt(time);
    };
}

void OBSubtitleController::Update() {
    if (_playableDirector) ShowAt(_playableDirector->time());
}

// The start is inclusive and the end exclusive: with lines at 0 to 2 and 2 to 4, time 2.0 gives
// the second. Where lines overlap, the earlier one in the list wins.
std::string OBSubtitleController::LineAt(double time) const {
    for (const auto& line : _lines)
        if (time >= line.start && time < line.end) return line.text;
    return {};
}

void OBSubtitleController::ShowAt(double time) {
    _shown = LineAt(time);
    if (_label) _label->SetText(_shown);
}

void OBSubtitleController::SetTime(double time) {
    if (!_playableDirector) return;
    _playableDirector->SetTime(time);
    _playableDirector->Evaluate();
}

void OBSubtitleController::PlayTimeLine() {
    if (_playableDirector) _playableDirector->Play();
}

void OBSubtitleController::PauseTimeLine() {
    if (_playableDirector) _playableDirector->Pause();
}

void OBSubtitleController::StopTimeLine() {
    if (!_playableDirector) return;
    _playableDirector->Stop();
    // Refreshes the label at once with the line for time 0, or clears it if none starts there.
    ShowAt(0.0);
}
