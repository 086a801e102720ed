// The two endings of a routine on the player: the user's stop and the end of the pose sequence,
// the history upload and its answer, the saved settings of the bookmark, and the won badges
// shown one by one before the end screen.
#include "routine/Routine.h"

#include "backend/BadgesData.h"
#include "backend/CustomizeRoutineData.h"
#include "backend/IAnalyticsEvents.h"
#include "backend/ProfileData.h"
#include "backend/RoutineData.h"
#include "backend/RoutineHandler.h"
#include "home/BadgesDetails.h"
#include "motion/ProgressionManager.h"
#include "motion/SceneController.h"
#include "platform/base/Log.h"
#include "platform/media/AudioSource.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Screen.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/WaitForSecondsRealtime.h"
#include "platform/services/Services.h"
#include "platform/store/PlayerPrefs.h"
#include "routine/SavedRoutineSettings.h"
#include "shell/model/InvariantNumber.h"
#include "shell/model/Strings.h"

#include <memory>
#include <vector>

namespace {

void SessionEvent(const std::string& name) { platform::Services::SessionRecording().SendEvent(name); }

} // namespace

// ---- the per-frame steps of the end ----

void Routine::EndStep() {
    if (!_sceneController) return;
    if (_sceneController->ProgressionSeqEnded() && !_progressEnd) EndSeq();
    if (_sceneController->ProgressionEnded() && _inProgress && _progressEnd) EndRoutine();
}

// ---- the stop ----

void Routine::OnStopClicked() {
    if (_notificationHandler) _notificationHandler->LogEvent("button_click_exit");
    SessionEvent("button click exit");
    // While the coach speaks the routine halts behind the question; otherwise it plays on.
    platform::AudioSource* playback =
        _progressionManager ? _progressionManager->GetComponent<platform::AudioSource>() : nullptr;
    if (playback && playback->isPlaying()) OnPauseClicked();

    platform::Ref<Routine> self(this);
    auto call = [self](void (Routine::*handler)()) -> Action {
        return [self, handler] {
            if (self) (self.Get()->*handler)();
        };
    };
    const std::string panelShown = _infoContainer && _infoContainer->activeSelf() ? "True" : "False";
    const std::string asked = PerUser(Strings::RoutineBookmarkPopUp);
    if (platform::PlayerPrefs::HasKey(asked)) {
        ShowPopup(ScreenName::ConfirmPopup, call(&Routine::StopRoutine), call(&Routine::Resume), panelShown);
        return;
    }
    platform::PlayerPrefs::SetInt(asked, 1);
    ShowPopup(ScreenName::BookmarkPopup, call(&Routine::SaveBookmark), call(&Routine::CloseBookmark), panelShown);
}

// "Yes" to the bookmark question: the settings are saved whatever was saved before.
void Routine::SaveBookmark() {
    platform::PlayerPrefs::DeleteKey(PerUser(Strings::SaveSettingsEnabled));
    SaveRoutinePrefs();
    ShowLabels(_bookmarkButton, true);
    StopRoutine();
}

// "No": any saved set is forgotten.
void Routine::CloseBookmark() {
    platform::PlayerPrefs::SetInt(PerUser(Strings::SaveSettingsEnabled), 1);
    SaveRoutinePrefs();
    StopRoutine();
}

void Routine::SaveRoutinePrefs() {
    platform::PlayerPrefs::SetInt(PerUser(Strings::RoutineBookmarkPopUp), 1);
    const bool saved = platform::PlayerPrefs::HasKey(PerUser(Strings::SaveSettingsEnabled));
    ShowIcon(_bookmarkButton, saved ? 1 : 0);
    CustomizeRoutineData settings = *_customizeRoutineData;
    settings.SaveChecked = saved ? 0 : 1;
    SavedRoutineSettings::Store(settings, _profileData ? _profileData->email : std::string());
}

void Routine::BookmarkButtonClicked() {
    if (_notificationHandler) _notificationHandler->LogEvent("button_click_save_settings");
    SessionEvent("button click save settings");
    SaveRoutinePrefs();
    ShowLabels(_bookmarkButton, true);
}

