/*
 * Lets the user choose single standing and floor poses. Show hides both groups and asks
 * RoutineHandler for the poses; the answer builds one toggle button per pose, applies the flags
 * saved in CustomizeRoutineData and sets each group's switch picture. Next checks the choice,
 * writes the flags back and goes to the overview. Flags are matched to poses by position alone, so
 * the toggle lists must keep the order of the pose lists. The buttons last until the next
 * successful answer or until the screen is disabled.
 */
#include "routine/RoutinePoses.h"

#include "backend/CustomizeRoutineData.h"
#include "backend/RoutineHandler.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/locale/Localization.h"
#include "platform/media/Picture.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/wiring/DiContainer.h"
#include "shell/effects/ButtonEffect.h"
#include "shell/screens/ErrorTypes.h"
#include "shell/services/NotificationHandler.h"
#include "shell/screens/SheetType.h"
#include "routine/FilterToggles.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/model/Languages.h"

#include <algorithm>

namespace {

using filtertoggles::AllOn;
using filtertoggles::AnyOn;
using filtertoggles::Sprite;
using filtertoggles::States;



// Leaves out destroyed toggles and those without a PoseButton, so the result can be shorter than
// the input and its positions need not match the toggle list.
std::vector<PoseButton*> Buttons(const std::vector<platform::Ref<platform::Toggle>>& toggles) {
    std::vector<PoseButton*> out;
    for (const auto& toggle : toggles)
        if (toggle)
            if (auto* button = toggle->GetComponent<PoseButton>()) out.push_back(button);
    return out;
}

} // namespace

// ---- one pose ----

PoseButton* PoseButton::Build(platform::GameObject* parent, int id) {
    auto* object = ViewBuilder::View(NamePrefix + std::to_string(id), parent);
    auto* button = object->AddComponent<PoseButton>();
    button->_toggle = object->AddComponent<platform::Toggle>();
    // A pose no saved flag covers starts chosen, as an empty flag list means every pose.
    button->_toggle->SetIsOnWithoutNotify(true);
    button->_image = ViewBuilder::Picture("Picture", object);
    button->_poseNameLabel = ViewBuilder::Label("Label", object);
    return button;
}

// Call it once per button, since each call adds another listener. The grey picture comes before
// the coloured one, and as both have the same type, swapped arguments would still compile.
void PoseButton::Set(int id, const std::string& poseName, std::shared_ptr<platform::Picture> poseIconBlackWhite,
                     std::shared_ptr<platform::Picture> poseIcon) {
    Id = id;
    PoseName = poseName;
    if (auto* label = _poseNameLabel.Get()) label->SetText(poseName);
    _poseIconBlackWhite = std::move(poseIconBlackWhite);
    _poseIcon = std::move(poseIcon);
    // The coloured picture goes in without a look at the toggle, which fits the chosen state that
    // Build gives it.
    if (auto* image = _image.Get()) image->SetSprite(_poseIcon);
    // The listener holds a Ref instead of this, so a call after the component is destroyed does
    // nothing.
    platform::Ref<PoseButton> self(this);
    _toggle->onValueChanged.AddListener([self](bool isOn) {
        if (self) self->OnValueChanged(isOn);
    });
}

void PoseButton::OnValueChanged(bool isOn) {
    // Either picture may be null, because SpriteAt returns null for a pose beyond the loaded
    // icons.
    if (auto* image = _image.Get()) image->SetSprite(isOn ? _poseIcon : _poseIconBlackWhite);
}

// ---- screen ----

RoutinePoses::Insets RoutinePoses::InsetsFor(int languageIndex) {
    // Any index other than 2 and 3, a negative one included, takes the default pair.
    switch (languageIndex) {
    case 2: return {-261.0f, -209.0f};
    case 3: return {-252.0f, -198.0f};
    default: return {-230.0f, -273.0f};
    }
}

