/*
 * Runs the splash (logos, changing texts, progress bar) while the main scene downloads beside it.
 * Start launches both; on later runs the presentation first waits a limited time for a daily tip.
 * Coroutines and callbacks report through flags such as _readingDone and _loadedScene, and Update
 * polls these to activate the scene, show a connection sheet or move the bars. The try-again path
 * picks up whatever has not yet started or succeeded.
 */
#include "shell/startup/Preloader.h"

#include "backend/MiscHandler.h"
#include "platform/assets/Addressables.h"
#include "platform/ui/Canvas.h"
#include "platform/wiring/DiContainer.h"
#include "platform/base/Log.h"
#include "platform/runtime/NextFrame.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/base/Random.h"
#include "platform/runtime/Screen.h"
#include "platform/services/Services.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/runtime/WaitForEndOfFrame.h"
#include "platform/runtime/WaitForSeconds.h"
#include "shell/model/Languages.h"
#include "shell/screens/LocalizedText.h"
#include "shell/startup/NewLoader.h"
#include "shell/services/NotificationHandler.h"
#include "shell/model/Strings.h"
#include "shell/helpers/TabletDetectorHelper.h"
#include "shell/screens/ViewBuilder.h"

#include <algorithm>

namespace {

// The bars only display progress, so the user cannot drag them. Those created inactive serve as
// hidden holders of a value and a maximum, which are added up into the visible progress bar.
platform::Slider* Bar(const std::string& name, platform::GameObject* parent, bool active) {
    auto* object = ViewBuilder::View(name, parent);
    auto* bar = object->AddComponent<platform::Slider>();
    bar->SetInteractable(false);
    object->SetActive(active);
    return bar;
}

void SetActive(platform::Component* part, bool active) {
    if (part) part->gameObject()->SetActive(active);
}

void PlaceY(platform::Component* part, float y) {
    if (!part) return;
    auto position = part->transform()->localPosition();
    position.y = y;
    part->transform()->SetLocalPosition(position);
}

// A bar's value moves to end over duration seconds.
void TweenBar(platform::Slider* bar, float end, float duration) {
    // The tween can outlive the bar, so both callbacks hold a Ref and check it instead of keeping
    // the raw pointer.
    platform::Ref<platform::Slider> target(bar);
    platform::Tween::To([target] { return target ? target->value() : 0.0f; },
                        [target](float value) {
                            if (target) target->SetValueWithoutNotify(value);
                        },
                        end, duration);
}

// A missing bar counts as 0, so the sums for the progress bar still work without it.
float MaxOf(const platform::Ref<platform::Slider>& bar) { return bar ? bar->maxValue() : 0.0f; }
float ValueOf(const platform::Ref<platform::Slider>& bar) { return bar ? bar->value() : 0.0f; }

} // namespace

Preloader* Preloader::Build(platform::GameObject& object) {
    object.AddComponent<platform::Canvas>();
    auto* preloader = object.AddComponent<Preloader>();
    preloader->_backgroundImage = ViewBuilder::Picture("Background", &object);
    preloader->_bottomImage = ViewBuilder::Picture("Bottom", &object);
    preloader->_appLogo = ViewBuilder::Picture("AppLogo", &object);
    preloader->_makerLogo = ViewBuilder::Picture("MakerLogo", &object);
    preloader->_ruviImage = ViewBuilder::Picture("Ruvi", &object);
    preloader->_textLabel = ViewBuilder::Label("Text", &object);
    preloader->_loader = NewLoader::Build(*ViewBuilder::View("Loader", &object));
    preloader->_progressBar = Bar("ProgressBar", &object, true);
    preloader->_downloadBar = Bar("DownloadBar", &object, false);
    preloader->_readingBar = Bar("ReadingBar", &object, false);
    // With a maximum of 0 the reading bar adds nothing to the total until Co_ReadingWait gives it
    // the reading time.
    preloader->_readingBar->SetMaxValue(0.0f);
    preloader->_activationBar = Bar("ActivationBar", &object, false);

    // The button listeners check this Ref, so a click that arrives after the preloader is gone
    // does nothing.
    platform::Ref<Preloader> self(preloader);
    auto* noConnection = ViewBuilder::View("NoConnection", &object);
    preloader->_noConnectionView = noConnection;
    preloader->_tryAgainButton = ViewBuilder::BouncyButton("TryAgain", noConnection);
    preloader->_tryAgainButton->onClick.AddListener([self] {
        if (self) self->OnTryAgainClicked();
    });
    noConnection->SetActive(false);
    auto* slow = ViewBuilder::View("SlowConnection", &object);
    preloader->_slowConnectionView = slow;
    preloader->_tryAgainSlowButton = ViewBuilder::BouncyButton("TryAgain", slow);
    preloader->_tryAgainSlowButton->onClick.AddListener([self] {
        if (self) self->OnTryAgainSlowClicked();
    });
    slow->SetActive(false);
    return preloader;
}

