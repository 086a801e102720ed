/*
 * Runs the shared behaviour of a pager page: it builds the views once in Awake, connects toggles
 * and swipes while enabled, and slides the content in on Show. Button, swipes and dots all end in
 * NextScreen or PreviousScreen, which derived pages define and which can use SlideTo to animate
 * the way out. A jump over more than one page travels through NextScreenIndex in the
 * OnBoardingData: the page left writes it, a page in between reads it in Co_Hop, and the page
 * reached resets it to -1. Construct must come before Show, which dereferences that data.
 */
#include "account/OnboardingPage.h"

#include "account/OnBoardingData.h"
#include "backend/IAnalyticsEvents.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/Button.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/UIView.h"
#include "platform/runtime/WaitForSeconds.h"
#include "shell/helpers/ColorHelper.h"
#include "shell/screens/ViewBuilder.h"

void OnboardingPage::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _onBoardingData = container.TryResolve<OnBoardingData>();
    // The fallback keeps later dereferences valid, but NextScreenIndex is then private to this
    // page. The analytics object has no fallback and may stay null, which LogPageEvent allows for.
    if (!_onBoardingData) _onBoardingData = std::make_shared<OnBoardingData>();
    _analytics = container.TryResolve<IAnalyticsEvents>();
}

void OnboardingPage::Awake() {
    ScreenBase::Awake();
    // A second Awake stops here, so views, toggles and the button listener are not made twice.
    if (_content) return;
    platform::GameObject* page = gameObject();
    _coach = ViewBuilder::Picture(CoachName, page);
    _uIViewLeft = ViewBuilder::Container(LeftViewName, page);
    _uIViewRight = ViewBuilder::Container(RightViewName, page);
    _content = ViewBuilder::View(ContentName, _uIViewRight->gameObject());
    _toggleGroup = _content->AddComponent<platform::ToggleGroup>();
    // The group stays off until the first option changes; OnToggleClick then enables it and
    // recolours the button in the same step.
    _toggleGroup->SetEnabled(false);
    for (int i = 0; i < OptionCount(); ++i) {
        auto* option = ViewBuilder::View(OptionName + std::to_string(i), _content);
        auto* toggle = option->AddComponent<platform::Toggle>();
        toggle->SetGraphic(option->AddComponent<platform::Image>());
        // Made again at a change of language: the language page changes it while it is open.
        platform::Ref<OnboardingPage> page(this);
        platform::LocalizedLabel::BindText(ViewBuilder::Label("Label", option),
                                           [page, i] { return page ? page->OptionLabel(i) : std::string(); });
        toggle->SetGroup(_toggleGroup.Get());
        _toggles.emplace_back(toggle);
    }
    for (int i = 0; i < PageCount; ++i) {
        auto* dot = ViewBuilder::View(DotName + std::to_string(i), page);
        auto* toggle = dot->AddComponent<platform::Toggle>();
        toggle->SetGraphic(dot->AddComponent<platform::Image>());
        toggle->SetIsOnWithoutNotify(i == PageIndex());
        _bottomToggles.emplace_back(toggle);
    }
    _errorLabel = ViewBuilder::Label(ErrorName, page);
    _errorLabel->gameObject()->AddComponent<platform::LocalizedLabel>()->SetKey("OnboardingPage/ChooseOne");
    _errorLabel->gameObject()->SetActive(false);
    _bounceButton = ViewBuilder::BouncyButton(ContinueName, page);
    _continueButtonBcg = _bounceButton->gameObject()->GetComponent<platform::Image>();
    _continueButtonBcg->SetColor(ColorHelper::LightGrayColorButton);
    // The listener holds a Ref instead of a bare this, so a click after the page is gone does
    // nothing.
    platform::Ref<OnboardingPage> self(this);
    _bounceButton->onClick.AddListener([self] {
        if (self && self->IsActive) self->ContinueButtonClick();
    });
}

void OnboardingPage::OnEnable() {
    ScreenBase::OnEnable();
    platform::Ref<OnboardingPage> self(this);
    for (auto& toggle : _toggles)
        toggle->onValueChanged.AddListener([self](bool isOn) {
            if (self) self->OnToggleClick(isOn);
        });
    for (auto& dot : _bottomToggles)
        dot->onValueChanged.AddListener([self](bool isOn) {
            if (self) self->BottomTogglesClick(isOn);
        });
    _swipeListener = platform::GestureRecognizer::onSwipe().AddListener([self](const platform::SwipeGesture& swipe) {
        if (self) self->OnSwipe(swipe);
    });
}

// Undoes OnEnable, or each enabling would add another set of listeners and one tap would be
// handled several times. RemoveAllListeners also drops listeners that other code put on these
// toggles.
void OnboardingPage::OnDisable() {
    ScreenBase::OnDisable();
    for (auto& toggle : _toggles)
        if (toggle) toggle->onValueChanged.RemoveAllListeners();
    for (auto& dot : _bottomToggles)
        if (dot) dot->onValueChanged.RemoveAllListeners();
    // The swipe event is shared by all pages, so only this page's own listener is removed. An id
    // of 0 means not subscribed.
    if (_swipeListener != 0) platform::GestureRecognizer::onSwipe().RemoveListener(_swipeListener);
    _swipeListener = 0;
}

