#pragma once
#include "platform/media/VideoPlayer.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/CoroutineHandle.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/screens/ScreenBase.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class GameObject;
struct SwipeGesture;
}
class AudioHandler;
class NotificationHandler;

// Three short intro pages played in turn, each a clip with two header texts; the user pages by
// swipe or by the page buttons, mutes the clip, or goes on to log in or sign up.
class Landing : public ScreenBase {
public:
    inline static const std::string LoginName = "LoginButton";
    inline static const std::string SignupName = "SignupButton";
    inline static const std::string MuteName = "Mute";
    inline static const std::string VideoName = "Video";
    inline static const std::string PageButtonName = "Page"; // "Page0" to "Page2"
    inline static const std::string SoundOnSprite = "sound_on";
    inline static const std::string SoundOffSprite = "sound_off";
    static constexpr int PageCount = 3;
    // How long each page runs before the next starts; the first shows its clip after a second.
    static constexpr float FirstPageDelay = 1.0f;
    static constexpr float PageSeconds[PageCount] = {28.5f, 14.5f, 12.0f};

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;

    void OnLoginClicked();
    void OnSignupClicked();
    void OnMuteClicked();
    void OnPageButtonClicked(int index);
    void OnSwipe(const platform::SwipeGesture& swipe);

    platform::Ref<platform::Button> _loginButton;
    platform::Ref<platform::Button> _signupButton;
    platform::Ref<platform::Button> _muteButton;
    platform::GameObject* _videoMesh = nullptr;
    platform::Ref<platform::VideoPlayer> _videoPlayer;
    std::array<std::string, PageCount> _videos;
    platform::Ref<platform::Text> _header1;
    platform::Ref<platform::Text> _header2;
    std::vector<std::string> _header1texts;
    std::vector<std::string> _header2texts;
    // Each marker: index 0 its active look, index 1 its inactive look.
    std::array<platform::GameObject*, 2> _paging1{}, _paging2{}, _paging3{};
    std::vector<platform::Ref<platform::Button>> _pagingButtons;
    std::string _soundOnImage = SoundOnSprite;
    std::string _soundOffImage = SoundOffSprite;
    int _currentPagePlaying = 0;
    std::vector<std::function<void()>> _playPages;
    float _maxAudioVolume = 1.0f;
    bool chibiPlayed = false;

private:
    void StopPages();
    void StartPage(int page);
    void ShowSound(bool on);
    platform::Coroutine Co_Page(int page);

    std::shared_ptr<AudioHandler> _audioHandler;
    std::shared_ptr<NotificationHandler> _notifications;
    platform::CoroutineHandle _pageRoutine;
    float _clipSeconds = 30.0f;
    int _swipeListener = 0;
};
