/*
 * Builds a hidden row template, fills copies of it from a favourite and reports taps on the two
 * buttons through the Loaded and Deleted callbacks. Set copies the item's values into the row, and
 * Load and Delete later send those copies. RemapReferences makes a cloned row point at its own
 * labels and buttons, which has to happen before Set writes to them.
 */
#include "routine/FavoritesItemView.h"

#include "platform/locale/Localization.h"
#include "platform/runtime/CloneMap.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/model/Strings.h"

FavoritesItemView* FavoritesItemView::BuildTemplate(const std::string& name, platform::GameObject* parent) {
    auto* object = ViewBuilder::View(name, parent);
    auto* cell = object->AddComponent<FavoritesItemView>();
    cell->_headerLabel = ViewBuilder::Label(HeaderName, object);
    cell->_dateLabel = ViewBuilder::Label(DateName, object);
    cell->_lengthLabel = ViewBuilder::Label(LengthName, object);
    cell->_loadButton = ViewBuilder::BouncyButton(LoadName, object);
    cell->_deleteButton = ViewBuilder::BouncyButton(DeleteName, object);
    object->SetActive(false);
    return cell;
}

// A clone starts as a member-wise copy, so its references still name the template's parts until
// the map swaps them. A new Ref member needs a line here too, or the clone would go on using the
// template's part.
void FavoritesItemView::RemapReferences(const platform::CloneMap& map) {
    ListCellView::RemapReferences(map);
    _headerLabel = map.Map(_headerLabel);
    _dateLabel = map.Map(_dateLabel);
    _lengthLabel = map.Map(_lengthLabel);
    _loadButton = map.Map(_loadButton);
    _deleteButton = map.Map(_deleteButton);
}

// Wired while shown only: a copy of the template starts without the template's listeners, and a
// recycled cell keeps none while it waits.
void FavoritesItemView::OnEnable() {
    platform::Ref<FavoritesItemView> self(this);
    if (auto* load = _loadButton.Get()) load->onClick.AddListener([self] {
        if (self) self->Load();
    });
    if (auto* remove = _deleteButton.Get()) remove->onClick.AddListener([self] {
        if (self) self->Delete();
    });
}

void FavoritesItemView::OnDisable() {
    // Clears whatever listens to the two buttons, so that showing the row again does not send one
    // tap twice.
    for (auto* button : {_loadButton.Get(), _deleteButton.Get()})
        if (button) button->onClick.RemoveAllListeners();
}

void FavoritesItemView::Set(const FavoritesItem& item) {
    _favId = item.Id;
    _routineId = item.RoutineId;
    _routineLength = item.RoutineLength;
    _stopId = item.StopId;
    _sportId = item.SportId;
    _reducedAudio = item.ReducedAudio;
    _fastPaced = item.FastPaced;
    _posesCount = item.PosesCount;
    _bodyFiltersCount = item.BodyFiltersCount;
    _sportDescriptionFilter = item.SportDescription;
    if (auto* header = _headerLabel.Get()) header->SetText(item.WorkoutName);
    if (auto* date = _dateLabel.Get()) date->SetText(item.Date);
    // A length of 150 seconds shows as 2 and the localized unit, one of 59 as 0; Load still sends
    // the full seconds.
    if (auto* length = _lengthLabel.Get())
        length->SetText(std::to_string(Minutes(item.RoutineLength)) + " " +
                        platform::Localization::Get(Strings::FavoritesItem_Min));
}

void FavoritesItemView::Load() {
    // The stop goes after the two counts, not beside the sport. Nearly all arguments are plain
    // ints, so a swapped pair would still compile.
    if (Loaded)
        Loaded(_routineId, _routineLength, _sportId, _reducedAudio, _fastPaced, _posesCount, _bodyFiltersCount, _stopId,
               _sportDescriptionFilter);
}

void FavoritesItemView::Delete() {
    if (Deleted) Deleted(_favId);
}
