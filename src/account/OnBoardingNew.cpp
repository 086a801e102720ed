/*
 * Builds a page of options with a continue button and lets the user go on to sign-up once an
 * option is on. The carousel base calls BuildContent once and OnShown at each showing, while the
 * listeners live from OnEnable to OnDisable. Tapping continue bounces the button, checks the
 * toggles, then runs the exit animation and a short wait before the screen changes.
 */
#include "account/OnBoardingNew.h"

#include "platform/ui/LocalizedLabel.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/WaitForSeconds.h"
#include "platform/wiring/DiContainer.h"
#include "shell/helpers/ColorHelper.h"
#include "shell/effects/FishingAnimation1.h"
#include "shell/services/NotificationHandler.h"
#include "shell/screens/ViewBuilder.h"

void OnBoardingNew::Construct(platform::DiContainer& container) {
    OnBoardingCarouselPage::Construct(container);
    _notifications = container.TryResolve<NotificationHandler>();
}

void OnBoardingNew::BuildContent() {
    _toggleGroup = _content->AddComponent<platform::ToggleGroup>();
    // Stays off until the first toggle change, and its enabled state also serves as the record
    // that a choice was made.
    _toggleGroup->SetEnabled(false);
    std::vector<platform::Ref<platform::Transform>> elements;
    for (int i = 0; i < OptionCount; ++i) {
        auto* option = ViewBuilder::View(OptionName + std::to_string(i), _content);
        auto* toggle = option->AddComponent<platform::Toggle>();
        toggle->SetGraphic(option->AddComponent<platform::Image>());
        platform::LocalizedLabel::Bind(ViewBuilder::Label("Label", option), "OnBoardingNew/Option" + std::to_string(i));
        toggle->SetGroup(_toggleGroup.Get());
        _toggles.emplace_back(toggle);
        elements.emplace_back(option->transform());
    }
    _errorLabel = ViewBuilder::Label(ErrorName, _content);
    platform::LocalizedLabel::Bind(_errorLabel, "OnBoardingNew/Error");
    _errorLabel->gameObject()->SetActive(false);
    _continueButton = ViewBuilder::BouncyButton(ContinueName, _content);
    platform::LocalizedLabel::Bind(ViewBuilder::LabelOf(_continueButton.Get()), "Common/CONTINUE");
    _continueButtonBcg = _continueButton->GetComponent<platform::Image>();
    // Light gray is only a look: the button still takes taps, and a tap without a choice shows the
    // error.
    _continueButtonBcg->SetColor(ColorHelper::LightGrayColorButton);
    elements.emplace_back(_continueButton->transform());
    _fishing = _content->AddComponent<FishingAnimation1>();
    // The list holds the three options in order and then the button, four elements in all. It must
    // be filled before the Awake call below.
    _fishing->_elements = std::move(elements);
    _fishing->Awake(); // the elements' home places, now that they exist
}

void OnBoardingNew::OnEnable() {
    OnBoardingCarouselPage::OnEnable();
    platform::Ref<OnBoardingNew> self(this);
    for (auto& toggle : _toggles)
        toggle->onValueChanged.AddListener([self](bool) {
            if (!self) return;
            // True for the first change only, so the button is recoloured once; hiding the error
            // happens on every change.
            if (!self->_toggleGroup->enabled()) {
                self->_toggleGroup->SetEnabled(true);
                self->_continueButtonBcg->SetColor(ColorHelper::RedColor1);
            }
            self->_errorLabel->gameObject()->SetActive(false);
        });
    _continueButton->onClick.AddListener([self] {
        if (self && self->IsActive) self->ContinueButtonClick();
    });
}

void OnBoardingNew::OnDisable() {
    OnBoardingCarouselPage::OnDisable();
    // Clears the listeners so that a later OnEnable does not add a second set.
    for (auto& toggle : _toggles)
        if (toggle) toggle->onValueChanged.RemoveAllListeners();
    if (_continueButton) _continueButton->onClick.RemoveAllListeners();
}

// Runs after the content is placed and before the containers show, so an error from an earlier
// visit is not seen again.
void OnBoardingNew::OnShown() {
    _errorLabel->gameObject()->SetActive(false);
    _fishing->StartFishing(1.0f);
    if (_notifications) _notifications->LogEvent("ob_sceen0");
}

void OnBoardingNew::ContinueButtonClick() {
    platform::Ref<OnBoardingNew> self(this);
    // The check waits for the bounce to finish, so the toggles are read at that moment and the
    // page may be gone by then.
    ViewBuilder::Bounce(_continueButton.Get(), [self] {
        if (!self) return;
        bool chosen = false;
        for (auto& toggle : self->_toggles) chosen = chosen || toggle->isOn();
        if (!chosen) {
            self->_errorLabel->gameObject()->SetActive(true);
            return;
        }
        // The content moves to the left container because only the right one hides now; left in
        // the right one, it would slide away during its own exit animation.
        self->PutContentIn(true, self->_content->transform()->localPosition());
        self->_fishing->FishingNextAnim(-1.0f);
        self->_uIViewRight->Hide();
        self->StartCoroutine(self->Co_ToSignup());
    });
}

platform::Coroutine OnBoardingNew::Co_ToSignup() {
    co_await platform::WaitForSeconds(SlideSeconds);
    // The left container, now holding the content, is hidden only after the 0.3 s wait.
    _uIViewLeft->Hide();
    GoToScreen(ScreenName::Signup);
}
