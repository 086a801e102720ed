/*
 * Declares the pose filter screen and the button component it shows for each pose. Both pose
 * groups share one set of private helpers, and a Group value tells a helper which side it works
 * on. The screen keeps its toggles in one list per group and its pictures in two lists read by
 * position, so the order of entries matters as much as their content. Scene objects are held
 * through Ref, while services and pictures are held through shared_ptr.
 */
#pragma once
#include "platform/ui/Button.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
// A forward declaration is enough here, because a shared_ptr can be held and copied while its type
// is incomplete. Code that looks inside a Picture needs the full type.
struct Picture;
} // namespace platform
class NotificationHandler;
class RoutineHandler;
struct CustomizeRoutineData;

// One pose of the pose filter: its name and its picture, in colour while chosen, grey while not.
class PoseButton : public platform::Component {
public:
    // Being inline, the string has one definition however many sources include this header.
    inline static const std::string NamePrefix = "Pose";

    static PoseButton* Build(platform::GameObject* parent, int id);
    void Set(int id, const std::string& poseName, std::shared_ptr<platform::Picture> poseIconBlackWhite,
             std::shared_ptr<platform::Picture> poseIcon);
    void OnValueChanged(bool isOn);

    // Starts at 0, which can also be a real id, so 0 does not tell that a button has not been set
    // up yet.
    int Id = 0;
    std::string PoseName;
    // Inside this class the plain names Toggle and Picture mean these methods, so the types must
    // stay qualified with platform::. The accessors hand out bare pointers taken from a Ref, so
    // test them before use.
    platform::Toggle* Toggle() const { return _toggle.Get(); }
    platform::Image* Picture() const { return _image.Get(); }
    platform::Text* Label() const { return _poseNameLabel.Get(); }

private:
    platform::Ref<platform::Text> _poseNameLabel;
    platform::Ref<platform::Image> _image;
    platform::Ref<platform::Toggle> _toggle;
    std::shared_ptr<platform::Picture> _poseIcon;
    std::shared_ptr<platform::Picture> _poseIconBlackWhite;
};

// The pose filter: the back end's standing and floor poses, each a toggle, each group with a
// switch for the whole group.
class RoutinePoses : public ScreenBase {
public:
    inline static const std::string NextName = "Next";
    inline static const std::string BackName = "Back";
    inline static const std::string AllStandingName = "AllStanding";
    inline static const std::string AllFloorName = "AllFloor";
    inline static const std::string PosesInfoName = "PosesInfo";
    static constexpr float ShineDelay = 0.3f;
    // Floor pose i shows picture i + FloorSpriteOffset.
    static constexpr int FloorSpriteOffset = 8;
    // Twice FloorSpriteOffset. Floor pose 0 reads entry 8 and floor pose 7 reads entry 15, the
    // last of 16. Standing poses 0 to 7 stay below the floor entries, whereas a standing position
    // of 8 would land on the first floor picture.
    static constexpr int PoseSpriteCount = 16;
    static constexpr int StrengtheningCategory = 7;
    static constexpr int PainReliefCategory = 2;

    // An aggregate of two floats of the same type. Swapping the members would silently swap the
    // values wherever it is filled by position.
    struct Insets {
        float Standing;
        float Floor;
    };
    // The rows' left insets for a language index.
    static Insets InsetsFor(int languageIndex);

    static RoutinePoses* Build(platform::GameObject& view);

    void Construct(platform::DiContainer& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

    void GetAllPosesResponse(bool success, const std::string& message);
    void OnPosesInfo();
    void OnNextClicked();
    void OnAllStandingClicked();
    void OnAllFloorClicked();
    void OnStandingValueChanged(bool isOn);
    void OnFLoorValueChanged(bool isOn);
    void DestroyButtons();

    // The vector is returned by value, so changing it does not change the screen's own list. The
    // pointers in it do not own the buttons.
    std::vector<PoseButton*> StandingButtons() const;
    std::vector<PoseButton*> FloorButtons() const;
    platform::Image* AllStandingImage() const { return _allStandingImage.Get(); }
    platform::Image* AllFloorImage() const { return _allFloorImage.Get(); }
    platform::HorizontalLayoutGroup* StandingRow() const { return _standingHLG.Get(); }
    platform::HorizontalLayoutGroup* FloorRow() const { return _floorHLG.Get(); }
    platform::GameObject* StandingGroup() const { return _standing.Get(); }
    platform::GameObject* FloorGroup() const { return _floor.Get(); }
    platform::Text* NextLabel() const { return _nextLabel.Get(); }

    // Both switch pictures are null until something assigns them.
    std::shared_ptr<platform::Picture> _onSwitchSprite;
    std::shared_ptr<platform::Picture> _offSwitchSprite;
    // By position: standing pose i uses entry i, floor pose i entry i + FloorSpriteOffset.
    std::vector<std::shared_ptr<platform::Picture>> _posesIcons;
    std::vector<std::shared_ptr<platform::Picture>> _posesIconsBlackWhite;

private:
    enum class Group { Standing, Floor };
    void NextButtonCallback();
    void UpdateSprite(Group group);
    void SwitchGroup(Group group);
    void MakeButtons(Group group);
    // Returns a reference to the stored list, so adding or clearing through it changes the screen
    // itself.
    std::vector<platform::Ref<platform::Toggle>>& Toggles(Group group);
    std::shared_ptr<platform::Picture> SpriteAt(const std::vector<std::shared_ptr<platform::Picture>>& list,
                                                std::size_t index) const;

    platform::Ref<platform::Button> _nextButton;
    platform::Ref<platform::Text> _nextLabel;
    platform::Ref<platform::Button> _posesInfoButton;
    platform::Ref<platform::Button> _allStandingButton;
    platform::Ref<platform::Button> _allFloorButton;
    platform::Ref<platform::Image> _allStandingImage;
    platform::Ref<platform::Image> _allFloorImage;
    platform::Ref<platform::GameObject> _standingPoseContainer;
    platform::Ref<platform::GameObject> _floorPoseContainer;
    platform::Ref<platform::HorizontalLayoutGroup> _standingHLG;
    platform::Ref<platform::HorizontalLayoutGroup> _floorHLG;
    platform::Ref<platform::GameObject> _standing;
    platform::Ref<platform::GameObject> _floor;
    // The lists hold toggles, not the PoseButton components that StandingButtons() and
    // FloorButtons() return.
    std::vector<platform::Ref<platform::Toggle>> _standingPosesButtons;
    std::vector<platform::Ref<platform::Toggle>> _floorPosesButtons;
    bool _leaving = false;

    std::shared_ptr<NotificationHandler> _notificationHandler;
    std::shared_ptr<CustomizeRoutineData> _customizeRoutineData;
    std::shared_ptr<RoutineHandler> _routineHandler;
};
