/*
 * Joins the app's screen names to the functions that build the screens, in one table that serves
 * two readers. RegisterAppScreens hands the rows to the main scene, and AppScreenFactory looks a
 * single row up by name without needing that registration. Most rows use the shared templates
 * AddScreen or BuildScreen with the screen's class; Rate and Routine have functions of their own
 * because they need a further step once their component is on the view. A new screen needs its
 * include and its row here, and both readers then find it.
 */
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
#include "routine/BonusPopup.h"
#include "routine/BookmarkPopup.h"
#include "routine/ConfirmPopup.h"
#include "routine/Favorites.h"
#include "routine/FavoritesAdd.h"
#include "routine/FilterInfoPopup.h"
#include "routine/HealthPopup.h"
#include "routine/ReviewOptions.h"
#include "routine/Routine.h"
#include "routine/RoutineAerobic.h"
#include "routine/RoutineBody.h"
#include "routine/RoutineChallengeBar.h"
#include "routine/RoutineChoose.h"
#include "routine/RoutineChooseInfo.h"
#include "routine/RoutineCustomize.h"
#include "routine/RoutineEnd.h"
#include "routine/RoutineOverview.h"
#include "routine/RoutinePoses.h"
#include "routine/RoutineSpeed.h"
#include "routine/RoutineSportSub.h"
#include "routine/SoundOptionsPopup.h"
#include "routine/TourStops.h"
#include "shell/screens/DownloadAssets.h"
#include "shell/screens/EmptyScreen.h"
#include "shell/screens/HappyBirthday.h"
#include "shell/screens/InfoPopup.h"
#include "shell/screens/MainScene.h"
#include "shell/screens/ProjectContext.h"
#include "shell/screens/PushNotificationsPopup.h"
#include "shell/screens/Rate.h"
#include "shell/screens/ScreenFactories.h"
#include "shell/screens/Sheet.h"

