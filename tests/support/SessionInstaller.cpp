#include "support/SessionInstaller.h"

#include "backend/ABTestingData.h"
#include "backend/AccountTypeData.h"
#include "backend/BadgesData.h"
#include "backend/ChallengeData.h"
#include "backend/GoalData.h"
#include "backend/GoalHandler.h"
#include "backend/HttpData.h"
#include "backend/MiscHandler.h"
#include "backend/NotificationData.h"
#include "backend/ProfileData.h"
#include "backend/RoutineData.h"
#include "platform/wiring/DiContainer.h"
#include "shell/ScreenData.h"
#include "shell/ScreenHooks.h"

namespace testsupport {

void SessionInstaller::InstallBindings(platform::DiContainer& container) {
    container.BindInstance<IAnalyticsEvents>(_analytics);
    container.BindSingle<ProfileData>().NonLazy();
    container.BindSingle<ScreenData>().NonLazy();
    container.BindSingle<ScreenHooks>().NonLazy();
    container.BindSingle<HttpData>();
    container.BindSingle<AccountTypeData>();
    container.BindSingle<GoalData>();
    container.BindSingleStartup<GoalHandler>();
    container.BindSingle<BadgesData>();
    container.BindSingle<NotificationData>();
    container.BindSingle<ABTestingData>();
    container.BindSingle<RoutineData>();
    container.BindSingle<ChallengeData>();
    container.BindSingle<MiscHandler>();
}

} // namespace testsupport
