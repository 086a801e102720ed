/*
 * Lets the user pick upper and lower body parts on a figure and stores the choice for the rest of
 * the routine setup. Build makes one toggle per name, OnEnable attaches the listeners, and Show
 * then restores the saved flags and rewrites the id lists. Each toggle change runs through
 * GroupChanged, which keeps the group's switch picture, outline and checked flags in step. The
 * flags are written back only when Next goes through. Toggles, ids and saved flags are matched by
 * position, so the order of the name lists matters throughout.
 */
#include "routine/RoutineBody.h"

#include "backend/CustomizeRoutineData.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/locale/Localization.h"
#include "platform/media/Picture.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/wiring/DiContainer.h"
#include "shell/effects/ButtonEffect.h"
#include "shell/helpers/ColorHelper.h"
#include "shell/services/NotificationHandler.h"
#include "shell/screens/SheetType.h"
#include "routine/FilterToggles.h"
#include "shell/screens/ViewBuilder.h"

#include <algorithm>

namespace {

using filtertoggles::AllOn;
using filtertoggles::AnyOn;
using filtertoggles::Sprite;
using filtertoggles::States;



// "Shoulder_Right" reads "Shoulder Right".
std::string DisplayName(std::string name) {
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

// A toggle without a saved flag is in: an empty or short list means "everything" for the rest.
bool SavedFlag(const std::vector<bool>& flags, std::size_t i) { return i < flags.size() ? flags[i] : true; }

} // namespace

// ---- body-part label ----

void BodyItem::Start() {
    auto* toggle = _toggle.Get();
    if (!toggle) return;
    // The listener holds a Ref and checks it, so a toggle change after the label is gone does
    // nothing.
    platform::Ref<BodyItem> self(this);
    toggle->onValueChanged.AddListener([self](bool isOn) {
        if (self) self->OnToggleClick(isOn);
    });
    // Build switches the toggle on without notifying, so the label's first colour has to be set by
    // hand here.
    OnToggleClick(toggle->isOn());
}

void BodyItem::OnToggleClick(bool isOn) {
    if (auto* label = _label.Get()) label->SetColor(isOn ? ColorHelper::RedColor : ColorHelper::GrayColor);
}

// ---- screen ----

const std::vector<std::string>& RoutineBody::UpperNames() {
    // The position in this list is also the index into SelectedBodyUppers. Moving or inserting a
    // name would attach saved flags to other parts. Each name also becomes the toggle's object
    // name and the key into IdTable.
    static const std::vector<std::string> names = {"Neck",  "Shoulder_Right", "Shoulder_Left", "Elbow",
                                                   "Wrist", "Chest",          "Special"};
    return names;
}

const std::vector<std::string>& RoutineBody::LowerNames() {
    // The same rule holds here for SelectedBodyLowers: index 2 is Knee_Right in the toggles, in
    // the ids and in the saved flags.
    static const std::vector<std::string> names = {"Hip_Right",   "Hip_Left",   "Knee_Right", "Knee_Left",
                                                   "Ankle_Right", "Ankle_Left", "Toe_Right",  "Toe_Left"};
    return names;
}

const std::map<std::string, int>& RoutineBody::IdTable() {
    // The ids do not follow the order of the toggles: Shoulder_Right is 2 while its neighbour
    // Shoulder_Left is 10. A name added to either list needs an entry here, or Show would look it
    // up and get 0.
    static const std::map<std::string, int> table = {
        {"Neck", 1},       {"Shoulder_Right", 2}, {"Elbow", 3},       {"Wrist", 4},       {"Chest", 5},
        {"Hip_Right", 6},  {"Ankle_Right", 7},    {"Special", 8},     {"Knee_Right", 9},  {"Shoulder_Left", 10},
        {"Hip_Left", 11},  {"Ankle_Left", 12},    {"Knee_Left", 13},  {"Toe_Left", 14},   {"Toe_Right", 15},
    };
    return table;
}

RoutineBody* RoutineBody::Build(platform::GameObject& view) {
    auto* screen = view.AddComponent<RoutineBody>();
    screen->_backButton = ViewBuilder::BouncyButton(BackName, &view);
    screen->_headerLabel = ViewBuilder::Label("Header", &view);
    screen->_jointsInfo = ViewBuilder::BouncyButton(JointsInfoName, &view);
    screen->_allUppersButton = ViewBuilder::BouncyButton(AllUppersName, &view);
    screen->_allUppersButtonImage = ViewBuilder::Picture("Switch", screen->_allUppersButton->gameObject());
    screen->_allLowersButton = ViewBuilder::BouncyButton(AllLowersName, &view);
    screen->_allLowersButtonImage = ViewBuilder::Picture("Switch", screen->_allLowersButton->gameObject());
    // The outlines and toggles are children of this object, so scaling it in OnPinch scales them
    // together with the figure.
    auto* figure = ViewBuilder::View("Figure", &view);
    screen->_ruviWithChexboxes = figure;
    screen->_ruviUpperOutline = ViewBuilder::Picture("UpperOutline", figure);
    screen->_ruviLowerOutline = ViewBuilder::Picture("LowerOutline", figure);
    auto part = [figure](const std::string& name) {
        auto* object = ViewBuilder::View(name, figure);
        auto* toggle = object->AddComponent<platform::Toggle>();
        // Switched on before the BodyItem and any listener exist, so building the screen sets off
        // no change handling.
        toggle->SetIsOnWithoutNotify(true);
        auto* item = object->AddComponent<BodyItem>();
        item->_toggle = toggle;
        item->_label = ViewBuilder::Label("Label", object);
        item->_label->SetText(DisplayName(name));
        return platform::Ref<platform::Toggle>(toggle);
    };
    for (const auto& name : UpperNames()) screen->_uppersCheck.push_back(part(name));
    for (const auto& name : LowerNames()) screen->_lowersCheck.push_back(part(name));
    screen->_nextButton = ViewBuilder::BouncyButton(NextName, &view);
    screen->_nextLabel = ViewBuilder::LabelOf(screen->_nextButton.Get());
    auto* shine = ViewBuilder::Picture("Shine", screen->_nextButton->gameObject());
    screen->_nextButton->gameObject()->AddComponent<ButtonEffect>()->SetImage(shine->transform());
    screen->_onSwitchSprite = Sprite("SwitchOn");
    screen->_offSwitchSprite = Sprite("SwitchOff");
    // The starting pictures and colours match the toggles, which are all built as on.
    screen->_allUppersButtonImage->SetSprite(screen->_onSwitchSprite);
    screen->_allLowersButtonImage->SetSprite(screen->_onSwitchSprite);
    screen->_ruviUpperOutline->SetColor(ColorHelper::RedColor);
    screen->_ruviLowerOutline->SetColor(ColorHelper::RedColor);
    return screen;
}

void RoutineBody::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    // The handler is optional and is checked before use. The customize data is used without a
    // check, so it has to be resolved here before Show or Next runs.
    _notificationHandler = container.TryResolve<NotificationHandler>();
    _customizeRoutineData = container.Resolve<CustomizeRoutineData>();
}