#include <utility>
namespace {

// One row of the table: a name and the function that puts its screen on a view. The two are
// independent, so several names may lead to one class, as ChallengeCreate and ChallengeCreateRuvi
// do, and a name without a screen of its own may be given an EmptyScreen, as NavigationBarRoutine
// is.
struct AppScreen {
    ScreenName name;
    // Called with the view that is to carry the screen, and returns the screen it put there. A
    // template such as AddScreen<Login> and a plain function such as MakeRate both fit, so a
    // screen with special needs changes only its own row and not the code that reads the table.
    MainScene::ScreenFactory factory;
};

// Rate reads the installer's platform settings when the app has them.
ScreenBase* MakeRate(platform::GameObject& view) {
    // Adds the component first and then passes it the platform settings, since they are set on the
    // component itself. AddScreen<Rate> in the table would leave out that second step, and the
    // screen would be without the installer's settings.
    auto* rate = view.AddComponent<Rate>();
    // TryResolve allows for a container that has no settings bound: the block is then skipped and
    // the screen is still made, only without them. The container itself is taken as built, so this
    // factory belongs after the project context has been set up; the console's screen check, which
    // can run sooner, asks IsBuilt first.
    if (auto settings = ProjectContext::Container().TryResolve<ProjectInstaller::Settings>())
        rate->SetPlatformSettings(settings->PlatformSettings);
    // Reached with or without settings, so a missing binding does not cost the app its Rate
    // screen. The caller gets the component as a ScreenBase and cannot tell from the result
    // whether the settings were there.
    return rate;
}

// The player carries the challenge bar of the challenge it plays for.
ScreenBase* MakeRoutine(platform::GameObject& view) {
    // The player must be on the view before the bar is installed, because Install works on an
    // existing Routine. Whoever builds the player from this table gets the bar with it, whether
    // through the main scene or through AppScreenFactory, and need not know of the bar at all.
    auto* routine = view.AddComponent<Routine>();
    RoutineChallengeBar::Install(*routine);
    // Only the player is returned. The bar is an addition to it and has no row or name of its own
    // in the table.
    return routine;
}

// Every screen of the app, one line per ScreenName value that has a screen; a name left out
// would stay an EmptyScreen.
const AppScreen AppScreenTable[] = {
    // The shell's shared popups and sheet; the EmptyScreen value is its own screen.
    {ScreenName::EmptyScreen, AddScreen<EmptyScreen>},
    {ScreenName::InfoPopup, BuildScreen<InfoPopup>},
    {ScreenName::HappyBirthday, BuildScreen<HappyBirthday>},
    {ScreenName::PushNotificationsPopup, BuildScreen<PushNotificationsPopup>},
    {ScreenName::Sheet, BuildScreen<Sheet>},
    {ScreenName::Rate, MakeRate},
    {ScreenName::DownloadAssets, AddScreen<DownloadAssets>},
    // Entry, sign-in and onboarding.
    {ScreenName::Intro, AddScreen<Intro>},
    {ScreenName::VersionPopup, AddScreen<VersionPopup>},
    {ScreenName::Login, AddScreen<Login>},
    {ScreenName::Signup, AddScreen<Signup>},
    {ScreenName::SignInWithEmail, AddScreen<SignInWithEmail>},
    {ScreenName::Signup1, AddScreen<Signup1>},
    {ScreenName::SignupConfirmation, AddScreen<SignupConfirmation>},
    {ScreenName::LanguageSelection, AddScreen<LanguageSelection>},
    {ScreenName::StretchingStyle, AddScreen<StretchingStyle>},
    {ScreenName::LengthOfTime, AddScreen<LengthOfTime>},
    // Settings and the account's own pages.
    {ScreenName::Settings, AddScreen<Settings>},
    {ScreenName::LanguagePopup, AddScreen<LanguagePopup>},
    {ScreenName::Profile, AddScreen<Profile>},
    {ScreenName::ProfileEdit, AddScreen<ProfileEdit>},
    {ScreenName::NotificationsInfo, AddScreen<NotificationsInfo>},
    {ScreenName::ForgotPassword, AddScreen<ForgotPassword>},
    {ScreenName::VerifyCode, AddScreen<VerifyCode>},
    {ScreenName::ResetPassword, AddScreen<ResetPassword>},
    {ScreenName::ChangePassword, AddScreen<ChangePassword>},
    {ScreenName::Help, AddScreen<Help>},
    {ScreenName::Feedback, AddScreen<Feedback>},
    {ScreenName::FeedbackSent, AddScreen<FeedbackSent>},
    {ScreenName::AboutUs, AddScreen<AboutUs>},
    {ScreenName::Videos, AddScreen<Videos>},
    {ScreenName::NoSoundProblem, AddScreen<NoSoundProblem>},
    {ScreenName::JointsExplanation, AddScreen<JointsExplanation>},
    {ScreenName::PointsExplanation, AddScreen<PointsExplanation>},
    {ScreenName::FavoritesExplanation, AddScreen<FavoritesExplanation>},
    {ScreenName::DeleteAccountWarning, AddScreen<DeleteAccountWarning>},
    {ScreenName::DeleteAccountConfirmation, AddScreen<DeleteAccountConfirmation>},
    // The questionnaire, the intro videos and carousels, the story pages, lobby, landing and sound check.
    {ScreenName::BeforeSignUp, AddScreen<BeforeSignUp>},
    {ScreenName::SoundCheck, AddScreen<SoundCheck>},
    {ScreenName::Landing, AddScreen<Landing>},
    {ScreenName::Lobby, AddScreen<Lobby>},
    {ScreenName::OnBoardingPart1, AddScreen<OnBoardingPart1>},
    {ScreenName::OnBoardingPart1VersionB, AddScreen<OnBoardingPart1VersionB>},
    {ScreenName::OnBoardingPart1VersionC, AddScreen<OnBoardingPart1VersionC>},
    {ScreenName::OnBoardingVideo1, AddScreen<OnBoardingVideo1>},
    {ScreenName::OnBoarding, AddScreen<OnBoarding>},
    {ScreenName::OnBoardingNew, AddScreen<OnBoardingNew>},
    {ScreenName::OnBoardingNew1, AddScreen<OnBoardingNew1>},
    {ScreenName::OnBoardingNew2, AddScreen<OnBoardingNew2>},
    // Home and progress.
    {ScreenName::Home, BuildScreen<Home>},
    {ScreenName::HomeDialRuviPopup, BuildScreen<HomeDialRuviPopup>},
    {ScreenName::FriendPoints, BuildScreen<FriendPoints>},
    {ScreenName::Badges, AddScreen<Badges>},
    {ScreenName::BadgesExplanation, AddScreen<BadgesExplanation>},
    {ScreenName::Mountain, AddScreen<Mountain>},
    // The daily goal.
    {ScreenName::SetGoal, BuildScreen<SetGoal>},
    {ScreenName::GoalReachedPopUp, BuildScreen<GoalReachedPopUp>},
    // Progress dashboard, its hub and the record-streak popup; the inbox.
    {ScreenName::DashboardLeaderbord, AddScreen<DashboardLeaderbord>},
    {ScreenName::Dashboard, AddScreen<Dashboard>},
    {ScreenName::HighestConsecutivePopup, AddScreen<HighestConsecutivePopup>},
    {ScreenName::Notifications, AddScreen<Notifications>},
    // The coach guide and the challenges.
    {ScreenName::ChibiRuvi, BuildScreen<ChibiRuviScreen>},
    {ScreenName::ChallengeList, AddScreen<ChallengeList>},
    // One screen class serves both names: the coach's has no screen of its own.
    {ScreenName::ChallengeCreate, BuildScreen<ChallengeCreate>},
    {ScreenName::ChallengeCreateRuvi, BuildScreen<ChallengeCreate>},
    {ScreenName::GroupChallengeCreate, BuildScreen<GroupChallengeCreate>},
    {ScreenName::GroupChallengePopup, BuildScreen<GroupChallengePopup>},
    {ScreenName::SharePopup, BuildScreen<SharePopup>},
    // Leaderboards and challenge details.
    {ScreenName::Leaderboard, AddScreen<Leaderboard>},
    {ScreenName::LeaderboardFilters, AddScreen<LeaderboardFilters>},
    {ScreenName::ChallengeDetails, AddScreen<ChallengeDetails>},
    {ScreenName::GroupChallengeDetails, AddScreen<GroupChallengeDetails>},
    // The contact picker and the typed-in address.
    {ScreenName::ChallengeChooseContact, AddScreen<ChallengeChooseContact>},
    {ScreenName::ChallengeChooseEmail, AddScreen<ChallengeChooseEmail>},
    // The player and its popups.
    {ScreenName::Routine, MakeRoutine},
    // The player's own bar is a part of the player, not a screen: its name keeps an empty view.
    {ScreenName::NavigationBarRoutine, AddScreen<EmptyScreen>},
    {ScreenName::AudioPopup, AddScreen<AudioPopup>},
    {ScreenName::BookmarkPopup, AddScreen<BookmarkPopup>},
    {ScreenName::ConfirmPopup, AddScreen<ConfirmPopup>},
    {ScreenName::ReviewOptions, AddScreen<ReviewOptions>},
    // The routine screens from the category choice to the end screen, and their popups.
    {ScreenName::RoutineChoose, BuildScreen<RoutineChoose>},
    {ScreenName::RoutineChooseInfo, BuildScreen<RoutineChooseInfo>},
    {ScreenName::RoutineCustomize, BuildScreen<RoutineCustomize>},
    {ScreenName::RoutineOverview, BuildScreen<RoutineOverview>},
    {ScreenName::RoutineSpeed, BuildScreen<RoutineSpeed>},
    {ScreenName::SoundOptionsPopup, BuildScreen<SoundOptionsPopup>},
    {ScreenName::HealthPopup, BuildScreen<HealthPopup>},
    {ScreenName::RoutineEnd, BuildScreen<RoutineEnd>},
    {ScreenName::BonusPopup, BuildScreen<BonusPopup>},
    // The sport, body-part and pose filters.
    {ScreenName::RoutineAerobic, BuildScreen<RoutineAerobic>},
    {ScreenName::RoutineSportSub, BuildScreen<RoutineSportSub>},
    {ScreenName::RoutineBody, BuildScreen<RoutineBody>},
    {ScreenName::RoutinePoses, BuildScreen<RoutinePoses>},
    {ScreenName::PosesInfoPopup, BuildScreen<PosesInfoPopup>},
    {ScreenName::JointsInfoPopup, BuildScreen<JointsInfoPopup>},
    // The favourites and the tour stops.
    {ScreenName::Favorites, BuildScreen<Favorites>},
    {ScreenName::FavoritesAdd, BuildScreen<Screens::FavoritesAdd>},
    {ScreenName::TourStops, BuildScreen<TourStops>},
};

} // namespace

