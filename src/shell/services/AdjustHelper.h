#pragma once
#include <string>

// The install-attribution hook: it only writes the event to the log.
class AdjustHelper {
public:
    static void TrackEvent(const std::string& eventId);
};
