/*
 * Runs the questionnaire as a small state machine: _currentScreen holds the page, and
 * OnNextClicked and OnBackClicked change it and slide the panels. Awake builds the views once,
 * OnEnable and OnDisable add and remove the listeners, and Show returns to the first page. Changes
 * of an answer reach NextButtonUpdate or HowOfftenToggleGroup, which decide whether Next is
 * visible. A tapped dot starts Co_DotJump, which walks page by page through the same Next and Back
 * handlers. Several coroutines run on after the tap that began them, so they look at
 * _currentScreen again after waiting.
 */
#include "account/BeforeSignUp.h"

#include "account/PageDots.h"
#include "account/TapHint.h"

#include "platform/ui/LocalizedLabel.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Screen.h"
#include "platform/runtime/WaitForSeconds.h"
#include "platform/services/Services.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Tween.h"
#include "platform/wiring/DiContainer.h"
#include "shell/effects/ButtonEffect.h"
#include "shell/effects/FishingAnimation.h"
#include "shell/effects/HandAnimations.h"
#include "shell/effects/HeartBeating.h"
#include "shell/services/NotificationHandler.h"
#include "shell/effects/ScaleInAndBounceButton.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/model/Strings.h"

namespace {

// Panels are numbered without a gap and pages are not: page value 4 uses panel 3, so a page number
// cannot serve as a panel index.
constexpr int PanelCount = 4;

int PageNumber(BeforeSignUpState page) { return static_cast<int>(page); }

// The dot of a page: pages 0 to 2 have dots 0 to 2, page 4 has dot 3.
int DotOf(BeforeSignUpState page) {
    return page == BeforeSignUpState::ExploreBeforeSignUp ? 3 : PageNumber(page);
}

// Walks from the transform itself up through its parents to the nearest ScaleInAndBounceButton;
// gives null when there is none or the transform is null.
ScaleInAndBounceButton* BounceInOf(platform::Transform* transform) {
    for (platform::Transform* t = transform; t; t = t->parent())
        if (auto* bounce = t->gameObject()->GetComponent<ScaleInAndBounceButton>()) return bounce;
    return nullptr;
}

void SetScale(platform::Transform* transform, float scale) {
    if (transform) transform->SetLocalScale(glm::vec3(scale));
}

void SetLocalX(platform::Transform* transform, float x) {
    glm::vec3 position = transform->localPosition();
    position.x = x;
    transform->SetLocalPosition(position);
}

} // namespace

std::string BeforeSignUp::PageName(BeforeSignUpState page) {
    switch (page) {
    case BeforeSignUpState::WhatsYourWhy: return "WhatsYourWhy";
    case BeforeSignUpState::HowOftenStretch: return "HowOftenStretch";
    case BeforeSignUpState::HaveFullControl: return "HaveFullControl";
    case BeforeSignUpState::ExploreBeforeSignUp: return "ExploreBeforeSignUp";
    case BeforeSignUpState::EndState: return "EndState";
    }
    // Reached by a value outside the enum, such as a cast of 3.
    return "";
}

void BeforeSignUp::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _notifications = container.TryResolve<NotificationHandler>();
}

