/*
 * Wraps a single stop id so that platform::ToJson can write it.
 */
#pragma once
#include "platform/base/JsonRecord.h"

// Body of "api/tours/getTourForRoutine".
struct TourRoutine {
    int stop_id = 0;
};
JSON_RECORD(TourRoutine, stop_id)
