/*
 * Wraps the event id in green colour tags and logs it.
 */
#include "shell/services/AdjustHelper.h"

#include "platform/base/Log.h"

void AdjustHelper::TrackEvent(const std::string& eventId) {
    platform::Log::Info("<color=green>ADJUST EVENT " + eventId + "</color>");
}
