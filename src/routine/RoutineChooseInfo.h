#pragma once
#include "platform/ui/Button.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
struct Picture;
} // namespace platform
class NotificationHandler;
struct CustomizeRoutineData;
struct RoutineCategoriesData;

// The info card of one routine category, over the routine choice: its name, description and
// figures (moves up and down, repeats, hold time). Start leads into the category's choice
// screens; Back closes the card.
class RoutineChooseInfo : public ScreenBase {
public:
    inline static const std::string PanelName = "Panel";
    inline static const std::string StartName = "Start";
    inline static const std::string BackName = "Back";
    static constexpr int CategoryCount = 10;
    static constexpr float PopTime = 0.45f;
    static constexpr float BackdropAlpha = 0.88f;
    static constexpr float StartShineDelay = 0.5f;
    // The sub-category of the split routines is set by the card itself.
    static constexpr int SplitsCategoryId = 10;

    static RoutineChooseInfo* Build(platform::GameObject& view);

    void Construct(platform::DiContainer& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

    void OnStartClicked();
    void OnCancelBackClicked();

    static std::string GetUpDown(int id);
    static std::string GetRepeatCount(int id);
    static std::string GetHoldTime(int id);
    // Where the card pops in from, for the current category.
    float GetX() const;
    float GetY() const;

    platform::Text* CategoryName() const { return _categoryName.Get(); }
    platform::Text* Description() const { return _description.Get(); }
    platform::Text* UpDown() const { return _upDown.Get(); }
    platform::Text* Repeat() const { return _repeat.Get(); }
    platform::Text* HoldTime() const { return _holdTime.Get(); }
    platform::Text* GoToFloor() const { return _goToFloor.Get(); }
    platform::Transform* ALot() const { return _aLot.Get(); }
    platform::GameObject* Mantener() const { return _mantener.Get(); }
    platform::Image* Panel() const { return _panel.Get(); }
    platform::Button* StartButton() const { return _startButton.Get(); }

    // One card picture per category id, entry id - 1.
    std::vector<std::shared_ptr<platform::Picture>> _panels;

private:
    void StartButtonCallback();
    void PopUpInAnimmation();
    void PopUpOutAnimation();
    platform::Coroutine Co_StartCoorutine();
    platform::Coroutine Co_CancelBack();

    platform::Ref<platform::Button> _startButton;
    platform::Ref<platform::Image> _panel;
    platform::Ref<platform::Image> _whiteBacgroundImage;
    platform::Ref<platform::Text> _categoryName;
    platform::Ref<platform::Text> _description;
    platform::Ref<platform::Text> _upDown;
    platform::Ref<platform::Text> _repeat;
    platform::Ref<platform::Text> _holdTime;
    platform::Ref<platform::Text> _goToFloor;
    platform::Ref<platform::Transform> _aLot;
    platform::Ref<platform::GameObject> _mantener;
    Action _backCallback;
    // Start or Back was tapped; the card is on its way out.
    bool _leaving = false;

    std::shared_ptr<NotificationHandler> _notificationHandler;
    std::shared_ptr<CustomizeRoutineData> _customizeRoutineData;
    std::shared_ptr<RoutineCategoriesData> _routineCategoriesData;
};
