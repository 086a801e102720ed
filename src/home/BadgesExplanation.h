#pragma once
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>

class IAnalyticsEvents;

// What badges are and how they are won: a static page reached from the help screen.
class BadgesExplanation : public ScreenBase {
public:
    inline static const std::string BackName = "Back";
    inline static const std::string TitleName = "Title";
    inline static const std::string TextName = "Text";
    inline static const std::string TitleKey = "BadgesExplanation/Title";
    inline static const std::string TextKey = "BadgesExplanation/Text";

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void OnEnable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

private:
    std::shared_ptr<IAnalyticsEvents> _notificationHandler;
};
