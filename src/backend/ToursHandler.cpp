/*
 * Queries the tour services and copies their answers into the shared ToursData. Each public query
 * sends a request whose answer goes to its private handler. The handler first lets
 * ErrorsPayloadReady sort out failures, then writes the shared data, and only then calls the
 * response slot, so a listener can already read the new values. Construct has to run before an
 * answer is handled, as the handlers use the shared data without a null check.
 */
#include "backend/ToursHandler.h"

#include "backend/ToursData.h"
#include "backend/ToursRecords.h"
#include "platform/wiring/DiContainer.h"
#include "platform/base/JsonRecord.h"

#include <vector>

using platform::JsonNode;

namespace {

TourStop ReadStop(const JsonNode& element) {
    TourStop stop;
    stop.Id = element["id"].AsInt();
    stop.Name = element["name"].AsString();
    // In the list a stop's scene is an array whose first element is the name; the routine answer
    // read in OnTourRoutineAnswer has an object with a "name" instead.
    stop.SceneName = element["scene"][0].AsString();
    stop.Thumbnail = element["thumbnail"].AsString();
    stop.City = element["city"].AsString();
    stop.TourId = element["tour_id"].AsInt();
    stop.Order = element["order"].AsInt();
    stop.PreAudio = element["pre_audio"].AsString();
    stop.PostAudio = element["post_audio"].AsString();
    stop.Unlocked = element["unlocked"].AsBool();
    return stop;
}

TourData ReadTour(const JsonNode& element) {
    TourData tour;
    tour.Name = element["name"].AsString();
    tour.Thumbnail = element["thumbnail"].AsString();
    tour.Unlocked = element["unlocked"].AsBool();
    // Progressive is a number in the answer, unlike the flags read with AsBool, and 1 alone turns
    // it on.
    tour.Progressive = element["progressive"].EqualsNumber(1);
    tour.Order = element["order"].AsInt();
    tour.Completed = element["completed"].AsBool();
    tour.NewStopUnlockedTomorrow = element["new_stop_unlocked_tomorrow"].AsBool();
    // The id is overwritten on every pass, so the last stop's tour id stands, and a tour without
    // stops keeps id 0.
    for (const JsonNode& stopElement : element["stops"].Elements()) {
        TourStop stop = ReadStop(stopElement);
        // A tour has no id of its own in the answer: it takes its stops'.
        tour.Id = stop.TourId;
        tour.Stops.push_back(std::move(stop));
    }
    return tour;
}

} // namespace

void ToursHandler::Construct(platform::DiContainer& container) {
    ConnectorBase::Construct(container);
    _toursData = container.Resolve<ToursData>();
}

void ToursHandler::GetToursList() {
    SendGet("api/tours/list", AuthorizedHeaders(), [this](const Answer& answer) { OnToursListAnswer(answer); });
}

void ToursHandler::OnToursListAnswer(const Answer& answer) {
    // On false the failure has been dealt with through the given callback, and the tours loaded
    // earlier stay as they were.
    if (!ErrorsPayloadReady(answer, [this](const std::string& text) { Tell(OnGetToursListResponse, false, text); }))
        return;
    // The list is built aside and moved in whole, so the new tours replace the old ones at once
    // rather than being added to them.
    std::vector<TourData> tours;
    for (const JsonNode& element : answer.Root["tours"].Elements()) tours.push_back(ReadTour(element));
    _toursData->Tours = std::move(tours);
    Tell(OnGetToursListResponse, true, answer.Root.ToJson());
}

void ToursHandler::GetTourRoutine(int stopId) {
    SendPost("api/tours/getTourForRoutine", platform::ToJson(TourRoutine{stopId}), AuthorizedHeaders(),
             [this](const Answer& answer) { OnTourRoutineAnswer(answer); });
}

void ToursHandler::OnTourRoutineAnswer(const Answer& answer) {
    if (!ErrorsPayloadReady(answer, [this](const std::string& text) { Tell(OnGetTourRoutineResponse, false, text); }))
        return;
    const JsonNode tour = answer.Root["tour"];
    ToursData& data = *_toursData;
    // Only the fields the answer describes are replaced; SelectedTourId and the last stop's fields
    // keep their values.
    data.SelectedStopId = tour["id"].AsInt();
    data.SelectedSceneName = tour["scene"]["name"].AsString();
    data.SelectedStatueName = tour["statue_name"].AsString();
    data.SelectedCityName = tour["city"].AsString();
    data.SelectedTourName = tour["tour_name"].AsString();
    data.SelectedPreAudio = tour["pre_audio"].AsString();
    data.SelectedPostAudio = tour["post_audio"].AsString();
    data.CameraDistance = tour["camera_distance"].AsFloat();
    data.CameraAngle = tour["camera_angle"].AsFloat();
    data.CameraFieldOfView = tour["camera_field"].AsFloat();
    Tell(OnGetTourRoutineResponse, true, answer.Root.ToJson());
}

void ToursHandler::GetLastTourStop() {
    SendGet("api/tours/stops/last", AuthorizedHeaders(), [this](const Answer& answer) { OnLastTourStopAnswer(answer); });
}

void ToursHandler::OnLastTourStopAnswer(const Answer& answer) {
    auto tell = [this](bool success, int tourId) {
        // Calling an empty std::function throws, so an unset slot is skipped. The stop id is
        // stored either way.
        if (OnGetLastTourStopResponse) OnGetLastTourStopResponse(success, tourId);
    };
    // A failure passes a tour id too, so listeners must go by the success flag and not by the id.
    // LastStopId is left unchanged.
    if (!ErrorsPayloadReady(answer, [tell](const std::string&) { tell(false, LastStopFailedTourId); })) return;
    const JsonNode stop = answer.Root["stop"];
    _toursData->LastStopId = stop["id"].AsInt();
    tell(true, stop["tour_id"].AsInt());
}
