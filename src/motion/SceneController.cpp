/*
 * Passes the routine screen's calls on to the progression manager and turns into a quiet stand-by
 * when none is set: commands do nothing there, flags read false and the status is empty. Pausing
 * is the exception, since the pause flag and the time scale belong to the whole app and change
 * with or without a manager.
 */
#include "motion/SceneController.h"

#include "motion/PoseCollector.h"
#include "platform/runtime/Time.h"

namespace {
// What the screen reads without a manager: an empty status, emptied again on each read.
std::array<std::string, ProgressionManager::StatusSlots>& NoStatus() {
    // One array shared by all callers, so text written into it is lost at the next read.
    static std::array<std::string, ProgressionManager::StatusSlots> empty{};
    empty.fill({});
    return empty;
}
} // namespace

void SceneController::Start() {
    // The event always has a listener.
    if (_progressionManager) _completedHandler = _progressionManager->AddProgressionManagerCompleted([] {});
}

void SceneController::OnDestroy() {
    // A handler of 0 means nothing was registered; resetting it below keeps a second call from
    // removing it twice.
    if (_progressionManager && _completedHandler) _progressionManager->RemoveProgressionManagerCompleted(_completedHandler);
    _completedHandler = 0;
}

void SceneController::StartProgression(std::string_view line, int tour) {
    if (!_progressionManager) return;
    // The background is set before the collector hands the routine to the manager, so it is
    // already in place for whatever that call starts.
    _progressionManager->SetBackgroundIndex(tour);
    PoseCollector collector;
    collector.PoseCollectionForm(line, *_progressionManager, false);
}

void SceneController::StopProgression() {
    if (_progressionManager) _progressionManager->StopProgressionRoutine();
}

void SceneController::PauseProgression() {
    IsPaused = true;
    platform::Time::SetTimeScale(0.0f);
    if (_progressionManager) _progressionManager->AudioManage(1);
}

void SceneController::PlayProgression() {
    IsPaused = false;
    platform::Time::SetTimeScale(1.0f);
    if (_progressionManager) _progressionManager->AudioManage(2);
}

bool SceneController::ProgressionEnded() const { return _progressionManager && _progressionManager->HasEnded(); }

bool SceneController::ProgressionSeqEnded() const { return _progressionManager && _progressionManager->EndSeq(); }

// Without a manager this is false as well, so false does not prove that a progression exists.
bool SceneController::NoProgression() const { return _progressionManager && _progressionManager->NoProgress(); }

std::array<std::string, ProgressionManager::StatusSlots>& SceneController::currentPose() {
    if (_progressionManager) return _progressionManager->currentPose();
    return NoStatus();
}

void SceneController::StartPreProgression() {
    if (_progressionManager) _progressionManager->PlayChibiRuviPreRoutine();
}