platform::Transform* RoutineBody::Figure() const { return _ruviWithChexboxes ? _ruviWithChexboxes->transform() : nullptr; }

void RoutineBody::OnEnable() {
    ScreenBase::OnEnable();
    // Show looks ids up in this copy, so the screen must have been enabled before it is shown.
    _idMap = IdTable();
    platform::Ref<RoutineBody> self(this);
    auto wire = [this](platform::Button* button, void (RoutineBody::*action)()) {
        filtertoggles::WireWhileActive(button, this, action);
    };
    wire(_nextButton.Get(), &RoutineBody::OnNextClicked);
    wire(_allUppersButton.Get(), &RoutineBody::OnAllUppersClick);
    wire(_allLowersButton.Get(), &RoutineBody::OnAllLowersClick);
    wire(_jointsInfo.Get(), &RoutineBody::OnJointsInfo);
    // The tokens are stored uppers first, then lowers, in list order. OnDisable walks the toggles
    // in the same order to find each one's token.
    _toggleListeners.clear();
    for (auto& toggle : _uppersCheck)
        _toggleListeners.push_back(toggle->onValueChanged.AddListener([self](bool isOn) {
            if (self) self->OnUppersCheck(isOn);
        }));
    for (auto& toggle : _lowersCheck)
        _toggleListeners.push_back(toggle->onValueChanged.AddListener([self](bool isOn) {
            if (self) self->OnLowersCheck(isOn);
        }));
    // Remembered so that Show can undo a zoom left over from the last visit.
    if (auto* figure = Figure()) _startingScale = figure->localScale();
    // The pinch event is shared and not owned by this screen, so the handler also checks IsActive.
    // A gesture scale of 1 means no change: 1.25 arrives in OnPinch as 0.25 and 0.75 as -0.25.
    _recognizerPinch = platform::GestureRecognizer::onPinch().AddListener([self](const platform::PinchGesture& pinch) {
        if (self && self->IsActive) self->OnPinch(pinch.scale - 1.0f);
    });
}

