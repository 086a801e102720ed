/*
 * Ties screen names to the builders of their classes, so that the main scene can create the filter
 * screens and their popups.
 */
#include "routine/FilterScreens.h"

#include "routine/FilterInfoPopup.h"
#include "routine/RoutineAerobic.h"
#include "routine/RoutineBody.h"
#include "routine/RoutinePoses.h"
#include "routine/RoutineSportSub.h"
#include "shell/ScreenFactories.h"

// Name and class are paired by hand: a wrong pair would still compile and build another screen
// under that name.
void RegisterFilterScreens() {
    MainScene::RegisterScreen(ScreenName::RoutineAerobic, BuildScreen<RoutineAerobic>);
    MainScene::RegisterScreen(ScreenName::RoutineSportSub, BuildScreen<RoutineSportSub>);
    MainScene::RegisterScreen(ScreenName::RoutineBody, BuildScreen<RoutineBody>);
    MainScene::RegisterScreen(ScreenName::RoutinePoses, BuildScreen<RoutinePoses>);
    MainScene::RegisterScreen(ScreenName::PosesInfoPopup, BuildScreen<PosesInfoPopup>);
    MainScene::RegisterScreen(ScreenName::JointsInfoPopup, BuildScreen<JointsInfoPopup>);
}
