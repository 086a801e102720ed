/*
 * Writes the event id to the log in green markup, nothing more.
 */
#include "shell/AdjustHelper.h"

#include "platform/Log.h"

void AdjustHelper::TrackEvent(const std::string& eventId) {
    platform::Log::Info("<color=green>ADJUST EVENT " + eventId + "</color>");
}