void BeforeSignUp::Awake() {
    // _nextButton marks a finished build, so a second Awake adds no second set of views.
    if (_nextButton) return;
    platform::GameObject* screen = gameObject();
    _header = ViewBuilder::Label(HeaderName, screen);
    _backButton = ViewBuilder::BouncyButton(BackName, screen);
    ViewBuilder::LabelOf(_backButton.Get())->SetText("<");

    for (int i = 0; i < PanelCount; ++i) {
        auto* panel = ViewBuilder::View(PanelName + std::to_string(i), screen);
        auto* slide = panel->AddComponent<FishingAnimation>();
        slide->_moveTime = 0.3f;
        slide->_delay = 0.05f;
        if (i == 2) panel->AddComponent<ScaleInAndBounceButton>();
        _content.emplace_back(panel->transform());
    }
    // Adds a view to a panel and registers it with the panel's FishingAnimation. Show brings home
    // the registered elements, so a view added another way would be missed by that reset.
    auto addElement = [this](int panel, const std::string& name) {
        auto* element = ViewBuilder::View(name, _content[panel]->gameObject());
        _content[panel]->gameObject()->GetComponent<FishingAnimation>()->_elements.emplace_back(element->transform());
        return element;
    };
    // Nests the toggle in a holder. The holder is the registered element and carries the bounce,
    // so scaling it in leaves the toggle's own scale alone.
    auto addToggle = [&](int panel, const std::string& name, const std::string& key) {
        auto* holder = addElement(panel, name + "Holder");
        auto* bounce = holder->AddComponent<ScaleInAndBounceButton>();
        bounce->scaleTime = 0.15f;
        bounce->bounceTime = 0.1f;
        bounce->bounce1 = 1.1f;
        auto* object = ViewBuilder::View(name, holder);
        auto* toggle = object->AddComponent<platform::Toggle>();
        toggle->SetGraphic(object->AddComponent<platform::Image>());
        platform::LocalizedLabel::Bind(ViewBuilder::Label("Label", object), key);
        return toggle;
    };
    for (int i = 0; i < ReasonCount; ++i)
        _yourWhyToggles.emplace_back(addToggle(0, ReasonName + std::to_string(i), "BeforeSignUp/Why" + std::to_string(i)));
    _howOfftenToggeGroup = _content[1]->gameObject()->AddComponent<platform::ToggleGroup>();
    // Nothing is ticked at first, so the group has to allow an empty state; HowOfftenToggleGroup
    // forbids it after the first answer.
    _howOfftenToggeGroup->SetAllowSwitchOff(true);
    for (int i = 0; i < FrequencyCount; ++i) {
        auto* toggle = addToggle(1, FrequencyName + std::to_string(i), "BeforeSignUp/Often" + std::to_string(i));
        toggle->SetGroup(_howOfftenToggeGroup.Get());
        _howOftenToggles.emplace_back(toggle);
    }
    platform::LocalizedLabel::Bind(ViewBuilder::Label("Text", addElement(2, "FullControl")), "BeforeSignUp/FullControl");
    auto* explore = addElement(3, "Explore");
    platform::LocalizedLabel::Bind(ViewBuilder::Label("Text", explore), "BeforeSignUp/Explore");
    ViewBuilder::Picture("Heart", explore)->gameObject()->AddComponent<HeartBeating>();

    auto* dots = ViewBuilder::View("Dots", screen);
    _bottomToggleGroup = dots->AddComponent<platform::ToggleGroup>();
    for (int i = 0; i < 4; ++i) {
        auto* dot = ViewBuilder::View(DotName + std::to_string(i), dots);
        auto* toggle = dot->AddComponent<platform::Toggle>();
        toggle->SetGraphic(dot->AddComponent<platform::Image>());
        toggle->SetIsOnWithoutNotify(i == 0);
        toggle->SetGroup(_bottomToggleGroup.Get());
        _toggles.emplace_back(toggle);
    }
    _lastDot = ViewBuilder::View("LastDot", dots);
    _lastDot->SetActive(false);

    _nextButton = ViewBuilder::BouncyButton(NextName, screen);
    platform::LocalizedLabel::Bind(ViewBuilder::LabelOf(_nextButton.Get()), Strings::Common_CONTINUE);
    auto* nextBounce = _nextButton->gameObject()->AddComponent<ScaleInAndBounceButton>();
    nextBounce->scaleTime = 0.15f;
    nextBounce->bounceTime = 0.1f;
    nextBounce->bounce1 = 1.1f;
    auto* shine = _nextButton->gameObject()->AddComponent<ButtonEffect>();
    shine->SetImage(ViewBuilder::Picture("Shine", _nextButton->gameObject())->transform());
    _nextButton->gameObject()->SetActive(false);

    auto* handStart = ViewBuilder::View("HandStart", screen);
    auto* hand = ViewBuilder::View(HandName, screen);
    ViewBuilder::Picture("Circle", hand);
    ViewBuilder::Picture(HandAnimations::FingerName, hand);
    _hand = hand->AddComponent<HandAnimations>();
    _hand->_originalPosition = handStart->transform();

    _transparentImage = ViewBuilder::Picture(CoverName, screen)->gameObject();
    _transparentImage->SetActive(false);
}