void Routine::StopRoutine() {
    platform::PlayerPrefs::SetInt(PerUser(Strings::LastSelectedMinutes), _routineData->SelectedMinutes);
    if (_progressionManager) _progressionManager->AudioManage(0);
    StopCoroutine(_holdCountdown);
    // A start still waiting for silence would begin the routine after its stop.
    StopCoroutine(_startWait);
    // Neither a pause still to come nor the forced volume outlasts the routine.
    CancelScheduledPause();
    RestoreForcedAudio();
    if (_routineHandler) {
        _routineHandler->OnSendRoutineStoppedResponse = [](bool, const std::string&) {};
        _routineHandler->SendRoutineStopped();
    }
    StopPreRoutineAudio();
    if (_menu) _menu->SetActive(false);
    ShowLoading(true);
    _stopping = true;
    SetHistoryHandler(&Routine::ContinueToRoutineEndAfterStop);
    UpdateHistory();
    _routineState = RoutineState::None;
    InitializeScreenMenu();
}

// ---- the history upload ----

void Routine::SetHistoryHandler(void (Routine::*handler)(const std::string&, int, int, int, int, int)) {
    if (!_routineHandler) return;
    platform::Ref<Routine> self(this);
    _routineHandler->OnHistoryResponse = [self, handler](const std::string& status, int days, int weeks,
                                                         int challenge, int total, int time) {
        if (self) (self.Get()->*handler)(status, days, weeks, challenge, total, time);
    };
}

void Routine::UpdateHistory() {
    _routineData->UpdateHistorySuccess = false;
    _historyUpload = HistoryUpload::Pending;
    // An upload that is never answered (or never sent) does not hold the player for ever.
    StopCoroutine(_historyLimit);
    _historyLimit = StartCoroutine(Co_HistoryAnswerLimit());
    if (!_routineHandler || !_sceneController) return;
    const auto& status = _sceneController->currentPose();
    // Before its first pose the status may still describe the routine played before: that one's
    // history is not sent again as this one's.
    if (InvariantNumber::ParseInt(status[4]) != _routineData->RoutineId) {
        platform::Log::Warning("Routine: the playback status names no pose of this routine; no history is sent");
        return;
    }
    const int seconds = static_cast<int>(_progressTime) + 60 * _routineData->CurrentMinutes;
    _routineHandler->UpdateHistory(status[4], status[0], status[8], seconds);
}

platform::Coroutine Routine::Co_HistoryAnswerLimit() {
    co_await platform::WaitForSecondsRealtime(HistoryAnswerLimit);
    HistoryNotAnswered();
}

void Routine::HistoryNotAnswered() {
    if (_historyUpload != HistoryUpload::Pending) return;
    GiveUpHistory();
    if (_stopping) {
        EndStopWithoutAnswer();
        GoToRoutineEnd();
        return;
    }
    // The routine ran to its end all the same.
    _routineData->Success = true;
    if (_badgesDue) {
        _badgesDue = false;
        CheckBadges();
    }
}

void Routine::GiveUpHistory() {
    StopCoroutine(_historyLimit);
    if (_historyUpload == HistoryUpload::Pending) {
        _historyUpload = HistoryUpload::GivenUp;
        platform::Log::Warning("Routine: the history upload was not answered; it stays pending for the next start");
    }
    if (!_routineHandler) return;
    // A later answer still records its result, and changes no screen.
    platform::Ref<Routine> self(this);
    _routineHandler->OnHistoryResponse = [self](const std::string&, int days, int weeks, int challenge, int total, int) {
        if (self) self->StoreHistory(days, weeks, challenge, total);
    };
}

void Routine::EndStopWithoutAnswer() {
    _stopping = false;
    HideLoading();
    platform::Screen::SetSleepTimeout(platform::SleepTimeout::SystemSetting);
    _routineData->Success = false;
    SetCamera(true);
    if (_sceneController) _sceneController->StopProgression();
    if (_progressionManager) _progressionManager->AudioManage(0);
    ShowCoach(false);
    _progressStart = false;
    _progressEnd = true;
    _inProgress = false;
    CancelScheduledPause();
    RestoreForcedAudio();
    SetTimeScaleToOne();
}

void Routine::SetTimeScaleToOne() {
    SceneController::IsPaused = false;
    platform::Time::SetTimeScale(1.0f);
}

// ---- the end ----

void Routine::EndSeq() {
    _progressEnd = true;
    SetHistoryHandler(&Routine::ContinueToRoutineEndAfterFinish);
    UpdateHistory();
    _routineState = RoutineState::None;
    InitializeScreenMenu();
}

