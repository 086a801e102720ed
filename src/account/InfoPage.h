#pragma once
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>

namespace platform {
class ScrollRect;
class Text;
} // namespace platform
class IAnalyticsEvents;

// A static page of the help area: its text in a scrolling view, one analytics event when shown,
// and a back action that returns to the help menu.
class InfoPage : public ScreenBase {
public:
    inline static const std::string ScrollName = "Scroll";
    inline static const std::string TextName = "Text";
    inline static const std::string BackName = "Back";
    // The page's text is the translation of its screen name followed by this.
    inline static const std::string TextKeySuffix = "/Text";

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

    platform::Ref<platform::ScrollRect> _scroll;
    platform::Ref<platform::Text> _text;

protected:
    // Empty: no event.
    virtual std::string ShowEvent() const { return {}; }
    virtual bool ScrollsToTop() const { return false; }
    virtual void OnShown() {}

    std::shared_ptr<IAnalyticsEvents> _analytics;
};