void BeforeSignUp::OnEnable() {
    ScreenBase::OnEnable();
    // OnDisable removes these listeners again, so they do not pile up over several enablings. Each
    // lambda tests its Ref before it touches the screen.
    platform::Ref<BeforeSignUp> self(this);
    _nextButton->onClick.AddListener([self] {
        if (self && self->IsActive) self->OnNextClicked();
    });
    for (auto& toggle : _yourWhyToggles)
        toggle->onValueChanged.AddListener([self](bool) {
            if (self) self->NextButtonUpdate();
        });
    for (auto& toggle : _howOftenToggles)
        toggle->onValueChanged.AddListener([self](bool isOn) {
            if (self) self->HowOfftenToggleGroup(isOn);
        });
    for (auto& dot : _toggles)
        dot->onValueChanged.AddListener([self](bool isOn) {
            if (self) self->BottomTogglesClick(isOn);
        });
}

void BeforeSignUp::OnDisable() {
    ScreenBase::OnDisable();
    if (_nextButton) _nextButton->onClick.RemoveAllListeners();
    for (auto* list : {&_yourWhyToggles, &_howOftenToggles, &_toggles})
        for (auto& toggle : *list)
            if (toggle) toggle->onValueChanged.RemoveAllListeners();
}

void BeforeSignUp::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    _screenWidth = platform::Screen::width();
    _currentScreen = BeforeSignUpState::WhatsYourWhy;
    _jumping = false;
    _transparentImage->SetActive(false);
    UpdateScreen();
    // Panel 0 stays in view while panels 1 to 3 wait one screen width to the right. Later slides
    // are computed from the same stored width.
    for (int panel = 1; panel < PanelCount; ++panel) MovePanel(panel, static_cast<float>(_screenWidth));
    // Each opening starts from the first page: the elements a last visit slid away come home.
    for (auto& panel : _content) {
        auto* slide = panel->gameObject()->GetComponent<FishingAnimation>();
        // Running slides and tweens are stopped first, or they would move the elements again after
        // x is set to 0.
        slide->StopAllCoroutines();
        for (auto& element : slide->_elements) {
            platform::Tween::Kill(element->gameObject(), false);
            SetLocalX(element.Get(), 0.0f);
        }
    }
    AnimatinScaleToggles(_yourWhyToggles);
    if (_notifications) _notifications->LogEvent("before_signup_screens");
    platform::Services::SessionRecording().SendEvent("onboarding screen");
}

void BeforeSignUp::Update() {
    ScreenBase::Update();
    if (_lastDot && _lastDot->activeSelf()) _lastDot->SetActive(false);
}

void BeforeSignUp::UpdateScreen() {
    // EndState has no dot: DotOf would give 5 for a list of four.
    if (_currentScreen == BeforeSignUpState::EndState) return;
    _backButton->gameObject()->SetActive(_currentScreen != BeforeSignUpState::WhatsYourWhy);
    if (_currentScreen == BeforeSignUpState::ExploreBeforeSignUp)
        for (auto& dot : _toggles) dot->SetInteractable(true);
    switch (_currentScreen) {
    case BeforeSignUpState::WhatsYourWhy: platform::LocalizedLabel::Bind(_header, Strings::WhatsYourWhy_Header); break;
    case BeforeSignUpState::HowOftenStretch: platform::LocalizedLabel::Bind(_header, Strings::HowOften_Header); break;
    case BeforeSignUpState::HaveFullControl: platform::LocalizedLabel::Bind(_header, Strings::HaveFullControl_Header); break;
    case BeforeSignUpState::ExploreBeforeSignUp:
        platform::LocalizedLabel::Bind(_header, Strings::ExploreBeforeSignUp_Header);
        break;
    case BeforeSignUpState::EndState: break;
    }
    // Set silently, because a notification would reach BottomTogglesClick as if the user had
    // tapped the dot.
    _toggles[DotOf(_currentScreen)]->SetIsOnWithoutNotify(true);
}

void BeforeSignUp::MovePanel(int panel, float x) { SetLocalX(_content[panel].Get(), x); }

// The x is meant for the elements inside the panel, so what is seen is panel x plus element x.
// With a width of 400, panel 1 stands at 400: elements at -400 appear at 0, at -800 they are off
// to the left, and at 400 they are off to the right.
void BeforeSignUp::Slide(int panel, float x) {
    _content[panel]->gameObject()->GetComponent<FishingAnimation>()->StartFishing(x);
}

