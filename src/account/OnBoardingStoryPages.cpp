/*
 * Builds the pages from the variant's table and slides between them. Awake creates the widgets,
 * Start hides the page container, and Show resets to page 0 and reveals it, so Show must come
 * after Start. From then on Continue, an answer, the dots and Back change _currentScreen, slide
 * the two pages concerned and let UpdateHeader bring the rest in line. An answer also fills in the
 * solution page's text. Going on from the last page sets _currentScreen to the page count and
 * leaves for sign-up.
 */
#include "account/OnBoardingStoryPages.h"

#include "account/OnBoardingData.h"
#include "account/PageDots.h"
#include "account/TapHint.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Screen.h"
#include "platform/runtime/WaitForSeconds.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "platform/ui/Tween.h"
#include "platform/wiring/DiContainer.h"
#include "shell/effects/ButtonEffect.h"
#include "shell/effects/FishingAnimation.h"
#include "shell/effects/HandAnimations.h"
#include "shell/services/NotificationHandler.h"
#include "shell/effects/ScaleInAndBounceButton.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/model/Languages.h"
#include "shell/model/Strings.h"
#include "shell/helpers/Utf8.h"

namespace {

// The text keys and log names of one page. text is null where there is no fixed story text: the
// question shows answers, and the solution gets its text from the answer chosen.
struct PageWords {
    const char* header;
    const char* event;
    const char* recording;
    const char* text;
};

PageWords WordsOf(OnBoardingStoryPages::Page page) {
    switch (page) {
    case OnBoardingStoryPages::Page::DidYouKnow:
        return {"DidYouKnow/Header", "did_you_know", "did you know", "DidYouKnow/Text"};
    case OnBoardingStoryPages::Page::OurUsersEnjoy:
        return {"OurUsersEnjoy/Header", "what_our_users", "what our users", "OurUsersEnjoy/Text"};
    case OnBoardingStoryPages::Page::WhatBroughtYou:
        return {"WhatBroughtYou/Header", "what_can_we_help", "what can we help", nullptr};
    case OnBoardingStoryPages::Page::AffordableSolution:
        return {"AffordableSolution/Header", "affordable_solution", "affordable solution", nullptr};
    }
    return {"", "", "", nullptr};
}

// Changes x alone, so the y and z given by the layout stay as they were.
void SetLocalX(platform::Transform* transform, float x) {
    glm::vec3 position = transform->localPosition();
    position.x = x;
    transform->SetLocalPosition(position);
}

ScaleInAndBounceButton* MakePopIn(platform::GameObject* object) {
    auto* pop = object->AddComponent<ScaleInAndBounceButton>();
    pop->scaleTime = 0.15f;
    pop->bounceTime = 0.1f;
    pop->bounce1 = 1.1f;
    return pop;
}

} // namespace

void OnBoardingStoryPages::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _notifications = container.TryResolve<NotificationHandler>();
    _onBoardingData = container.TryResolve<OnBoardingData>();
    // Later code reads _onBoardingData without a null test, so a default stands in when the
    // container has none. _notifications may stay null and is tested at each use.
    if (!_onBoardingData) _onBoardingData = std::make_shared<OnBoardingData>();
}

