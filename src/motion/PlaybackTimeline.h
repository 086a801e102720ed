#pragma once
#include "motion/IRoutineScreen.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

#include <array>
#include <set>
#include <string>
#include <vector>

class ProgressionManager;

// What a routine's playback did, in game time, for the people who write routines and animations
// (and for the tests): pose starts, anchor moves, animator triggers, floats and bools, camera moves,
// voice clips with their length, holds, calls on the routine screen and the end. Put it on the
// playback component's object; it stands in for the routine screen and passes every call on.
class PlaybackTimeline : public platform::Component, public IRoutineScreen {
public:
    struct Event {
        double time = 0.0;
        std::string kind; // pose, anchor, trigger, float, bool, camera, clip, hold, screen, end
        std::string details;
        // "<game seconds with 2 decimals> <kind> <details>"
        std::string Line() const;
    };

    // Records the manager's playback from now on; screen calls go on to forward (may be null).
    void Attach(ProgressionManager* manager, IRoutineScreen* forward);

    void LateUpdate() override;
    // Takes in what changed since the last frame (the frame loop does it after every frame; call it
    // after starting playback between frames, so that the start is recorded at its own time).
    void Sample();

    // Every event so far, in time order (events of one moment in the order they happened, animator
    // writes after the others of their frame).
    std::vector<Event> Events() const;
    // The lines of the events whose kind is in kinds (all when empty).
    std::vector<std::string> Lines(const std::set<std::string>& kinds = {}) const;

    // IRoutineScreen
    void HideRuviBackgroundImage() override;
    void TourSoundStarted() override;
    void TourSoundEnded(bool startTour) override;
    bool PregnancyRoutine() override;
    void FirstRoutineChibiRuvi() override;
    void EnableInfoContainer() override;
    void TimerSet(float holdTime) override;
    void CountDownHoldTime(float holdTime) override;
    void CorrectProgressBar(float relaTotalLength, float offset) override;
    float timerProgressTargetAmount() const override;
    void SetTimerProgressTargetAmount(float seconds) override;
    void ReleaseCristmasScene() override;
    void InstatiateTourScene() override;
    void SceneAdded() override;
    void Loader(bool show) override;

    // Numbers as the timeline writes them: invariant, at most 2 decimals, no trailing zeros.
    static std::string Number(double value);

private:
    void Add(const std::string& kind, const std::string& details);
    void Screen(const std::string& call);

    platform::Ref<ProgressionManager> _manager;
    IRoutineScreen* _forward = nullptr;
    std::vector<Event> _events;
    // Where each actor's animator journal stood when recording began.
    std::vector<size_t> _journalStart;
    float _targetAmount = 0.0f;

    std::string _lastPose;
    std::size_t _clipsSeen = 0;
    float _lastCameraStart = -1.0f;
    std::array<float, 5> _lastCameraTo{};
    bool _onHold = false;
    bool _ended = false;
};