void Preloader::Construct(platform::DiContainer& container) {
    // Both services are optional here: without them the splash runs with no tips, analytics or
    // notification set-up, so each use has to check the pointer first.
    _miscHandler = container.TryResolve<MiscHandler>();
    _notificationHandler = container.TryResolve<NotificationHandler>();
}

bool Preloader::Reachable() { return platform::Services::Reachability().IsReachable(); }

bool Preloader::NoConnectionShown() const { return _noConnectionView && _noConnectionView->activeSelf(); }
bool Preloader::SlowConnectionShown() const { return _slowConnectionView && _slowConnectionView->activeSelf(); }

void Preloader::Start() {
    SetActive(_ruviImage.Get(), false);
    SetActive(_loader.Get(), false);
    if (auto* bar = _progressBar.Get()) {
        bar->SetMinValue(0.0f);
        bar->SetMaxValue(MaxOf(_downloadBar) + MaxOf(_activationBar));
    }
    // The logos start at scale 0 and fully transparent, because Co_PreloadAnimation grows and
    // fades them in from there.
    for (auto* logo : {_appLogo.Get(), _makerLogo.Get()})
        if (logo) logo->transform()->SetLocalScale(glm::vec3(0.0f));
    for (auto* image : {_appLogo.Get(), _makerLogo.Get(), _bottomImage.Get()})
        if (image) image->SetAlpha(0.0f);

    _tablet = TabletDetectorHelper::IsTabet(platform::Screen::width(), platform::Screen::height(),
                                            platform::Screen::dpi());
    if (_tablet) {
        PlaceY(_ruviImage.Get(), 138.0f);
        PlaceY(_appLogo.Get(), 432.0f);
        PlaceY(_makerLogo.Get(), -426.0f);
        if (auto* bar = _progressBar.Get()) {
            PlaceY(bar, -263.0f);
            bar->transform()->SetLocalScale(glm::vec3(0.65f));
        }
    }

    // Only the presence of the key counts, not its value; the same goes for the first-run key
    // below.
    const bool signedIn = platform::PlayerPrefs::HasKey(Strings::DoneLogin);
    if (_notificationHandler)
        _notificationHandler->LogEvent(signedIn ? "quotes_screen_existinguser" : "quotes_screen_newuser");
    auto& recording = platform::Services::SessionRecording();
    recording.Start(Strings::SessionRecordingProjectKey());
    recording.SendEvent("quotes screen");
    recording.SendEvent(signedIn ? "quotes screen existinguser" : "quotes screen newuser");

    if (auto* label = _textLabel.Get()) label->SetAlpha(0.0f);
    _firstRun = !platform::PlayerPrefs::HasKey(Strings::FirstRunSplash);
    // Hidden until the logos are done; Co_PreloadAnimation shows it again once its range is final.
    if (auto* bar = _progressBar.Get()) bar->gameObject()->SetActive(false);

    // Offline, neither the presentation nor the download is started. TryAgainCallback does both
    // later, which is why it checks what has already begun.
    if (!Reachable()) {
        ShowNoConnection();
        return;
    }
    if (_firstRun) {
        StartPresentation();
    } else {
        const auto& sayings = Strings::SplashSayings();
        if (auto* label = _textLabel.Get())
            label->SetText(sayings[platform::Random::Range(0, static_cast<int>(sayings.size()))]);
        // The presentation is not started here: it begins with the tip's answer, or from Update
        // when the wait runs out. The download below does not wait for either.
        RequestDailyTip();
    }
    StartDownload();
}