void OnBoardingStoryPages::Awake() {
    // _container doubles as the mark that the widgets exist; building twice would add second
    // entries to _content, _toggles and the answers.
    if (_container) return;
    platform::GameObject* screen = gameObject();
    _header = ViewBuilder::Label(HeaderName, screen);
    _backButton = ViewBuilder::BouncyButton(BackName, screen);
    ViewBuilder::LabelOf(_backButton.Get())->SetText("<");
    _container = ViewBuilder::View(ContainerName, screen);
    for (int i = 0; i < PageCount(); ++i) {
        auto* page = ViewBuilder::View(PageName + std::to_string(i), _container);
        auto* slide = page->AddComponent<FishingAnimation>();
        slide->_moveTime = 0.3f;
        slide->_delay = 0.05f;
        MakePopIn(page);
        _content.emplace_back(page->transform());
        // Makes a child of the page and enters it in the slide's _elements, the list that
        // PlacePages puts back in place at each showing.
        auto element = [&](const std::string& name) {
            auto* object = ViewBuilder::View(name, page);
            slide->_elements.emplace_back(object->transform());
            return object;
        };
        const PageWords words = WordsOf(PageAt(i));
        if (words.text) platform::LocalizedLabel::Bind(ViewBuilder::Label("Text", element("Story")), words.text);
        switch (PageAt(i)) {
        case Page::WhatBroughtYou: {
            auto* answers = element("Answers");
            _whatBroughtYouToggleGroup = answers->AddComponent<platform::ToggleGroup>();
            // No answer is chosen at first, so the group must accept none on. UpdateHeader reads
            // this same flag as "not answered yet".
            _whatBroughtYouToggleGroup->SetAllowSwitchOff(true);
            for (int a = 0; a < AnswerCount; ++a) {
                auto* object = ViewBuilder::View(AnswerName + std::to_string(a), answers);
                auto* toggle = object->AddComponent<platform::Toggle>();
                toggle->SetGraphic(object->AddComponent<platform::Image>());
                platform::LocalizedLabel::Bind(ViewBuilder::Label("Label", object), "WhatBroughtYou/Answer" + std::to_string(a));
                toggle->SetGroup(_whatBroughtYouToggleGroup.Get());
                _whatBroughtYouToggles.emplace_back(toggle);
            }
            break;
        }
        case Page::OurUsersEnjoy:
            _ourUsersEnjoyLayer = element("Layer")->AddComponent<platform::HorizontalLayoutGroup>(true);
            break;
        case Page::AffordableSolution: {
            auto* boxes = element("Solution");
            _smallBox = ViewBuilder::View("SmallBox", boxes);
            _solutionTextSmallBox = ViewBuilder::Label("Text", _smallBox);
            _largeBox = ViewBuilder::View("LargeBox", boxes);
            _solutionTextLargeBox = ViewBuilder::Label("Text", _largeBox);
            // The small box shows until an answer's text proves too long for it.
            _largeBox->SetActive(false);
            break;
        }
        case Page::DidYouKnow: break;
        }
    }
    auto* dots = ViewBuilder::View("Dots", screen);
    _bottomToggleGroup = dots->AddComponent<platform::ToggleGroup>();
    for (int i = 0; i < PageCount(); ++i) {
        auto* dot = ViewBuilder::View(DotName + std::to_string(i), dots);
        auto* toggle = dot->AddComponent<platform::Toggle>();
        toggle->SetGraphic(dot->AddComponent<platform::Image>());
        toggle->SetIsOnWithoutNotify(i == 0);
        toggle->SetGroup(_bottomToggleGroup.Get());
        // Tappable from the last page on.
        toggle->SetInteractable(false);
        _toggles.emplace_back(toggle);
    }
    _continueButton = ViewBuilder::BouncyButton(ContinueName, screen);
    _continueText = ViewBuilder::LabelOf(_continueButton.Get());
    MakePopIn(_continueButton->gameObject());
    _continueButton->gameObject()->AddComponent<ButtonEffect>()->SetImage(
        ViewBuilder::Picture("Shine", _continueButton->gameObject())->transform());

    auto* handStart = ViewBuilder::View("HandStart", screen);
    auto* hand = ViewBuilder::View("Hand", screen);
    ViewBuilder::Picture("Circle", hand);
    ViewBuilder::Picture(HandAnimations::FingerName, hand);
    _hand = hand->AddComponent<HandAnimations>();
    _hand->_originalPosition = handStart->transform();
    _overlapFix = ViewBuilder::View("OverlapFix", screen);
    _transparentImage = ViewBuilder::Picture("Blocker", screen)->gameObject();
    _transparentImage->SetActive(false);
}

void OnBoardingStoryPages::Start() {
    ScreenBase::Start();
    _container->SetActive(false);
    // With this setting the width is taken only here and Show reuses it; the other variants
    // measure it at each showing.
    if (_variant.placesPagesAtStart) {
        _screenWidth = platform::Screen::width();
        PlacePages();
    }
}

void OnBoardingStoryPages::OnEnable() {
    ScreenBase::OnEnable();
    platform::Ref<OnBoardingStoryPages> self(this);
    for (auto& toggle : _whatBroughtYouToggles) {
        toggle->onValueChanged.AddListener([self](bool isOn) {
            if (self) self->WhatBroughtYouClicked(isOn);
        });
        // The shift is an absolute x, so repeating it at each enable doesn't add up.
        if (Languages::GetLanguageIndex() == 3) SetLocalX(toggle->transform(), -15.0f);
    }
    for (auto& dot : _toggles)
        dot->onValueChanged.AddListener([self](bool isOn) {
            // IsActive isn't tested here because BottomTogglesClick tests it itself.
            if (self) self->BottomTogglesClick(isOn);
        });
    _continueButton->onClick.AddListener([self] {
        if (self && self->IsActive) self->ContinueButtonClick();
    });
}

