#pragma once
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/CoroutineHandle.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class GameObject;
}
class HandAnimations;
class NotificationHandler;
struct OnBoardingData;

// The story pages shown to a new user before sign-up: full-screen pages with a header, page dots
// and Continue; the question page asks what brought the user here and its answer picks the text
// of the solution page. The variants differ only in their tables (see Variant).
class OnBoardingStoryPages : public ScreenBase {
public:
    enum class Page { DidYouKnow, OurUsersEnjoy, WhatBroughtYou, AffordableSolution };

    // What sets one variant apart.
    struct Variant {
        std::vector<Page> pages;
        // Every page waits one screen width to the right when the screen object starts (else at
        // each showing, the first page excepted unless slidesFirstPageIn).
        bool placesPagesAtStart = false;
        // At showing the first page slides in and the hint starts at once; otherwise the first
        // page pops in, Continue follows a second later and the hint starts on reaching the question.
        bool slidesFirstPageIn = false;
        // Continue pops in again when it reappears.
        bool continuePopsIn = false;
        bool sendsShownEvent = true;
        // Back on the first page leaves for this screen (the back button shows there unless the
        // onboarding video failed to load); without one there is no back on the first page.
        std::optional<ScreenName> backFromFirst;
    };

    inline static const std::string ContainerName = "Pages";
    inline static const std::string PageName = "Page"; // "Page0", ...
    inline static const std::string AnswerName = "Answer"; // "Answer0" to "Answer4"
    inline static const std::string DotName = "Dot";
    inline static const std::string ContinueName = "Continue";
    inline static const std::string HeaderName = "Header";
    inline static const std::string BackName = "Back";
    static constexpr int AnswerCount = 5;
    static constexpr float StepSeconds = 0.3f;
    static constexpr std::size_t SmallBoxLimit = 150;
    // The answers' values for analytics, by index.
    inline static const std::string AnswerValues[AnswerCount] = {"pain_relief", "flexibility_mobility", "better_posture",
                                                                "stress_relief", "warm_up_cool_down"};

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

    void ContinueButtonClick();
    void NextScreen();
    void WhatBroughtYouClicked(bool isOn);
    void BottomTogglesClick(bool isOn);
    void UpdateHeader();

    // The page shown, as its index in the page list; the page count is the end state.
    int _currentScreen = 0;
    int PageCount() const { return static_cast<int>(_variant.pages.size()); }
    int EndState() const { return PageCount(); }
    Page PageAt(int index) const { return _variant.pages[index]; }
    // The local x at which the page's elements are on screen.
    float OnScreenX(int page) const;

    std::vector<platform::Ref<platform::Transform>> _content;
    platform::Ref<platform::Text> _header;
    std::vector<platform::Ref<platform::Toggle>> _toggles;
    platform::Ref<platform::ToggleGroup> _bottomToggleGroup;
    std::vector<platform::Ref<platform::Toggle>> _whatBroughtYouToggles;
    platform::Ref<platform::ToggleGroup> _whatBroughtYouToggleGroup;
    platform::Ref<HandAnimations> _hand;
    platform::Ref<platform::Button> _continueButton;
    platform::Ref<platform::Text> _continueText;
    platform::GameObject* _container = nullptr;
    platform::GameObject* _overlapFix = nullptr;
    platform::GameObject* _transparentImage = nullptr;
    platform::Ref<platform::HorizontalLayoutGroup> _ourUsersEnjoyLayer;
    platform::GameObject* _smallBox = nullptr;
    platform::GameObject* _largeBox = nullptr;
    platform::Ref<platform::Text> _solutionTextSmallBox;
    platform::Ref<platform::Text> _solutionTextLargeBox;
    int _screenWidth = 0;
    bool _clickDetected = false;
    platform::CoroutineHandle _handCoroutine;

protected:
    explicit OnBoardingStoryPages(Variant variant) : _variant(std::move(variant)) {}

private:
    int QuestionPage() const;
    void PlacePages();
    void SlideTo(int from, int to);
    void Slide(int page, float x);
    void StartHint();
    void StopHint();
    void LogPair(const std::string& event, const std::string& recording);
    platform::Coroutine NextScreenCooroutine();
    platform::Coroutine Co_ContinueIn(float delay);
    platform::Coroutine Co_ShineAfter(float delay);
    platform::Coroutine PrevNextMovement(int next);

    Variant _variant;
    std::shared_ptr<NotificationHandler> _notifications;
    std::shared_ptr<OnBoardingData> _onBoardingData;
    bool _continueHidden = false;
    bool _moving = false;
};
