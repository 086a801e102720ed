#pragma once
#include <string>

// The home screen's process-wide flags: false (the text empty) at start, never stored.
// The home screen class derives from this, so they read as Home::ChibiForcedPlayed.
struct HomeState {
    // The home screen's run of forced coach-guide messages is over for this process.
    inline static bool ChibiForcedPlayed = false;
    // The forced coach-guide run is in progress.
    inline static bool ChibiForcedPlaying = false;
    // The home entry animation has played (or was skipped by a tab tap or the Start button).
    inline static bool HomeAnimationPlayed = false;
    // A sign-in happened; the next home load re-sends history, time zone and coach-guide flows.
    inline static bool RefreshChibiRuvi = false;
    // The remote configuration has delivered values.
    inline static bool RemoteConfigInitialized = false;
    // The remote configuration has come to an end either way (any answer, a failure, or its time
    // limit): start-up may go on without waiting for it.
    inline static bool RemoteConfigSettled = false;
    // A goal answer has been applied in this process.
    inline static bool GoalSetted = false;
    // Lines about scheduled and cancelled reminders, for the hidden notification log screen.
    inline static std::string NotifiicationsInfo;

    static void Reset() {
        ChibiForcedPlayed = false;
        ChibiForcedPlaying = false;
        HomeAnimationPlayed = false;
        RefreshChibiRuvi = false;
        RemoteConfigInitialized = false;
        RemoteConfigSettled = false;
        GoalSetted = false;
        NotifiicationsInfo.clear();
    }
};
