/*
 * Ties each screen name of the choice flow to the BuildScreen function made for its class, so that
 * the main scene can create the screen by name.
 */
#include "routine/ChoiceScreens.h"

#include "routine/BonusPopup.h"
#include "routine/HealthPopup.h"
#include "routine/RoutineChoose.h"
#include "routine/RoutineChooseInfo.h"
#include "routine/RoutineCustomize.h"
#include "routine/RoutineEnd.h"
#include "routine/RoutineOverview.h"
#include "routine/RoutineSpeed.h"
#include "routine/SoundOptionsPopup.h"
#include "shell/ScreenFactories.h"

// The functions are passed without being called. A screen added here needs its header included
// above, because BuildScreen is instantiated with the class in this function, and its name must be
// paired with the matching class: the compiler does not check that the two belong together.
void RegisterChoiceScreens() {
    MainScene::RegisterScreen(ScreenName::RoutineChoose, BuildScreen<RoutineChoose>);
    MainScene::RegisterScreen(ScreenName::RoutineChooseInfo, BuildScreen<RoutineChooseInfo>);
    MainScene::RegisterScreen(ScreenName::RoutineCustomize, BuildScreen<RoutineCustomize>);
    MainScene::RegisterScreen(ScreenName::RoutineOverview, BuildScreen<RoutineOverview>);
    MainScene::RegisterScreen(ScreenName::RoutineSpeed, BuildScreen<RoutineSpeed>);
    MainScene::RegisterScreen(ScreenName::SoundOptionsPopup, BuildScreen<SoundOptionsPopup>);
    MainScene::RegisterScreen(ScreenName::HealthPopup, BuildScreen<HealthPopup>);
    MainScene::RegisterScreen(ScreenName::RoutineEnd, BuildScreen<RoutineEnd>);
    MainScene::RegisterScreen(ScreenName::BonusPopup, BuildScreen<BonusPopup>);
}