// Called for the first tip and again on each pass of the text loop. Without a back end the
// repeated calls are harmless, as StartPresentation acts only once.
void Preloader::RequestDailyTip() {
    if (!_miscHandler) {
        // Nothing to ask: the saying stays and the presentation goes on.
        StartPresentation();
        return;
    }
    // The answer of the request on its way serves this one too.
    if (_tipOnItsWay) return;
    _tipOnItsWay = true;
    _tipWaited = 0.0f;
    platform::Ref<Preloader> self(this);
    // The handler is set before the request goes out, so that even an immediate answer finds it.
    _miscHandler->OnDailyTipResponse = [self](bool success, const std::string& saying) {
        if (self) self->OnDailyTipResponse(success, saying);
    };
    _miscHandler->GetDailyTip(Languages::GetLanguageIndex());
}

void Preloader::OnDailyTipResponse(bool success, const std::string& saying) {
    _tipOnItsWay = false;
    // Update gave up waiting for this answer, so its text is dropped. Clearing both flags lets the
    // next pass of the text loop send a fresh request.
    if (_tipTooLate) {
        _tipTooLate = false;
        platform::Log::Info("Daily tip came after the splash went on without it: dropped");
        return;
    }
    if (!success) {
        // The label keeps what it shows; the failure's message (a key or the back end's text) comes next.
        _nextText = LocalizedText::KeyOrText(saying);
    } else if (_preloadAnimationStarted) {
        // Once the presentation runs, the label may be visible, so the tip waits in _nextText for
        // the next faded change. Before that the label is still transparent and can be set
        // directly.
        _nextText = saying;
    } else if (auto* label = _textLabel.Get()) {
        label->SetText(saying);
    }
    if (!_preloadAnimationStarted) StartPresentation();
}

// The flag is set before the coroutine starts, so the tip's answer, the timeout and a try-again
// can all call this and still get a single presentation.
void Preloader::StartPresentation() {
    if (_preloadAnimationStarted) return;
    _preloadAnimationStarted = true;
    StartCoroutine(Co_PreloadAnimation());
}

// Runs at the start of the presentation and on every try-again, until FirebaseInitialized is set.
// An exception is only logged, so failed notifications do not hold up the splash.
void Preloader::InitializeNotifications() {
    if (!_notificationHandler || _notificationHandler->FirebaseInitialized) return;
    try {
        _notificationHandler->Initialize();
    } catch (const std::exception& error) {
        // A second set-up of the scheduler fails; the first one stands.
        platform::Log::Info(std::string("Notification set-up: ") + error.what());
    }
}

