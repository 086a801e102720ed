#pragma once
#include "platform/ui/Button.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

namespace platform {
class AsyncOperation;
class SceneLoadOperation;
} // namespace platform
class MiscHandler;
class NewLoader;
class NotificationHandler;

// The loading scene's only screen. While the main scene downloads (without activation) it shows
// the logos, then the meditating coach with quotes (first run) or the daily tip. The main scene
// is activated once the reading time is over, the scene is loaded and the device is online.
// It watches for a lost connection, a slow load and a refused download, and offers to try again.
class Preloader : public platform::Component {
public:
    static constexpr float _timeout = 1000.0f;
    static constexpr float _timeoutSlow = 60.0f;
    // A failed download is retried after this wait, this many times in a row, before the
    // no-connection view asks the user.
    static constexpr float DownloadRetryDelay = 2.0f;
    static constexpr int MaxDownloadRetries = 5;
    // The presentation waits this long for the daily tip, as a screen waits for an answer; a tip
    // that comes later is dropped.
    static constexpr float TipWaitSeconds = 30.0f;
    inline static const std::string MainSceneKey = "MainScene";

    static Preloader* Build(platform::GameObject& object);

    void Construct(platform::DiContainer& container) override;
    void Start() override;
    void Update() override;

    // The no-connection view's button.
    void OnTryAgainClicked();
    // The slow-connection view's button: it only hides the view.
    void OnTryAgainSlowClicked();
    void OnDailyTipResponse(bool success, const std::string& saying);
    void FadeBottomImage(float end, float duration);

    float _timeForReading = 6.0f;
    float _fadeInOutPeriod = 0.8f;

    // Progress, for the scene's script and tests.
    bool ReadingDone() const { return _readingDone; }
    bool AfterLogo() const { return _afterLogo; }
    bool SceneActivating() const { return _sceneActivating; }
    bool NoConnectionShown() const;
    bool SlowConnectionShown() const;
    int QuoteCounter() const { return _quoteCounter; }
    platform::Text* TextLabel() const { return _textLabel.Get(); }
    platform::Slider* ProgressBar() const { return _progressBar.Get(); }
    platform::Button* TryAgainButton() const { return _tryAgainButton.Get(); }
    platform::Button* TryAgainSlowButton() const { return _tryAgainSlowButton.Get(); }
    int DownloadsStarted() const { return _downloadsStarted; }

private:
    platform::Coroutine Co_PreloadAnimation();
    platform::Coroutine Co_ReadingWait();
    platform::Coroutine Co_TextLoop();
    platform::Coroutine Co_ChangeText(std::string text);
    platform::Coroutine Co_FadeLabelIn(float duration);
    platform::Coroutine Co_LoadMainScene();
    platform::Coroutine Co_RetryDownload();
    void OnMainSceneLoaded();
    void StartPresentation();
    void StartDownload();
    void RequestDailyTip();
    void TryAgainCallback();
    void TryAgainSlowCallback();
    void InitializeNotifications();
    void ShowNoConnection();
    void LogConnectionUnavailable();
    static bool Reachable();

    std::shared_ptr<MiscHandler> _miscHandler;
    std::shared_ptr<NotificationHandler> _notificationHandler;

    float _currentTimeout = 0.0f;
    float _currentTimeoutSlow = 0.0f;
    bool _firstRun = false;
    bool _tablet = false;
    int _quoteCounter = 0;
    std::string _nextText;
    bool _preloadAnimationStarted = false;
    bool _afterLogo = false;
    bool _readingDone = false;
    bool _fadeInOutAnimationRunning = false;
    bool _loadingScene = false;
    bool _loadedScene = false;
    bool _sceneSucceed = false;
    bool _sceneActivating = false;
    bool _error403 = false;
    bool _timeOutEnabled = false;
    bool _timeOutSlowEnabled = false;
    int _downloadRetries = 0;
    // A tip request was sent and its answer has not come; one is on its way at a time.
    bool _tipOnItsWay = false;
    float _tipWaited = 0.0f;
    // The presentation stopped waiting for the tip on its way: its answer is dropped.
    bool _tipTooLate = false;
    int _downloadsStarted = 0;
    std::shared_ptr<platform::SceneLoadOperation> _download;
    std::shared_ptr<platform::AsyncOperation> _activation;

    platform::Ref<platform::Image> _appLogo;
    platform::Ref<platform::Image> _makerLogo;
    platform::Ref<platform::Image> _bottomImage;
    platform::Ref<platform::Image> _backgroundImage;
    platform::Ref<platform::Image> _ruviImage;
    platform::Ref<platform::Text> _textLabel;
    platform::Ref<NewLoader> _loader;
    platform::Ref<platform::GameObject> _noConnectionView;
    platform::Ref<platform::Button> _tryAgainButton;
    platform::Ref<platform::GameObject> _slowConnectionView;
    platform::Ref<platform::Button> _tryAgainSlowButton;
    platform::Ref<platform::Slider> _progressBar;
    platform::Ref<platform::Slider> _downloadBar;
    platform::Ref<platform::Slider> _readingBar;
    platform::Ref<platform::Slider> _activationBar;
};
