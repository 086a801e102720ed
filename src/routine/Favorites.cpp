/*
 * Shows the saved favourites and acts on a row's choice to play or delete. Build makes the view
 * before the data records are known, and Construct then resolves them and sets up the list
 * controller again. Each showing asks the handler for the list, whose answer reloads the rows and
 * switches the empty-list label. A successful delete goes through the same request, and Load
 * copies a row's values into the shared routine records before it opens the player.
 */
#include "routine/Favorites.h"

#include "backend/CustomizeRoutineData.h"
#include "backend/FavoritesData.h"
#include "backend/FavoritesHandler.h"
#include "backend/RoutineData.h"
#include "backend/ToursData.h"
#include "platform/runtime/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"
#include "platform/wiring/DiContainer.h"
#include "routine/FavoritesItemView.h"
#include "routine/FavoritesScrollerController.h"
#include "shell/screens/ViewBuilder.h"

Favorites* Favorites::Build(platform::GameObject& view) {
    auto* screen = view.AddComponent<Favorites>();
    screen->_backButton = ViewBuilder::BouncyButton(BackName, &view);
    auto* list = ViewBuilder::View(ListName, &view);
    if (auto* rect = dynamic_cast<platform::RectTransform*>(list->transform())) rect->SetSizeDelta({600.0f, ListHeight});
    auto* listView = list->AddComponent<platform::RecyclingListView>();
    screen->_itemTemplate = FavoritesItemView::BuildTemplate(ItemName, &view);
    screen->_favoritesScrollerController = list->AddComponent<FavoritesScrollerController>();
    // No favourites record exists for the controller yet, hence the null; Construct repeats the
    // call with the real one.
    screen->_favoritesScrollerController->SetUp(nullptr, listView, screen->_itemTemplate.Get(), screen);
    auto* empty = ViewBuilder::Label(NoFavoritesName, &view);
    empty->SetText(FavoritesHandler::NoFavoritesMessage);
    screen->_noFavorites = empty->gameObject();
    // Hidden until an answer says that the list is empty.
    empty->gameObject()->SetActive(false);
    return screen;
}

void Favorites::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _favoritesHandler = container.Resolve<FavoritesHandler>();
    _favoritesData = container.Resolve<FavoritesData>();
    _routineData = container.Resolve<RoutineData>();
    _toursData = container.Resolve<ToursData>();
    _customizeRoutineData = container.Resolve<CustomizeRoutineData>();
    // Runs after Build, since it reuses the list view and the row template made there.
    if (auto* controller = _favoritesScrollerController.Get())
        controller->SetUp(_favoritesData, ListView(), _itemTemplate.Get(), this);
}

platform::RecyclingListView* Favorites::ListView() const {
    // The controller and the list view sit on the same object, so one leads to the other; without
    // a controller the result is null.
    auto* controller = _favoritesScrollerController.Get();
    return controller ? controller->GetComponent<platform::RecyclingListView>() : nullptr;
}

void Favorites::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    RequestList();
    // Hides the label left from an earlier showing while the new list is on its way.
    if (auto* empty = _noFavorites.Get()) empty->SetActive(false);
}

void Favorites::RequestList() {
    ShowLoading(true);
    // The answer may come after the screen is gone, so the callback holds a Ref and does nothing
    // once it is empty.
    platform::Ref<Favorites> self(this);
    // Set before the request, so that an answer given at once finds it.
    _favoritesHandler->OnGetCompleted = [self](bool success, const std::string& message) {
        if (self) self->OnGetCompleted(success, message);
    };
    _favoritesHandler->Get();
}

void Favorites::OnGetCompleted(bool success, const std::string& message) {
    HideLoading();
    if (!success) {
        // The list keeps what it showed.
        ShowError(message, ErrorTypes::BackendValidation, false);
        return;
    }
    if (auto* controller = _favoritesScrollerController.Get()) controller->Load();
    // On success a message means that there are no favourites, so the label shows exactly when the
    // message is not empty.
    if (auto* empty = _noFavorites.Get()) empty->SetActive(!message.empty());
}

void Favorites::Delete(int id) {
    ShowLoading(true);
    platform::Ref<Favorites> self(this);
    _favoritesHandler->OnDeleteCompleted = [self](bool success, const std::string& message) {
        if (self) self->OnDeleteCompleted(success, message);
    };
    _favoritesHandler->Delete(id);
}

void Favorites::OnDeleteCompleted(bool success, const std::string& message) {
    // The rows are not edited here: the list is fetched again, so that it matches what the back
    // end holds after the delete.
    if (success) {
        // The fresh list's answer hides the overlay.
        RequestList();
        return;
    }
    HideLoading();
    ShowError(message, ErrorTypes::BackendValidation, false);
}

// The unnamed parameters, the two counts and the description, are not needed to play the routine
// again.
void Favorites::Load(int routineId, int routineLength, int sportId, int reducedAudio, int fastPaced, int, int, int stopId,
                     const std::string&) {
    // Clears the minutes of an earlier choice, as this routine is picked by its id and its saved
    // length.
    _routineData->SelectedMinutes = 0;
    _routineData->PickedRoutineId = routineId;
    _routineData->PickedRoutineLength = routineLength;
    // A 0 means that nothing was saved and takes the default: stop 0 with sport 4 gives stop 1 and
    // sport 4.
    _toursData->SelectedStopId = stopId == 0 ? GymStopId : stopId;
    _customizeRoutineData->SelectedSportId = sportId == 0 ? DefaultSportId : sportId;
    _customizeRoutineData->SpeedFactor = fastPaced;
    _customizeRoutineData->RepeatOnceChecked = reducedAudio;
    // Comes last, so that the records are filled before the player screen is asked for.
    GoToScreen(ScreenName::Routine, ScreenName::Favorites);
}

void Favorites::OnBackClicked() { GoToScreen(ScreenName::Home, ScreenName::Favorites); }