// Passes the whole table to the main scene, row by row in the order written. It builds no screen
// itself: only names and factories are handed over, and a factory does its work when it is called
// with a view. Call it before the main scene needs its screens, since a name not registered by
// then would be left with an EmptyScreen.
void RegisterAppScreens() {
    for (const auto& screen : AppScreenTable) MainScene::RegisterScreen(screen.name, screen.factory);
}

// Finds the factory of one name by walking the table from the top. ChallengeCreateRuvi, for
// example, passes the ChallengeCreate row, matches its own, and gives a factory that builds the
// ChallengeCreate class. The answer comes from the table and not from the main scene, so it is the
// same before and after RegisterAppScreens, and a factory registered with the main scene from
// elsewhere does not show up here.
MainScene::ScreenFactory AppScreenFactory(ScreenName name) {
    // The first row with the name ends the search, so a name should stand in the table once. With
    // two rows for it, this function would keep to the first, while RegisterAppScreens would hand
    // both to the main scene.
    for (const auto& screen : AppScreenTable)
        if (screen.name == name) return screen.factory;
    // Reached when no row has the name. The caller must test for null before calling the result.
    // This differs from a name that is listed with EmptyScreen, such as NavigationBarRoutine,
    // which does give a factory, one that builds an empty view.
    return nullptr;
}
