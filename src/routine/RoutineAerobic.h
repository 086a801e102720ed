#pragma once
#include "platform/ui/Button.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/runtime/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

class NotificationHandler;
class RoutineAerobicButton;
struct AccountTypeData;
struct CustomizeRoutineData;
struct RoutineCategoriesData;
struct RoutineCategory;

// The sport choice of a category: the sub-category icons in grids under their group names. An
// icon with one sport or none chooses it and moves on; one with several opens the sport list.
class RoutineAerobic : public ScreenBase {
public:
    inline static const std::string NextName = "Next";
    inline static const std::string BackName = "Back";
    inline static const std::string ScrollButtonName = "ScrollButton";
    static constexpr float MoveOnTime = 1.1f;
    static constexpr float ExpandTime = 0.25f;
    static constexpr float ShrinkTime = 0.2f;
    static constexpr float NextDelay = 0.5f;
    static constexpr float LoadScrollDelay = 0.1f;
    static constexpr float SnapOffset = 120.0f;
    // The poses are the next filter of the pain-relief category; every other one goes to the body.
    static constexpr int PainReliefCategory = 2;

    static RoutineAerobic* Build(platform::GameObject& view);
    // "Fundamental" for 1 and any id without a name.
    static std::string GetScreenNameEnglish(int id);
    static int Columns(int categoryId);
    // The tapped icon's position as the sport list's header: two numbers in the invariant form.
    static std::string PositionText(const glm::vec3& position);
    static glm::vec3 ParsePosition(const std::string& text);

    void Construct(platform::DiContainer& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

    void OnNextClicked();
    void OnScrollButtonClicked();
    void OnScrollValueChanged(const glm::vec2& position);
    void OnSaveClicked();
    void OnBackCancelClicked();
    void ExpandIcon(RoutineAerobicButton* icon);
    void IconsDownloadedUpdate();
    void UpdateNextButton();
    void HideNextButton();
    void SetIconsInteractable(bool interactable);
    void SnapTo(platform::Transform* target);
    void DestroyButtons();

    std::vector<RoutineAerobicButton*> Icons() const;
    const std::vector<platform::Ref<platform::GameObject>>& GroupNames() const { return _groupNames; }
    const std::vector<platform::Ref<platform::GameObject>>& GroupGrids() const { return _groupGrids; }
    platform::Text* Header() const { return _header.Get(); }
    platform::Button* NextButton() const { return _nextButton.Get(); }
    platform::Button* ScrollButton() const { return _scrollButton.Get(); }
    platform::Image* ScrollImage() const { return _scrollImage.Get(); }
    platform::Image* Cover() const { return _offlineWhieImage.Get(); }
    platform::ScrollRect* Scroll() const { return _scroll.Get(); }

    // The category a guest gets when arriving without one.
    int _guestCategory = 3;

private:
    platform::Coroutine Co_ShowAerobicButtons();
    platform::Coroutine Co_LoadScroll();
    platform::Coroutine GoToBodyAfterHalfSecond();
    platform::Coroutine GotoSecondScrenAfterSecond(platform::Ref<RoutineAerobicButton> icon);
    const RoutineCategory* ChosenCategory() const;
    void GoToNextFilter(bool withPrevious);

    platform::Ref<platform::Text> _header;
    platform::Ref<platform::GameObject> _gridsParent;
    platform::Ref<platform::ToggleGroup> _toggleGroup;
    platform::Ref<platform::Button> _nextButton;
    platform::Ref<platform::ScrollRect> _scroll;
    platform::Ref<platform::RectTransform> _scrollContent;
    platform::Ref<platform::Button> _scrollButton;
    platform::Ref<platform::Image> _scrollImage;
    platform::Ref<platform::Image> _offlineWhieImage;
    std::vector<platform::Ref<platform::Toggle>> _routineAerobicsButtons;
    std::vector<platform::Ref<platform::GameObject>> _groupNames;
    std::vector<platform::Ref<platform::GameObject>> _groupGrids;
    bool _leaving = false;

    std::shared_ptr<NotificationHandler> _notificationHandler;
    std::shared_ptr<CustomizeRoutineData> _customizeRoutineData;
    std::shared_ptr<RoutineCategoriesData> _routineCategoriesData;
    std::shared_ptr<AccountTypeData> _accountTypeData;
};
