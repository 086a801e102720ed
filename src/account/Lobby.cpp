/*
 * Offers three ways on: the intro video with sound, the same video muted, or log-in. Each button
 * handler bounces its button, then hides both views and starts Co_GoAfter, which changes screen
 * after a short wait. The sound choice travels to the video through the shared OnBoardingData, not
 * through the screen signal.
 */
#include "account/Lobby.h"

#include "account/OnBoardingData.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Text.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/WaitForSeconds.h"
#include "platform/services/Services.h"
#include "platform/wiring/DiContainer.h"
#include "shell/services/NotificationHandler.h"
#include "shell/screens/ViewBuilder.h"

void Lobby::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _onBoardingData = container.TryResolve<OnBoardingData>();
    // ToVideo writes to this without a null test, so an own instance stands in when the container
    // has none.
    if (!_onBoardingData) _onBoardingData = std::make_shared<OnBoardingData>();
    _notifications = container.TryResolve<NotificationHandler>();
}

void Lobby::Awake() {
    // The sound button marks the views as built, so a repeated Awake does not create them twice.
    if (_soundButton) return;
    _simpleView = ViewBuilder::Container("Choice", gameObject());
    platform::LocalizedLabel::Bind(ViewBuilder::Label("Question", _simpleView->gameObject()), "Lobby/Question");
    _soundButton = ViewBuilder::BouncyButton(SoundName, _simpleView->gameObject());
    platform::LocalizedLabel::Bind(ViewBuilder::LabelOf(_soundButton.Get()), "Lobby/WithSound");
    _muteButton = ViewBuilder::BouncyButton(MuteName, _simpleView->gameObject());
    platform::LocalizedLabel::Bind(ViewBuilder::LabelOf(_muteButton.Get()), "Lobby/WithoutSound");
    _loginView = ViewBuilder::Container("LoginView", gameObject());
    _loginButton = ViewBuilder::BouncyButton(LoginName, _loginView->gameObject());
    platform::LocalizedLabel::Bind(ViewBuilder::LabelOf(_loginButton.Get()), "Lobby/Login");
}

// Relies on Awake having created the three buttons. Every handler first tests that the screen
// still exists and is active.
void Lobby::OnEnable() {
    ScreenBase::OnEnable();
    platform::Ref<Lobby> self(this);
    _soundButton->onClick.AddListener([self] {
        if (self && self->IsActive) self->NextWithSound();
    });
    _muteButton->onClick.AddListener([self] {
        if (self && self->IsActive) self->NextWithMute();
    });
    _loginButton->onClick.AddListener([self] {
        if (self && self->IsActive) self->LoginButtonClick();
    });
}

void Lobby::OnDisable() {
    ScreenBase::OnDisable();
    // OnEnable adds its handlers afresh each time, so leaving them here would make one tap run
    // several.
    for (platform::Button* button : {_soundButton.Get(), _muteButton.Get(), _loginButton.Get()})
        if (button) button->onClick.RemoveAllListeners();
}

void Lobby::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    // Both views are put into the hidden state at once, so Show starts from the same point even if
    // an earlier hide was cut short.
    _simpleView->InstantHide();
    _loginView->InstantHide();
    _simpleView->Show();
    _loginView->Show();
    if (_notifications) _notifications->LogEvent("sound_on_off_screen");
    platform::Services::SessionRecording().SendEvent("sound on off screen");
}

void Lobby::NextWithSound() {
    platform::Ref<Lobby> self(this);
    // Leaving begins only after the bounce, by which time the screen may be gone, so the reference
    // is tested again.
    ViewBuilder::Bounce(_soundButton.Get(), [self] {
        if (self) self->ToVideo(false, "watch_with_sound_button_click", "watch with sound button click");
    });
}

void Lobby::NextWithMute() {
    platform::Ref<Lobby> self(this);
    ViewBuilder::Bounce(_muteButton.Get(), [self] {
        if (self) self->ToVideo(true, "watch_without_sound_button_click", "watch without sound button click");
    });
}

void Lobby::LoginButtonClick() {
    platform::Ref<Lobby> self(this);
    ViewBuilder::Bounce(_loginButton.Get(), [self] {
        if (!self) return;
        self->HideViews();
        // Log-in does not pass through ToVideo, so the Mute choice stays untouched and no event is
        // logged here.
        self->StartCoroutine(self->Co_GoAfter(ScreenName::Login));
    });
}

// Shared by both video buttons; event goes to the notification log and recording to the session
// recording.
void Lobby::ToVideo(bool mute, const std::string& event, const std::string& recording) {
    HideViews();
    StartCoroutine(Co_GoAfter(ScreenName::OnBoardingVideo1));
    // Set after the coroutine starts but well before its wait of 0.6 seconds ends, so the value is
    // in place when the video screen opens. Removing that wait would make this order matter.
    _onBoardingData->Mute = mute;
    if (_notifications) _notifications->LogEvent(event);
    platform::Services::SessionRecording().SendEvent(recording);
}

void Lobby::HideViews() {
    _simpleView->Hide();
    _loginView->Hide();
}

// The wait gives the views time to hide before the screen changes; target is copied into the
// coroutine, so it stays valid across the wait.
platform::Coroutine Lobby::Co_GoAfter(ScreenName target) {
    co_await platform::WaitForSeconds(LeaveSeconds);
    GoToScreen(target);
}
