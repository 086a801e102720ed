#pragma once

// What the playback engine calls back on the routine player screen while it plays. The routine
// screen implements it and hands itself to ProgressionManager::SetRoutine.
class IRoutineScreen {
public:
    virtual ~IRoutineScreen() = default;

    // Hides the coaches' wall and background pictures, the bottom panel and the pre-routine caption.
    virtual void HideRuviBackgroundImage() = 0;
    // A tour-stop welcome or thanks clip starts: the tour banner slides in.
    virtual void TourSoundStarted() = 0;
    // The tour clip is over: the banner slides out and the routine bars show. true after the welcome.
    virtual void TourSoundEnded(bool startTour) = 0;
    // The chosen routine is a pregnancy routine (the female coach wears the pregnancy outfit).
    virtual bool PregnancyRoutine() = 0;
    // Opens the first-routine popup when due (sets ProgressionManager::FirstRoutineShown and pauses),
    // else clears FirstRoutineShown.
    virtual void FirstRoutineChibiRuvi() = 0;
    // Slides the info panel up.
    virtual void EnableInfoContainer() = 0;
    // Writes the hold time into the time label.
    virtual void TimerSet(float holdTime) = 0;
    // Starts the screen's hold countdown.
    virtual void CountDownHoldTime(float holdTime) = 0;
    // Adds offset to the expected routine length; the first argument is not used.
    virtual void CorrectProgressBar(float relaTotalLength, float offset) = 0;
    // The expected length of the routine in seconds (the screen's timerProgressTargetAmount).
    virtual float timerProgressTargetAmount() const = 0;
    virtual void SetTimerProgressTargetAmount(float seconds) = 0;
    // Unloads a loaded seasonal scene; nothing otherwise.
    virtual void ReleaseCristmasScene() = 0;
    // Instantiates the selected tour-stop scene and hands it to ProgressionManager::AddBGAssetToList.
    virtual void InstatiateTourScene() = 0;
    // The background scene is in place.
    virtual void SceneAdded() = 0;
    // With false: every voice clip is fetched. With true: nothing.
    virtual void Loader(bool show) = 0;
};