void RoutineBody::OnDisable() {
    ScreenBase::OnDisable();
    for (auto* button : {_nextButton.Get(), _allUppersButton.Get(), _allLowersButton.Get(), _jointsInfo.Get()})
        if (button) button->onClick.RemoveAllListeners();
    // The labels keep their own listeners; only the screen's go.
    std::size_t at = 0;
    for (auto* list : {&_uppersCheck, &_lowersCheck})
        for (auto& toggle : *list) {
            if (toggle && at < _toggleListeners.size()) toggle->onValueChanged.RemoveListener(_toggleListeners[at]);
            // Counted up even when a toggle is gone, otherwise the following toggles would be
            // paired with the wrong tokens.
            ++at;
        }
    _toggleListeners.clear();
    // Removed by its token, so other listeners of the shared pinch event stay attached.
    platform::GestureRecognizer::onPinch().RemoveListener(_recognizerPinch);
    _recognizerPinch = 0;
}

void RoutineBody::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    // A signal for another screen stops here, before it can touch the toggles or the stored ids.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    // A new visit makes Next usable again after the last one left through it.
    _leaving = false;
    if (_notificationHandler) _notificationHandler->LogEvent("routine_body_screen");
    auto& uppers = _customizeRoutineData->BodyPart.Uppers;
    // The ids are rebuilt on each visit and cover all parts, chosen or not. Which of them are
    // chosen is told only by the flag at the same index.
    uppers.BodyUppers = std::vector<BodyFilter>();
    uppers.BodyUppersIds.clear();
    for (std::size_t i = 0; i < _uppersCheck.size(); ++i) {
        auto* toggle = _uppersCheck[i].Get();
        const int id = _idMap[toggle->gameObject()->name()];
        uppers.BodyUppers->push_back({id});
        uppers.BodyUppersIds.push_back(id);
        // Here the change is notified on purpose, so the label colour follows the restored flag.
        // With saved flags {false, true}, the first toggle goes off, the second is on, and the
        // rest are on for lack of a flag.
        toggle->SetIsOn(SavedFlag(uppers.SelectedBodyUppers, i));
    }
    auto& lowers = _customizeRoutineData->BodyPart.Lowers;
    lowers.BodyLowers = std::vector<BodyFilter>();
    lowers.BodyLowersIds.clear();
    for (std::size_t i = 0; i < _lowersCheck.size(); ++i) {
        auto* toggle = _lowersCheck[i].Get();
        const int id = _idMap[toggle->gameObject()->name()];
        lowers.BodyLowers->push_back({id});
        lowers.BodyLowersIds.push_back(id);
        toggle->SetIsOn(SavedFlag(lowers.SelectedBodyLowers, i));
    }
    // The switches and outlines follow the toggles even where no toggle changed.
    GroupChanged(AnyOn(_uppersCheck), _uppersCheck, _allUppersButtonImage.Get(), _ruviUpperOutline.Get(),
                 _allUppersChecked, _allUppersNotChecked);
    // Passing AnyOn as isOn makes GroupChanged show the off look exactly when the whole group is
    // off.
    GroupChanged(AnyOn(_lowersCheck), _lowersCheck, _allLowersButtonImage.Get(), _ruviLowerOutline.Get(),
                 _allLowersChecked, _allLowersNotChecked);
    if (auto* figure = Figure()) figure->SetLocalScale(_startingScale);
    if (auto* next = _nextButton.Get())
        if (auto* shine = next->GetComponent<ButtonEffect>()) shine->StartAnimation(ShineDelay);
}

void RoutineBody::UpdateNextLabel() {
    if (auto* header = _headerLabel.Get()) platform::LocalizedLabel::Bind(header, "RoutineBody/Body Filter");
    if (auto* next = _nextLabel.Get()) platform::LocalizedLabel::Bind(next, "Common/Next");
}

