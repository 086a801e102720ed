#pragma once
#include "platform/ui/Button.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {
struct Picture;
struct PinchGesture;
} // namespace platform
class NotificationHandler;
struct CustomizeRoutineData;

// The label of one body-part toggle: red while the part is in, grey while it is left out.
class BodyItem : public platform::Component {
public:
    void Start() override;
    void OnToggleClick(bool isOn);

    platform::Ref<platform::Toggle> _toggle;
    platform::Ref<platform::Text> _label;
};

// The body-part filter: a figure with one toggle per body part in an upper and a lower group,
// a switch for each whole group, and a pinch that enlarges the figure.
class RoutineBody : public ScreenBase {
public:
    inline static const std::string NextName = "Next";
    inline static const std::string BackName = "Back";
    inline static const std::string AllUppersName = "AllUppers";
    inline static const std::string AllLowersName = "AllLowers";
    inline static const std::string JointsInfoName = "JointsInfo";
    static constexpr float ShineDelay = 0.5f;
    static constexpr float MaxPinchScale = 1.25f;
    // The strengthening category's one sport that has no poses to pick.
    static constexpr int StrengtheningCategory = 7;
    static constexpr int PoselessSport = 279;

    // The toggle names of each group, in list order, and every name's body-part id.
    static const std::vector<std::string>& UpperNames();
    static const std::vector<std::string>& LowerNames();
    static const std::map<std::string, int>& IdTable();

    static RoutineBody* Build(platform::GameObject& view);

    void Construct(platform::DiContainer& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

    void OnNextClicked();
    void OnAllUppersClick();
    void OnAllLowersClick();
    void OnJointsInfo();
    void OnUppersCheck(bool isOn);
    void OnLowersCheck(bool isOn);
    void OnPinch(float scaleChange);
    void UpdateNextLabel();

    const std::vector<platform::Ref<platform::Toggle>>& Uppers() const { return _uppersCheck; }
    const std::vector<platform::Ref<platform::Toggle>>& Lowers() const { return _lowersCheck; }
    platform::Image* AllUppersImage() const { return _allUppersButtonImage.Get(); }
    platform::Image* AllLowersImage() const { return _allLowersButtonImage.Get(); }
    platform::Image* UpperOutline() const { return _ruviUpperOutline.Get(); }
    platform::Image* LowerOutline() const { return _ruviLowerOutline.Get(); }
    platform::Transform* Figure() const;
    platform::Text* Header() const { return _headerLabel.Get(); }
    platform::Text* NextLabel() const { return _nextLabel.Get(); }
    platform::Button* NextButton() const { return _nextButton.Get(); }

    std::shared_ptr<platform::Picture> _onSwitchSprite;
    std::shared_ptr<platform::Picture> _offSwitchSprite;

private:
    void NextButtonCallback();
    void GroupChanged(bool isOn, const std::vector<platform::Ref<platform::Toggle>>& toggles, platform::Image* switchImage,
                      platform::Image* outline, bool& allChecked, bool& allNotChecked);

    platform::Ref<platform::Button> _nextButton;
    platform::Ref<platform::Text> _nextLabel;
    platform::Ref<platform::Text> _headerLabel;
    platform::Ref<platform::Button> _jointsInfo;
    platform::Ref<platform::Button> _allUppersButton;
    platform::Ref<platform::Button> _allLowersButton;
    platform::Ref<platform::Image> _allUppersButtonImage;
    platform::Ref<platform::Image> _allLowersButtonImage;
    platform::Ref<platform::Image> _ruviUpperOutline;
    platform::Ref<platform::Image> _ruviLowerOutline;
    std::vector<platform::Ref<platform::Toggle>> _uppersCheck;
    std::vector<platform::Ref<platform::Toggle>> _lowersCheck;
    platform::Ref<platform::GameObject> _ruviWithChexboxes;
    std::map<std::string, int> _idMap;
    bool _allUppersChecked = true;
    bool _allUppersNotChecked = false;
    bool _allLowersChecked = true;
    bool _allLowersNotChecked = false;
    glm::vec3 _startingScale{1.0f};
    int _recognizerPinch = 0;
    // The screen's listener on each toggle, uppers then lowers.
    std::vector<int> _toggleListeners;
    bool _leaving = false;

    std::shared_ptr<NotificationHandler> _notificationHandler;
    std::shared_ptr<CustomizeRoutineData> _customizeRoutineData;
};
