/*
 * Feeds the list view from a snapshot of the saved favourites and passes taps on the rows to the
 * screen. SetUp has to come before Load, which takes the snapshot and reloads the view; the row
 * count and the cells are then answered from that snapshot. A tap travels from the cell's callback
 * through FavoriteDeleted or FavoriteLoaded to the screen's Delete or Load.
 */
#include "routine/FavoritesScrollerController.h"

#include "backend/FavoritesData.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RecyclingListView.h"
#include "routine/Favorites.h"
#include "routine/FavoritesItemView.h"

void FavoritesScrollerController::SetUp(std::shared_ptr<FavoritesData> favoritesData,
                                        platform::RecyclingListView* listView, FavoritesItemView* itemTemplate,
                                        Favorites* screen) {
    _favoritesData = std::move(favoritesData);
    _myScroller = listView;
    _favoritesItemPrefab = itemTemplate;
    _favoritesScreen = screen;
}

void FavoritesScrollerController::Load() {
    // Copied, so row indexes stay valid when the shared list changes; such a change shows only
    // after the next Load. A missing data object or list counts as no favourites.
    _data = _favoritesData && _favoritesData->FavoritesList ? *_favoritesData->FavoritesList : std::vector<FavoritesItem>{};
    if (auto* view = _myScroller.Get()) {
        // The delegate is set before the reload, so that the reload already asks this object and
        // its fresh _data.
        view->SetDelegate(this);
        view->ReloadData(0.0f);
    }
}

int FavoritesScrollerController::GetNumberOfCells(platform::RecyclingListView&) { return static_cast<int>(_data.size()); }

float FavoritesScrollerController::GetCellViewSize(platform::RecyclingListView&, int) { return CellHeight; }

platform::ListCellView* FavoritesScrollerController::GetCellView(platform::RecyclingListView& view, int dataIndex, int) {
    auto* prefab = _favoritesItemPrefab.Get();
    // With three favourites the valid indexes are 0 to 2; index 3 gets no cell.
    if (!prefab || dataIndex < 0 || dataIndex >= static_cast<int>(_data.size())) return nullptr;
    auto* cell = dynamic_cast<FavoritesItemView*>(view.GetCellView(*prefab));
    if (!cell) return nullptr;
    // The view may hand back a cell that showed another favourite, so values, button names and
    // callbacks are all set again for each request.
    cell->Set(_data[dataIndex]);
    // Scripts tell the rows' buttons apart by their row number.
    const std::string row = std::to_string(dataIndex + 1);
    // Built from the base name, not the current one: a cell that was Load4 and is reused for index
    // 0 becomes Load1, not Load41.
    if (auto* load = cell->LoadButton()) load->gameObject()->SetName(FavoritesItemView::LoadName + row);
    if (auto* remove = cell->DeleteButton()) remove->gameObject()->SetName(FavoritesItemView::DeleteName + row);
    platform::Ref<FavoritesScrollerController> self(this);
    // Assignment replaces the callback of the cell's earlier use, so a reused cell reports a tap
    // once.
    cell->Deleted = [self](int favId) {
        if (self) self->FavoriteDeleted(favId);
    };
    cell->Loaded = [self](int routineId, int routineLength, int sportId, int reducedAudio, int fastPaced, int posesCount,
                          int bodyFiltersCount, int stopId, const std::string& sportDescription) {
        if (self)
            self->FavoriteLoaded(routineId, routineLength, sportId, reducedAudio, fastPaced, posesCount, bodyFiltersCount,
                                 stopId, sportDescription);
    };
    return cell;
}

void FavoritesScrollerController::FavoriteDeleted(int favId) {
    if (auto* screen = _favoritesScreen.Get()) screen->Delete(favId);
}

void FavoritesScrollerController::FavoriteLoaded(int routineId, int routineLength, int sportId, int reducedAudio,
                                                 int fastPaced, int posesCount, int bodyFiltersCount, int stopId,
                                                 const std::string& sportDescription) {
    if (auto* screen = _favoritesScreen.Get())
        screen->Load(routineId, routineLength, sportId, reducedAudio, fastPaced, posesCount, bodyFiltersCount, stopId,
                     sportDescription);
}