// Sets the on look first and replaces it with the off look only when this change switched a part
// off and none is left on. With seven upper parts, switching off six keeps the switch on and the
// outline red, and the seventh turns both off. The two flags are references to the caller's
// fields, so one body serves both groups.
void RoutineBody::GroupChanged(bool isOn, const std::vector<platform::Ref<platform::Toggle>>& toggles,
                               platform::Image* switchImage, platform::Image* outline, bool& allChecked,
                               bool& allNotChecked) {
    if (switchImage) switchImage->SetSprite(_onSwitchSprite);
    if (outline) outline->SetColor(ColorHelper::RedColor);
    allChecked = AllOn(toggles);
    allNotChecked = !AnyOn(toggles);
    if (!isOn && allNotChecked) {
        if (switchImage) switchImage->SetSprite(_offSwitchSprite);
        if (outline) outline->SetColor(ColorHelper::GrayColor);
    }
    UpdateNextLabel();
}

void RoutineBody::OnUppersCheck(bool isOn) {
    GroupChanged(isOn, _uppersCheck, _allUppersButtonImage.Get(), _ruviUpperOutline.Get(), _allUppersChecked,
                 _allUppersNotChecked);
}

void RoutineBody::OnLowersCheck(bool isOn) {
    GroupChanged(isOn, _lowersCheck, _allLowersButtonImage.Get(), _ruviLowerOutline.Get(), _allLowersChecked,
                 _allLowersNotChecked);
}

void RoutineBody::OnAllUppersClick() { filtertoggles::SwitchAll(_uppersCheck); }
void RoutineBody::OnAllLowersClick() { filtertoggles::SwitchAll(_lowersCheck); }

void RoutineBody::OnJointsInfo() { ShowSheet(SheetType::JointsInfoSheet, nullptr, nullptr); }

void RoutineBody::OnPinch(float scaleChange) {
    auto* figure = Figure();
    if (!figure) return;
    const glm::vec3 scale = figure->localScale();
    // Spreading adds to the scale while it lies between 1 and MaxPinchScale: from 1.0, a change of
    // 0.25 gives 1.25. The limit is tested on the current scale, before the step is added.
    if (scaleChange > 0.0f && scale.x >= 1.0f && scale.x < MaxPinchScale)
        figure->SetLocalScale(scale + glm::vec3(scaleChange));
    else if (scaleChange < 0.0f)
        figure->SetLocalScale(glm::vec3(1.0f));
}

void RoutineBody::OnNextClicked() {
    // The _leaving flag is handed over to mark that a tap is under way. NextButtonCallback clears
    // it if the choice is refused, otherwise the next Show does.
    filtertoggles::BounceOnce(_nextButton.Get(), this, _leaving, &RoutineBody::NextButtonCallback);
}

void RoutineBody::NextButtonCallback() {
    // One part in either group is enough to go on. An empty choice is refused before anything is
    // stored, so the saved flags keep their last valid state.
    if (!AnyOn(_uppersCheck) && !AnyOn(_lowersCheck)) {
        // The screen stays open here, so the flag is cleared to let the user tap Next again after
        // the popup.
        _leaving = false;
        ShowPopup(ScreenName::InfoPopup, nullptr, nullptr, "InfoPopup/AllBodyPartsDisabled");
        return;
    }
    // Stored before the screen changes, so the next screen finds the new choice. Leaving by Back
    // skips this, and changes made to the toggles are then dropped at the next Show.
    _customizeRoutineData->BodyPart.Uppers.SelectedBodyUppers = States(_uppersCheck);
    _customizeRoutineData->BodyPart.Lowers.SelectedBodyLowers = States(_lowersCheck);
    const auto& customize = *_customizeRoutineData;
    // Both conditions must hold to skip the poses: the same sport in another category, or another
    // sport in this category, still goes to RoutinePoses.
    if (customize.ChooseRoutineId == StrengtheningCategory && customize.SelectedSportId == PoselessSport)
        GoToScreen(ScreenName::RoutineOverview);
    else
        GoToScreen(ScreenName::RoutinePoses);
}

void RoutineBody::OnBackClicked() {
    const int id = _customizeRoutineData->ChooseRoutineId;
    // Categories 10 and 1 go back to the category choice, and the others return to the sport
    // icons.
    if (id == 10 || id == 1) GoToScreen(ScreenName::RoutineChoose, ScreenName::RoutineBody);
    else GoToScreen(ScreenName::RoutineAerobic);
}
