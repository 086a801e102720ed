/*
 * Sends the add, list and delete requests for favourites and tells the outcome through one slot
 * each. Only a successful list answer writes the shared FavoritesData; adding or deleting leaves
 * the list in memory as it was, so a caller has to run Get again to see the change. Every answer
 * goes through PayloadReady before its payload is used, and Construct must have run before Get's
 * answer arrives.
 */
#include "backend/FavoritesHandler.h"

#include "backend/FavoritesData.h"
#include "backend/FavoritesRecords.h"
#include "platform/wiring/DiContainer.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/Log.h"

#include <vector>

namespace {

// Called ahead of PayloadReady, so failed answers are logged too, with their whole body.
void LogAnswer(const char* path, const Answer& answer) {
    platform::Log::Info(std::string(path) + " answered " + std::to_string(answer.Status) + ": " + answer.Body);
}

// The keys must match the answer's mixed spelling exactly, and the stop id sits in a nested "stop"
// object, whereas Add sends it flat as stop_id.
FavoritesItem ReadFavorite(const platform::JsonNode& element) {
    FavoritesItem item;
    item.Id = element["Fav_Id"].AsInt();
    item.UserId = element["User_Id"].AsInt();
    item.RoutineId = element["Routine_Id"].AsInt();
    item.RoutineLength = element["Routine_Length"].AsInt();
    item.WorkoutName = element["Workout_Name"].AsString();
    item.Date = element["Date_Marked"].AsString();
    item.StopId = element["stop"]["id"].AsInt();
    item.SportId = element["sport_id"].AsInt();
    item.ReducedAudio = element["reduced_audio"].AsInt();
    item.FastPaced = element["fast_paced"].AsInt();
    item.PosesCount = element["poses_count"].AsInt();
    item.BodyFiltersCount = element["body_filters_count"].AsInt();
    item.SportDescription = element["sport_description"].AsString();
    return item;
}

} // namespace

void FavoritesHandler::Construct(platform::DiContainer& container) {
    ConnectorBase::Construct(container);
    _favoritesData = container.Resolve<FavoritesData>();
}

void FavoritesHandler::Add(const std::string& workoutName, int routineId, int sportId, int reducedAudio, int fastPaced,
                           int posesCount, int bodyFilterCount, const std::string& sportDescription, int stopId) {
    FavoritesAdd record;
    record.routine_id = routineId;
    record.workout_name = workoutName;
    record.stop_id = stopId;
    record.sport_id = sportId;
    record.reduced_audio = reducedAudio;
    record.fast_paced = fastPaced;
    record.poses_count = posesCount;
    record.body_filters_count = bodyFilterCount;
    record.sport_description = sportDescription;
    SendPost("api/favorites/set", platform::ToJson(record), AuthorizedHeaders(),
             [this](const Answer& answer) { OnAddAnswer(answer); });
}

void FavoritesHandler::OnAddAnswer(const Answer& answer) {
    LogAnswer("api/favorites/set", answer);
    auto failed = [this](const std::string& message, const std::string& error) {
        if (OnAddCompleted) OnAddCompleted(false, message, error);
    };
    if (!PayloadReady(answer, failed)) return;
    if (OnAddCompleted) OnAddCompleted(true, "", "");
}

void FavoritesHandler::Get() {
    // The empty text makes SendPost leave out the body altogether.
    SendPost("api/favorites/list", "", AuthorizedHeaders(), [this](const Answer& answer) { OnGetAnswer(answer); });
}

void FavoritesHandler::OnGetAnswer(const Answer& answer) {
    if (!PayloadReady(answer, FailureOf(OnGetCompleted))) return;
    std::vector<FavoritesItem> favorites;
    for (const platform::JsonNode& element : answer.Root["favorites"].Elements()) favorites.push_back(ReadFavorite(element));
    // Taken before the move below, after which the local vector's content can't be relied on.
    const bool empty = favorites.empty();
    // Replaces the whole list, so repeated calls don't pile up duplicates; an empty answer still
    // leaves a present, empty list.
    _favoritesData->FavoritesList = std::move(favorites);
    // An empty list counts as success, so the slot must look at the text as well as the flag.
    Tell(OnGetCompleted, true, empty ? NoFavoritesMessage : "");
}

void FavoritesHandler::Delete(int id) {
    FavoritesDelete record;
    // The id is the favourite's own, read from "Fav_Id" into FavoritesItem.Id, not the routine's
    // id.
    record.fav_id = id;
    SendPost("api/favorites/delete", platform::ToJson(record), AuthorizedHeaders(),
             [this](const Answer& answer) { OnDeleteAnswer(answer); });
}

void FavoritesHandler::OnDeleteAnswer(const Answer& answer) {
    LogAnswer("api/favorites/delete", answer);
    if (!PayloadReady(answer, FailureOf(OnDeleteCompleted))) return;
    Tell(OnDeleteCompleted, true, "");
}
