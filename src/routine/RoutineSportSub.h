/*
 * Declares the sport popup and the row component it fills its list with. The popup creates the
 * rows and holds a Ref to each, and each row holds a Ref back so that a toggle switched on can
 * refresh the Start button. The choice itself lives in the toggles until Start or Back copies it
 * to the shared CustomizeRoutineData.
 */
#pragma once
#include "platform/ui/Button.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/runtime/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/CoroutineHandle.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

class NotificationHandler;
// The row names the popup before the popup is defined, so this declaration has to come first.
class RoutineSportSub;
struct CustomizeRoutineData;
struct RoutineCategoriesData;

// One sport of the sport list: its name, its toggle and the line under it.
class RoutineSportText : public platform::Component {
public:
    inline static const std::string NamePrefix = "Sport";

    static RoutineSportText* Build(platform::GameObject* parent, int sportId);
    void Set(int id, const std::string& sportName, platform::ToggleGroup* group, bool selected, RoutineSportSub* popup,
             std::shared_ptr<NotificationHandler> notificationHandler, bool last);
    void OnValueChanged(bool isOn);
    void FadeText(float to, float time);

    // The sport's id, not the row's position; this is the value stored as SelectedSportId.
    int Id = 0;
    platform::Toggle* TextToggle() const { return _textToggle.Get(); }
    platform::Text* SportName() const { return _sportName.Get(); }
    platform::GameObject* Line() const;

private:
    platform::Ref<platform::Text> _sportName;
    platform::Ref<platform::Toggle> _textToggle;
    platform::Ref<platform::Image> _line;
    // Tested before use, as the popup may be gone when a toggle changes.
    platform::Ref<RoutineSportSub> _popup;
    std::shared_ptr<NotificationHandler> _notificationHandler;
};

// The sports of a sub-category with several, over the sport grid; Start keeps the chosen one.
class RoutineSportSub : public ScreenBase {
public:
    inline static const std::string StartName = "Start";
    inline static const std::string BackName = "Back";
    // Shared by the opening growth and the closing fade of the backdrop, so a change alters both.
    static constexpr float PopTime = 0.45f;
    // The pop-in fades the backdrop up to this value and the closing starts from it, so the two
    // must agree.
    static constexpr float BackdropAlpha = 0.88f;
    static constexpr float ScrollDelay = 0.1f;
    // Taken off the scroll distance, so a larger value scrolls the chosen row less far.
    static constexpr float SnapOffset = 120.0f;

    static RoutineSportSub* Build(platform::GameObject& view);

    void Construct(platform::DiContainer& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

    void OnStartClicked();
    void OnCancelBackClicked();
    void UpdateStartButton();
    static std::string GetTransparentIconUrl(const std::string& address);

    // The pointers do not own the rows and must not be kept across a Show, Start or Back, which
    // destroy them.
    std::vector<RoutineSportText*> Rows() const;
    platform::Text* IconName() const { return _iconName.Get(); }
    platform::RawImage* IconImage() const { return _iconImage.Get(); }
    platform::Button* StartButton() const { return _startButton.Get(); }
    platform::Image* Blur() const { return _blur.Get(); }
    platform::Transform* Panel() const;
    // A reference to the member, so its value changes with the next Show.
    const glm::vec3& IconCoordinates() const { return _iconCoordinates; }
    // True once the panel's first growth ends, which is before Start has appeared. Closing does
    // not reset it; the next Show does.
    bool PoppedIn() const { return _poppedIn; }

private:
    platform::Coroutine Co_Download(std::string url);
    platform::Coroutine Co_SetScroll();
    platform::Coroutine Co_Save();
    platform::Coroutine Co_CancelBack();
    void DestroyRows();
    void TakeChosenSport();
    void PanelFade(float to, float time);
    void BeforePopUpAnimation();
    void PopUpInAnimmation();
    void PopUpOutAnimation();

    platform::Ref<platform::Button> _startButton;
    platform::Ref<platform::Image> _backImage;
    platform::Ref<platform::Image> _panel;
    platform::Ref<platform::Image> _whiteBacgroundImage;
    platform::Ref<platform::Text> _iconName;
    platform::Ref<platform::RawImage> _iconImage;
    platform::Ref<platform::GameObject> _sportTextsParent;
    platform::Ref<platform::ToggleGroup> _sportTextsGroup;
    platform::Ref<platform::ScrollRect> _scroll;
    platform::Ref<platform::RectTransform> _scrollContent;
    platform::Ref<platform::Image> _blur;
    // Both are replaced on each Show. Start runs the first and Back the second.
    Action _confirmCallback;
    Action _backCallback;
    std::vector<platform::Ref<RoutineSportText>> _sportTexts;
    // A position in the category's SubCategories, not an Id to search for.
    int _id = 0;
    // Kept so that a new Show can stop a download still running.
    platform::CoroutineHandle _downloadImage;
    glm::vec3 _iconCoordinates{0.0f};
    glm::vec3 _imageCoordinatesOriginal{0.0f};
    // Set by Start and Back, and cleared only by Show.
    bool _leaving = false;
    bool _poppedIn = false;

    std::shared_ptr<NotificationHandler> _notificationHandler;
    std::shared_ptr<CustomizeRoutineData> _customizeRoutineData;
    std::shared_ptr<RoutineCategoriesData> _routineCategoriesData;
};
