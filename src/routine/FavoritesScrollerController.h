/*
 * Declares the link between a list view, which asks for its rows through IListDataSource, and the
 * favourites screen, which acts on the taps. Load takes a copy of the favourites, and the
 * overrides answer from that copy rather than from the shared data.
 */
#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/IListDataSource.h"
#include "platform/ui/RecyclingListView.h"
#include "routine/model/FavoritesItem.h"

#include <memory>
#include <string>
#include <vector>

class Favorites;
class FavoritesItemView;
struct FavoritesData;

// The favourites list view's data source: one row of equal height per saved favourite, each
// row's buttons forwarded to the screen.
class FavoritesScrollerController : public platform::Component, public platform::IListDataSource {
public:
    static constexpr float CellHeight = 100.0f;

    // Only stores what it is given. Load without a list view still refreshes the copy but shows
    // nothing.
    void SetUp(std::shared_ptr<FavoritesData> favoritesData, platform::RecyclingListView* listView,
               FavoritesItemView* itemTemplate, Favorites* screen);
    // Shows FavoritesData.FavoritesList from the top.
    void Load();

    int GetNumberOfCells(platform::RecyclingListView& view) override;
    float GetCellViewSize(platform::RecyclingListView& view, int dataIndex) override;
    // Null when the index is out of range, the template is gone or the view returns a cell of
    // another type; cellIndex is not used.
    platform::ListCellView* GetCellView(platform::RecyclingListView& view, int dataIndex, int cellIndex) override;

    void FavoriteDeleted(int favId);
    void FavoriteLoaded(int routineId, int routineLength, int sportId, int reducedAudio, int fastPaced, int posesCount,
                        int bodyFiltersCount, int stopId, const std::string& sportDescription);

    platform::RecyclingListView* myScroller() const { return _myScroller.Get(); }
    // The rows as of the last Load, which overwrites the vector behind this reference.
    const std::vector<FavoritesItem>& data() const { return _data; }

private:
    platform::Ref<platform::RecyclingListView> _myScroller;
    platform::Ref<FavoritesItemView> _favoritesItemPrefab;
    std::vector<FavoritesItem> _data;
    std::shared_ptr<FavoritesData> _favoritesData;
    platform::Ref<Favorites> _favoritesScreen;
};
