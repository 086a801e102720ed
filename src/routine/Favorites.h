#pragma once
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "routine/FavoritesItemView.h"
#include "routine/FavoritesScrollerController.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>

namespace platform {
class RecyclingListView;
}
class FavoritesHandler;
struct CustomizeRoutineData;
struct FavoritesData;
struct RoutineData;
struct ToursData;

// The saved favourite routines: fetched anew at every showing, one row each, with the empty-list
// view when there are none. A row plays its routine again (the player asks the back end for the
// same routine id with its saved speed, repeat and stop) or deletes the favourite.
class Favorites : public ScreenBase {
public:
    inline static const std::string ListName = "List";
    inline static const std::string ItemName = "Item";
    inline static const std::string NoFavoritesName = "NoFavorites";
    inline static const std::string BackName = "Back";
    static constexpr int GymStopId = 1;
    static constexpr int DefaultSportId = 1;
    static constexpr float ListHeight = 800.0f;

    static Favorites* Build(platform::GameObject& view);

    void Construct(platform::DiContainer& container) override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

    void OnGetCompleted(bool success, const std::string& message);
    void Delete(int id);
    void OnDeleteCompleted(bool success, const std::string& message);
    // Fills the routine records from a favourite's values and opens the player.
    void Load(int routineId, int routineLength, int sportId, int reducedAudio, int fastPaced, int posesCount,
              int bodyFiltersCount, int stopId, const std::string& sportDescription);

    FavoritesScrollerController* ScrollerController() const { return _favoritesScrollerController.Get(); }
    platform::RecyclingListView* ListView() const;
    platform::GameObject* NoFavoritesView() const { return _noFavorites.Get(); }

private:
    void RequestList();

    platform::Ref<FavoritesScrollerController> _favoritesScrollerController;
    platform::Ref<platform::GameObject> _noFavorites;
    platform::Ref<FavoritesItemView> _itemTemplate;

    std::shared_ptr<FavoritesHandler> _favoritesHandler;
    std::shared_ptr<FavoritesData> _favoritesData;
    std::shared_ptr<RoutineData> _routineData;
    std::shared_ptr<ToursData> _toursData;
    std::shared_ptr<CustomizeRoutineData> _customizeRoutineData;
};
