/*
 * Runs a timed three-page intro on one shared video player. Awake creates the views, OnEnable
 * wires the input, and Show starts page 0 when the signal names this screen. StartPage sets a
 * page's texts, markers and clip and starts Co_Page, which waits out the page's time and then
 * starts the next page through _playPages. Page buttons and swipes stop the running coroutine
 * before they start another page, so _pageRoutine holds the one current timer.
 */
#include "account/Landing.h"

#include "account/OnboardingMedia.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/WaitForSeconds.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/wiring/DiContainer.h"
#include "shell/services/AudioHandler.h"
#include "shell/services/NotificationHandler.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/model/CloudFolders.h"
#include "shell/model/Strings.h"

void Landing::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    // Both services are optional, so every later use tests for null; without an AudioHandler the
    // screen shows and plays as muted.
    _audioHandler = container.TryResolve<AudioHandler>();
    _notifications = container.TryResolve<NotificationHandler>();
}

void Landing::Awake() {
    // The login button doubles as the "already built" mark; building twice would append the texts
    // and paging buttons again.
    if (_loginButton) return;
    platform::GameObject* screen = gameObject();
    _videoMesh = ViewBuilder::Picture(VideoName, screen)->gameObject();
    _videoPlayer = _videoMesh->AddComponent<platform::VideoPlayer>();
    const OnboardingMedia media = OnboardingMedia::Load();
    _clipSeconds = media.LandingClipSeconds;
    _videoPlayer->SetPrepareSeconds(media.PrepareSeconds);
    for (int i = 0; i < PageCount; ++i) {
        _videos[i] = OnboardingMedia::LandingClips[i];
        _header1texts.push_back(platform::Localization::Get("Landing/Header1_" + std::to_string(i)));
        _header2texts.push_back(platform::Localization::Get("Landing/Header2_" + std::to_string(i)));
    }
    _header1 = ViewBuilder::Label("Header1", screen);
    _header2 = ViewBuilder::Label("Header2", screen);
    // Pointers to the three marker members let one loop fill them; their order here must match the
    // page numbers, as it must in StartPage.
    std::array<platform::GameObject*, 2>* markers[PageCount] = {&_paging1, &_paging2, &_paging3};
    auto* paging = ViewBuilder::View("Paging", screen);
    for (int i = 0; i < PageCount; ++i) {
        auto* button = ViewBuilder::BouncyButton(PageButtonName + std::to_string(i), paging);
        (*markers[i])[0] = ViewBuilder::PageMark("On", button->gameObject(), true);
        (*markers[i])[1] = ViewBuilder::PageMark("Off", button->gameObject(), false);
        _pagingButtons.emplace_back(button);
    }
    _muteButton = ViewBuilder::BouncyButton(MuteName, screen);
    _loginButton = ViewBuilder::BouncyButton(LoginName, screen);
    platform::LocalizedLabel::Bind(ViewBuilder::LabelOf(_loginButton.Get()), "Landing/Login");
    _signupButton = ViewBuilder::BouncyButton(SignupName, screen);
    platform::LocalizedLabel::Bind(ViewBuilder::LabelOf(_signupButton.Get()), "Landing/Signup");
    _videoMesh->SetActive(false);
}

void Landing::Start() {
    ScreenBase::Start();
    chibiPlayed = false;
}

// Awake must have run first, because the buttons are used here without a null test.
void Landing::OnEnable() {
    ScreenBase::OnEnable();
    platform::Ref<Landing> self(this);
    // The swipe event is shared, so the returned id is kept to let OnDisable take off this
    // listener alone. OnSwipe tests IsActive itself.
    _swipeListener = platform::GestureRecognizer::onSwipe().AddListener([self](const platform::SwipeGesture& swipe) {
        if (self) self->OnSwipe(swipe);
    });
    // Rebuilt on each enable so that entry i is always the starter of page i; without the clear
    // the list would grow by three each time.
    _playPages.clear();
    for (int i = 0; i < PageCount; ++i)
        _playPages.push_back([self, i] {
            if (self) self->StartPage(i);
        });
    _loginButton->onClick.AddListener([self] {
        if (self && self->IsActive) self->OnLoginClicked();
    });
    _signupButton->onClick.AddListener([self] {
        if (self && self->IsActive) self->OnSignupClicked();
    });
    _muteButton->onClick.AddListener([self] {
        if (self && self->IsActive) self->OnMuteClicked();
    });
    for (int i = 0; i < PageCount; ++i)
        _pagingButtons[i]->onClick.AddListener([self, i] {
            if (self && self->IsActive) self->OnPageButtonClicked(i);
        });
}