void BeforeSignUp::AnimatinScaleToggles(std::vector<platform::Ref<platform::Toggle>> toggles) {
    StartCoroutine(Co_ScaleToggles(std::move(toggles)));
}

platform::Coroutine BeforeSignUp::Co_ScaleToggles(std::vector<platform::Ref<platform::Toggle>> toggles) {
    for (auto& toggle : toggles)
        if (toggle) SetScale(toggle->transform()->parent(), 0.0f);
    SetScale(_nextButton->transform(), 0.0f);
    for (auto& toggle : toggles) {
        if (!toggle) continue;
        if (auto* bounce = BounceInOf(toggle->transform()->parent())) bounce->ScaleInAndBounce();
        co_await platform::WaitForSeconds(0.2f);
    }
    // A hint still running from before is stopped, or two would move the same hand.
    if (_handCoroutine.IsRunning()) StopCoroutine(_handCoroutine);
    platform::Ref<BeforeSignUp> self(this);
    TapHint hint;
    hint.hand = _hand;
    hint.answers = _yourWhyToggles;
    hint.shown = 1;
    hint.answered = [self] { return !self || self->_clickDetected; };
    hint.lock = [self](bool locked) {
        if (!self) return;
        self->_nextButton->SetInteractable(!locked);
        // Once the lock is lifted, this makes the next NextButtonUpdate replay the bounce from 0,
        // even if Next already has its full size.
        if (!locked) self->_firstSession = true;
    };
    _handCoroutine = StartCoroutine(TapHint::Run(platform::Ref<platform::Component>(this), std::move(hint)));
}

void BeforeSignUp::NextButtonUpdate() {
    // Ends the hand hint through hint.answered. Page changes call this method too, so moving on
    // without touching a reason can also set the flag.
    if (_yourWhyToggles[0]->interactable()) _clickDetected = true;
    auto anyOn = [](const std::vector<platform::Ref<platform::Toggle>>& toggles) {
        for (const auto& toggle : toggles)
            if (toggle->isOn()) return true;
        return false;
    };
    if ((_currentScreen == BeforeSignUpState::WhatsYourWhy && !anyOn(_yourWhyToggles)) ||
        (_currentScreen == BeforeSignUpState::HowOftenStretch && !anyOn(_howOftenToggles))) {
        // The scale goes to 0 along with the hiding, so that the next showing passes the test for
        // a scale under 1 and bounces in.
        SetScale(_nextButton->transform(), 0.0f);
        _nextButton->gameObject()->SetActive(false);
        return;
    }
    _nextButton->gameObject()->SetActive(true);
    if (_nextButton->transform()->localScale().x < 1.0f || _firstSession) {
        if (_firstSession) {
            SetScale(_nextButton->transform(), 0.0f);
            _firstSession = false;
        }
        BounceNextIn();
    }
}

void BeforeSignUp::BounceNextIn() {
    _nextButton->GetComponent<ScaleInAndBounceButton>()->ScaleInAndBounce();
    _nextButton->GetComponent<ButtonEffect>()->RestartAnimation(0.3f);
}

// Acts on the first answer alone. From then on the group keeps one toggle on, so changing the
// answer needs nothing more, and a return to the page still finds an answer that permits Next.
void BeforeSignUp::HowOfftenToggleGroup(bool isOn) {
    if (!isOn || _howOfftenToggleClicked) return;
    _howOfftenToggleClicked = true;
    _howOfftenToggeGroup->SetAllowSwitchOff(false);
    _nextButton->gameObject()->SetActive(true);
    BounceNextIn();
}

void BeforeSignUp::LogClick(const std::string& event, BeforeSignUpState page) {
    if (_notifications) _notifications->LogEvent(event, "screen", PageName(page));
}

// Writes the indices of the ticked reasons in rising order: reasons 0, 2 and 4 give "0,2,4". With
// none ticked, which a dot jump allows, the key is deleted instead of being stored empty.
void BeforeSignUp::StoreReasons() const {
    std::string chosen;
    for (int i = 0; i < static_cast<int>(_yourWhyToggles.size()); ++i) {
        if (!_yourWhyToggles[i]->isOn()) continue;
        if (!chosen.empty()) chosen += ",";
        chosen += std::to_string(i);
    }
    if (chosen.empty())
        platform::PlayerPrefs::DeleteKey(Strings::WhatsYourWay);
    else
        platform::PlayerPrefs::SetString(Strings::WhatsYourWay, chosen);
}