RoutinePoses* RoutinePoses::Build(platform::GameObject& view) {
    auto* screen = view.AddComponent<RoutinePoses>();
    screen->_backButton = ViewBuilder::BouncyButton(BackName, &view);
    screen->_posesInfoButton = ViewBuilder::BouncyButton(PosesInfoName, &view);
    // Fills the three fields passed by reference. The name "Floor" gives an object "Floor" with a
    // child "FloorPoses" that holds the row, so hiding the group hides its poses too.
    auto group = [&view](const std::string& name, platform::Ref<platform::GameObject>& object,
                         platform::Ref<platform::GameObject>& container, platform::Ref<platform::HorizontalLayoutGroup>& row) {
        object = ViewBuilder::View(name, &view);
        container = ViewBuilder::View(name + "Poses", object.Get());
        row = container->AddComponent<platform::HorizontalLayoutGroup>();
    };
    // Both groups have to exist before the switch buttons below, which are built as their
    // children.
    group("Standing", screen->_standing, screen->_standingPoseContainer, screen->_standingHLG);
    group("Floor", screen->_floor, screen->_floorPoseContainer, screen->_floorHLG);
    screen->_allStandingButton = ViewBuilder::BouncyButton(AllStandingName, screen->_standing.Get());
    screen->_allStandingImage = ViewBuilder::Picture("Switch", screen->_allStandingButton->gameObject());
    screen->_allFloorButton = ViewBuilder::BouncyButton(AllFloorName, screen->_floor.Get());
    screen->_allFloorImage = ViewBuilder::Picture("Switch", screen->_allFloorButton->gameObject());
    screen->_nextButton = ViewBuilder::BouncyButton(NextName, &view);
    screen->_nextLabel = ViewBuilder::LabelOf(screen->_nextButton.Get());
    auto* shine = ViewBuilder::Picture("Shine", screen->_nextButton->gameObject());
    screen->_nextButton->gameObject()->AddComponent<ButtonEffect>()->SetImage(shine->transform());
    screen->_onSwitchSprite = Sprite("SwitchOn");
    screen->_offSwitchSprite = Sprite("SwitchOff");
    // Icon names count from 1 and list entries from 0, so entry 0 is "PoseIcon1". Both lists grow
    // in step, so one index finds the coloured and the grey picture of the same pose.
    for (int i = 0; i < PoseSpriteCount; ++i) {
        screen->_posesIcons.push_back(Sprite("PoseIcon" + std::to_string(i + 1)));
        screen->_posesIconsBlackWhite.push_back(Sprite("PoseIconGrey" + std::to_string(i + 1)));
    }
    return screen;
}

void RoutinePoses::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    // This service is optional: it may come back null and is tested before each use. The two below
    // are used without a test.
    _notificationHandler = container.TryResolve<NotificationHandler>();
    _customizeRoutineData = container.Resolve<CustomizeRoutineData>();
    _routineHandler = container.Resolve<RoutineHandler>();
}

void RoutinePoses::OnEnable() {
    ScreenBase::OnEnable();
    // OnDisable takes the listeners off the same four buttons. A button wired here must be added
    // there too, or its listener outlasts the active screen.
    auto wire = [this](platform::Button* button, void (RoutinePoses::*action)()) {
        filtertoggles::WireWhileActive(button, this, action);
    };
    wire(_posesInfoButton.Get(), &RoutinePoses::OnPosesInfo);
    wire(_nextButton.Get(), &RoutinePoses::OnNextClicked);
    wire(_allStandingButton.Get(), &RoutinePoses::OnAllStandingClicked);
    wire(_allFloorButton.Get(), &RoutinePoses::OnAllFloorClicked);
    // Only drops the references; the objects themselves are destroyed by DestroyButtons.
    _standingPosesButtons.clear();
    _floorPosesButtons.clear();
}

void RoutinePoses::OnDisable() {
    ScreenBase::OnDisable();
    // A choice that NextButtonCallback has not stored is lost here with its buttons.
    DestroyButtons();
    for (auto* button : {_posesInfoButton.Get(), _nextButton.Get(), _allStandingButton.Get(), _allFloorButton.Get()})
        if (button) button->onClick.RemoveAllListeners();
}

std::vector<PoseButton*> RoutinePoses::StandingButtons() const { return Buttons(_standingPosesButtons); }
std::vector<PoseButton*> RoutinePoses::FloorButtons() const { return Buttons(_floorPosesButtons); }

// Returns the list itself, so MakeButtons can append to it.
std::vector<platform::Ref<platform::Toggle>>& RoutinePoses::Toggles(Group group) {
    return group == Group::Standing ? _standingPosesButtons : _floorPosesButtons;
}

