/*
 * Records a playback run as timed events, from two sources. Sample compares the manager's state
 * with the last values seen and adds an event for each change, while the routine screen calls are
 * recorded as they arrive and then passed to the forward screen. Animator writes are not copied
 * during the run: Events reads them from the actors' journals on demand and merges everything by
 * time. Attach must come first, since it sets the starting points that both sources are measured
 * from.
 */
#include "motion/PlaybackTimeline.h"

#include "motion/ProgressionActor.h"
#include "motion/ProgressionManager.h"
#include "platform/anim/Animator.h"
#include "platform/media/AudioSource.h"
#include "platform/runtime/Time.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// A linear search over the values of the root map. Events uses it to tell an anchor trigger from
// other triggers, which look the same in the journal.
bool IsAnchorName(const std::string& name) {
    for (const auto& [id, anchor] : ProgressionManager::RootMap())
        if (anchor == name) return true;
    return false;
}

std::string Setting(const std::array<float, 5>& setting) {
    std::string text;
    for (float value : setting) text += (text.empty() ? "" : " ") + PlaybackTimeline::Number(value);
    return text;
}

// The voice is looked up on the manager's own object at each use, and the result is null without a
// manager or an audio source.
platform::AudioSource* VoiceOf(ProgressionManager* manager) {
    return manager ? manager->GetComponent<platform::AudioSource>() : nullptr;
}

} // namespace

std::string PlaybackTimeline::Number(double value) {
    char buffer[64];
    // Two decimals are always printed, so the zero stripping below stops at the point at the
    // latest: 1.5 goes from 1.50 to 1.5, and 100 goes from 100.00 to "100." and then to 100.
    std::snprintf(buffer, sizeof buffer, "%.2f", std::round(value * 100.0) / 100.0);
    std::string text(buffer);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    // A small negative value such as -0.001 rounds to minus zero, which prints as -0.00 and is
    // stripped to -0.
    return text == "-0" ? "0" : text;
}

std::string PlaybackTimeline::Event::Line() const {
    char time[32];
    std::snprintf(time, sizeof time, "%.2f", this->time);
    return std::string(time) + " " + kind + (details.empty() ? "" : " " + details);
}

void PlaybackTimeline::Attach(ProgressionManager* manager, IRoutineScreen* forward) {
    _manager = manager;
    _forward = forward;
    _events.clear();
    _journalStart.clear();
    // With a null manager the recorder is left detached: the old events are gone, and Sample
    // returns at once.
    if (!manager) return;
    manager->SetRoutine(this);
    for (const auto& actor : manager->Actors()) {
        platform::Animator* animator = actor ? actor->animator() : nullptr;
        // The timeline reads every write of the run, so the journal must keep them all.
        if (animator) animator->SetJournalLimit(std::numeric_limits<size_t>::max());
        // An entry is pushed even for an actor without an animator, so that index a here matches
        // index a of Actors() in Events.
        _journalStart.push_back(animator ? animator->JournalWritten() : 0);
    }
    platform::AudioSource* voice = VoiceOf(manager);
    // From here on, the present state is taken as already seen, so that only changes after Attach
    // become events. Clips played earlier are skipped by starting the count at the current size.
    _clipsSeen = voice ? voice->PlayedClips().size() : 0;
    _lastPose = manager->currentPose()[0];
    _lastCameraStart = manager->camera().startTime;
    _lastCameraTo = manager->camera().camTo;
    _onHold = manager->state().onHold;
    _ended = manager->HasEnded();
}

void PlaybackTimeline::Add(const std::string& kind, const std::string& details) {
    _events.push_back({platform::Time::timeAsDouble(), kind, details});
}

void PlaybackTimeline::LateUpdate() { Sample(); }

void PlaybackTimeline::Sample() {
    ProgressionManager* manager = _manager.Get();
    if (!manager) return;
    auto& status = manager->currentPose();
    if (status[0] != _lastPose) {
        // An empty pose is remembered but not reported. This way the same pose, started again
        // after a gap, counts as a change and gets its own event.
        _lastPose = status[0];
        if (!_lastPose.empty()) Add("pose", _lastPose + " " + status[7] + " " + status[3] + " (" + status[2] + ")");
    }
    const ProgressionCamera& camera = manager->camera();
    // Either difference counts as a move, so a move to the same setting is still recorded when it
    // has a new start time.
    if (camera.startTime != _lastCameraStart || camera.camTo != _lastCameraTo) {
        _lastCameraStart = camera.startTime;
        _lastCameraTo = camera.camTo;
        Add("camera", Setting(camera.camTo) + " over " + Number(camera.duration));
    }
    if (manager->state().onHold != _onHold) {
        _onHold = manager->state().onHold;
        Add("hold", _onHold ? "start" : "end");
    }
    if (platform::AudioSource* voice = VoiceOf(manager)) {
        const auto& played = voice->PlayedClips();
        // The loop catches up on every clip started since the last sample, so two clips begun
        // within one frame give two events.
        for (; _clipsSeen < played.size(); ++_clipsSeen) {
            // The clip that plays now is the last one started.
            const bool current = _clipsSeen + 1 == played.size() && voice->clip;
            Add("clip", played[_clipsSeen] + (current ? " " + Number(voice->clip->Length) : std::string()));
        }
    }
    if (manager->HasEnded() != _ended) {
        // A return to false is stored without an event, so a later end of the same manager is
        // reported again.
        _ended = manager->HasEnded();
        if (_ended) Add("end", manager->NoProgress() ? "nothing to play" : "completed");
    }
}

