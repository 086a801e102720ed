#include "shell/model/ScreenName.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace {

struct Entry {
    ScreenName value;
    const char* name;
};

#define SCREEN(name) Entry{ScreenName::name, #name}
const Entry Entries[] = {
    SCREEN(Intro), SCREEN(Landing), SCREEN(OnBoarding), SCREEN(BeforeSignUp), SCREEN(Lobby),
    SCREEN(OnBoardingVideo1), SCREEN(OnBoardingPart1), SCREEN(OnBoardingPart1VersionB),
    SCREEN(OnBoardingPart1VersionC), SCREEN(OnBoardingNew), SCREEN(OnBoardingNew1), SCREEN(OnBoardingNew2),
    SCREEN(LanguageSelection), SCREEN(StretchingStyle), SCREEN(LengthOfTime), SCREEN(Login),
    SCREEN(SignInWithEmail), SCREEN(Signup), SCREEN(Signup1), SCREEN(EmptyScreen), SCREEN(SignupConfirmation),
    SCREEN(ForgotPassword), SCREEN(VerifyCode), SCREEN(ResetPassword), SCREEN(ChangePassword), SCREEN(Settings),
    SCREEN(AboutUs), SCREEN(Help), SCREEN(Videos), SCREEN(Profile), SCREEN(ProfileEdit), SCREEN(NotificationsInfo),
    SCREEN(DashboardLeaderbord), SCREEN(Dashboard), SCREEN(LeaderboardFilters), SCREEN(SetGoal), SCREEN(Home),
    SCREEN(GoalReachedPopUp), SCREEN(HomeDialRuviPopup), SCREEN(Favorites), SCREEN(FavoritesAdd), SCREEN(Routine),
    SCREEN(RoutineEnd), SCREEN(Mountain), SCREEN(ChallengeChooseContact), SCREEN(ChallengeChooseEmail),
    SCREEN(ChallengeCreate), SCREEN(ChallengeCreateRuvi), SCREEN(GroupChallengeCreate), SCREEN(GroupChallengePopup),
    SCREEN(PushNotificationsPopup), SCREEN(ChallengeDetails), SCREEN(GroupChallengeDetails), SCREEN(ChallengeList),
    SCREEN(Notifications), SCREEN(ConfirmPopup), SCREEN(InfoPopup), SCREEN(HealthPopup), SCREEN(Feedback),
    SCREEN(FeedbackSent), SCREEN(AudioPopup), SCREEN(Rate), SCREEN(VersionPopup), SCREEN(SoundCheck),
    SCREEN(FriendPoints), SCREEN(DownloadAssets), SCREEN(RoutineCustomize), SCREEN(RoutineChoose),
    SCREEN(RoutineAerobic), SCREEN(RoutineChooseInfo), SCREEN(RoutineFilters), SCREEN(RoutineOverview),
    SCREEN(RoutineSpeed), SCREEN(RoutinePoses), SCREEN(RoutineBody), SCREEN(RoutineSports), SCREEN(RoutineSportSub),
    SCREEN(Badges), SCREEN(ChibiRuvi), SCREEN(PointsExplanation), SCREEN(JointsExplanation), SCREEN(JointsInfoPopup),
    SCREEN(PosesInfoPopup), SCREEN(NavigationBarRoutine), SCREEN(TourStops), SCREEN(HighestConsecutivePopup),
    SCREEN(FavoritesExplanation), SCREEN(BadgesExplanation), SCREEN(Leaderboard), SCREEN(SharePopup),
    SCREEN(SoundOptionsPopup), SCREEN(DeleteAccountWarning), SCREEN(DeleteAccountConfirmation),
    SCREEN(LanguagePopup), SCREEN(NoSoundProblem), SCREEN(BonusPopup), SCREEN(BookmarkPopup),
    SCREEN(ReviewOptions), SCREEN(HappyBirthday), SCREEN(Sheet),
};
#undef SCREEN

// Values kept for the back end's numbering that no scene object bears.
constexpr ScreenName WithoutScreen[] = {ScreenName::ChallengeCreateRuvi, ScreenName::RoutineFilters,
                                        ScreenName::RoutineSports};

const std::unordered_map<std::string, ScreenName>& ByName() {
    static const auto map = [] {
        std::unordered_map<std::string, ScreenName> result;
        for (const auto& entry : Entries) result.emplace(entry.name, entry.value);
        return result;
    }();
    return map;
}

} // namespace

const std::string& ScreenNames::Name(ScreenName screen) {
    static const auto names = [] {
        std::unordered_map<std::int32_t, std::string> result;
        for (const auto& entry : Entries) result.emplace(static_cast<std::int32_t>(entry.value), entry.name);
        return result;
    }();
    auto it = names.find(static_cast<std::int32_t>(screen));
    if (it == names.end())
        throw std::out_of_range("No screen name for value " + std::to_string(static_cast<std::int32_t>(screen)));
    return it->second;
}

std::optional<ScreenName> ScreenNames::Parse(const std::string& name) {
    auto it = ByName().find(name);
    if (it == ByName().end()) return std::nullopt;
    return it->second;
}

const std::vector<ScreenName>& ScreenNames::All() {
    static const auto all = [] {
        std::vector<ScreenName> result;
        for (const auto& entry : Entries) result.push_back(entry.value);
        return result;
    }();
    return all;
}

bool ScreenNames::HasScreen(ScreenName screen) {
    return std::find(std::begin(WithoutScreen), std::end(WithoutScreen), screen) == std::end(WithoutScreen);
}

const std::vector<ScreenName>& ScreenNames::WithScreen() {
    static const auto with = [] {
        std::vector<ScreenName> result;
        for (ScreenName screen : All())
            if (HasScreen(screen)) result.push_back(screen);
        return result;
    }();
    return with;
}
