/*
 * Declares a carousel page whose one move of its own is PreviousScreen; it leaves EntersLeft as
 * the base class has it.
 */
#pragma once
#include "account/OnBoardingCarouselPage.h"
#include "platform/ui/Button.h"

// The last carousel page: back to the middle one.
class OnBoardingNew2 : public OnBoardingCarouselPage {
public:
    inline static const std::string NextName = "Next";
    inline static const std::string PreviousName = "Previous";

    void OnEnable() override;
    void OnDisable() override;

    void PreviousScreen();


    platform::Ref<platform::Button> _previousButton;

protected:
    void BuildContent() override;

};