void Routine::EndRoutine() {
    ShowCoach(false);
    CancelScheduledPause();
    SetTimeScaleToOne();
    _progressStart = false;
    _progressEnd = true;
    _inProgress = false;
    if (_progressionManager) _progressionManager->AudioManage(0);
    StopCoroutine(_holdCountdown);
    RestoreForcedAudio();
    SetCamera(true);
    if (_sceneController) _sceneController->StopProgression();
    if (_badgesBackground) _badgesBackground->SetActive(true);
    // The badges come with the answer: until it is in (or given up), they cannot be known.
    if (_historyUpload == HistoryUpload::Pending) {
        _badgesDue = true;
        return;
    }
    CheckBadges();
}

// ---- the answers ----

void Routine::ContinueToRoutineEndAfterStop(const std::string&, int consecutiveDays, int consecutiveWeek,
                                            int challengePoints, int totalPoints, int) {
    _stopping = false;
    IsActive = true;
    platform::Screen::SetSleepTimeout(platform::SleepTimeout::SystemSetting);
    _routineData->Success = false;
    SetCamera(true);
    if (_sceneController) _sceneController->StopProgression();
    _progressStart = false;
    _progressEnd = true;
    ShowCoach(false);
    HideLoading();
    AfterRoutine(consecutiveDays, consecutiveWeek, challengePoints, totalPoints);
    SetTimeScaleToOne();
}

void Routine::ContinueToRoutineEndAfterFinish(const std::string&, int consecutiveDays, int consecutiveWeek,
                                              int challengePoints, int totalPoints, int) {
    _routineData->Success = true;
    AfterRoutine(consecutiveDays, consecutiveWeek, challengePoints, totalPoints);
    if (_badgesDue) {
        _badgesDue = false;
        CheckBadges();
    }
}

void Routine::AfterRoutine(int consecutiveDays, int consecutiveWeek, int challengePoints, int totalPoints) {
    SessionEvent("routine end");
    StoreHistory(consecutiveDays, consecutiveWeek, challengePoints, totalPoints);
    _friendsBar->Remove();
}

void Routine::OnHistoryResponse(const std::string&, int consecutiveDays, int consecutiveWeek, int challengePoints,
                                int totalPoints, int) {
    HideLoading();
    StoreHistory(consecutiveDays, consecutiveWeek, challengePoints, totalPoints);
}

void Routine::StoreHistory(int consecutiveDays, int consecutiveWeek, int challengePoints, int totalPoints) {
    if (_historyUpload == HistoryUpload::Pending) {
        _historyUpload = HistoryUpload::Answered;
        StopCoroutine(_historyLimit);
    }
    // A refused upload is answered but not sent: the history stays pending with the connector, which
    // alone deletes it once the back end took it, and the end screen says the points were not sent.
    _routineData->UpdateHistorySuccess = _routineHandler && _routineHandler->historyTaken;
    _routineData->ConsecutiveDays = consecutiveDays;
    _routineData->ConsecutiveWeeks = consecutiveWeek;
    _routineData->ChallengePoints = challengePoints;
    _routineData->TotalPoints = totalPoints;
}

// ---- badges, then the end screen ----

BadgesDetails* Routine::badgePopup() const {
    return _badgePopup ? _badgePopup->GetComponent<BadgesDetails>() : nullptr;
}

void Routine::CheckBadges() {
    if (!_badgesData->WonBadges.empty())
        ShowBadge();
    else
        GoToRoutineEnd();
}

void Routine::ShowBadge() {
    platform::Ref<Routine> self(this);
    if (!TestConnection()) {
        ShowError(ConnectionTimeoutMessage, ErrorTypes::SlowInternet,
                  [self] {
                      if (self) self->TryAgainBadge();
                  },
                  true);
        return;
    }
    BadgesDetails* popup = badgePopup();
    if (!popup || _badgesData->WonBadges.empty()) {
        GoToRoutineEnd();
        return;
    }
    // One badge at a time: its close comes back here for the next one (and the connection check).
    auto next = std::make_shared<std::vector<Badge>>(1, _badgesData->WonBadges.front());
    _badgesData->WonBadges.erase(_badgesData->WonBadges.begin());
    popup->ShowInTurn(next, [self] {
        if (self) self->CheckBadges();
    });
}

void Routine::TryAgainBadge() { ShowBadge(); }

void Routine::GoToRoutineEnd() { GoToScreen(ScreenName::RoutineEnd, ScreenName::Routine); }

// ---- the connection watch ----

// Only a build starts again: a playing, stopping or ended routine stays as it is (a stop that gave
// up on its answer is on its way to the end screen).
void Routine::ReloadAfterReconnect() {
    if (_routineState != RoutineState::ImAllSet || _inProgress || _stopping) return;
    ScreenBase::ReloadAfterReconnect();
}
