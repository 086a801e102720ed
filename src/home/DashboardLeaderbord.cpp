/*
 * Shows the profile picture, the longest streak and the total workout time, with buttons on to the
 * dashboard, the leaderboards and the streak popup. Show clears the texts of the last visit and
 * sends two requests whose answers come separately, each filling its own part of the screen. The
 * streak answer also decides whether the streak button appears, and the lifetime answer ends the
 * loading sign. IsActive blocks the buttons while the popup is open.
 */
#include "home/DashboardLeaderbord.h"

#include "backend/DashboardData.h"
#include "backend/DashboardHandler.h"
#include "backend/IAnalyticsEvents.h"
#include "backend/ProfileData.h"
#include "platform/base/Log.h"
#include "platform/locale/Localization.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/wiring/DiContainer.h"
#include "shell/effects/ButtonEffect.h"
#include "shell/helpers/ColorHelper.h"
#include "shell/helpers/RawImageExtensions.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/screens/ViewParts.h"

using platform::Localization;

namespace {

// A button already in the view is returned as it is, with its own text and effects; the text and
// the shine apply only to one built here. A child of that name without a Button does not count,
// and a new button is made.
platform::Button* ShinyButton(platform::GameObject* parent, const std::string& name, const std::string& text) {
    if (auto* existing = parent->FindChild(name))
        if (auto* button = existing->GetComponent<platform::Button>()) return button;
    platform::Button* button = ViewBuilder::BouncyButton(name, parent);
    ViewBuilder::LabelOf(button)->SetText(text);
    platform::Image* shine = ViewBuilder::Picture("Shine", button->gameObject());
    button->gameObject()->AddComponent<ButtonEffect>()->SetImage(shine->transform());
    return button;
}

void RestartShine(platform::Button* button, float delay) {
    // Takes null and buttons without the effect, such as those already in the view, and does
    // nothing for them.
    if (!button) return;
    if (auto* shine = button->GetComponent<ButtonEffect>()) shine->RestartAnimation(delay);
}

} // namespace

void DashboardLeaderbord::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _dashboardHandler = container.TryResolve<DashboardHandler>();
    _dashboardData = container.TryResolve<DashboardData>();
    _dashbordLeaderboardData = container.TryResolve<DashbordLeaderboardData>();
    _notificationHandler = container.TryResolve<IAnalyticsEvents>();
}

void DashboardLeaderbord::Awake() {
    ScreenBase::Awake();
    platform::GameObject* view = gameObject();
    // The frame is made and sized only along with the picture, so a picture set beforehand keeps
    // the frame it has.
    if (!_profileImage) {
        platform::GameObject* frame = ViewParts::Child(view, "ProfileFrame");
        if (auto* rect = dynamic_cast<platform::RectTransform*>(frame->transform())) rect->SetSizeDelta({300.0f, 300.0f});
        _profileImage = ViewParts::Part<platform::RawImage>(frame, ProfileImageName);
    }
    if (!_streakLabel) _streakLabel = ViewParts::Part<platform::Text>(view, StreakName);
    if (!_workoutLabel) _workoutLabel = ViewParts::Part<platform::Text>(view, WorkoutName);
    if (!_consecutiveDaysButton)
        _consecutiveDaysButton = ShinyButton(view, StreakButtonName, Localization::Get("DashboardLeaderbord/Streak"));
    if (!_dashboardButton)
        _dashboardButton = ShinyButton(view, DashboardButtonName, Localization::Get("DashboardLeaderbord/Dashboard"));
    if (!_leaderboardsButton)
        _leaderboardsButton =
            ShinyButton(view, LeaderboardsButtonName, Localization::Get("DashboardLeaderbord/Leaderboards"));
}

void DashboardLeaderbord::OnEnable() {
    ScreenBase::OnEnable();
    platform::Ref<DashboardLeaderbord> self(this);
    // Added on each enable, which works because OnDisable takes them off again. Without that
    // pairing a click after the second enable would run its handler twice.
    if (auto* button = _dashboardButton.Get()) button->onClick.AddListener([self] {
        if (self && self->IsActive) self->OnDashboardClicked();
    });
    if (auto* button = _leaderboardsButton.Get()) button->onClick.AddListener([self] {
        if (self && self->IsActive) self->OnLeaderboardsClicked();
    });
    if (auto* button = _consecutiveDaysButton.Get()) button->onClick.AddListener([self] {
        if (self && self->IsActive) self->OpenStreakPopup();
    });
}

void DashboardLeaderbord::OnDisable() {
    ScreenBase::OnDisable();
    // Takes off every listener of these buttons, not just those added in OnEnable. One added
    // elsewhere has to be added again after the screen was disabled.
    for (auto* button : {_dashboardButton.Get(), _leaderboardsButton.Get(), _consecutiveDaysButton.Get()})
        if (button) button->onClick.RemoveAllListeners();
}