// Stores the index of the first toggle that is on, or -1 when a dot jump passes the page
// unanswered. The test on chosen ends the loop at the first hit.
void BeforeSignUp::StoreFrequency() const {
    int chosen = -1;
    for (int i = 0; i < static_cast<int>(_howOftenToggles.size()) && chosen < 0; ++i)
        if (_howOftenToggles[i]->isOn()) chosen = i;
    platform::PlayerPrefs::SetInt(Strings::HowOften, chosen);
}

// Gives the tapped button back after 0.45 seconds, so a quick second tap does not turn another
// page. Co_DotJump calls the handlers directly and is not held up by this lock.
platform::Coroutine BeforeSignUp::Co_Interactable(platform::Ref<platform::Button> button) {
    co_await platform::WaitForSeconds(HandPause);
    if (button) button->SetInteractable(true);
}

// Header, Back and dot follow 0.2 seconds after the slide starts. UpdateScreen reads the page at
// that moment, so after quick steps the newest page is the one shown.
platform::Coroutine BeforeSignUp::Co_UpdateAfter() {
    co_await platform::WaitForSeconds(0.2f);
    UpdateScreen();
}

void BeforeSignUp::OnNextClicked() {
    _nextButton->SetInteractable(false);
    StartCoroutine(Co_Interactable(_nextButton));
    // Logged before the switch, so the event names the page being left.
    LogClick("next_button_click", _currentScreen);
    const float w = static_cast<float>(_screenWidth);
    switch (_currentScreen) {
    case BeforeSignUpState::WhatsYourWhy:
        _currentScreen = BeforeSignUpState::HowOftenStretch;
        StoreReasons();
        // Runs after _currentScreen has changed and so judges the new page: with no frequency
        // chosen yet, Next disappears here.
        NextButtonUpdate();
        Slide(0, -w);
        Slide(1, -w);
        break;
    case BeforeSignUpState::HowOftenStretch:
        _currentScreen = BeforeSignUpState::HaveFullControl;
        StoreFrequency();
        // Panel 1 is parked at w, so its elements need -2w to leave on the left. Panel 2 does not
        // slide in: it is put at 0 and Co_FullControl scales it up.
        Slide(1, -2 * w);
        MovePanel(2, 0.0f);
        if (_fullControl.IsRunning()) StopCoroutine(_fullControl);
        _fullControl = StartCoroutine(Co_FullControl());
        break;
    case BeforeSignUpState::HaveFullControl:
        _currentScreen = BeforeSignUpState::ExploreBeforeSignUp;
        Slide(2, -w);
        Slide(3, -w);
        // The heart is started once; a return to the page finds the flag set and does not start it
        // again.
        if (!_heartAnimationPlaying) {
            _heartAnimationPlaying = true;
            if (auto* heart = _content[3]->gameObject()->GetComponentInChildren<HeartBeating>()) heart->StartBeating(0.4f);
        }
        break;
    case BeforeSignUpState::ExploreBeforeSignUp: _currentScreen = BeforeSignUpState::EndState; break;
    case BeforeSignUpState::EndState: break;
    }
    if (_hideCoroutine.IsRunning() && _currentScreen == BeforeSignUpState::HaveFullControl) StopCoroutine(_hideCoroutine);
    _content[2]->gameObject()->SetActive(_currentScreen == BeforeSignUpState::HaveFullControl);
    if (_nextButton->gameObject()->activeSelf()) {
        platform::Ref<BeforeSignUp> self(this);
        // Opening sign-up is left to the callback. It tests the page when it runs, so a bounce on
        // an earlier page leads nowhere.
        ViewBuilder::Bounce(_nextButton.Get(), [self] {
            if (self && self->_currentScreen == BeforeSignUpState::EndState) self->GoToScreen(ScreenName::Signup);
        });
    }
    StartCoroutine(Co_UpdateAfter());
}

