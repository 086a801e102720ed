/*
 * Builds the last carousel page, whose one button leads back. BuildContent must have made the
 * button before OnEnable runs, since the listener is added there without a null test; OnDisable
 * takes it off again.
 */
#include "account/OnBoardingNew2.h"

#include "platform/ui/LocalizedLabel.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Text.h"
#include "shell/screens/ViewBuilder.h"

void OnBoardingNew2::BuildContent() {
    platform::LocalizedLabel::Bind(ViewBuilder::Label("Text", _content), "OnBoardingNew2/Text");
    _previousButton = ViewBuilder::BouncyButton(PreviousName, _content);
}

void OnBoardingNew2::OnEnable() {
    OnBoardingCarouselPage::OnEnable();
    platform::Ref<OnBoardingNew2> self(this);
    _previousButton->onClick.AddListener([self] {
        if (self && self->IsActive) self->PreviousScreen();
    });
}

void OnBoardingNew2::OnDisable() {
    OnBoardingCarouselPage::OnDisable();
    if (_previousButton) _previousButton->onClick.RemoveAllListeners();
}

void OnBoardingNew2::PreviousScreen() { LeaveTo(false, ScreenName::OnBoardingNew1, ScreenName::OnBoardingNew2); }