void OnBoardingStoryPages::OnDisable() {
    ScreenBase::OnDisable();
    for (auto* list : {&_whatBroughtYouToggles, &_toggles})
        for (auto& toggle : *list)
            if (toggle) toggle->onValueChanged.RemoveAllListeners();
    if (_continueButton) _continueButton->onClick.RemoveAllListeners();
}

// Gives -1 when the table has no question. NextScreen compares the result with _currentScreen,
// which isn't negative, so no hint starts then.
int OnBoardingStoryPages::QuestionPage() const {
    for (int i = 0; i < PageCount(); ++i)
        if (PageAt(i) == Page::WhatBroughtYou) return i;
    return -1;
}

// Pages wait at x = width, so their elements must move to minus the width to show: with a width of
// 1080, 1080 - 1080 = 0. A first page that stays home is at 0 itself and needs no shift.
float OnBoardingStoryPages::OnScreenX(int page) const {
    const bool firstStaysHome = page == 0 && !_variant.slidesFirstPageIn;
    return firstStaysHome ? 0.0f : -static_cast<float>(_screenWidth);
}

// Every page but a first page that stays home waits one width to the right; its elements sit
// where the page would come into view.
void OnBoardingStoryPages::PlacePages() {
    const float w = static_cast<float>(_screenWidth);
    for (int i = 0; i < PageCount(); ++i) {
        // The exact comparison works because OnScreenX gives either a literal 0 or minus the
        // screen width.
        const bool home = OnScreenX(i) == 0.0f;
        SetLocalX(_content[i].Get(), home ? 0.0f : w);
        auto* slide = _content[i]->gameObject()->GetComponent<FishingAnimation>();
        // A slide or tween left from an earlier showing would go on moving the elements away from
        // the places set here.
        slide->StopAllCoroutines();
        for (auto& element : slide->_elements) {
            platform::Tween::Kill(element->gameObject(), false);
            // For a waiting page the sum is 0 (-1080 + 1080), so its elements rest at the page's
            // own origin, one width off screen.
            SetLocalX(element.Get(), home ? 0.0f : OnScreenX(i) + w);
        }
    }
}

void OnBoardingStoryPages::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    // The signal can name another screen; only this screen's own showing may reset the pages.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    if (!_variant.placesPagesAtStart) _screenWidth = platform::Screen::width();
    PlacePages();
    // Only the position starts over. _clickDetected and the group's switch-off flag are kept, so
    // after an earlier answer the hint stays away and Continue shows on the question.
    _currentScreen = 0;
    // If leaving the screen cut a dot's journey short, _moving would still be true and the dots
    // would ignore taps; the blocker is taken down for the same reason.
    _moving = false;
    _transparentImage->SetActive(false);
    _container->SetActive(true);
    _overlapFix->SetActive(false);
    if (_variant.slidesFirstPageIn) {
        UpdateHeader();
        Slide(0, OnScreenX(0));
        // Versions B and C slide the first page in and open on the question, so the hint belongs
        // here and not in NextScreen.
        if (!_clickDetected) StartHint();
    } else {
        _content[0]->gameObject()->GetComponent<ScaleInAndBounceButton>()->ScaleInAndBounce();
        StartCoroutine(Co_ContinueIn(1.0f));
        UpdateHeader();
    }
    if (_ourUsersEnjoyLayer) {
        const int language = Languages::GetLanguageIndex();
        // Language index 2 gets 33, index 3 gets 29 and the others 45; setting it at each showing
        // picks up a language changed in between.
        _ourUsersEnjoyLayer->SetSpacing(language == 2 ? 33.0f : language == 3 ? 29.0f : 45.0f);
    }
    if (_variant.sendsShownEvent) LogPair("onboarding_screens", "onboarding screens");
}

// Analytics is skipped without a notification handler, while the session recording gets its event
// either way.
void OnBoardingStoryPages::LogPair(const std::string& event, const std::string& recording) {
    if (_notifications) _notifications->LogEvent(event);
    platform::Services::SessionRecording().SendEvent(recording);
}

platform::Coroutine OnBoardingStoryPages::Co_ContinueIn(float delay) {
    co_await platform::WaitForSeconds(delay);
    _continueButton->GetComponent<ScaleInAndBounceButton>()->ScaleInAndBounce();
    _continueButton->GetComponent<ButtonEffect>()->RestartAnimation(0.3f);
}

platform::Coroutine OnBoardingStoryPages::Co_ShineAfter(float delay) {
    co_await platform::WaitForSeconds(delay);
    _continueButton->GetComponent<ButtonEffect>()->RestartAnimation(0.0f);
}