void RoutinePoses::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    // The base class sees every signal that arrives here, but the pose request is made only when
    // this screen is the target.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    // A successful Next leaves this flag set, so without the reset the button would stay blocked
    // when the user comes back.
    _leaving = false;
    ShowLoading(true);
    const Insets insets = InsetsFor(Languages::GetLanguageIndex());
    for (auto [row, left] : {std::pair{_standingHLG.Get(), insets.Standing}, std::pair{_floorHLG.Get(), insets.Floor}})
        if (row) {
            // Changes a copy and writes it back, so the other three sides keep their values.
            auto padding = row->padding();
            padding.left = left;
            row->SetPadding(padding);
        }
    if (auto* standing = _standing.Get()) standing->SetActive(false);
    if (auto* floor = _floor.Get()) floor->SetActive(false);
    platform::Ref<RoutinePoses> self(this);
    // Set before the request goes out, so an answer given during the call itself still finds its
    // handler. The Ref covers an answer that comes after the screen is destroyed.
    _routineHandler->OnGetAllPosesResponse = [self](bool success, const std::string& message) {
        if (self) self->GetAllPosesResponse(success, message);
    };
    _routineHandler->GetAllPoses();
    if (_notificationHandler) _notificationHandler->LogEvent("routinePoses_screen");
}

std::shared_ptr<platform::Picture> RoutinePoses::SpriteAt(const std::vector<std::shared_ptr<platform::Picture>>& list,
                                                          std::size_t index) const {
    return index < list.size() ? list[index] : nullptr;
}

void RoutinePoses::GetAllPosesResponse(bool success, const std::string& message) {
    HideLoading();
    auto& poses = _customizeRoutineData->PoseData;
    // MakeButtons appends ids, so a second answer would list each pose twice if these were not
    // emptied first.
    poses.PosesStandingIds.clear();
    poses.PosesFloorIds.clear();
    // The groups come back before the success test, so a failed request does not leave them
    // hidden.
    if (auto* standing = _standing.Get()) standing->SetActive(true);
    if (auto* floor = _floor.Get()) floor->SetActive(true);
    if (!success) {
        ShowError(message, ErrorTypes::BackendValidation, false);
        return;
    }
    DestroyButtons();
    MakeButtons(Group::Standing);
    MakeButtons(Group::Floor);
    if (auto* next = _nextButton.Get())
        if (auto* shine = next->GetComponent<ButtonEffect>()) shine->StartAnimation(ShineDelay);
}

void RoutinePoses::MakeButtons(Group group) {
    auto& poses = _customizeRoutineData->PoseData;
    const bool standing = group == Group::Standing;
    const auto& list = standing ? poses.StandingPoses : poses.FloorPoses;
    auto& ids = standing ? poses.PosesStandingIds : poses.PosesFloorIds;
    // Flags go by position. With five poses and three saved flags, the first three toggles take
    // the flags and the last two stay on, as Build left them.
    const auto& flags = standing ? poses.SelectedStandingPoses : poses.SelectedFloorPoses;
    auto& toggles = Toggles(group);
    // Both groups share the icon lists, with the floor icons after the standing ones: the third
    // floor pose (i = 2) uses entry FloorSpriteOffset + 2.
    const std::size_t offset = standing ? 0 : FloorSpriteOffset;
    platform::Ref<RoutinePoses> self(this);
    // The list may be null. The group then gets no buttons and its switch shows the on picture.
    if (list) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const PoseFilter& pose = (*list)[i];
            auto* button =
                PoseButton::Build(standing ? _standingPoseContainer.Get() : _floorPoseContainer.Get(), pose.Id);
            button->transform()->SetLocalScale(glm::vec3(1.0f));
            // Set has to come before the saved flags are applied, because its listener is what
            // turns the picture grey when a flag switches the toggle off.
            button->Set(pose.Id, pose.Name, SpriteAt(_posesIconsBlackWhite, i + offset), SpriteAt(_posesIcons, i + offset));
            ids.push_back(pose.Id);
            toggles.emplace_back(button->Toggle());
            button->Toggle()->onValueChanged.AddListener([self, standing](bool isOn) {
                if (!self) return;
                if (standing) self->OnStandingValueChanged(isOn);
                else self->OnFLoorValueChanged(isOn);
            });
        }
    }
    // Saved flags beyond the current poses have no button to go to.
    for (std::size_t i = 0; i < flags.size() && i < toggles.size(); ++i) toggles[i]->SetIsOn(flags[i]);
    // Needed even after the flags: if there are none, or none changes a toggle, no listener has
    // set the switch picture.
    UpdateSprite(group);
}

