#include "app/AppScreens.h"

#include "account/AboutUs.h"
#include "account/BeforeSignUp.h"
#include "account/ChangePassword.h"
#include "account/DeleteAccountConfirmation.h"
#include "account/DeleteAccountWarning.h"
#include "account/FavoritesExplanation.h"
#include "account/Feedback.h"
#include "account/FeedbackSent.h"
#include "account/ForgotPassword.h"
#include "account/Help.h"
#include "account/Intro.h"
#include "account/JointsExplanation.h"
#include "account/Landing.h"
#include "account/LanguagePopup.h"
#include "account/LanguageSelection.h"
#include "account/LengthOfTime.h"
#include "account/Lobby.h"
#include "account/Login.h"
#include "account/NoSoundProblem.h"
#include "account/NotificationsInfo.h"
#include "account/OnBoarding.h"
#include "account/OnBoardingNew.h"
#include "account/OnBoardingNew1.h"
#include "account/OnBoardingNew2.h"
#include "account/OnBoardingPart1.h"
#include "account/OnBoardingPart1VersionB.h"
#include "account/OnBoardingPart1VersionC.h"
#include "account/OnBoardingVideo1.h"
#include "account/PointsExplanation.h"
#include "account/Profile.h"
#include "account/ProfileEdit.h"
#include "account/ResetPassword.h"
#include "account/Settings.h"
#include "account/SignInWithEmail.h"
#include "account/Signup.h"
#include "account/Signup1.h"
#include "account/SignupConfirmation.h"
#include "account/SoundCheck.h"
#include "account/StretchingStyle.h"
#include "account/VerifyCode.h"
#include "account/VersionPopup.h"
#include "account/Videos.h"
#include "app/ProjectInstaller.h"
#include "challenges/ChallengeChooseContact.h"
#include "challenges/ChallengeChooseEmail.h"
#include "challenges/ChallengeCreate.h"
#include "challenges/ChallengeDetails.h"
#include "challenges/ChallengeList.h"
#include "challenges/GroupChallengeCreate.h"
#include "challenges/GroupChallengeDetails.h"
#include "challenges/GroupChallengePopup.h"
#include "challenges/Leaderboard.h"
#include "challenges/LeaderboardFilters.h"
#include "challenges/Notifications.h"
#include "challenges/SharePopup.h"
#include "home/Badges.h"
#include "home/BadgesExplanation.h"
#include "home/ChibiRuviScreen.h"
#include "home/Dashboard.h"
#include "home/DashboardLeaderbord.h"
#include "home/FriendPoints.h"
#include "home/GoalReachedPopUp.h"
#include "home/HighestConsecutivePopup.h"
#include "home/Home.h"
#include "home/HomeDialRuviPopup.h"
#include "home/Mountain.h"
#include "home/SetGoal.h"
#include "platform/runtime/GameObject.h"
#include "platform/wiring/DiContainer.h"
#include "routine/AudioPopup.h"
#include "routine/BookmarkPopup.h"
#include "routine/ChoiceScreens.h"
#include "routine/ConfirmPopup.h"
#include "routine/FavoriteScreens.h"
#include "routine/FilterScreens.h"
#include "routine/ReviewOptions.h"
#include "routine/Routine.h"
#include "routine/RoutineChallengeBar.h"
#include "shell/DownloadAssets.h"
#include "shell/MainScene.h"
#include "shell/ProjectContext.h"
#include "shell/Rate.h"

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
    // Settings and the account's own pages.
    RegisterScreen<Settings>(ScreenName::Settings);
    RegisterScreen<LanguagePopup>(ScreenName::LanguagePopup);
    RegisterScreen<Profile>(ScreenName::Profile);
    RegisterScreen<ProfileEdit>(ScreenName::ProfileEdit);
    RegisterScreen<NotificationsInfo>(ScreenName::NotificationsInfo);
    RegisterScreen<ForgotPassword>(ScreenName::ForgotPassword);
    RegisterScreen<VerifyCode>(ScreenName::VerifyCode);
    RegisterScreen<ResetPassword>(ScreenName::ResetPassword);
    RegisterScreen<ChangePassword>(ScreenName::ChangePassword);
    RegisterScreen<Help>(ScreenName::Help);
    RegisterScreen<Feedback>(ScreenName::Feedback);
    RegisterScreen<FeedbackSent>(ScreenName::FeedbackSent);
    RegisterScreen<AboutUs>(ScreenName::AboutUs);
    RegisterScreen<Videos>(ScreenName::Videos);
    RegisterScreen<NoSoundProblem>(ScreenName::NoSoundProblem);
    RegisterScreen<JointsExplanation>(ScreenName::JointsExplanation);
    RegisterScreen<PointsExplanation>(ScreenName::PointsExplanation);
    RegisterScreen<FavoritesExplanation>(ScreenName::FavoritesExplanation);
    RegisterScreen<DeleteAccountWarning>(ScreenName::DeleteAccountWarning);
    RegisterScreen<DeleteAccountConfirmation>(ScreenName::DeleteAccountConfirmation);
    // The questionnaire, the intro videos and carousels, the story pages, lobby, landing and sound check.
    RegisterScreen<BeforeSignUp>(ScreenName::BeforeSignUp);
    RegisterScreen<SoundCheck>(ScreenName::SoundCheck);
    RegisterScreen<Landing>(ScreenName::Landing);
    RegisterScreen<Lobby>(ScreenName::Lobby);
    RegisterScreen<OnBoardingPart1>(ScreenName::OnBoardingPart1);
    RegisterScreen<OnBoardingPart1VersionB>(ScreenName::OnBoardingPart1VersionB);
    RegisterScreen<OnBoardingPart1VersionC>(ScreenName::OnBoardingPart1VersionC);
    RegisterScreen<OnBoardingVideo1>(ScreenName::OnBoardingVideo1);
    RegisterScreen<OnBoarding>(ScreenName::OnBoarding);
    RegisterScreen<OnBoardingNew>(ScreenName::OnBoardingNew);
    RegisterScreen<OnBoardingNew1>(ScreenName::OnBoardingNew1);
    RegisterScreen<OnBoardingNew2>(ScreenName::OnBoardingNew2);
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
    MainScene::RegisterScreen(ScreenName::Routine, [](platform::GameObject& view) {
        auto* routine = view.AddComponent<Routine>();
        RoutineChallengeBar::Install(*routine);
        return routine;
    });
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
    // The coach guide and the challenges.
    MainScene::RegisterScreen(ScreenName::ChibiRuvi,
                              [](platform::GameObject& view) { return ChibiRuviScreen::Build(view); });
    MainScene::RegisterScreen(ScreenName::ChallengeList,
                              [](platform::GameObject& view) { return view.AddComponent<ChallengeList>(); });
    // One screen class serves both names: the coach's has no screen of its own.
    MainScene::RegisterScreen(ScreenName::ChallengeCreate,
                              [](platform::GameObject& view) { return ChallengeCreate::Build(view); });
    MainScene::RegisterScreen(ScreenName::ChallengeCreateRuvi,
                              [](platform::GameObject& view) { return ChallengeCreate::Build(view); });
    MainScene::RegisterScreen(ScreenName::GroupChallengeCreate,
                              [](platform::GameObject& view) { return GroupChallengeCreate::Build(view); });
    MainScene::RegisterScreen(ScreenName::GroupChallengePopup,
                              [](platform::GameObject& view) { return GroupChallengePopup::Build(view); });
    MainScene::RegisterScreen(ScreenName::SharePopup, [](platform::GameObject& view) { return SharePopup::Build(view); });
    // The daily goal.
    MainScene::RegisterScreen(ScreenName::SetGoal, [](platform::GameObject& view) { return SetGoal::Build(view); });
    MainScene::RegisterScreen(ScreenName::GoalReachedPopUp,
                              [](platform::GameObject& view) { return GoalReachedPopUp::Build(view); });
    RegisterChoiceScreens();
    RegisterFavoriteScreens();
    // The sport, body-part and pose filters.
    RegisterFilterScreens();
    RegisterAccountScreens();
    MainScene::RegisterScreen(ScreenName::DownloadAssets,
                              [](platform::GameObject& view) { return view.AddComponent<DownloadAssets>(); });
    MainScene::RegisterScreen(ScreenName::Badges, [](platform::GameObject& view) { return view.AddComponent<Badges>(); });
    MainScene::RegisterScreen(ScreenName::BadgesExplanation,
                              [](platform::GameObject& view) { return view.AddComponent<BadgesExplanation>(); });
    MainScene::RegisterScreen(ScreenName::Mountain, [](platform::GameObject& view) { return view.AddComponent<Mountain>(); });
    // Progress dashboard, its hub and the record-streak popup; the inbox.
    RegisterScreen<DashboardLeaderbord>(ScreenName::DashboardLeaderbord);
    RegisterScreen<Dashboard>(ScreenName::Dashboard);
    RegisterScreen<HighestConsecutivePopup>(ScreenName::HighestConsecutivePopup);
    RegisterScreen<Notifications>(ScreenName::Notifications);
    // Leaderboards and challenge details.
    RegisterScreen<Leaderboard>(ScreenName::Leaderboard);
    RegisterScreen<LeaderboardFilters>(ScreenName::LeaderboardFilters);
    RegisterScreen<ChallengeDetails>(ScreenName::ChallengeDetails);
    RegisterScreen<GroupChallengeDetails>(ScreenName::GroupChallengeDetails);
    // The contact picker and the typed-in address.
    RegisterScreen<ChallengeChooseContact>(ScreenName::ChallengeChooseContact);
    RegisterScreen<ChallengeChooseEmail>(ScreenName::ChallengeChooseEmail);
}