std::vector<PlaybackTimeline::Event> PlaybackTimeline::Events() const {
    // Works on a copy, so that repeated calls don't pile journal entries into _events.
    std::vector<Event> events = _events;
    if (ProgressionManager* manager = _manager.Get()) {
        const auto& actors = manager->Actors();
        for (size_t a = 0; a < actors.size(); ++a) {
            platform::Animator* animator = actors[a] ? actors[a]->animator() : nullptr;
            if (!animator) continue;
            const auto& journal = animator->Journal();
            // An actor beyond those counted in Attach has no starting mark, so its journal is read
            // from the beginning.
            const size_t first = a < _journalStart.size() ? _journalStart[a] : 0;
            const size_t dropped = animator->JournalDropped();
            // The mark counts all writes, while the journal holds only those not yet dropped, so
            // the index is shifted. With a mark of 100 and 30 dropped, reading starts at 70; with
            // 120 dropped, it starts at 0, because the subtraction would wrap around in an
            // unsigned type.
            for (size_t j = first > dropped ? first - dropped : 0; j < journal.size(); ++j) {
                const platform::AnimatorWrite& write = journal[j];
                switch (write.kind) {
                case platform::AnimatorWriteKind::Trigger:
                    events.push_back({write.time, IsAnchorName(write.name) ? "anchor" : "trigger", write.name});
                    break;
                case platform::AnimatorWriteKind::Bool:
                    events.push_back({write.time, "bool", write.name + " " + (write.value != 0.0f ? "true" : "false")});
                    break;
                case platform::AnimatorWriteKind::Float:
                    events.push_back({write.time, "float", write.name + " " + Number(write.value)});
                    break;
                // Other kinds of animator write are left out of the timeline.
                default:
                    break;
                }
            }
        }
    }
    // Times less than a nanosecond apart count as equal, and the stable sort then keeps the order
    // of insertion. That puts recorded events ahead of animator writes, and the writes of one
    // actor in journal order.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.time < b.time - 1e-9; });
    return events;
}

// Each call rebuilds and sorts the whole event list before filtering, so keep the result when
// several lookups are needed.
std::vector<std::string> PlaybackTimeline::Lines(const std::set<std::string>& kinds) const {
    std::vector<std::string> lines;
    for (const Event& event : Events())
        if (kinds.empty() || kinds.count(event.kind)) lines.push_back(event.Line());
    return lines;
}

// The screen methods below that pass on a command call this first, so anything the forward screen
// triggers in turn is recorded after its cause.
void PlaybackTimeline::Screen(const std::string& call) { Add("screen", call); }

void PlaybackTimeline::HideRuviBackgroundImage() {
    Screen("HideRuviBackgroundImage");
    if (_forward) _forward->HideRuviBackgroundImage();
}
void PlaybackTimeline::TourSoundStarted() {
    Screen("TourSoundStarted");
    if (_forward) _forward->TourSoundStarted();
}
void PlaybackTimeline::TourSoundEnded(bool startTour) {
    Screen(std::string("TourSoundEnded ") + (startTour ? "true" : "false"));
    if (_forward) _forward->TourSoundEnded(startTour);
}
bool PlaybackTimeline::PregnancyRoutine() {
    // Asked before recording, because the answer is part of the line. Without a forward screen the
    // answer is false.
    const bool pregnancy = _forward && _forward->PregnancyRoutine();
    Screen(std::string("PregnancyRoutine ") + (pregnancy ? "true" : "false"));
    return pregnancy;
}
void PlaybackTimeline::FirstRoutineChibiRuvi() {
    Screen("FirstRoutineChibiRuvi");
    if (_forward) _forward->FirstRoutineChibiRuvi();
}
void PlaybackTimeline::EnableInfoContainer() {
    Screen("EnableInfoContainer");
    if (_forward) _forward->EnableInfoContainer();
}
void PlaybackTimeline::TimerSet(float holdTime) {
    Screen("TimerSet " + Number(holdTime));
    if (_forward) _forward->TimerSet(holdTime);
}
void PlaybackTimeline::CountDownHoldTime(float holdTime) {
    Screen("CountDownHoldTime " + Number(holdTime));
    if (_forward) _forward->CountDownHoldTime(holdTime);
}
void PlaybackTimeline::CorrectProgressBar(float relaTotalLength, float offset) {
    Screen("CorrectProgressBar " + Number(relaTotalLength) + " " + Number(offset));
    // A running total is kept here so that playback can read a target without a forward screen:
    // set to 60 and corrected by 5, it reads 65.
    _targetAmount += offset;
    if (_forward) _forward->CorrectProgressBar(relaTotalLength, offset);
}
float PlaybackTimeline::timerProgressTargetAmount() const {
    // The forward screen's value wins when there is one; the local total only stands in for it.
    return _forward ? _forward->timerProgressTargetAmount() : _targetAmount;
}
void PlaybackTimeline::SetTimerProgressTargetAmount(float seconds) {
    Screen("timerProgressTargetAmount " + Number(seconds));
    _targetAmount = seconds;
    if (_forward) _forward->SetTimerProgressTargetAmount(seconds);
}
void PlaybackTimeline::ReleaseCristmasScene() {
    Screen("ReleaseCristmasScene");
    if (_forward) _forward->ReleaseCristmasScene();
}
void PlaybackTimeline::InstatiateTourScene() {
    Screen("InstatiateTourScene");
    if (_forward) _forward->InstatiateTourScene();
}
void PlaybackTimeline::SceneAdded() {
    Screen("SceneAdded");
    if (_forward) _forward->SceneAdded();
}
void PlaybackTimeline::Loader(bool show) {
    Screen(std::string("Loader ") + (show ? "true" : "false"));
    if (_forward) _forward->Loader(show);
}
