#pragma once
#include "backend/ConnectorBase.h"

#include <functional>
#include <memory>
#include <string>

struct FavoritesData;

// Saves a routine choice as a favourite, lists the favourites and deletes one.
class FavoritesHandler : public ConnectorBase {
public:
    using AddCallback = std::function<void(bool success, const std::string& message, const std::string& error)>;
    using FavoritesCallback = std::function<void(bool success, const std::string& message)>;

    // Shown by the favourites screen when the list is empty.
    static inline const std::string NoFavoritesMessage = "You have no favorites.";

    void Construct(platform::DiContainer& container);

    // POST "api/favorites/set".
    void Add(const std::string& workoutName, int routineId, int sportId, int reducedAudio, int fastPaced,
             int posesCount, int bodyFilterCount, const std::string& sportDescription, int stopId);
    // POST "api/favorites/list" (no body) into FavoritesData.FavoritesList.
    void Get();
    // POST "api/favorites/delete".
    void Delete(int id);

    AddCallback OnAddCompleted;
    FavoritesCallback OnGetCompleted;
    FavoritesCallback OnDeleteCompleted;

private:
    void OnAddAnswer(const Answer& answer);
    void OnGetAnswer(const Answer& answer);
    void OnDeleteAnswer(const Answer& answer);

    std::shared_ptr<FavoritesData> _favoritesData;
};
