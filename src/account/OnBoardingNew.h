/*
 * Declares the option page on top of the carousel base, overriding its build, entry position and
 * shown steps. The toggles, error label and button are made in BuildContent and stay empty until
 * then.
 */
#pragma once
#include "account/OnBoardingCarouselPage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

#include <memory>
#include <vector>

class FishingAnimation1;
class NotificationHandler;

// The first carousel page: the user picks an option (neither stored nor sent), then sign-up.
class OnBoardingNew : public OnBoardingCarouselPage {
public:
    inline static const std::string OptionName = "Option"; // "Option0" to "Option2"
    inline static const std::string ErrorName = "Error";
    inline static const std::string ContinueName = "Continue";
    // Must match the numbered option texts, since labels are bound to Option0 up to Option2.
    static constexpr int OptionCount = 3;

    void Construct(platform::DiContainer& container) override;
    void OnEnable() override;
    void OnDisable() override;

    void ContinueButtonClick();

    platform::Ref<platform::ToggleGroup> _toggleGroup;
    std::vector<platform::Ref<platform::Toggle>> _toggles;
    platform::Ref<platform::Text> _errorLabel;
    platform::Ref<platform::Button> _continueButton;
    // The button's background, recoloured at the first choice.
    platform::Ref<platform::Image> _continueButtonBcg;
    platform::Ref<FishingAnimation1> _fishing;

protected:
    void BuildContent() override;
    // Starts the content 40 units off centre vertically; the side is the base's default, the right
    // container.
    glm::vec3 EnterPosition() const override { return {0.0f, -40.0f, 0.0f}; }
    void OnShown() override;

private:
    // Finishes the exit that ContinueButtonClick starts.
    platform::Coroutine Co_ToSignup();

    std::shared_ptr<NotificationHandler> _notifications;
};
