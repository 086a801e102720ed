/*
 * Builds the middle carousel page and gives its two buttons a way out in each direction. Listeners
 * go on in OnEnable and come off in OnDisable, so a page enabled again doesn't act twice on one
 * tap.
 */
#include "account/OnBoardingNew1.h"

#include "platform/ui/LocalizedLabel.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Text.h"
#include "shell/screens/ViewBuilder.h"

void OnBoardingNew1::BuildContent() {
    platform::LocalizedLabel::Bind(ViewBuilder::Label("Text", _content), "OnBoardingNew1/Text");
    _previousButton = ViewBuilder::BouncyButton(PreviousName, _content);
    _nextButton = ViewBuilder::BouncyButton(NextName, _content);
}

void OnBoardingNew1::OnEnable() {
    OnBoardingCarouselPage::OnEnable();
    platform::Ref<OnBoardingNew1> self(this);
    _nextButton->onClick.AddListener([self] {
        // The listener tests its Ref first, since the page may be gone when a click arrives;
        // IsActive then drops taps on an inactive page.
        if (self && self->IsActive) self->NextScreen();
    });
    _previousButton->onClick.AddListener([self] {
        if (self && self->IsActive) self->PreviousScreen();
    });
}

void OnBoardingNew1::OnDisable() {
    OnBoardingCarouselPage::OnDisable();
    if (_nextButton) _nextButton->onClick.RemoveAllListeners();
    if (_previousButton) _previousButton->onClick.RemoveAllListeners();
}

void OnBoardingNew1::NextScreen() { LeaveTo(true, ScreenName::OnBoardingNew2, ScreenName::OnBoardingNew1); }

void OnBoardingNew1::PreviousScreen() { LeaveTo(false, ScreenName::OnBoardingNew, ScreenName::OnBoardingNew1); }
