#include "routine/ChoiceScreens.h"

#include "platform/runtime/GameObject.h"
#include "routine/BonusPopup.h"
#include "routine/HealthPopup.h"
#include "routine/RoutineChoose.h"
#include "routine/RoutineChooseInfo.h"
#include "routine/RoutineCustomize.h"
#include "routine/RoutineEnd.h"
#include "routine/RoutineOverview.h"
#include "routine/RoutineSpeed.h"
#include "routine/SoundOptionsPopup.h"
#include "shell/MainScene.h"

void RegisterChoiceScreens() {
    MainScene::RegisterScreen(ScreenName::RoutineChoose,
                              [](platform::GameObject& view) { return RoutineChoose::Build(view); });
    MainScene::RegisterScreen(ScreenName::RoutineChooseInfo,
                              [](platform::GameObject& view) { return RoutineChooseInfo::Build(view); });
    MainScene::RegisterScreen(ScreenName::RoutineCustomize,
                              [](platform::GameObject& view) { return RoutineCustomize::Build(view); });
    MainScene::RegisterScreen(ScreenName::RoutineOverview,
                              [](platform::GameObject& view) { return RoutineOverview::Build(view); });
    MainScene::RegisterScreen(ScreenName::RoutineSpeed,
                              [](platform::GameObject& view) { return RoutineSpeed::Build(view); });
    MainScene::RegisterScreen(ScreenName::SoundOptionsPopup,
                              [](platform::GameObject& view) { return SoundOptionsPopup::Build(view); });
    MainScene::RegisterScreen(ScreenName::HealthPopup,
                              [](platform::GameObject& view) { return HealthPopup::Build(view); });
    MainScene::RegisterScreen(ScreenName::RoutineEnd, [](platform::GameObject& view) { return RoutineEnd::Build(view); });
    MainScene::RegisterScreen(ScreenName::BonusPopup, [](platform::GameObject& view) { return BonusPopup::Build(view); });
}