// The waits set the timeline, as the tweens run on their own: 0.8 + 3.0 + 0.3 = 4.1 s until the
// loader appears, then one fade period before the reading time starts to count.
platform::Coroutine Preloader::Co_PreloadAnimation() {
    InitializeNotifications();
    const float logoScale = _tablet ? 1.1f : 1.0f;
    if (auto* logo = _appLogo.Get()) {
        platform::Tween::Scale(logo->transform(), logoScale, 0.5f);
        platform::Tween::Fade(logo, 1.0f, 0.5f);
    }
    co_await platform::WaitForSeconds(0.8f);

    if (auto* bottom = _bottomImage.Get()) platform::Tween::Fade(bottom, 1.0f, 0.8f);
    if (auto* logo = _makerLogo.Get()) {
        platform::Tween::Scale(logo->transform(), logoScale, 0.8f);
        platform::Tween::Fade(logo, 1.0f, 0.8f);
    }
    co_await platform::WaitForSeconds(3.0f);

    if (auto* logo = _makerLogo.Get()) {
        platform::Tween::Scale(logo->transform(), 0.0f, 0.3f);
        platform::Tween::Fade(logo, 0.0f, 0.3f);
    }
    co_await platform::WaitForSeconds(0.3f);

    SetActive(_backgroundImage.Get(), false);
    SetActive(_ruviImage.Get(), true);
    SetActive(_loader.Get(), true);
    // From here Update may show the sheet for a 403 failure; an earlier one is held back until the
    // logos are gone.
    _afterLogo = true;
    if (auto* loader = _loader.Get()) loader->StartAnimation();
    StartCoroutine(Co_TextLoop());
    if (_firstRun)
        if (auto* label = _textLabel.Get()) label->SetText(Strings::Quotes()[_quoteCounter]);
    StartCoroutine(Co_FadeLabelIn(_fadeInOutPeriod));
    co_await platform::WaitForSeconds(_fadeInOutPeriod);

    // Must come before the bar's range is extended, because it gives the reading bar the maximum
    // that is added next.
    StartCoroutine(Co_ReadingWait());
    if (auto* bar = _progressBar.Get()) {
        bar->SetMaxValue(bar->maxValue() + MaxOf(_readingBar));
        // The minimum becomes the progress made so far, so the bar appears empty however far the
        // download is. If the download bar stands at 0.6 and the others at 0, the visible range
        // starts at 0.6.
        bar->SetMinValue(ValueOf(_downloadBar) + ValueOf(_readingBar) + ValueOf(_activationBar));
        bar->gameObject()->SetActive(true);
    }
}

platform::Coroutine Preloader::Co_ReadingWait() {
    if (auto* bar = _readingBar.Get()) {
        bar->SetMaxValue(_timeForReading);
        TweenBar(bar, _timeForReading, _timeForReading);
    }
    co_await platform::WaitForSeconds(_timeForReading);
    // Update does not activate the scene before this is set, so even a finished download leaves
    // the user the full reading time.
    _readingDone = true;
}

platform::Coroutine Preloader::Co_FadeLabelIn(float duration) {
    auto* label = _textLabel.Get();
    if (!label) co_return;
    const float start = label->alpha();
    float progress = 0.0f;
    while (progress < 1.0f) {
        co_await platform::NextFrame();
        // Progress grows by the frame's share of the duration and is capped at 1, so the last step
        // lands exactly on full opacity. With a duration of 0.5 s and frames of 0.1 s it rises by
        // 0.2 and takes five frames.
        progress = std::min(1.0f, progress + platform::Time::deltaTime() / duration);
        label->SetAlpha(start + (1.0f - start) * progress);
    }
}

// One pass waits the reading time, changes the text and starts the next pass as a new coroutine.
// The chain ends at the first pass that begins after scene activation has started.
platform::Coroutine Preloader::Co_TextLoop() {
    if (_sceneActivating) co_return;
    if (!_firstRun) RequestDailyTip();
    co_await platform::WaitForSeconds(_timeForReading);
    std::string text;
    if (_firstRun) {
        // Offline the same quote is shown again; online the counter moves on and wraps from
        // QuoteCount - 1 to 0.
        if (Reachable()) {
            ++_quoteCounter;
            if (_quoteCounter >= Strings::QuoteCount) _quoteCounter = 0;
        }
        text = Strings::Quotes()[_quoteCounter];
    } else {
        text = _nextText;
    }
    StartCoroutine(Co_ChangeText(std::move(text)));
    StartCoroutine(Co_TextLoop());
}

platform::Coroutine Preloader::Co_ChangeText(std::string text) {
    auto* label = _textLabel.Get();
    if (!label) co_return;
    // Holds scene activation back until the new text is fully visible, two fade periods in all.
    // The return above comes first, so a missing label cannot leave the flag set.
    _fadeInOutAnimationRunning = true;
    platform::Tween::Fade(label, 0.0f, _fadeInOutPeriod);
    co_await platform::WaitForSeconds(_fadeInOutPeriod);
    label->SetText(text);
    platform::Tween::Fade(label, 1.0f, _fadeInOutPeriod);
    co_await platform::WaitForSeconds(_fadeInOutPeriod);
    _fadeInOutAnimationRunning = false;
}

