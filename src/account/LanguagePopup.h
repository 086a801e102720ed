#pragma once
#include "platform/runtime/Ref.h"
#include "platform/ui/Tweener.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class Button;
class GameObject;
class Toggle;
} // namespace platform
class IAnalyticsEvents;
class LanguagesHandler;
class PopUpInOutAnimation;

// The interface language, chosen over the settings screen: a tap previews the language at once,
// back puts the old one back, OK keeps it and tells the back end. The popup grows out of the
// point named by the opening text (the language button's position).
class LanguagePopup : public ScreenBase {
public:
    inline static const std::string PanelName = "Panel";
    inline static const std::string OkName = "OkButton";
    inline static const std::string BackName = "BackButton";
    static constexpr float MoveTime = 0.5f;

    // The opening text for a point: both numbers in the invariant culture joined by "-"; a
    // negative number keeps its sign, so the text always reads back as the two numbers.
    static std::string PositionText(float x, float y);
    static std::optional<std::pair<float, float>> ParsePosition(const std::string& text);

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

    void LanguageToggleChanged(bool isOn);
    void SetLanguage(int index);
    void OnOkClicked();
    void OnOkCallback();
    void OnSetLanguageResponse(bool success, const std::string& message);

    platform::Ref<platform::Button> _okButton;
    // 0 English, 1 Spanish, 2 French.
    std::vector<platform::Ref<platform::Toggle>> _toggles;
    platform::Ref<PopUpInOutAnimation> _animation;
    Action _okCallback;
    int _oldLanguageIndex = 0;

private:
    int FirstOn() const;
    void Close();

    std::shared_ptr<LanguagesHandler> _languagesHandler;
    platform::Ref<platform::GameObject> _panel;
    platform::Tweener _move;
};
