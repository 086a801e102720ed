#pragma once
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIView.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class GameObject;
struct SwipeGesture;
}
class IAnalyticsEvents;
struct OnBoardingData;

// One page of the three-page onboarding pager: option toggles, three page dots, an error label and
// a continue button; the user moves on by the button, a left swipe or a dot to the right, and back
// by a right swipe or a dot to the left. A dot two pages away is reached in two hops.
class OnboardingPage : public ScreenBase {
public:
    inline static const std::string ContentName = "Content";
    inline static const std::string LeftViewName = "Left";
    inline static const std::string RightViewName = "Right";
    // Options are "Option0", "Option1", ...; dots "Dot0" to "Dot2".
    inline static const std::string OptionName = "Option";
    inline static const std::string DotName = "Dot";
    inline static const std::string ErrorName = "Error";
    inline static const std::string ContinueName = "Continue";
    inline static const std::string CoachName = "Coach";
    static constexpr int PageCount = 3;
    static constexpr float SlideSeconds = 0.3f;

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;

    void ContinueButtonClick();
    void OnToggleClick(bool isOn);
    void BottomTogglesClick(bool isOn);
    void OnSwipe(const platform::SwipeGesture& swipe);
    virtual void NextScreen() = 0;
    // Back one page; nothing on the first page.
    virtual void PreviousScreen();

    // The page's place in the pager.
    virtual int PageIndex() const = 0;
    // The index of the first option that is on, -1 when none is.
    int FirstOptionOn() const;
    bool ContentInLeftView() const;

    std::vector<platform::Ref<platform::Toggle>> _toggles;
    std::vector<platform::Ref<platform::Toggle>> _bottomToggles;
    platform::Ref<platform::ToggleGroup> _toggleGroup;
    platform::Ref<platform::Text> _errorLabel;
    platform::Ref<platform::Button> _bounceButton;
    platform::Ref<platform::Image> _continueButtonBcg;
    platform::Ref<platform::UIView> _uIViewLeft;
    platform::Ref<platform::UIView> _uIViewRight;
    platform::GameObject* _content = nullptr;

protected:
    virtual int OptionCount() const = 0;
    virtual std::string OptionLabel(int option) const = 0;
    // Stores the choice of the option that is on first.
    virtual void StoreChoice(int option) = 0;
    // The page's event and its session-recording twin.
    virtual std::string ScreenEvent() const = 0;
    virtual std::string RecordingEvent() const = 0;
    // The screen whose arrival puts the content in the left view (coming back from the next page).
    virtual bool ComesFromNextPage(ScreenName previous) const = 0;
    virtual void OnPageShown() {}

    void ShowError();
    void KeepOwnDot();
    // Slides the content out through the left (next) or the right (back) view, then goes there.
    void SlideTo(bool left, ScreenName target);
    void PutContentIn(platform::UIView* view);
    void LogPageEvent(const std::string& event, const std::string& recording);

    std::shared_ptr<OnBoardingData> _onBoardingData;
    std::shared_ptr<IAnalyticsEvents> _analytics;
    platform::Ref<platform::Image> _coach;

private:
    platform::Coroutine Co_Hop();
    platform::Coroutine Co_GoAfterSlide(ScreenName target);

    bool _groupEnabled = false;
    int _swipeListener = 0;
};