void Preloader::StartDownload() {
    // One download at a time: a try-again while one runs waits for its answer.
    if (_download && !_download->IsDone()) return;
    StartCoroutine(Co_LoadMainScene());
}

platform::Coroutine Preloader::Co_LoadMainScene() {
    co_await platform::WaitForEndOfFrame();
    // Checked again after the wait: two calls in the same frame can both pass StartDownload, and
    // the second must not replace the download begun by the first.
    if (_download && !_download->IsDone()) co_return;
    _loadingScene = true;
    ++_downloadsStarted;
    // The scene is loaded but not activated; Update calls ActivateAsync when the reading time and
    // text change allow it.
    _download = platform::Addressables::LoadSceneAsync(MainSceneKey, platform::LoadSceneMode::Single, false, 100);
    platform::Ref<Preloader> self(this);
    _download->Completed = [self] {
        if (self) self->OnMainSceneLoaded();
    };
}

// A success is recorded before the connection check, so a scene that arrived is kept and not
// downloaded again even if the device is now offline. A failure while offline goes straight to the
// sheet and uses up no automatic retry.
void Preloader::OnMainSceneLoaded() {
    _sceneSucceed = _download->Succeeded();
    if (_sceneSucceed) {
        // Stops Update from writing the download's progress to the bar, which would fight with the
        // tween started below.
        _loadingScene = false;
        _loadedScene = true;
        _downloadRetries = 0;
        if (auto* bar = _downloadBar.Get()) TweenBar(bar, 1.0f, 1.0f);
    }
    if (!Reachable()) {
        ShowNoConnection();
        return;
    }
    if (_sceneSucceed) return;
    platform::Log::Warning("Main scene download failed: " + _download->OperationException());
    // A 403 gets no automatic retry; the flag makes Update show the sheet. Other failures are
    // retried up to MaxDownloadRetries times before the sheet appears.
    if (_download->OperationException().find(Strings::Forbidden403) != std::string::npos) {
        _error403 = true;
    } else if (_downloadRetries < MaxDownloadRetries) {
        ++_downloadRetries;
        StartCoroutine(Co_RetryDownload());
    } else {
        ShowNoConnection();
    }
}

// Takes the same path as the button but leaves _downloadRetries alone, so the limit holds across
// automatic retries.
platform::Coroutine Preloader::Co_RetryDownload() {
    co_await platform::WaitForSeconds(DownloadRetryDelay);
    TryAgainCallback();
}

void Preloader::Update() {
    const float dt = platform::Time::deltaTime();
    _currentTimeout += dt;
    _currentTimeoutSlow += dt;

    // Without the flag check the sheet would be shown and logged again on every frame after the
    // timeout, since only TryAgainCallback resets this timer.
    if (_currentTimeout > _timeout && !_timeOutEnabled) ShowNoConnection();
    if (!_preloadAnimationStarted && _tipOnItsWay) {
        _tipWaited += dt;
        if (_tipWaited >= TipWaitSeconds) {
            platform::Log::Warning("No daily tip within " + std::to_string(static_cast<int>(TipWaitSeconds)) +
                                   " s: the splash goes on with its saying");
            // The request stays marked as on its way, so the text loop sends no second one, and
            // its late answer is recognised and dropped.
            _tipTooLate = true;
            // The saying stays through the text changes until a tip comes.
            if (auto* label = _textLabel.Get(); label && _nextText.empty()) _nextText = label->text();
            StartPresentation();
        }
    }
    if (_loadingScene && _download)
        if (auto* bar = _downloadBar.Get()) bar->SetValueWithoutNotify(_download->Progress());

    if (_readingDone) {
        // Clearing _loadedScene makes activation happen once. With the scene already loaded, the
        // reading time ends about one fade period into the first text change, so activation waits
        // roughly one more period for that change to finish.
        if (_loadedScene && Reachable() && !_fadeInOutAnimationRunning) {
            _loadedScene = false;
            _sceneActivating = true;
            _activation = _download->Result().ActivateAsync();
        }
        if (_loadedScene && !_timeOutEnabled && !Reachable()) ShowNoConnection();
    }

    // Resetting the timer makes the sheet and its events come again after each further
    // _timeoutSlow seconds. Time spent offline counts too, but the sheet waits until the
    // connection is back.
    if (Reachable() && _currentTimeoutSlow > _timeoutSlow) {
        _timeOutSlowEnabled = true;
        if (auto* view = _slowConnectionView.Get()) view->SetActive(true);
        LogConnectionUnavailable();
        _currentTimeoutSlow = 0.0f;
        platform::Services::SessionRecording().SendEvent("loading long preload");
    }

    // From 0.9 on the bar shows full: 0.89 stays 0.89, 0.9 becomes 1. This branch stops once
    // activation is done, so otherwise the bar could stay at the last value below 1.
    if (_sceneActivating && _activation && !_activation->IsDone())
        if (auto* bar = _activationBar.Get())
            bar->SetValueWithoutNotify(_activation->Progress() >= 0.9f ? 1.0f : _activation->Progress());

    if (_afterLogo && _error403) {
        _error403 = false;
        ShowNoConnection();
    }

    if (auto* bar = _progressBar.Get())
        bar->SetValueWithoutNotify(ValueOf(_downloadBar) + ValueOf(_readingBar) + ValueOf(_activationBar));
}

