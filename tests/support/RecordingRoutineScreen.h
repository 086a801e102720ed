/*
 * Stands in for a routine screen by appending call names to one list and chosen float arguments to
 * another, so a test can check order and values afterwards. A bool argument becomes part of the
 * recorded text, as in "Loader(true)". The progress target is live state: the setter replaces it,
 * a correction adds to it and the getter returns it, and neither getter nor setter leaves an
 * entry.
 */
#pragma once
#include "motion/IRoutineScreen.h"

#include <string>
#include <vector>

// A routine screen that records every call the playback engine makes on it, in order.
class RecordingRoutineScreen : public IRoutineScreen {
public:
    std::vector<std::string> Calls;
    // Indexes do not line up with Calls: Loader(true) followed by TimerSet(5) gives two calls but
    // one number, at index 0.
    std::vector<float> Numbers; // the arguments of TimerSet, CountDownHoldTime and CorrectProgressBar's offset
    bool Pregnancy = false;
    float TargetAmount = 0.0f;

    void HideRuviBackgroundImage() override { Calls.push_back("HideRuviBackgroundImage"); }
    void TourSoundStarted() override { Calls.push_back("TourSoundStarted"); }
    void TourSoundEnded(bool startTour) override { Calls.push_back(startTour ? "TourSoundEnded(true)" : "TourSoundEnded(false)"); }
    bool PregnancyRoutine() override {
        Calls.push_back("PregnancyRoutine");
        return Pregnancy;
    }
    void FirstRoutineChibiRuvi() override { Calls.push_back("FirstRoutineChibiRuvi"); }
    void EnableInfoContainer() override { Calls.push_back("EnableInfoContainer"); }
    void TimerSet(float holdTime) override {
        Calls.push_back("TimerSet");
        Numbers.push_back(holdTime);
    }
    void CountDownHoldTime(float holdTime) override {
        Calls.push_back("CountDownHoldTime");
        Numbers.push_back(holdTime);
    }
    // Offsets accumulate: a target of 10 corrected by -2 and then by 3 ends at 11.
    void CorrectProgressBar(float, float offset) override {
        Calls.push_back("CorrectProgressBar");
        Numbers.push_back(offset);
        TargetAmount += offset;
    }
    float timerProgressTargetAmount() const override { return TargetAmount; }
    void SetTimerProgressTargetAmount(float seconds) override { TargetAmount = seconds; }
    void ReleaseCristmasScene() override { Calls.push_back("ReleaseCristmasScene"); }
    void InstatiateTourScene() override { Calls.push_back("InstatiateTourScene"); }
    void SceneAdded() override { Calls.push_back("SceneAdded"); }
    void Loader(bool show) override { Calls.push_back(show ? "Loader(true)" : "Loader(false)"); }

    // Compares the whole recorded text, so after Loader(true) the count of "Loader" is 0 and that
    // of "Loader(true)" is 1.
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : Calls) n += c == call;
        return n;
    }
};
