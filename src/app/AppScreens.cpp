#include "app/AppScreens.h"

#include "account/Intro.h"
#include "account/LanguageSelection.h"
#include "account/LengthOfTime.h"
#include "account/Login.h"
#include "account/SignInWithEmail.h"
#include "account/Signup.h"
#include "account/Signup1.h"
#include "account/SignupConfirmation.h"
#include "account/StretchingStyle.h"
#include "account/VersionPopup.h"
#include "app/ProjectInstaller.h"
#include "home/Badges.h"
#include "home/BadgesExplanation.h"
#include "home/Mountain.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/GameObject.h"
#include "routine/AudioPopup.h"
#include "routine/BookmarkPopup.h"
#include "routine/ConfirmPopup.h"
#include "routine/ReviewOptions.h"
#include "routine/Routine.h"
#include "routine/ChoiceScreens.h"
#include "routine/FilterScreens.h"
#include "shell/DownloadAssets.h"
#include "shell/MainScene.h"
#include "shell/ProjectContext.h"
#include "shell/Rate.h"
#include "home/FriendPoints.h"
#include "home/Home.h"
#include "home/HomeDialRuviPopup.h"
#include "home/GoalReachedPopUp.h"
#include "home/SetGoal.h"

namespace {

template <class T>
void RegisterScreen(ScreenName name) {
    MainScene::RegisterScreen(name, [](platform::GameObject& view) { return view.AddComponent<T>(); });
}

// Entry, sign-in and onboarding.
void RegisterAccountScreens() {
    RegisterScreen<Intro>(ScreenName::Intro);
    RegisterScreen<VersionPopup>(ScreenName::VersionPopup);
    RegisterScreen<Login>(ScreenName::Login);
    RegisterScreen<Signup>(ScreenName::Signup);
    RegisterScreen<SignInWithEmail>(ScreenName::SignInWithEmail);
    RegisterScreen<Signup1>(ScreenName::Signup1);
    RegisterScreen<SignupConfirmation>(ScreenName::SignupConfirmation);
    RegisterScreen<LanguageSelection>(ScreenName::LanguageSelection);
    RegisterScreen<StretchingStyle>(ScreenName::StretchingStyle);
    RegisterScreen<LengthOfTime>(ScreenName::LengthOfTime);
}

} // namespace

void RegisterAppScreens() {
    MainScene::RegisterShellScreens();
    // Each screen joins here as it is built, one line per ScreenName value, e.g.
    //   MainScene::RegisterScreen(ScreenName::Home, [](platform::GameObject& view) { return view.AddComponent<Home>(); });
    // Every name without a line stays an EmptyScreen.
    MainScene::RegisterScreen(ScreenName::Rate, [](platform::GameObject& view) {
        auto* rate = view.AddComponent<Rate>();
        if (auto settings = ProjectContext::Container().TryResolve<ProjectInstaller::Settings>())
            rate->SetPlatformSettings(settings->PlatformSettings);
        return rate;
    });
    MainScene::RegisterScreen(ScreenName::Routine,
                              [](platform::GameObject& view) { return view.AddComponent<Routine>(); });
    MainScene::RegisterScreen(ScreenName::AudioPopup,
                              [](platform::GameObject& view) { return view.AddComponent<AudioPopup>(); });
    MainScene::RegisterScreen(ScreenName::BookmarkPopup,
                              [](platform::GameObject& view) { return view.AddComponent<BookmarkPopup>(); });
    MainScene::RegisterScreen(ScreenName::ConfirmPopup,
                              [](platform::GameObject& view) { return view.AddComponent<ConfirmPopup>(); });
    MainScene::RegisterScreen(ScreenName::ReviewOptions,
                              [](platform::GameObject& view) { return view.AddComponent<ReviewOptions>(); });
    // Home and progress.
    MainScene::RegisterScreen(ScreenName::Home, [](platform::GameObject& view) { return Home::Build(view); });
    MainScene::RegisterScreen(ScreenName::HomeDialRuviPopup,
                              [](platform::GameObject& view) { return HomeDialRuviPopup::Build(view); });
    MainScene::RegisterScreen(ScreenName::FriendPoints,
                              [](platform::GameObject& view) { return FriendPoints::Build(view); });
    // The daily goal.
    MainScene::RegisterScreen(ScreenName::SetGoal, [](platform::GameObject& view) { return SetGoal::Build(view); });
    MainScene::RegisterScreen(ScreenName::GoalReachedPopUp,
                              [](platform::GameObject& view) { return GoalReachedPopUp::Build(view); });
    RegisterChoiceScreens();
    // The sport, body-part and pose filters.
    RegisterFilterScreens();
    RegisterAccountScreens();
    MainScene::RegisterScreen(ScreenName::DownloadAssets,
                              [](platform::GameObject& view) { return view.AddComponent<DownloadAssets>(); });
    MainScene::RegisterScreen(ScreenName::Badges, [](platform::GameObject& view) { return view.AddComponent<Badges>(); });
    MainScene::RegisterScreen(ScreenName::BadgesExplanation,
                              [](platform::GameObject& view) { return view.AddComponent<BadgesExplanation>(); });
    MainScene::RegisterScreen(ScreenName::Mountain, [](platform::GameObject& view) { return view.AddComponent<Mountain>(); });
}
