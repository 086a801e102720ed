#pragma once
#include "platform/ui/Button.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/CoroutineHandle.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
struct Picture;
} // namespace platform
class NotificationHandler;
class RoutineChooseButton;
class RoutineHandler;
struct CustomizeRoutineData;
struct RoutineCategoriesData;
struct RoutineCategory;
struct ToursData;

// The first routine choice screen: restores the saved routine settings, lays the back end's
// categories out as boxes, opens a category's info card on a tap (or by itself for a saved
// category), and offers a surprise pick that goes straight to the overview.
class RoutineChoose : public ScreenBase {
public:
    inline static const std::string BoxesName = "Boxes";
    inline static const std::string SurpriseName = "Surprise";
    inline static const std::string BackName = "Back";
    static constexpr int CategoryCount = 10;
    static constexpr float BoxDelayStep = 0.05f;
    static constexpr float SurpriseScaleTime = 0.45f;
    // The auto-open waits for the grid's entrance: short when it played before, longer the first time.
    static constexpr float SavedCategoryDelay = 0.3f;
    static constexpr float FirstGridSavedCategoryDelay = 0.8f;

    static RoutineChoose* Build(platform::GameObject& view);

    void Construct(platform::DiContainer& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;
    void TimeoutFallback() override;

    void LoadSavedPreferences();
    void OnGetRoutineCategoriesResponse(bool success, const std::string& message);
    void ChooseRoutineButtonClick(int id);
    void OnSurpriseClicked();
    void OnBackCancelClicked();
    void DestroyButtons();
    void UpdateSurpriseButton();

    // The icon of a category id, or nothing for an id without one.
    std::shared_ptr<platform::Picture> IconOf(int id) const;

    const std::vector<platform::Ref<RoutineChooseButton>>& Boxes() const { return _routineChooseButtons; }
    platform::Button* SurpriseButton() const { return _surpriseButton.Get(); }
    bool AutoOpenPending() const { return _showSavedCategory.IsRunning(); }

    // One sprite per category id, entry id - 1.
    std::vector<std::shared_ptr<platform::Picture>> _icons;

private:
    platform::Coroutine SurpriseAnimation(float delay);
    platform::Coroutine ShowSavedCategory(bool boxesAnimationPlayedBefore);
    void StopSavedCategory();
    std::string Email() const;

    platform::Ref<platform::GameObject> _boxContainer;
    platform::Ref<platform::Button> _surpriseButton;
    platform::Ref<platform::Image> _surpriseIcon;
    platform::Ref<platform::Text> _surpriseText1;
    std::vector<platform::Ref<RoutineChooseButton>> _routineChooseButtons;
    ScreenName _previousScreen = ScreenName::Intro;
    platform::CoroutineHandle _showSavedCategory;
    bool _surpriseButtonAnimationPlayed = false;

    std::shared_ptr<NotificationHandler> _notificationHandler;
    std::shared_ptr<RoutineHandler> _routineHandler;
    std::shared_ptr<CustomizeRoutineData> _customizeRoutineData;
    std::shared_ptr<RoutineCategoriesData> _routineCategoriesData;
    std::shared_ptr<ToursData> _toursData;
};
