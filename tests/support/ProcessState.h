#pragma once
#include "account/AccountSettings.h"
#include "account/LocalSignOut.h"
#include "backend/ConnectorBase.h"
#include "backend/HttpData.h"
#include "home/model/HomeState.h"
#include "motion/ProgressionManager.h"
#include "motion/model/HeaderCollection.h"
#include "motion/SceneController.h"
#include "support/PlatformReset.h"
#include "shell/screens/BlurHelper.h"
#include "shell/model/CloudFolders.h"
#include "shell/model/DeviceIdHelper.h"
#include "shell/screens/MainScene.h"
#include "shell/screens/ProjectContext.h"
#include "shell/screens/ScreenBase.h"
#include "shell/model/SessionHelper.h"
#include "shell/model/Strings.h"

// The one reset for tests: every process-wide static of the platform and of the app goes back
// to its start value, so tests don't leak state into each other. Add new statics here.
inline void ResetProcessState() {
    platform::test::ResetPlatformState();
    HomeState::Reset();
    SessionHelper::Reset();
    CloudFolders::Reset();
    DeviceIdHelper::Reset();
    Strings::Reset();
    AccountSettings::Reset();
    LocalSignOut::Reset();
    // Back-end client: no base address, no logout or after-refresh action, nothing waiting for a refresh.
    ConnectorBase::ResetStatics();
    HttpData::URL.clear();
    // After the scenes are gone: their containers are children of the project container.
    ProjectContext::Reset();
    MainScene::Reset();
    BlurHelper::Reset();
    ScreenBase::ResetStatics();
    ProgressionManager::ResetStatics();
    HeaderCollection::ClearSharedReads();
    SceneController::ResetStatics();
}
