#pragma once
#include "backend/ConnectorBase.h"

#include <functional>
#include <memory>
#include <string>

struct ToursData;

// The tours with their stops, the data of the stop chosen for a routine and the user's last stop.
// Its services carry their failures under "errors".
class ToursHandler : public ConnectorBase {
public:
    using TextCallback = std::function<void(bool success, const std::string& text)>;
    using LastStopCallback = std::function<void(bool success, int tourId)>;

    // The tour id that a failed last-stop query passes.
    static constexpr int LastStopFailedTourId = 1;

    void Construct(platform::DiContainer& container);

    // GET "api/tours/list" into ToursData.Tours; the slot gets the whole answer as JSON text.
    void GetToursList();
    // POST "api/tours/getTourForRoutine" into the Selected* fields and the camera framing.
    void GetTourRoutine(int stopId);
    // GET "api/tours/stops/last" into LastStopId; the slot gets the stop's tour id.
    void GetLastTourStop();

    TextCallback OnGetToursListResponse;
    TextCallback OnGetTourRoutineResponse;
    LastStopCallback OnGetLastTourStopResponse;

private:
    void OnToursListAnswer(const Answer& answer);
    void OnTourRoutineAnswer(const Answer& answer);
    void OnLastTourStopAnswer(const Answer& answer);

    std::shared_ptr<ToursData> _toursData;
};