// Brings Continue, the header, the dots, the log and Back in line with _currentScreen. That must
// be a page index and not the end state, since PageAt and _toggles are indexed with it.
void OnBoardingStoryPages::UpdateHeader() {
    platform::LocalizedLabel::Bind(_continueText, Strings::Common_CONTINUE);
    const Page page = PageAt(_currentScreen);
    // The flag stays true until the user's first answer, so Continue is hidden on the question
    // until then; afterwards the page can be passed like the others.
    const bool unanswered = page == Page::WhatBroughtYou && _whatBroughtYouToggleGroup->allowSwitchOff();
    if (unanswered) {
        _continueButton->gameObject()->SetActive(false);
        _continueHidden = true;
    } else {
        _continueButton->gameObject()->SetActive(true);
        // Runs only on the change from hidden to shown, so ordinary page turns don't replay the
        // shine or the pop-in.
        if (_continueHidden) {
            StartCoroutine(Co_ShineAfter(3.0f));
            if (_variant.continuePopsIn) StartCoroutine(Co_ContinueIn(0.1f));
        }
        _continueHidden = false;
    }
    const PageWords words = WordsOf(page);
    platform::LocalizedLabel::Bind(_header, words.header);
    // Set without notice, since a notified change would reach BottomTogglesClick as if the dot had
    // been tapped.
    _toggles[_currentScreen]->SetIsOnWithoutNotify(true);
    LogPair(words.event, words.recording);
    // Nothing in this class locks the dots again, so they stay tappable after going back and at
    // later showings.
    if (_currentScreen == PageCount() - 1)
        for (auto& dot : _toggles) dot->SetInteractable(true);
    // The optional is tested for being set, not for which screen it names.
    const bool backOnFirst = _variant.backFromFirst && !_onBoardingData->VideoNotLoaded;
    _backButton->gameObject()->SetActive(_currentScreen > 0 || backOnFirst);
}

void OnBoardingStoryPages::Slide(int page, float x) {
    _content[page]->gameObject()->GetComponent<FishingAnimation>()->StartFishing(x);
}

// The page left goes off one width to the side it leaves by; the page reached comes into view.
void OnBoardingStoryPages::SlideTo(int from, int to) {
    const float w = static_cast<float>(_screenWidth);
    // With a width of 1080, going on takes the elements of page 1 from -1080 to -2160, off the
    // left edge; going back takes them to 0, where they waited before.
    Slide(from, OnScreenX(from) + (to > from ? -w : w));
    Slide(to, OnScreenX(to));
}

void OnBoardingStoryPages::ContinueButtonClick() {
    platform::Ref<OnBoardingStoryPages> self(this);
    // The move waits for the bounce's callback, and the screen may have gone or become inactive in
    // the meantime, hence the second test.
    ViewBuilder::Bounce(_continueButton.Get(), [self] {
        if (self && self->IsActive) self->NextScreen();
    });
}

void OnBoardingStoryPages::NextScreen() {
    if (_currentScreen >= PageCount() - 1) {
        // One past the last index: this ends the loop in PrevNextMovement and makes OnBackClicked
        // neither slide nor update the header.
        _currentScreen = EndState();
        GoToScreen(ScreenName::Signup);
        return;
    }
    const int from = _currentScreen++;
    SlideTo(from, _currentScreen);
    // Where the first page stays home, the hint waits until the user moves forward onto the
    // question, and it is left out once an answer was tapped.
    if (!_variant.slidesFirstPageIn && _currentScreen == QuestionPage() && !_clickDetected) StartHint();
    UpdateHeader();
}

void OnBoardingStoryPages::OnBackClicked() {
    // The hint points at answers that may be about to slide away; stopping it also unlocks them.
    StopHint();
    // Page 0 leaves for the variant's back screen if there is one, a later page steps back by one,
    // and the end state stays as it is.
    if (_currentScreen == 0) {
        if (_variant.backFromFirst) GoToScreen(*_variant.backFromFirst, ThisScreenName());
    } else if (_currentScreen < PageCount()) {
        const int from = _currentScreen--;
        SlideTo(from, _currentScreen);
    }
    if (_currentScreen < PageCount()) UpdateHeader();
}

void OnBoardingStoryPages::StartHint() {
    // Keeps to one hint at a time, so _handCoroutine refers to the one that is running.
    StopHint();
    platform::Ref<OnBoardingStoryPages> self(this);
    TapHint hint;
    hint.hand = _hand;
    hint.answers = _whatBroughtYouToggles;
    hint.shown = 0;
    // Also true once the screen is gone, so the hint has no reason to go on.
    hint.answered = [self] { return !self || self->_clickDetected; };
    _handCoroutine = StartCoroutine(TapHint::Run(platform::Ref<platform::Component>(this), std::move(hint)));
}