void OnboardingPage::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    OnPageShown();
    // Arrival ends the jump. If the index stayed, Co_Hop would find a target equal to its own page
    // and take the else branch, back one page.
    if (_onBoardingData->NextScreenIndex == PageIndex()) _onBoardingData->NextScreenIndex = -1;
    platform::Ref<OnboardingPage> page(this);
    // Indexes _toggles by OptionCount(), so the count must not grow beyond what it was in Awake.
    for (int i = 0; i < OptionCount(); ++i)
        if (auto* label = _toggles[i]->gameObject()->FindChild("Label"))
            platform::LocalizedLabel::BindText(label->GetComponent<platform::Text>(),
                                               [page, i] { return page ? page->OptionLabel(i) : std::string(); });
    KeepOwnDot();
    // Both views are hidden at once, the content is put into one of them, and then both are shown,
    // so the content enters with the view that holds it: the left one when coming back from the
    // next page, otherwise the right one.
    _uIViewLeft->InstantHide();
    _uIViewRight->InstantHide();
    _errorLabel->gameObject()->SetActive(false);
    PutContentIn(ComesFromNextPage(gotoScreenSignal.PreviousScreenName) ? _uIViewLeft.Get() : _uIViewRight.Get());
    _uIViewLeft->Show();
    _uIViewRight->Show();
    // The first page is never between two others, so it has no jump to carry on. For a tap on dot
    // 2 from page 0, page 1 finds target 2, waits and calls NextScreen; page 2 has already reset
    // the index, so its own Co_Hop ends.
    if (PageIndex() > 0) StartCoroutine(Co_Hop());
    LogPageEvent(ScreenEvent(), RecordingEvent());
}

// Only x is reset; y and z keep their local values in the new parent.
void OnboardingPage::PutContentIn(platform::UIView* view) {
    auto* transform = _content->transform();
    transform->SetParent(view->gameObject()->transform(), false);
    glm::vec3 position = transform->localPosition();
    position.x = 0.0f;
    transform->SetLocalPosition(position);
}

bool OnboardingPage::ContentInLeftView() const {
    return _content->transform()->parent() == _uIViewLeft->gameObject()->transform();
}

platform::Coroutine OnboardingPage::Co_Hop() {
    co_await platform::WaitForSeconds(_onBoardingData->MovingSpeed);
    // Read after the wait, so a dot tapped or a jump cancelled meanwhile counts.
    const int target = _onBoardingData->NextScreenIndex;
    if (target == -1 || !IsActive) co_return;
    if (target > PageIndex())
        NextScreen();
    else
        PreviousScreen();
}

void OnboardingPage::LogPageEvent(const std::string& event, const std::string& recording) {
    if (_analytics) _analytics->LogEvent(event);
    platform::Services::SessionRecording().SendEvent(recording);
}

// The lowest index wins if several are on: with options 1 and 3 on, the result is 1.
int OnboardingPage::FirstOptionOn() const {
    for (int i = 0; i < static_cast<int>(_toggles.size()); ++i)
        if (_toggles[i] && _toggles[i]->isOn()) return i;
    return -1;
}

void OnboardingPage::ContinueButtonClick() {
    platform::Ref<OnboardingPage> self(this);
    // The page is checked again when the bounce calls back, since it may have been left by then.
    ViewBuilder::Bounce(_bounceButton.Get(), [self] {
        if (self && self->IsActive) self->NextScreen();
    });
}

// Runs for switching on and off alike. Either one enables the group and clears the error, but only
// switching on stores a choice.
void OnboardingPage::OnToggleClick(bool isOn) {
    if (!IsActive) return;
    if (!_groupEnabled) {
        _groupEnabled = true;
        _toggleGroup->SetEnabled(true);
        _continueButtonBcg->SetColor(ColorHelper::RedColor1);
    }
    if (isOn) {
        const int option = FirstOptionOn();
        if (option >= 0) StoreChoice(option);
    }
    _errorLabel->gameObject()->SetActive(false);
}

void OnboardingPage::KeepOwnDot() {
    // Set without notifying, or each change would call BottomTogglesClick again.
    for (int i = 0; i < static_cast<int>(_bottomToggles.size()); ++i)
        _bottomToggles[i]->SetIsOnWithoutNotify(i == PageIndex());
}

void OnboardingPage::BottomTogglesClick(bool isOn) {
    // Tapping the page's own dot switches it off and lands here, where it is lit again.
    if (!isOn || !IsActive) {
        KeepOwnDot();
        return;
    }
    int target = -1;
    // On page 1 a tap on dot 2 leaves dots 1 and 2 both on; skipping the own index gives 2. This
    // must run before KeepOwnDot, which wipes the tapped dot.
    for (int i = 0; i < static_cast<int>(_bottomToggles.size()); ++i)
        if (i != PageIndex() && _bottomToggles[i]->isOn()) target = i;
    KeepOwnDot();
    if (target == -1) {
        _onBoardingData->NextScreenIndex = -1;
        return;
    }
    _onBoardingData->NextScreenIndex = target;
    if (target > PageIndex())
        NextScreen();
    else
        PreviousScreen();
}

void OnboardingPage::OnSwipe(const platform::SwipeGesture& swipe) {
    if (!IsActive) return;
    if (swipe.direction == platform::SwipeDirection::Left)
        NextScreen();
    else if (swipe.direction == platform::SwipeDirection::Right)
        PreviousScreen();
}

void OnboardingPage::ShowError() { _errorLabel->gameObject()->SetActive(true); }

void OnboardingPage::PreviousScreen() {}

void OnboardingPage::SlideTo(bool left, ScreenName target) {
    // The content changes parent before the views hide, because it leaves with whichever view
    // holds it.
    PutContentIn(left ? _uIViewLeft.Get() : _uIViewRight.Get());
    _uIViewLeft->Hide();
    _uIViewRight->Hide();
    StartCoroutine(Co_GoAfterSlide(target));
}

platform::Coroutine OnboardingPage::Co_GoAfterSlide(ScreenName target) {
    // Changing screen only after SlideSeconds gives the hide animation time to be seen.
    co_await platform::WaitForSeconds(SlideSeconds);
    GoToScreen(target, ThisScreenName());
}
