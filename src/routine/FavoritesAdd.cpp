/*
 * Asks for a name and saves the current routine with its settings as a favourite. OK validates the
 * name, shows the loading overlay and sends the request; the handler's answer comes back to
 * OnAddCompleted. Success runs the opener's confirm callback and closes the popup, while a refusal
 * keeps it open with the typed name. Back closes it without running a callback.
 */
#include "routine/FavoritesAdd.h"

#include "backend/CustomizeRoutineData.h"
#include "backend/FavoritesHandler.h"
#include "backend/RoutineData.h"
#include "backend/ToursData.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/wiring/DiContainer.h"
#include "shell/screens/ViewBuilder.h"

#include <algorithm>

namespace {

// Counts the set flags: {true, false, true} gives 2, and an empty list gives 0.
int CountOn(const std::vector<bool>& flags) { return static_cast<int>(std::count(flags.begin(), flags.end(), true)); }

} // namespace

namespace Screens {

FavoritesAdd* FavoritesAdd::Build(platform::GameObject& view) {
    auto* popup = view.AddComponent<FavoritesAdd>();
    auto* field = ViewBuilder::View(NameInputName, &view);
    popup->_nameInput = field->AddComponent<platform::InputField>();
    // The field needs a text component to draw what is typed, so its label is made as its child
    // and handed over here.
    popup->_nameInput->SetTextComponent(ViewBuilder::Label("Text", field));
    popup->_validationLabel = ViewBuilder::Label(ValidationName, &view);
    popup->_okButton = ViewBuilder::BouncyButton(OkName, &view);
    popup->_backButton = ViewBuilder::BouncyButton(BackName, &view);
    return popup;
}

void FavoritesAdd::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _favoritesHandler = container.Resolve<FavoritesHandler>();
    _routineData = container.Resolve<RoutineData>();
    _toursData = container.Resolve<ToursData>();
    _customizeRoutineData = container.Resolve<CustomizeRoutineData>();
}

void FavoritesAdd::OnEnable() {
    ScreenBase::OnEnable();
    platform::Ref<FavoritesAdd> self(this);
    if (auto* ok = _okButton.Get()) ok->onClick.AddListener([self] {
        // Checks both that the popup still exists and that it is active, so a click during the
        // hide animation sends nothing.
        if (self && self->IsActive) self->OnOkClicked();
    });
}

void FavoritesAdd::OnDisable() {
    ScreenBase::OnDisable();
    if (auto* ok = _okButton.Get()) ok->onClick.RemoveAllListeners();
}

void FavoritesAdd::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    // Without this check, a signal for another screen would wipe the typed name and replace the
    // callback.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    if (auto* field = _nameInput.Get()) {
        // Clears the last name without raising the field's change event, then takes the focus so
        // that the player can type at once.
        field->SetTextWithoutNotify("");
        field->ActivateInputField();
    }
    if (auto* label = _validationLabel.Get()) label->SetText("");
    _successCallback = gotoScreenSignal.ConfirmCallback;
}

// Adds up the chosen standing and floor poses, so 3 standing and 2 floor poses give 5.
int FavoritesAdd::PosesCount(const CustomizeRoutineData& customize) {
    return CountOn(customize.PoseData.SelectedStandingPoses) + CountOn(customize.PoseData.SelectedFloorPoses);
}

// Counts upper and lower body choices together in the same way.
int FavoritesAdd::BodyFiltersCount(const CustomizeRoutineData& customize) {
    return CountOn(customize.BodyPart.Uppers.SelectedBodyUppers) + CountOn(customize.BodyPart.Lowers.SelectedBodyLowers);
}

bool FavoritesAdd::Validate() {
    auto* label = _validationLabel.Get();
    // Clears the last message first, so that a name that now passes leaves no old error on screen.
    if (label) label->SetText("");
    // A missing input field counts as an empty name, which is why OnOkClicked may use _nameInput
    // without a check once this has returned true.
    if (_nameInput && !_nameInput->text().empty()) return true;
    if (label) platform::LocalizedLabel::Bind(label, "ValidationStrings/WorkoutNameEmpty");
    return false;
}

void FavoritesAdd::OnOkClicked() {
    // Stops before the overlay is shown, because no answer would come to hide it.
    if (!Validate()) return;
    ShowLoading(true);
    platform::Ref<FavoritesAdd> self(this);
    // Set before Add is called, so that even an immediate answer reaches this popup; the Ref
    // covers a popup destroyed while the request runs.
    _favoritesHandler->OnAddCompleted = [self](bool success, const std::string& message, const std::string& error) {
        if (self) self->OnAddCompleted(success, message, error);
    };
    const auto& customize = *_customizeRoutineData;
    // The values are read from the shared records at the moment of the click, not when the popup
    // opened.
    _favoritesHandler->Add(_nameInput->text(), _routineData->RoutineId, customize.SelectedSportId,
                           customize.RepeatOnceChecked, customize.SpeedFactor, PosesCount(customize),
                           BodyFiltersCount(customize), "", _toursData->SelectedStopId);
}

void FavoritesAdd::OnAddCompleted(bool success, const std::string&, const std::string& error) {
    // Hidden on success and failure alike, since OnOkClicked showed the overlay for both.
    HideLoading();
    if (success) {
        // A copy: the callback may open this popup again with a new one.
        Action callback = _successCallback;
        if (callback) callback();
        Close();
        return;
    }
    // Other refusals leave the popup open for another try.
    if (error == RefusedError) ShowError("Common/Error018", ErrorTypes::BackendValidation, false);
}

void FavoritesAdd::OnBackClicked() { Close(); }

void FavoritesAdd::Close() {
    // Cleared before the animation starts, so that the OK listener ignores clicks while the popup
    // is on its way out.
    IsActive = false;
    PlayHideAnimation(true);
}

} // namespace Screens