void OnBoardingStoryPages::StopHint() {
    // Without a running hint the answers are left alone, so the lock that an answer sets isn't
    // lifted early.
    if (!_handCoroutine.IsRunning()) return;
    StopCoroutine(_handCoroutine);
    _handCoroutine = {};
    // A hint stopped between its locking and its taps must not leave the answers locked.
    for (auto& toggle : _whatBroughtYouToggles) toggle->SetInteractable(true);
}

void OnBoardingStoryPages::WhatBroughtYouClicked(bool isOn) {
    // The hint locks the answers before its own taps, so a change on a locked toggle isn't the
    // user's. The first toggle stands for all five, since they are locked and unlocked together.
    if (_whatBroughtYouToggles[0]->interactable()) _clickDetected = true;
    // Turning an answer off counts as a click but doesn't move on. The hint's taps also end here
    // while the user hasn't tapped yet.
    if (!isOn || !_clickDetected) return;
    // From here on one answer stays chosen, which also lets UpdateHeader show Continue on this
    // page.
    _whatBroughtYouToggleGroup->SetAllowSwitchOff(false);
    StartCoroutine(NextScreenCooroutine());
    // Locked until NextScreenCooroutine unlocks them after StepSeconds, so a second tap can't
    // start a second page turn.
    for (auto& toggle : _whatBroughtYouToggles) toggle->SetInteractable(false);
    int chosen = -1;
    for (int i = 0; i < AnswerCount && chosen < 0; ++i)
        if (_whatBroughtYouToggles[i]->isOn()) chosen = i;
    if (chosen < 0) return;
    std::string words = AnswerValues[chosen];
    // The recording gets "pain relief" for pain_relief, while the analytics event keeps the
    // underscore.
    for (char& c : words)
        if (c == '_') c = ' ';
    if (_notifications) _notifications->LogEvent("what_can_we_help_choice", "choice", AnswerValues[chosen]);
    platform::Services::SessionRecording().SendEvent("what can we help choice: " + words);
    // The key ends in the answer's index, so the order of AnswerValues must match that of the
    // numbered texts.
    const std::string text = platform::Localization::Get(Strings::AffordableSolution_Text + std::to_string(chosen));
    // Characters count, not bytes: 150 two-byte letters fill 300 bytes and still go in the small
    // box, while 151 characters need the large one.
    const bool small = Utf8::CharCount(text) <= SmallBoxLimit;
    _smallBox->SetActive(small);
    _largeBox->SetActive(!small);
    _solutionTextSmallBox->SetText(text);
    _solutionTextLargeBox->SetText(text);
}

platform::Coroutine OnBoardingStoryPages::NextScreenCooroutine() {
    co_await platform::WaitForSeconds(StepSeconds);
    // Unlocked before moving on, so a user who comes back can change the answer.
    for (auto& toggle : _whatBroughtYouToggles) toggle->SetInteractable(true);
    NextScreen();
}

void OnBoardingStoryPages::BottomTogglesClick(bool isOn) {
    // One tap turns a dot on and another off, so only the "on" event counts; taps during a journey
    // are ignored.
    if (!isOn || !IsActive || _moving) return;
    const int index = PageDots::TakeTapped(_toggles, _bottomToggleGroup.Get());
    if (index < 0) return;
    StartCoroutine(PrevNextMovement(index));
}

// One page every 0.3 s towards the tapped dot's page, behind the touch blocker.
platform::Coroutine OnBoardingStoryPages::PrevNextMovement(int next) {
    _moving = true;
    // From page 3 to a tapped page 1 the loop steps 3, 2, 1. It also ends if a step reaches the
    // end state, which no dot stands for.
    while (_currentScreen != next && _currentScreen < PageCount()) {
        _transparentImage->SetActive(true);
        if (_currentScreen < next) {
            co_await platform::WaitForSeconds(StepSeconds);
            // NextScreen doesn't stop a hint, so answers it had locked are released here; on the
            // way back OnBackClicked does this through StopHint.
            for (auto& toggle : _whatBroughtYouToggles) toggle->SetInteractable(true);
            NextScreen();
        } else {
            OnBackClicked();
            co_await platform::WaitForSeconds(StepSeconds);
        }
    }
    _transparentImage->SetActive(false);
    // Lights the dot of the page reached; the end state has no dot, hence the test.
    if (_currentScreen < PageCount()) _toggles[_currentScreen]->SetIsOnWithoutNotify(true);
    _moving = false;
}