void RoutinePoses::UpdateSprite(Group group) {
    const auto& toggles = Toggles(group);
    auto* image = group == Group::Standing ? _allStandingImage.Get() : _allFloorImage.Get();
    // The switch shows off only if the group has poses and none is chosen. One chosen pose out of
    // six is enough for on.
    if (image) image->SetSprite(!toggles.empty() && !AnyOn(toggles) ? _offSwitchSprite : _onSwitchSprite);
    if (auto* next = _nextLabel.Get()) platform::LocalizedLabel::Bind(next, "Common/Next");
}

void RoutinePoses::OnStandingValueChanged(bool) { UpdateSprite(Group::Standing); }
void RoutinePoses::OnFLoorValueChanged(bool) { UpdateSprite(Group::Floor); }

void RoutinePoses::SwitchGroup(Group group) {
    // Works on a copy, as SetIsOn runs listeners during the loop and a change to the list would
    // upset the iteration.
    const auto toggles = Toggles(group);
    // A partly chosen group is filled first: with four of six on, one click turns on all six and
    // the next turns them all off. This test asks for all, while UpdateSprite asks for any.
    const bool on = !AllOn(toggles);
    auto* image = group == Group::Standing ? _allStandingImage.Get() : _allFloorImage.Get();
    if (image) image->SetSprite(on ? _onSwitchSprite : _offSwitchSprite);
    for (const auto& toggle : toggles)
        if (toggle) toggle->SetIsOn(on);
}

void RoutinePoses::OnAllStandingClicked() { SwitchGroup(Group::Standing); }
void RoutinePoses::OnAllFloorClicked() { SwitchGroup(Group::Floor); }

void RoutinePoses::OnPosesInfo() { ShowSheet(SheetType::PosesInfoSheet, nullptr, nullptr); }

void RoutinePoses::OnNextClicked() {
    // NextButtonCallback does the real work. Each refusal in it sets _leaving back to false, so
    // that Next can be pressed again.
    filtertoggles::BounceOnce(_nextButton.Get(), this, _leaving, &RoutinePoses::NextButtonCallback);
}

void RoutinePoses::NextButtonCallback() {
    const bool standing = AnyOn(_standingPosesButtons);
    const bool floor = AnyOn(_floorPosesButtons);
    if (!standing && !floor) {
        _leaving = false;
        ShowPopup(ScreenName::InfoPopup, nullptr, nullptr, "InfoPopup/WeNeedAtLeastOnePose");
        return;
    }
    // At least one group has a pose by now, so this catches a choice from a single group, which
    // this category does not accept.
    if (_customizeRoutineData->ChooseRoutineId == StrengtheningCategory && (!standing || !floor)) {
        _leaving = false;
        ShowError("InfoPopup/Strengthening", ErrorTypes::Timeout, nullptr, false);
        return;
    }
    // Stored only after both checks, so a refused choice leaves the earlier flags as they were.
    _customizeRoutineData->PoseData.SelectedStandingPoses = States(_standingPosesButtons);
    _customizeRoutineData->PoseData.SelectedFloorPoses = States(_floorPosesButtons);
    GoToScreen(ScreenName::RoutineOverview, ScreenName::RoutinePoses);
}

void RoutinePoses::OnBackClicked() {
    // This category goes back past the body screen. Neither way stores the pose flags.
    if (_customizeRoutineData->ChooseRoutineId == PainReliefCategory) GoToScreen(ScreenName::RoutineAerobic);
    else GoToScreen(ScreenName::RoutineBody);
}

void RoutinePoses::DestroyButtons() {
    for (auto* list : {&_standingPosesButtons, &_floorPosesButtons}) {
        for (auto& toggle : *list)
            if (auto* t = toggle.Get()) {
                // Listeners go first, so nothing that happens to the toggle during removal can
                // call back into the screen. Deactivating then takes the button out of view even
                // if the destruction itself comes later.
                t->onValueChanged.RemoveAllListeners();
                t->gameObject()->SetActive(false);
                platform::Object::Destroy(t->gameObject());
            }
        // Dead entries left here would shift the positions by which flags and poses are matched.
        list->clear();
    }
}
