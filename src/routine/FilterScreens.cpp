#include "routine/FilterScreens.h"

#include "platform/runtime/GameObject.h"
#include "routine/FilterInfoPopup.h"
#include "routine/RoutineAerobic.h"
#include "routine/RoutineBody.h"
#include "routine/RoutinePoses.h"
#include "routine/RoutineSportSub.h"
#include "shell/MainScene.h"

void RegisterFilterScreens() {
    MainScene::RegisterScreen(ScreenName::RoutineAerobic,
                              [](platform::GameObject& view) { return RoutineAerobic::Build(view); });
    MainScene::RegisterScreen(ScreenName::RoutineSportSub,
                              [](platform::GameObject& view) { return RoutineSportSub::Build(view); });
    MainScene::RegisterScreen(ScreenName::RoutineBody, [](platform::GameObject& view) { return RoutineBody::Build(view); });
    MainScene::RegisterScreen(ScreenName::RoutinePoses,
                              [](platform::GameObject& view) { return RoutinePoses::Build(view); });
    MainScene::RegisterScreen(ScreenName::PosesInfoPopup,
                              [](platform::GameObject& view) { return PosesInfoPopup::Build(view); });
    MainScene::RegisterScreen(ScreenName::JointsInfoPopup,
                              [](platform::GameObject& view) { return JointsInfoPopup::Build(view); });
}