// _timeOutEnabled marks the sheet as up and keeps Update's timeout and offline checks from raising
// it again. A running download is not stopped.
void Preloader::ShowNoConnection() {
    _timeOutEnabled = true;
    if (auto* view = _noConnectionView.Get()) view->SetActive(true);
    LogConnectionUnavailable();
}

void Preloader::LogConnectionUnavailable() {
    if (_notificationHandler) _notificationHandler->LogEvent("connection_unavailable_sheet");
    platform::Services::SessionRecording().SendEvent("connection unavailable sheet");
}

void Preloader::OnTryAgainClicked() {
    // Closes the slow-connection sheet as well, so one click is enough when both are open.
    if (_timeOutSlowEnabled) TryAgainSlowCallback();
    // The user asks again: automatic retries start a new series.
    _downloadRetries = 0;
    platform::Ref<Preloader> self(this);
    ViewBuilder::Bounce(_tryAgainButton.Get(), [self] {
        if (self) self->TryAgainCallback();
    });
}

void Preloader::TryAgainCallback() {
    if (auto* view = _noConnectionView.Get()) view->SetActive(false);
    InitializeNotifications();
    // The timer and flag are reset before the connection check, so that ShowNoConnection can raise
    // the sheet anew if the device is still offline.
    _currentTimeout = 0.0f;
    _timeOutEnabled = false;
    if (!Reachable()) {
        ShowNoConnection();
        return;
    }
    // True when Start stopped early for lack of a connection, or while the first tip is still
    // awaited; in the latter case RequestDailyTip sends nothing new.
    if (!_preloadAnimationStarted) {
        _readingDone = false;
        if (_firstRun)
            StartPresentation();
        else
            RequestDailyTip();
    }
    if (!_sceneSucceed) StartDownload();
}

void Preloader::OnTryAgainSlowClicked() {
    platform::Ref<Preloader> self(this);
    ViewBuilder::Bounce(_tryAgainSlowButton.Get(), [self] {
        if (self) self->TryAgainSlowCallback();
    });
}

// Hides the sheet and grants another _timeoutSlow seconds; the download itself is neither
// restarted nor cancelled.
void Preloader::TryAgainSlowCallback() {
    if (auto* view = _slowConnectionView.Get()) view->SetActive(false);
    _timeOutSlowEnabled = false;
    _currentTimeoutSlow = 0.0f;
}

// Starts the tween and returns at once; without a bottom image it does nothing.
void Preloader::FadeBottomImage(float end, float duration) {
    if (auto* bottom = _bottomImage.Get()) platform::Tween::Fade(bottom, end, duration);
}
