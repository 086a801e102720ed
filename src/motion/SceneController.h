#pragma once
#include "motion/ProgressionManager.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

#include <array>
#include <string>
#include <string_view>

class PoseCollector;

// The facade through which the routine screen drives playback: start, pause, resume, stop and the
// flags it polls every frame.
class SceneController : public platform::Component {
public:
    // Set in the scene.
    void SetProgressionManager(ProgressionManager* manager) { _progressionManager = manager; }
    ProgressionManager* progressionManager() const { return _progressionManager.Get(); }

    inline static bool IsPaused = false;

    void Start() override;
    void OnDestroy() override;

    // Plays the routine answer text in the background tour (0 the gym, 1 a tour-stop or seasonal scene).
    void StartProgression(std::string_view line, int tour);
    void StopProgression();
    // Freezes game time for the whole app and pauses the voice.
    void PauseProgression();
    void PlayProgression();
    bool ProgressionEnded() const;
    bool ProgressionSeqEnded() const;
    bool NoProgression() const;
    // The playback status itself.
    std::array<std::string, ProgressionManager::StatusSlots>& currentPose();
    void StartPreProgression();

    static void ResetStatics() { IsPaused = false; }

private:
    platform::Ref<ProgressionManager> _progressionManager;
    int _completedHandler = 0;
};