void Landing::OnDisable() {
    ScreenBase::OnDisable();
    // Everything the enable step wired goes, so enabling again never doubles a handler.
    if (_swipeListener != 0) platform::GestureRecognizer::onSwipe().RemoveListener(_swipeListener);
    // Zero means no listener is registered, so a second disable removes nothing.
    _swipeListener = 0;
    for (platform::Button* button : {_loginButton.Get(), _signupButton.Get(), _muteButton.Get()})
        if (button) button->onClick.RemoveAllListeners();
    for (auto& button : _pagingButtons)
        if (button) button->onClick.RemoveAllListeners();
    chibiPlayed = false;
}

void Landing::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    StopPages();
    // Signals that open other screens come through here too; for those the timer and clip stop and
    // nothing restarts.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) {
        _videoMesh->SetActive(false);
        _videoPlayer->Stop();
        return;
    }
    const bool guarded = platform::PlayerPrefs::GetInt(Strings::ChibiRuviLanding) == 1 || chibiPlayed;
    if (!guarded) ShowLoading(true);
    if (_notifications) _notifications->LogEvent("onboarding_screen");
    ShowSound(_audioHandler && _audioHandler->IsOn);
    HideLoading();
    _videoMesh->SetActive(false);
    _videoPlayer->Stop();
    StartPage(0);
}

// Keeps the button picture and the player volume in step: on gives _maxAudioVolume, off gives 0
// while the clip keeps playing.
void Landing::ShowSound(bool on) {
    if (auto* face = _muteButton->GetComponent<platform::Image>()) face->SetSpriteName(on ? _soundOnImage : _soundOffImage);
    _videoPlayer->SetVolume(on ? _maxAudioVolume : 0.0f);
}

void Landing::StopPages() {
    if (_pageRoutine.IsRunning()) StopCoroutine(_pageRoutine);
    _pageRoutine = {};
}

// Callers coming from input or Show must call StopPages first, or the old page's timer would go on
// and change the page later.
void Landing::StartPage(int page) {
    _currentPagePlaying = page;
    // A page without a stored text gets an empty header instead of reading past the list.
    auto textAt = [page](const std::vector<std::string>& texts) {
        return page < static_cast<int>(texts.size()) ? texts[page] : std::string();
    };
    _header1->SetText(textAt(_header1texts));
    _header2->SetText(textAt(_header2texts));
    std::array<platform::GameObject*, 2>* markers[PageCount] = {&_paging1, &_paging2, &_paging3};
    for (int i = 0; i < PageCount; ++i) {
        (*markers[i])[0]->SetActive(i == page);
        (*markers[i])[1]->SetActive(i != page);
    }
    _videoPlayer->SetUrl(CloudFolders::MediaBaseAddress() + _videos[page]);
    // The same clip length is given for each page; when the page changes is decided by PageSeconds
    // in Co_Page, not by the clip.
    _videoPlayer->SetSource(_clipSeconds);
    _videoPlayer->Play();
    // When Co_Page itself led here through _playPages, this replaces the handle of a coroutine
    // that has nothing left to do.
    _pageRoutine = StartCoroutine(Co_Page(page));
}

platform::Coroutine Landing::Co_Page(int page) {
    if (page == 0) {
        co_await platform::WaitForSeconds(FirstPageDelay);
        _videoMesh->SetActive(true);
    }
    co_await platform::WaitForSeconds(PageSeconds[page]);
    // The last page has no successor, so the sequence ends there and does not wrap round to page
    // 0.
    if (page + 1 < PageCount) _playPages[page + 1]();
}

void Landing::OnPageButtonClicked(int index) {
    if (index < 0 || index >= PageCount) return;
    StopPages();
    StartPage(index);
}

void Landing::OnSwipe(const platform::SwipeGesture& swipe) {
    if (!IsActive) return;
    StopPages();
    // Swiping left moves forward, for example from page 0 to page 1, and right moves back; the two
    // bounds keep the index within 0 to PageCount - 1.
    if (swipe.direction == platform::SwipeDirection::Left && _currentPagePlaying + 1 < PageCount)
        StartPage(_currentPagePlaying + 1);
    else if (swipe.direction == platform::SwipeDirection::Right && _currentPagePlaying > 0)
        StartPage(_currentPagePlaying - 1);
}

void Landing::OnMuteClicked() {
    // Toggle's result is the new state that gets shown; with no handler the answer is off.
    const bool on = _audioHandler ? _audioHandler->Toggle() : false;
    ShowSound(on);
}

void Landing::OnLoginClicked() { GoToScreen(ScreenName::Login); }

void Landing::OnSignupClicked() { GoToScreen(ScreenName::Signup); }