void DashboardLeaderbord::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    // Without a profile or a picture address no download starts, and the image stays as it is.
    if (_profileData && !_profileData->profilepic.empty())
        StartCoroutine(Co_DownloadProfilePicture(_profileData->profilepic));
    if (_notificationHandler) _notificationHandler->LogEvent("dash_or_leader_screen");
    // The texts of the last visit are cleared and the streak button hidden, so that old numbers do
    // not show while the new ones load. If a request fails, its part stays empty.
    if (auto* label = _workoutLabel.Get()) label->SetText("");
    if (auto* label = _streakLabel.Get()) label->SetText("");
    if (auto* button = _consecutiveDaysButton.Get()) button->gameObject()->SetActive(false);
    ShowLoading(true);
    if (_dashboardHandler) {
        platform::Ref<DashboardLeaderbord> self(this);
        // Each callback is set before its request is sent, so that it is in place whenever the
        // answer comes.
        _dashboardHandler->OnHighestConsecutiveDaysReceived = [self](bool success, const std::string& message) {
            if (self) self->OnHighestConsecutiveDaysReceived(success, message);
        };
        _dashboardHandler->GetHighestConsecutiveDays();
        _dashboardHandler->OnGetLifeTimeDataReceived = [self](bool success, const std::string& message) {
            if (self) self->OnGetLifeTimeDataReceived(success, message);
        };
        _dashboardHandler->GetLifeTimeData();
    }
    if (auto* button = _dashboardButton.Get())
        if (auto* face = button->GetComponent<platform::Image>()) face->SetColor(ColorHelper::RedColor);
    // Run on every show, so both shines start again from the same delay.
    RestartShine(_dashboardButton.Get(), ShineDelay);
    RestartShine(_leaderboardsButton.Get(), ShineDelay);
}

// The address is taken by value: the coroutine goes on after its caller has returned, when a
// reference could point to a string that is gone.
platform::Coroutine DashboardLeaderbord::Co_DownloadProfilePicture(std::string url) {
    auto request = platform::WebRequest::GetPicture(url);
    co_await request;
    // A download without an error can still hold no usable picture, so both are checked. Either
    // way the old image stays and just a warning is logged.
    if (request->Error() != platform::WebRequestError::None || !request->PictureResult().IsValid()) {
        platform::Log::Warning("Profile picture not loaded: " + request->ErrorText());
        co_return;
    }
    // Looked up only after the wait, since the image may have gone in the meantime.
    auto* image = _profileImage.Get();
    if (!image) co_return;
    auto picture = std::make_shared<platform::Picture>(request->PictureResult());
    image->SetTexture(picture);
    // The image takes the picture's own size before it is cropped, so its proportions are kept;
    // the size of the frame does not change.
    if (auto* rect = dynamic_cast<platform::RectTransform*>(image->transform()))
        rect->SetSizeDelta({static_cast<float>(picture->Width), static_cast<float>(picture->Height)});
    RawImageExtensions::CropImage(*image, 0.0f);
}

void DashboardLeaderbord::OnHighestConsecutiveDaysReceived(bool success, const std::string&) {
    // The loading sign is left alone here, as the lifetime answer ends it.
    if (!success || !_dashboardData) return;
    const int days = _dashboardData->HighestConsecutiveDays;
    // Without a streak the text stays empty and the button hidden, as Show left them.
    if (days <= 0) return;
    if (auto* label = _streakLabel.Get())
        label->SetText(days >= 2 ? Localization::Get("DashboardLeaderbord/YourLongestStreak", days)
                                 : Localization::Get("DashboardLeaderbord/YourLongestStreakDay"));
    if (auto* button = _consecutiveDaysButton.Get()) button->gameObject()->SetActive(true);
}

void DashboardLeaderbord::OnGetLifeTimeDataReceived(bool success, const std::string&) {
    // Comes before the checks, so that a failed answer ends the loading sign too.
    HideLoading();
    if (!success || !_dashbordLeaderboardData) return;
    if (auto* label = _workoutLabel.Get())
        label->SetText(Localization::Get("DashboardLeaderbord/YouVeStretch") + "\n" + _dashbordLeaderboardData->WorkoutTime);
}

void DashboardLeaderbord::OpenStreakPopup() {
    // Blocks this screen's buttons until the popup calls back; both of its callbacks are the same
    // one and lift the block.
    IsActive = false;
    platform::Ref<DashboardLeaderbord> self(this);
    auto back = [self] {
        if (self) self->IsActive = true;
    };
    ShowPopup(ScreenName::HighestConsecutivePopup, back, back, "");
}

void DashboardLeaderbord::OnDashboardClicked() {
    platform::Ref<DashboardLeaderbord> self(this);
    // The move to the next screen waits for the bounce to call back. The screen may be gone by
    // then, so self is checked before it is used.
    ViewBuilder::Bounce(_dashboardButton.Get(), [self] {
        if (!self) return;
        if (self->_notificationHandler) self->_notificationHandler->LogEvent("button_click_dashboard");
        self->GoToScreen(ScreenName::Dashboard);
    });
}

void DashboardLeaderbord::OnLeaderboardsClicked() {
    platform::Ref<DashboardLeaderbord> self(this);
    ViewBuilder::Bounce(_leaderboardsButton.Get(), [self] {
        if (!self) return;
        // Logged after the bounce and just before leaving, so a click whose bounce does not finish
        // is not counted.
        if (self->_notificationHandler) self->_notificationHandler->LogEvent("button_click_leaderboards");
        self->GoToScreen(ScreenName::LeaderboardFilters, ScreenName::DashboardLeaderbord);
    });
}
