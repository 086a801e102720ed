#pragma once
#include "home/HomeState.h"
#include "platform/Localization.h"
#include "shell/CloudFolders.h"
#include "shell/DeviceIdHelper.h"
#include "shell/SessionHelper.h"
#include "shell/Strings.h"

// Puts every process-wide static back to its start value, so tests don't leak state.
inline void ResetProcessState() {
    HomeState::Reset();
    SessionHelper::Reset();
    CloudFolders::Reset();
    DeviceIdHelper::Reset();
    Strings::Reset();
    platform::Localization::Reset();
}
