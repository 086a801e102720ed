#pragma once
#include "platform/JsonRecord.h"

// Body of "api/tours/getTourForRoutine".
struct TourRoutine {
    int stop_id = 0;
};
JSON_RECORD(TourRoutine, stop_id)