platform::Coroutine BeforeSignUp::Co_FullControl() {
    platform::Transform* panel = _content[2].Get();
    SetScale(panel, 0.0f);
    platform::Tween::LocalMoveX(panel, 0.0f, StepSeconds);
    co_await platform::WaitForSeconds(StepSeconds);
    // The user may have moved on during the 0.3 seconds. The panel then keeps scale 0, which is
    // why the way back from the last page sets the scale to 1 itself.
    if (_currentScreen == BeforeSignUpState::HaveFullControl)
        if (auto* bounce = BounceInOf(panel)) bounce->ScaleInAndBounce();
}

// Waits as long as the shrink in OnBackClicked takes, then hides the panel. The page is tested
// after the wait, so a quick return to panel 2 keeps it visible.
platform::Coroutine BeforeSignUp::Co_Hide() {
    co_await platform::WaitForSeconds(StepSeconds);
    _content[2]->gameObject()->SetActive(_currentScreen == BeforeSignUpState::HaveFullControl);
}

void BeforeSignUp::OnBackClicked() {
    _backButton->SetInteractable(false);
    StartCoroutine(Co_Interactable(_backButton));
    LogClick("back_button_click", _currentScreen);
    const float w = static_cast<float>(_screenWidth);
    switch (_currentScreen) {
    case BeforeSignUpState::HowOftenStretch:
        _currentScreen = BeforeSignUpState::WhatsYourWhy;
        Slide(0, 0.0f);
        Slide(1, w);
        break;
    case BeforeSignUpState::HaveFullControl: {
        _currentScreen = BeforeSignUpState::HowOftenStretch;
        if (_fullControl.IsRunning()) StopCoroutine(_fullControl);
        platform::Transform* panel = _content[2].Get();
        // Bounce and shrink both work on the scale, so the bounce is stopped before the tween
        // begins.
        if (auto* bounce = BounceInOf(panel)) bounce->StopAnimation();
        platform::Tween::Scale(panel, 0.0f, StepSeconds);
        Slide(1, -w);
        if (_hideCoroutine.IsRunning()) StopCoroutine(_hideCoroutine);
        _hideCoroutine = StartCoroutine(Co_Hide());
        break;
    }
    case BeforeSignUpState::ExploreBeforeSignUp:
        _currentScreen = BeforeSignUpState::HaveFullControl;
        _content[2]->gameObject()->SetActive(true);
        SetScale(_content[2].Get(), 1.0f);
        Slide(3, w);
        Slide(2, 0.0f);
        break;
    default: break;
    }
    // Back updates the header at once, without the delay that Next has. NextButtonUpdate follows
    // because the page reached may have been jumped over without an answer and then has to hide
    // Next.
    UpdateScreen();
    NextButtonUpdate();
}

// Passes over the dot that is being switched off, an inactive screen, and taps during a jump,
// since two jumps would pull the page in different directions.
void BeforeSignUp::BottomTogglesClick(bool isOn) {
    if (!isOn || !IsActive || _jumping) return;
    const int index = PageDots::TakeTapped(_toggles, _bottomToggleGroup.Get());
    if (index < 0) return;
    // Dot 3 stands for page value 4; a plain cast would give 3, which is no page.
    StartCoroutine(Co_DotJump(index == 3 ? BeforeSignUpState::ExploreBeforeSignUp : static_cast<BeforeSignUpState>(index)));
}

// Takes one page every 0.3 seconds through the Next and Back handlers, so answers are stored and
// clicks logged as in a walk by hand. From page 0, dot 3 means three steps, to 1, 2 and 4, in
// about 0.9 seconds.
platform::Coroutine BeforeSignUp::Co_DotJump(BeforeSignUpState target) {
    _jumping = true;
    _transparentImage->SetActive(true);
    // EndState ends the loop too: neither handler leaves it, so the target would never be reached.
    while (_currentScreen != target && _currentScreen != BeforeSignUpState::EndState) {
        if (PageNumber(_currentScreen) < PageNumber(target))
            OnNextClicked();
        else
            OnBackClicked();
        co_await platform::WaitForSeconds(StepSeconds);
    }
    _transparentImage->SetActive(false);
    _toggles[DotOf(_currentScreen)]->SetIsOnWithoutNotify(true);
    _jumping = false;
    // A jump over a page without an answer hid Next there; the page reached decides again.
    NextButtonUpdate();
}
