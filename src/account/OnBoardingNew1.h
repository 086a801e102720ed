#pragma once
#include "account/OnBoardingCarouselPage.h"
#include "platform/ui/Button.h"

// The middle carousel page: on to the last page or back to the first.
class OnBoardingNew1 : public OnBoardingCarouselPage {
public:
    inline static const std::string NextName = "Next";
    inline static const std::string PreviousName = "Previous";

    void OnEnable() override;
    void OnDisable() override;

    void NextScreen();
    void PreviousScreen();

    platform::Ref<platform::Button> _nextButton;
    platform::Ref<platform::Button> _previousButton;

protected:
    void BuildContent() override;
    bool EntersLeft(ScreenName previous) const override { return previous == ScreenName::OnBoardingNew2; }
};
