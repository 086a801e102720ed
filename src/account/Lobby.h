/*
 * Declares a choice screen with two views, one for the sound question and one for log-in, which
 * are shown and hidden together. Its click methods all end in Co_GoAfter, the one place that
 * changes screen.
 */
#pragma once
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIView.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>

class NotificationHandler;
struct OnBoardingData;

// Asks whether the intro video is watched with or without sound, then opens it; or goes to log-in.
class Lobby : public ScreenBase {
public:
    inline static const std::string SoundName = "Sound";
    inline static const std::string MuteName = "Mute";
    inline static const std::string LoginName = "LoginButton";
    // Seconds between hiding the views and changing screen; ToVideo relies on this gap to store
    // the sound choice in time.
    static constexpr float LeaveSeconds = 0.6f;

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;

    void NextWithSound();
    void NextWithMute();
    void LoginButtonClick();

    // The views and buttons are empty until Awake, so Show and OnEnable must come after it.
    platform::Ref<platform::UIView> _simpleView;
    platform::Ref<platform::UIView> _loginView;
    platform::Ref<platform::Button> _soundButton;
    platform::Ref<platform::Button> _muteButton;
    platform::Ref<platform::Button> _loginButton;

private:
    void ToVideo(bool mute, const std::string& event, const std::string& recording);
    void HideViews();
    platform::Coroutine Co_GoAfter(ScreenName target);

    // Never null after Construct, unlike _notifications, which may be.
    std::shared_ptr<OnBoardingData> _onBoardingData;
    std::shared_ptr<NotificationHandler> _notifications;
};
