#include "routine/ChoiceScreens.h"

#include "platform/GameObject.h"
#include "routine/RoutineChoose.h"
#include "routine/RoutineChooseInfo.h"
#include "routine/RoutineCustomize.h"
#include "shell/MainScene.h"

void RegisterChoiceScreens() {
    MainScene::RegisterScreen(ScreenName::RoutineChoose,
                              [](platform::GameObject& view) { return RoutineChoose::Build(view); });
    MainScene::RegisterScreen(ScreenName::RoutineChooseInfo,
                              [](platform::GameObject& view) { return RoutineChooseInfo::Build(view); });
    MainScene::RegisterScreen(ScreenName::RoutineCustomize,
                              [](platform::GameObject& view) { return RoutineCustomize::Build(view); });
}
