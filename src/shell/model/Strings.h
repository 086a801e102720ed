/*
 * Gathers the key spellings and fixed texts that parts of the app share, together with the texts
 * and configuration values looked up through them. The constants are used directly, the splash
 * sayings and quotes are translated anew into two shared lists on every read, and configuration
 * values are loaded from JSON once and kept until Reset. The getters for lists and configuration
 * return references into static storage, so a caller that needs a text beyond the next read of its
 * list, or beyond Reset, must copy it.
 */
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/locale/Localization.h"
#include "shell/model/SettingsFile.h"

// Texts that more than one part of the app must spell the same way: preference keys,
// localisation keys, remote-configuration keys, posture anchor names and a few fixed texts.
//
// Preference keys come in two kinds. Global keys are used as they stand. Per-user keys are
// the name followed directly by the signed-in e-mail address (UserKey), so switching users
// switches every per-user value.
//
// SECRETS: Token ("LOG_AUTH_KEY") and FirebaseDeepToken hold credentials. They are read and
// written only through platform::SecureStore, never through PlayerPrefs and never logged.
// IsSecureKey tells them apart for any code that handles keys generically.
struct Strings {
    // ---- Global preference keys ----
    inline static const std::string DoneLogin = "Donelogin";             // "yes" while signed in
    // IsSecureKey compares with this value, so generic code must pass LOG_AUTH_KEY, not the word
    // Token, to have the key recognised.
    inline static const std::string Token = "LOG_AUTH_KEY";              // SECRET: bearer token, SecureStore only
    // Like the rest of this group it is used without UserKey, so after a change of user the same
    // entry is found again, with whatever the previous user left in it unless it has been cleared
    // or overwritten.
    inline static const std::string EmailLogin = "email_id";
    inline static const std::string UserId = "user_id";
    inline static const std::string KeepMeUpdated = "keep_me_update_subscription";
    // Distinct from KeepMeUpdated, whose stored key is keep_me_update_subscription. The two names
    // look alike but reach two entries.
    inline static const std::string KeepMeUpdatedOn = "KeepMeUpdatedOn";
    inline static const std::string NotificationsOn = "NotificationsOn";
    // The stored key is Metrics, not Measurement. Because an absent value means imperial, a
    // reader's default for it has to be 0.
    inline static const std::string Measurement = "Metrics";             // 1 metric, 0 or absent imperial
    inline static const std::string FontSizeIncreased = "FontSizeIncreased";
    inline static const std::string FirstRunSplash = "FirstRunSplash";
    inline static const std::string FirstRunAfterInstall = "FirstRunAfterInstall";
    // The trailing comma is part of the format: the ids 12 and 7 are stored as "12,7,". Adding an
    // id therefore needs no check for an empty list, while splitting on commas leaves an empty
    // last piece to drop.
    inline static const std::string RunButNotSignedIds = "RunButNotSignedIds"; // ids, each followed by ","
    inline static const std::string CreateChallenge = "CreateChallenge";
    inline static const std::string GoogleScreen = "GoogleScreen";
    // The second of the two keys for which IsSecureKey returns true. A new secret key has to be
    // added to that test as well, since it compares with these two values and nothing else.
    inline static const std::string FirebaseDeepToken = "FirebaseDeepToken"; // SECRET: sign-in token, SecureStore only
    inline static const std::string SpinAnimationOncePerSession = "SpinAnimationOncePerSession";
    inline static const std::string WhatsYourWay = "WhatsYourWay";
    // The preference key. HowOften_Header further down is a localisation key and has nothing to do
    // with what is stored here.
    inline static const std::string HowOften = "HowOften";
    // Three separate entries numbered from 1, not from 0 as the quote keys are.
    inline static const std::string PoseData1 = "PoseData1";
    inline static const std::string PoseData2 = "PoseData2";
    inline static const std::string PoseData3 = "PoseData3";
    inline static const std::string PlayedRoutineMinutes = "PlayedRoutineMinutes";
    inline static const std::string StartRoutineDateTime = "StartRoutineDateTime";
    inline static const std::string StartRoutineDateTimeLocal = "StartRoutineDateTimeStartRoutineDateTimeLocal";
    // JSON list of the histories set aside for a new run's record, oldest first, each in the record's keys.
    inline static const std::string PendingHistories = "PendingHistories";
    // A global key whose text begins with that of the per-user HealthPermission. UserKey puts no
    // separator after the name, so a search for keys starting with HealthPermission would catch
    // this one too.
    inline static const std::string HealthPermissionNotAvailable = "HealthPermissionNotAvailable";
    inline static const std::string OptButtonText = "OptButtonText";

    // ---- Per-user preference names (use through UserKey) ----
    inline static const std::string LastSelectedMinutes = "LastSelectedMinutes";
    // Pass the names of this group to UserKey rather than straight to the store. Used bare, a name
    // reaches the entry that belongs to an empty e-mail, not that of the signed-in user.
    inline static const std::string OnBoardingSeen = "OnBoardingSeen";
    inline static const std::string BirthdateShown = "BirthdateShown";
    inline static const std::string RatingCount = "RatingCount";
    inline static const std::string SaveSettingsEnabled = "SaveSettingsEnabled";
    inline static const std::string ChooseRoutineId = "ChooseRoutineId";
    // The preference name. Poses_ with the trailing underscore is something else, the localisation
    // prefix "Poses/".
    inline static const std::string Poses = "Poses";
    inline static const std::string BodyUppers = "BodyUppers";
    inline static const std::string BodyLowers = "BodyLowers";
    inline static const std::string SportFilterId = "SportFilterId";
    inline static const std::string SpeedFactor = "SpeedFactor";
    inline static const std::string RepeatOnceEnabled = "RepeatOnceEnabled"; // 1 when repeat-once is saved on
    inline static const std::string Dalmo = "Dalmo";                         // 1: the second coach is saved
    inline static const std::string SurpriseEnabled = "SurpriseEnabled";
    inline static const std::string CCEnabled = "CCEnabled";
    inline static const std::string AudioInstructor = "AudioInstructor";
    inline static const std::string CountDownSignals = "CountDownSignals";
    inline static const std::string PreloadSourceMuted = "PreloadSourceMuted";
    inline static const std::string CurrentNextHidden = "CurrentNextHidden";
    inline static const std::string RoutineBookmarkPopUp = "RoutineBookmarkPopUp";
    inline static const std::string ReviewOptionsPopUp = "ReviewOptionsPopUp";
    inline static const std::string GoalReachedPopUp = "GoalReachedPopUp";
    // Per user, whereas HealthPermissionNotAvailable is global, so switching accounts changes this
    // value and not that one.
    inline static const std::string HealthPermission = "HealthPermission";
    inline static const std::string HealthCheckDate = "HealthCheckDate";

    // ---- Keys each owned by one writer, kept here so every reader spells them the same ----
    inline static const std::string ChibiRuviOnNextLogin = "chibiRuviOnNextLogin"; // per user
    inline static const std::string ChibiRuviLanding = "chibiRuviLanding";
    // The hyphen and the lower case are part of this key and the next, so typing the constant's
    // name as a literal would reach another entry.
    inline static const std::string GuestLoged = "guest-loged";
    inline static const std::string PreviousEmail = "previous-email";
    inline static const std::string BundleHash = "bundleHash";
    inline static const std::string SceneAssetsIds = "SceneAssetsIds";

    // A per-user key: the name followed directly by the e-mail. Built at the moment of use;
    // before the profile has loaded the e-mail is empty and the key is the name alone.
    static std::string UserKey(std::string_view name, std::string_view email) {
        // No separator goes between the parts: the name Poses with an e-mail of 20 characters
        // gives a key of 25 that starts with "Poses". The e-mail is taken as given, without
        // trimming or change of case, so two spellings of one address give two keys.
        std::string key;
        // Makes room for both parts at once, so the two appends do not have to grow the string.
        key.reserve(name.size() + email.size());
        // The name has to come first. Reversing the parts would leave every value already stored
        // under name and e-mail out of reach.
        key.append(name);
        key.append(email);
        return key;
    }

    // True for the keys whose values must stay in platform::SecureStore.
    static bool IsSecureKey(std::string_view key) { return key == Token || key == FirebaseDeepToken; }

    // ---- Localisation keys ("Group/Key"; keys ending in "/" are prefixes) ----

    // Home
    inline static const std::string Home_ChallengeLinkExpirede = "Home/ChallengeLinkExpirede";
    // The part before the slash is the group, the part after it the key within the group, and the
    // C++ name mirrors both with an underscore. Only the quoted text is looked up, so a constant
    // may be renamed freely, but its text must change together with the localisation data.
    inline static const std::string Home_Hello = "Home/Hello";
    inline static const std::string Home_TimeTo = "Home/TimeTo";
    inline static const std::string Home_YouReAlmost = "Home/YouReAlmost";
    // The space belongs to the key, and the second underscore of the C++ name stands for it.
    // "Home/Total_Days" would be a different key.
    inline static const std::string Home_Total_Days = "Home/Total Days";
    inline static const std::string Home_Total_Routines = "Home/Total Routines";
    inline static const std::string Home_Challenge = "Home/Challenge";
    // Singular and plural are two keys, so the choice by count is up to the caller; nothing here
    // derives one from the other.
    inline static const std::string Home_Challenges = "Home/Challenges";
    inline static const std::string Home_minutes = "Home/minutes";

    // Month
    inline static const std::string Month_Month = "Month/Month";

    // Dashboard
    inline static const std::string Dashboard_ = "Dashboard/";
    // The seven weekday keys equal the prefix Dashboard_ plus three capitals, as in "Dashboard/" +
    // "SUN". Code that starts from an abbreviation and code that names the constant therefore
    // reach the same text, as long as the abbreviation is in capitals.
    inline static const std::string Dashboard_SUN = "Dashboard/SUN";
    inline static const std::string Dashboard_MON = "Dashboard/MON";
    inline static const std::string Dashboard_TUE = "Dashboard/TUE";
    inline static const std::string Dashboard_WED = "Dashboard/WED";
    inline static const std::string Dashboard_THU = "Dashboard/THU";
    inline static const std::string Dashboard_FRI = "Dashboard/FRI";
    inline static const std::string Dashboard_SAT = "Dashboard/SAT";

    // ProgressionManager
    inline static const std::string ProgressionManager_MobilityForLife = "ProgressionManager/MobilityForLife";
    inline static const std::string ProgressionManager_LastPose = "ProgressionManager/LastPose";

    // Poses
    inline static const std::string Poses_ = "Poses/";

    // Common
    inline static const std::string Common_Next = "Common/Next";
    inline static const std::string Common_Skip = "Common/Skip";
    inline static const std::string Common_New = "Common/New";
    inline static const std::string Common_Day = "Common/Day";
    // Differs from Common_Day only in the case of the D. They are two keys that can hold two
    // different texts, so take care which of them an editor completes.
    inline static const std::string Common_day = "Common/day";
    inline static const std::string Common_Min = "Common/Min";
    // The plural is a key of its own rather than Common_Min plus an s, since not every language
    // forms a plural that way.
    inline static const std::string Common_Mins = "Common/Mins";
    inline static const std::string Common_Week = "Common/Week";
    inline static const std::string Common_Weeks = "Common/Weeks";
    inline static const std::string Common_NUDGE_ALL = "Common/NUDGE ALL";
    inline static const std::string Common_NUDGE_SENT = "Common/NUDGE SENT";
    inline static const std::string Common_Daily = "Common/Daily";
    // Differs from Common_NUDGE_SENT only in case, so the capitals in the key are what keeps the
    // two texts apart.
    inline static const std::string Common_Nudge_sent = "Common/Nudge sent";
    inline static const std::string Common_CLOSE = "Common/CLOSE";
    // The key has a space between the words that the C++ name does not show.
    inline static const std::string Common_TRYAGAIN = "Common/TRY AGAIN";
    inline static const std::string Common_Error012 = "Common/Error012";
    // Not the same as Month_Month: the word is equal but the group differs, so each can be
    // translated on its own.
    inline static const std::string Common_Month = "Common/Month";
    inline static const std::string Common_to = "Common/to";
    inline static const std::string Common_Verification = "Common/Verification";
    inline static const std::string Common_Whoops = "Common/Whoops";
    inline static const std::string Common_days = "Common/days";
    inline static const std::string Common_Consecutive_days = "Common/Consecutive days";
    // Holds the same key as Common_Consecutive_days, so both give the same text, and an edit to
    // one has to be made to the other to keep them in step.
    inline static const std::string Common_Consecutivedays = "Common/Consecutive days";
    inline static const std::string Common_Forgot_Password = "Common/Forgot Password";
    // cm and kg are metric, in and lbs imperial, which is the split that the Measurement
    // preference records as 1 or as 0.
    inline static const std::string Common_cm = "Common/cm";
    inline static const std::string Common_kg = "Common/kg";
    inline static const std::string Common_in = "Common/in";
    inline static const std::string Common_lbs = "Common/lbs";
    // A prefix and not a whole key. The text to translate goes after the slash, as with a stored
    // gender: "Common/" + "Female" gives "Common/Female".
    inline static const std::string Common_ = "Common/";
    inline static const std::string Common_Weight = "Common/Weight";
    inline static const std::string Common_Height = "Common/Height";
    inline static const std::string Common_Back = "Common/Back";
    inline static const std::string Common_ShareApp = "Common/ShareApp";
    inline static const std::string Common_CONTINUE = "Common/CONTINUE";
    inline static const std::string Common_Gotit = "Common/Gotit";
    inline static const std::string Common_NoThanks = "Common/NoThanks";
    inline static const std::string Common_NotNow = "Common/NotNow";

    // ChallengeItemView
    inline static const std::string ChallengeItemView_WaitingOpponent = "ChallengeItemView/WaitingOpponent";

    // ChallengeList
    inline static const std::string ChallengeList_ChallengeShareHeader = "ChallengeList/ChallengeShareHeader";
    inline static const std::string ChallengeList_ChallengeShareText = "ChallengeList/ChallengeShareText";
    inline static const std::string ChallengeList_ChallengeAccepted = "ChallengeList/ChallengeAccepted";
    // Pairs with ChallengeList_ChallengeAccepted through the added word Header, and the rejected
    // pair is formed in the same way. Nothing ties the two keys together in code, so header and
    // text have to be chosen for the same outcome.
    inline static const std::string ChallengeList_ChallengeAcceptedHeader = "ChallengeList/ChallengeAcceptedHeader";
    inline static const std::string ChallengeList_ChallengeConfirmation = "ChallengeList/ChallengeConfirmation";
    inline static const std::string ChallengeList_ChallengeRejected = "ChallengeList/ChallengeRejected";
    inline static const std::string ChallengeList_ChallengeRejectedHeader = "ChallengeList/ChallengeRejectedHeader";
    inline static const std::string ChallengeList_ChallengeGroupAccepted = "ChallengeList/ChallengeGroupAccepted";
    inline static const std::string ChallengeList_ChallengeResent = "ChallengeList/ChallengeResent";
    inline static const std::string ChallengeList_Completed = "ChallengeList/Completed";

    // GroupChallengeItem
    inline static const std::string GroupChallengeItem_Starts = "GroupChallengeItem/Starts";

    // FavoritesItem
    inline static const std::string FavoritesItem_Min = "FavoritesItem/Min";

    // ChallengeDetails
    inline static const std::string ChallengeDetails_Needs_a_nudge = "ChallengeDetails/Needs a nudge";
    inline static const std::string ChallengeDetails_Leading = "ChallengeDetails/Leading";

    // Notifications
    inline static const std::string Notifications_NotificationNotRunTitle = "Notifications/NotificationNotRunTitle";
    // The body that goes with NotificationNotRunTitle. The routine-stopped texts form a second
    // such pair, and a title from one with a body from the other would contradict itself.
    inline static const std::string Notifications_NotificationNotRunBody = "Notifications/NotificationNotRunBody";
    inline static const std::string Notifications_NotificationNotRegisteredTitle = "Notifications/NotificationNotRegisteredTitle";
    inline static const std::string Notifications_NotificationRoutineStoppedTitle = "Notifications/NotificationRoutineStoppedTitle";
    inline static const std::string Notifications_NotificationRoutineStoppedBody = "Notifications/NotificationRoutineStoppedBody";

    // SignUp
    inline static const std::string SignUp_Reminder1 = "SignUp/Reminder1";
    // The reminders run from 1 to 5, whereas the quotes count from 0, so a loop over these has to
    // start at 1.
    inline static const std::string SignUp_Reminder2 = "SignUp/Reminder2";
    inline static const std::string SignUp_Reminder3 = "SignUp/Reminder3";
    inline static const std::string SignUp_Reminder4 = "SignUp/Reminder4";
    inline static const std::string SignUp_Reminder5 = "SignUp/Reminder5";
    inline static const std::string SignUp_ValidateMail = "SignUp/ValidateMail";
    inline static const std::string SignUp_SignUpToGet = "SignUp/SignUpToGet";
    inline static const std::string SignUp_SignUpForFree = "SignUp/SignUpForFree";

    // TourStops
    inline static const std::string TourStops_You_are_now_in = "TourStops/You are now in";

    // Leaderboard
    inline static const std::string Leaderboard_ = "Leaderboard/";

    // AboutUs
    inline static const std::string AboutUs_Text = "AboutUs/Text";

    // Badges
    inline static const std::string Badges_Collect_Badge = "Badges/Collect Badge";

    // ChallengeChooseContact
    inline static const std::string ChallengeChooseContact_Recent_Friends = "ChallengeChooseContact/Recent Friends";
    inline static const std::string ChallengeChooseContact_Phonebook = "ChallengeChooseContact/Phonebook";

    // ValidationStrings
    inline static const std::string ValidationStrings_ChallengeEmailEmpty = "ValidationStrings/ChallengeEmailEmpty";
    // Empty and wrong are separate keys, so a check has to tell an empty field from a malformed
    // address before it chooses a message.
    inline static const std::string ValidationStrings_ChallengeEmailWrong = "ValidationStrings/ChallengeEmailWrong";
    inline static const std::string ValidationStrings_ChallengeNameEmpty = "ValidationStrings/ChallengeNameEmpty";
    inline static const std::string ValidationStrings_PasswordEmpty = "ValidationStrings/PasswordEmpty";
    inline static const std::string ValidationStrings_PasswordShort = "ValidationStrings/PasswordShort";
    inline static const std::string ValidationStrings_EnterValidEmail = "ValidationStrings/EnterValidEmail";
    // The 8 is part of the key's spelling. Changing a length rule elsewhere changes neither this
    // key nor the text behind it, so all of them have to be edited together.
    inline static const std::string ValidationStrings_Minimum8Characters1 = "ValidationStrings/Minimum8Characters1";
    inline static const std::string ValidationStrings_Minimum8Characters2 = "ValidationStrings/Minimum8Characters2";
    inline static const std::string ValidationStrings_PasswordDoNotMatch = "ValidationStrings/PasswordDoNotMatch";
    // A second mismatch message beside PasswordDoNotMatch. The two are looked up separately and
    // may read differently.
    inline static const std::string ValidationStrings_DoesNotMatch = "ValidationStrings/DoesNotMatch";
    inline static const std::string ValidationStrings_WorkoutNameEmpty = "ValidationStrings/WorkoutNameEmpty";
    inline static const std::string ValidationStrings_FeedbackEmpty = "ValidationStrings/FeedbackEmpty";
    inline static const std::string ValidationStrings_EmailEmpty = "ValidationStrings/EmailEmpty";
    // A key of its own beside ChallengeEmailWrong, so rewording one message leaves the other as it
    // was.
    inline static const std::string ValidationStrings_EmailWrong = "ValidationStrings/EmailWrong";
    inline static const std::string ValidationStrings_StartDateEmpty = "ValidationStrings/StartDateEmpty";
    inline static const std::string ValidationStrings_NameLength = "ValidationStrings/NameLength";
    inline static const std::string ValidationStrings_UserNameIncorrect = "ValidationStrings/UserNameIncorrect";
    inline static const std::string ValidationStrings_UserNameLong = "ValidationStrings/UserNameLong";
    inline static const std::string ValidationStrings_DateIncorrect = "ValidationStrings/DateIncorrect";
    inline static const std::string ValidationStrings_DateOlder = "ValidationStrings/DateOlder";
    inline static const std::string ValidationStrings_DateYounger = "ValidationStrings/DateYounger";
    inline static const std::string ValidationStrings_FirstNameEmpty = "ValidationStrings/FirstNameEmpty";
    inline static const std::string ValidationStrings_LastNameEmpty = "ValidationStrings/LastNameEmpty";
    inline static const std::string ValidationStrings_NameEmpty = "ValidationStrings/NameEmpty";
    inline static const std::string ValidationStrings_ConfirmPasswordEmpty = "ValidationStrings/ConfirmPasswordEmpty";
    inline static const std::string ValidationStrings_CodeEmpty = "ValidationStrings/CodeEmpty1";

    // ChallengeCreate
    inline static const std::string ChallengeCreate_LetMoving = "ChallengeCreate/LetMoving";
    inline static const std::string ChallengeCreate_InviteSomeoneNew = "ChallengeCreate/InviteSomeoneNew";
    inline static const std::string ChallengeCreate_ShareText = "ChallengeCreate/ShareText";
    inline static const std::string ChallengeCreate_Hi_there = "ChallengeCreate/Hi there";

    // GroupChallengePopup
    inline static const std::string GroupChallengePopup_InviteMsg = "GroupChallengePopup/InviteMsg";
    // The singular form is a whole key, not InviteMsg with something appended, so it cannot be
    // built from the plural one.
    inline static const std::string GroupChallengePopup_InviteSingleMsg = "GroupChallengePopup/InviteSingleMsg";
    inline static const std::string GroupChallengePopup_IniteHeader = "GroupChallengePopup/IniteHeader";
    inline static const std::string GroupChallengePopup_IniteSingleHeader = "GroupChallengePopup/IniteSingleHeader";
    inline static const std::string GroupChallengePopup_Group_Challenge_Share = "GroupChallengePopup/Group Challenge Share";

    // InfoPopup
    inline static const std::string InfoPopup_FullChallengeTitle = "InfoPopup/FullChallengeTitle";
    inline static const std::string InfoPopup_FullChallengeMsg = "InfoPopup/FullChallengeMsg";
    inline static const std::string InfoPopup_AlreadyResponded = "InfoPopup/AlreadyResponded";
    inline static const std::string InfoPopup_ChallengeYourself = "InfoPopup/ChallengeYourself";
    inline static const std::string InfoPopup_ChallengeCancelled = "InfoPopup/ChallengeCancelled";
    inline static const std::string InfoPopup_ChallengeExpired = "InfoPopup/ChallengeExpired";
    inline static const std::string InfoPopup_ChallengeOver = "InfoPopup/ChallengeOver";
    // Single stands last here but in the middle in GroupChallengePopup_InviteSingleMsg, so no one
    // rule forms the singular key for both groups.
    inline static const std::string InfoPopup_InviteMsgSingle = "InfoPopup/InviteMsgSingle";
    inline static const std::string InfoPopup_Strengthening = "InfoPopup/Strengthening";
    inline static const std::string InfoPopup_InviteTitle = "InfoPopup/InviteTitle";
    inline static const std::string InfoPopup_InviteMsg = "InfoPopup/InviteMsg";
    inline static const std::string InfoPopup_InviteMsgSettings = "InfoPopup/InviteMsgSettings";
    inline static const std::string InfoPopup_RoutineWillBeShorter = "InfoPopup/RoutineWillBeShorter";

    // ErrorPopup
    inline static const std::string ErrorPopup_AdjustFilters = "ErrorPopup/AdjustFilters";
    inline static const std::string ErrorPopup_NoInternetText = "ErrorPopup/NoInternetText";
    inline static const std::string ErrorPopup_SlowInteret = "ErrorPopup/SlowInteret";
    // The key of the line above with Text added; the shorter one is a complete key as well, not a
    // prefix.
    inline static const std::string ErrorPopup_SlowInteretText = "ErrorPopup/SlowInteretText";

    // PointsNotSent
    inline static const std::string PointsNotSent_Title = "PointsNotSent/Title";
    inline static const std::string PointsNotSent_Text = "PointsNotSent/Text";

    // TimeoutPopup
    inline static const std::string TimeoutPopup_NoInternetConnection = "TimeoutPopup/No internet connection";

    // VerifyCode
    inline static const std::string VerifyCode_InvalidCode = "VerifyCode/InvalidCode";

    // SignInWithEmail
    inline static const std::string SignInWithEmail_EmailNotRegistered = "SignInWithEmail/Email not registered";

    // User
    inline static const std::string User_Error = "User/Error";

    // ChibiRuvi
    inline static const std::string ChibiRuvi_SkipTour = "ChibiRuvi/SkipTour";
    inline static const std::string ChibiRuvi_ExitTour = "ChibiRuvi/ExitTour";

    // DashboardLeaderbord
    inline static const std::string DashboardLeaderbord_YouVeStretch = "DashboardLeaderbord/YouVeStretch";
    inline static const std::string DashboardLeaderbord_YourLongestStreak = "DashboardLeaderbord/YourLongestStreak";
    inline static const std::string DashboardLeaderbord_YourLongestStreakDay = "DashboardLeaderbord/YourLongestStreakDay";

    // ProfileEdit
    inline static const std::string ProfileEdit_SelectImage = "ProfileEdit/SelectImage";
    inline static const std::string ProfileEdit_Info = "ProfileEdit/Info";

    // Rate
    inline static const std::string Rate_RateQuestion1 = "Rate/RateQuestion1";
    inline static const std::string Rate_RateMainText1 = "Rate/RateMainText1";
    inline static const std::string Rate_RateMainText2 = "Rate/RateMainText2";
    // The questions run from 1 to 3, while the main, yes and no texts each run from 1 to 2. One
    // counter shared by all of them would build a key outside this list when it reached 3.
    inline static const std::string Rate_RateQuestion2 = "Rate/RateQuestion2";
    inline static const std::string Rate_RateYesText1 = "Rate/RateYesText1";
    inline static const std::string Rate_RateYesText2 = "Rate/RateYesText2";
    inline static const std::string Rate_RateQuestion3 = "Rate/RateQuestion3";
    inline static const std::string Rate_RateNoText1 = "Rate/RateNoText1";
    inline static const std::string Rate_RateNoText2 = "Rate/RateNoText2";

    // Routine
    inline static const std::string Routine_FastAudioFilters = "Routine/FastAudioFilters";
    // Eight keys cover each mix of three yes-or-no choices: an optional Fast, an optional Audio,
    // then Filters or NoFilters. Fast without audio and without filters is FastNoFilters, and
    // audio alone with filters is AudioFilters. RoutineType stands among them but is not one of
    // the eight.
    inline static const std::string Routine_FastFilters = "Routine/FastFilters";
    inline static const std::string Routine_AudioFilters = "Routine/AudioFilters";
    inline static const std::string Routine_Filters = "Routine/Filters";
    inline static const std::string Routine_RoutineType = "Routine/RoutineType";
    inline static const std::string Routine_FastAudioNoFilters = "Routine/FastAudioNoFilters";
    inline static const std::string Routine_FastNoFilters = "Routine/FastNoFilters";
    inline static const std::string Routine_AudioNoFilters = "Routine/AudioNoFilters";
    inline static const std::string Routine_NoFilters = "Routine/NoFilters";
    inline static const std::string Routine_Poses = "Routine/Poses";
    inline static const std::string Routine_Pose = "Routine/Pose";
    inline static const std::string Routine_BodyParts = "Routine/BodyParts";
    inline static const std::string Routine_BodyPart = "Routine/BodyPart";
    // The four combined keys choose singular or plural for each side separately. For 3 poses and 1
    // body part the fitting key is PosesAndBodyPart, for 1 pose and 2 body parts it is
    // PoseAndBodyParts. The order is fixed, with poses first.
    inline static const std::string Routine_PosesAndBodyParts = "Routine/PosesAndBodyParts";
    inline static const std::string Routine_PosesAndBodyPart = "Routine/PosesAndBodyPart";
    inline static const std::string Routine_PoseAndBodyParts = "Routine/PoseAndBodyParts";
    inline static const std::string Routine_PoseAndBodyPart = "Routine/PoseAndBodyPart";
    inline static const std::string Routine_NoCustomzations = "Routine/NoCustomzations";
    inline static const std::string Routine_of = "Routine/of";
    inline static const std::string Routine_Inhale = "Routine/Inhale";
    inline static const std::string Routine_Exhale = "Routine/Exhale";
    inline static const std::string Routine_Hold = "Routine/Hold";
    inline static const std::string Routine_SlowDefault = "Routine/SlowDefault";
    inline static const std::string Routine_SlowX = "Routine/SlowX";
    inline static const std::string Routine_SlowFastPaced = "Routine/SlowFastPaced";

    // RoutineBody
    inline static const std::string RoutineBody_Body_Filter = "RoutineBody/Body Filter";
    // Besides the digit, this key lacks the space that "RoutineBody/Body Filter" has, so it is not
    // that key with a number added.
    inline static const std::string RoutineBody_BodyFilter1 = "RoutineBody/BodyFilter1";
    inline static const std::string RoutineBody_BodyFilterPopupText = "RoutineBody/BodyFilterPopupText";

    // RoutineEnd
    inline static const std::string RoutineEnd_FooterText = "RoutineEnd/FooterText";
    inline static const std::string RoutineEnd_WinHeader1 = "RoutineEnd/WinHeader1";
    inline static const std::string RoutineEnd_FailHeader1 = "RoutineEnd/FailHeader1";
    inline static const std::string RoutineEnd_FailHeader2 = "RoutineEnd/FailHeader2";
    inline static const std::string RoutineEnd_HeaderSucess = "RoutineEnd/HeaderSucess";
    inline static const std::string RoutineEnd_TextSuccess = "RoutineEnd/TextSuccess";
    inline static const std::string RoutineEnd_ClaimYour = "RoutineEnd/ClaimYour";
    inline static const std::string RoutineEnd_ClaimYour1 = "RoutineEnd/ClaimYour1";
    inline static const std::string RoutineEnd_Total_minutes = "RoutineEnd/Total minutes";
    inline static const std::string RoutineEnd_Challengepoints = "RoutineEnd/Challengepoints";

    // BonusPopup
    inline static const std::string BonusPopup_7thbonus = "BonusPopup/7thbonus";

    // RoutineFilters
    inline static const std::string RoutineFilters_Strengthening_description = "RoutineFilters/Strengthening description";
    inline static const std::string RoutineFilters_Injury_description = "RoutineFilters/Injury description";
    inline static const std::string RoutineFilters_Activity_description = "RoutineFilters/Activity description";
    inline static const std::string RoutineFilters_GenerateRoutine = "RoutineFilters/GenerateRoutine";
    inline static const std::string RoutineFilters_SkipCustomization = "RoutineFilters/SkipCustomization";

    // RoutineSports
    inline static const std::string RoutineSports_Strengthening = "RoutineSports/Strengthening";
    // The last part equals the bare category text Injury, so "RoutineSports/" + Injury spells this
    // key. The same holds for Activity and Strengthening, but not for the lower-case Strengthen.
    inline static const std::string RoutineSports_Injury = "RoutineSports/Injury";
    inline static const std::string RoutineSports_Activity = "RoutineSports/Activity";

    // Settings
    inline static const std::string Settings_Measurement_metric = "Settings/Measurement - metric";
    // Equals Settings_ followed by MeasurementImperial, so the key can be taken whole or built
    // from the bare text. Both forms must keep the spaces around the hyphen, or the two ways would
    // part.
    inline static const std::string Settings_Measurement_imperial = "Settings/Measurement - imperial";
    inline static const std::string Settings_ = "Settings/";
    inline static const std::string Settings_TellAFriendMessage = "Settings/TellAFriendMessage";

    // Preloader
    inline static const std::string Preloader_SplashSaying1 = "Preloader/SplashSaying1";
    // SplashSayings names its three keys one by one, so a fourth saying has to be added there as
    // well. The quotes differ in that their loop follows QuoteCount.
    inline static const std::string Preloader_SplashSaying2 = "Preloader/SplashSaying2";
    inline static const std::string Preloader_SplashSaying3 = "Preloader/SplashSaying3";

    // GroupChallengeCreate
    inline static const std::string GroupChallengeCreate_Create_a_Group_Challenge = "GroupChallengeCreate/Create a Group Challenge";

    // RoutineChoose
    inline static const std::string RoutineChoose_Name = "RoutineChoose/Name";
    inline static const std::string RoutineChoose_Descriiption = "RoutineChoose/Descriiption";
    inline static const std::string RoutineChoose_lots = "RoutineChoose/lots";
    inline static const std::string RoutineChoose_sechold = "RoutineChoose/sechold";
    inline static const std::string RoutineChoose_SurpriseMeText1 = "RoutineChoose/SurpriseMeText1";

    // HomeWidgget
    inline static const std::string HomeWidgget_TodayGoal = "HomeWidgget/TodayGoal";
    inline static const std::string HomeWidgget_NotReachedGoal = "HomeWidgget/NotReachedGoal";
    inline static const std::string HomeWidgget_ReachedGoal = "HomeWidgget/ReachedGoal";
    // The series begins with a key that has no number and goes on with 2, so putting a 1 after
    // ReachedGoal for the first text would give a key that is not in this list.
    inline static const std::string HomeWidgget_ReachedGoal2 = "HomeWidgget/ReachedGoal2";
    inline static const std::string HomeWidgget_ReachedGoal3 = "HomeWidgget/ReachedGoal3";
    inline static const std::string HomeWidgget_ReachedGoal4 = "HomeWidgget/ReachedGoal4";

    // RoutineSpeed
    inline static const std::string RoutineSpeed_Slower = "RoutineSpeed/Slower";

    // BadgesDetails
    inline static const std::string BadgesDetails_Badge = "BadgesDetails/Badge";

    // WhatsYourWhy
    inline static const std::string WhatsYourWhy_Header = "WhatsYourWhy/Header";

    // WhatBroughtYou
    inline static const std::string WhatBroughtYou_Header = "WhatBroughtYou/Header";

    // WhatArea
    inline static const std::string WhatArea_Header = "WhatArea/Header";

    // DidYouKnow
    inline static const std::string DidYouKnow_Header = "DidYouKnow/Header";
    inline static const std::string DidYouKnow_SignUpToday = "DidYouKnow/SignUpToday";

    // OurUsersEnjoy
    inline static const std::string OurUsersEnjoy_Header = "OurUsersEnjoy/Header";

    // AffordableSolution
    inline static const std::string AffordableSolution_Header = "AffordableSolution/Header";
    inline static const std::string AffordableSolution_Text = "AffordableSolution/Text";

    // HowOften
    inline static const std::string HowOften_Header = "HowOften/Header";

    // HaveFullControl
    inline static const std::string HaveFullControl_Header = "HaveFullControl/Header";

    // ExploreBeforeSignUp
    inline static const std::string ExploreBeforeSignUp_Header = "ExploreBeforeSignUp/Header";

    // RoutineOverview
    inline static const std::string RoutineOverview_Selected = "RoutineOverview/Selected";
    // The full and the empty selection have texts of their own beside RoutineOverview_Selected, so
    // both have to be told from a partial selection before a key is chosen.
    inline static const std::string RoutineOverview_AllSelected = "RoutineOverview/AllSelected";
    inline static const std::string RoutineOverview_NoneSelected = "RoutineOverview/NoneSelected";

    // LeaderboardFilters
    inline static const std::string LeaderboardFilters_ThisWeek = "LeaderboardFilters/ThisWeek";

    // HappyBirthday
    inline static const std::string HappyBirthday_Title = "HappyBirthday/Title";
    inline static const std::string HappyBirthday_Text = "HappyBirthday/Text";
    inline static const std::string HappyBirthday_Button = "HappyBirthday/Button";

    // Mountain
    inline static const std::string Mountain_Title = "Mountain/Title";
    inline static const std::string Mountain_Text = "Mountain/Text";
    // As with the reached-goal texts, the first of the pair has no number, while the button texts
    // below do start at 1.
    inline static const std::string Mountain_Text2 = "Mountain/Text2";
    inline static const std::string Mountain_ButtonText1 = "Mountain/ButtonText1";
    inline static const std::string Mountain_ButtonText2 = "Mountain/ButtonText2";

    // OnboardingSheet
    inline static const std::string OnboardingSheet_Title = "OnboardingSheet/Title";
    // The body is called Message here but Text in HappyBirthday and Mountain, so a popup's keys
    // cannot be composed from its group name alone.
    inline static const std::string OnboardingSheet_Message = "OnboardingSheet/Message";
    inline static const std::string OnboardingSheet_Button = "OnboardingSheet/Button";

    // VersionPopup
    inline static const std::string VersionPopup_UpdateAvailableTitle = "VersionPopup/UpdateAvailableTitle";
    // UpdateAvailable and UpdateRequired each have a title, a text and a button. The three have to
    // come from the same set, since a mix would call one update both optional and required.
    inline static const std::string VersionPopup_UpdateRequiredTitle = "VersionPopup/UpdateRequiredTitle";
    inline static const std::string VersionPopup_UpdateAvailableText = "VersionPopup/UpdateAvailableText";
    inline static const std::string VersionPopup_UpdateRequiredText = "VersionPopup/UpdateRequiredText";
    inline static const std::string VersionPopup_UpdateAvailableButton = "VersionPopup/UpdateAvailableButton";
    inline static const std::string VersionPopup_UpdateRequiredButton = "VersionPopup/UpdateRequiredButton";

    // RoutinePoses
    inline static const std::string RoutinePoses_PositionFilter = "RoutinePoses/PositionFilter";
    inline static const std::string RoutinePoses_PositionFilterPopupText = "RoutinePoses/PositionFilterPopupText";

    // DeleteAccount
    inline static const std::string DeleteAccount_Title = "DeleteAccount/Title";
    inline static const std::string DeleteAccount_Message = "DeleteAccount/Message";
    inline static const std::string DeleteAccount_NoButton = "DeleteAccount/NoButton";
    inline static const std::string DeleteAccount_Button = "DeleteAccount/Button";

    // PushNotificationsPopup
    inline static const std::string PushNotificationsPopup_Title = "PushNotificationsPopup/Title";
    inline static const std::string PushNotificationsPopup_Message = "PushNotificationsPopup/Message";
    inline static const std::string PushNotificationsPopup_TurOnnotifications = "PushNotificationsPopup/TurOnnotifications";

    // HealthPopup
    inline static const std::string HealthPopup_Title = "HealthPopup/Title";
    inline static const std::string HealthPopup_Message = "HealthPopup/Message";
    inline static const std::string HealthPopup_Button = "HealthPopup/Button";

    // Onboarding
    inline static const std::string Onboarding_WaitGoBack = "Onboarding/WaitGoBack";

    // FriendlyReminder
    inline static const std::string FriendlyReminder_Title = "FriendlyReminder/Title";
    inline static const std::string FriendlyReminder_Text = "FriendlyReminder/Text";
    inline static const std::string FriendlyReminder_Button = "FriendlyReminder/Button";

    // GoalReached
    inline static const std::string GoalReached_Title = "GoalReached/Title";
    inline static const std::string GoalReached_Text = "GoalReached/Text";
    inline static const std::string GoalReached_Button = "GoalReached/Button";
    inline static const std::string GoalReached_Dismiss = "GoalReached/Dismiss";

    // ---- Remote-configuration keys ----
    inline static const std::string ABTestingFavorite = "favorite_button";
    // The capital O is in the C++ name only. The remote-configuration key is all lower case with
    // real underscores, which do not stand for a slash or a space as they do in the localisation
    // constants.
    inline static const std::string Ob_screen_order = "ob_screen_order";
    inline static const std::string signup_text = "signup_text";
    inline static const std::string Ob_video = "ob_video";

    // ---- Anchor names of the coach's base postures ----
    inline static const std::string Standing = "Standing";
    // Written without a space, although Straddle T and the other names of several words have one,
    // so an anchor's text cannot be worked out by splitting the constant's name.
    inline static const std::string TPose = "TPose";
    inline static const std::string Arms_up = "Arms up";
    inline static const std::string Straddle_T = "Straddle T";
    inline static const std::string Touch_Toes = "Touch Toes";
    inline static const std::string Lunge_Left = "Lunge Left";
    inline static const std::string Plank = "Plank";
    inline static const std::string Cat = "Cat";
    inline static const std::string Knee_Sit = "Knee Sit";
    inline static const std::string Diamond_Sit = "Diamond Sit";
    // The underscore stands for a space, so the anchor is "L Sit".
    inline static const std::string L_Sit = "L Sit";
    inline static const std::string Straddle_Sit = "Straddle Sit";
    inline static const std::string Cobra = "Cobra";
    inline static const std::string Dead_Man = "Dead Man";
    inline static const std::string Arms_behind_back = "Arms behind back";
    // The counterpart of Lunge_Left. The constants are separate strings and not an array, so their
    // order carries no meaning and the two need not stand together.
    inline static const std::string Lunge_Right = "Lunge Right";

    // ---- Fixed texts ----
    // Genders as stored in the profile; translated through the prefix "Common/".
    inline static const std::string Male = "Male";
    // The profile holds this English text, so changing it would leave saved profiles with a value
    // that matches no constant. To reword what the user sees, change the localisation entry
    // "Common/Female" instead.
    inline static const std::string Female = "Female";
    inline static const std::string Other = "Other";
    // The one gender whose constant and text differ. The stored text is "Rather not say", so its
    // display key is "Common/Rather not say".
    inline static const std::string NotTell = "Rather not say";
    // The last part of Settings_Measurement_metric: "Settings/" + this text gives that key. It is
    // not the value of the Measurement preference, which is a number.
    inline static const std::string MeasurementMetric = "Measurement - metric";
    inline static const std::string MeasurementImperial = "Measurement - imperial";
    // Routine category names.
    inline static const std::string Activity = "Activity";
    inline static const std::string Injury = "Injury";
    // Lower case and without the ending, so it does not equal Strengthening below. A comparison of
    // category names tells the two apart, and so does a localisation key built from them.
    inline static const std::string Strengthen = "strengthen";
    inline static const std::string Strengthening = "Strengthening";
    inline static const std::string jogging = "jogging";
    // Voice folders of the three voices.
    inline static const std::string en_female = "en_female";
    inline static const std::string es_female = "es_female";
    // The hyphen between language and region is part of the folder name. A C++ name cannot hold
    // one, hence the underscore, and a path built from the constant's name would lead to a
    // different folder.
    inline static const std::string fr_CA_female = "fr-CA_female";
    // The coach as a challenge opponent.
    inline static const std::string RuviName = "Coach Ruvi";
    // Sprites of the cartoon coach's faces.
    inline static const std::string ChibiRuvi_MouthClosed = "ChibiRuvi_MouthClosed";
    // In this group each text is the constant's own name, prefix included, so renaming a sprite
    // means changing the quoted text, whatever becomes of the constant.
    inline static const std::string ChibiRuvi_MouthNormal = "ChibiRuvi_MouthNormal";
    inline static const std::string ChibiRuvi_MouthOpen = "ChibiRuvi_MouthOpen";
    inline static const std::string ChibiRuvi_MouthSemiOpen = "ChibiRuvi_MouthSemiOpen";
    inline static const std::string ChibiRuvi_PopUpRuvi_03 = "ChibiRuvi_PopUpRuvi_03";
    inline static const std::string ChibiRuvi_PopUpRuvi_05 = "ChibiRuvi_PopUpRuvi_05";
    inline static const std::string ChibiRuvi_SmileMore = "ChibiRuvi_SmileMore";
    // Present in a failed download's error when the download was refused.
    inline static const std::string Forbidden403 = "403 Forbidden";
    // The device's music stream.
    inline static const std::string MUSIC = "MUSIC";
    // The bare English day name without group and slash. The localisation key for the day is
    // Dashboard_SAT, "Dashboard/SAT".
    inline static const std::string Dashboard_Saturday = "Saturday";
    // Has an underscore where a localisation key would have its slash, so it is a plain text and
    // not of the "Group/Key" form.
    inline static const std::string Challenge_New = "Challenge_New";
    // Also the last part of a localisation key: "GroupChallengeCreate/" + this text gives
    // GroupChallengeCreate_Create_a_Group_Challenge.
    inline static const std::string Create_a_Group_Challenge = "Create a Group Challenge";
    // A prefix even though it does not end in a slash. The number follows directly, so quote 7 has
    // the key "Preloader/Quotes7".
    inline static const std::string Preloader_Quotes = "Preloader/Quotes"; // quote keys are this followed by 0..12

    // Has to agree with the numbered quote keys in the localisation data. At 14, Quotes would also
    // look up "Preloader/Quotes13"; at 12, it would leave out number 12.
    static constexpr int QuoteCount = 13;

    // The splash sayings in the current language, built anew on every read.
    static const std::vector<std::string>& SplashSayings() { return SplashSayings(Translate); }
    // Takes any callable that turns a key into a text, so the list can be built without the
    // localisation service. Inside this body the template parameter hides the private function
    // Translate, and what gets called is the argument.
    template <class Translate>
    static const std::vector<std::string>& SplashSayings(Translate&& translate) {
        // All three translations are finished before the shared list is replaced, so a translate
        // that throws leaves the previous list as it was. The assignment replaces the old texts,
        // so a reference to one entry from an earlier call must not be relied on afterwards, while
        // a reference to the whole list now shows the new texts.
        _splashSayings = {translate(Preloader_SplashSaying1), translate(Preloader_SplashSaying2),
                          translate(Preloader_SplashSaying3)};
        return _splashSayings;
    }

    // The quotes in the current language, built anew on every read; always QuoteCount entries.
    static const std::vector<std::string>& Quotes() { return Quotes(Translate); }
    // Works like the splash sayings but fills a list of its own, so reading one does not disturb
    // the other. The callable runs once for each quote on every read, so a caller that shows
    // several quotes does better to keep the returned list than to ask again.
    template <class Translate>
    static const std::vector<std::string>& Quotes(Translate&& translate) {
        // Without this the texts of each read would pile up behind the old ones. Since the list is
        // emptied first, translate must not itself read Quotes: it would refill the very list that
        // is being built.
        _quotes.clear();
        // Entry i holds the text of key number i: index 0 comes from "Preloader/Quotes0" and index
        // 12 from "Preloader/Quotes12". A valid index is therefore 0 to QuoteCount - 1.
        for (int i = 0; i < QuoteCount; ++i)
            _quotes.push_back(translate(Preloader_Quotes + std::to_string(i)));
        return _quotes;
    }

    // ---- Configuration values (content/settings/), read once on first use ----
    // The attribution event tokens.
    struct AdjustIdTokens {
        // AdjustIds fills these fields by position, so their order here and the order of the Text
        // calls there must stay the same. As all are strings, swapping two on one side would still
        // compile and put tokens under the wrong events.
        std::string FirstAppOpen;
        std::string HomeScreen;
        std::string FinishedRoutine;
        std::string SignupEmail;
        std::string SignupFacebook;
        std::string SignupGoogle;
        std::string SignupApple;
        std::string SignupGuest;
        std::string Login;
        std::string ExitRoutine;
    };

    // A token that is absent from the settings, or is not a text there, comes back empty rather
    // than raising an error, so a caller that needs one has to check for that.
    static const AdjustIdTokens& AdjustIds() {
        // Asks whether a read has happened, not whether it found anything. Ten empty tokens count
        // as loaded too, and a later change to the file goes unnoticed until Reset.
        if (!_adjustIds) {
            // The same file also holds the session-recording key and the attribution app tokens.
            // Their getters load it again for themselves, once each, because the parsed object is
            // not kept.
            auto settings = SettingsFile::Load("ServiceKeys");
            // Load gives an object in every case, so asking it for a name is valid. When AdjustIds
            // is absent, ids is an empty object; when it is a list or a plain value, the find
            // inside Text yields end. Both ways each token becomes empty.
            auto ids = settings.contains("AdjustIds") ? settings["AdjustIds"] : nlohmann::json::object();
            // The optional is assigned after all ten texts have been made, so it never holds a
            // partly filled set.
            _adjustIds = AdjustIdTokens{
                SettingsFile::Text(ids, "FirstAppOpen"), SettingsFile::Text(ids, "HomeScreen"),
                SettingsFile::Text(ids, "FinishedRoutine"), SettingsFile::Text(ids, "SignupEmail"),
                SettingsFile::Text(ids, "SignupFacebook"), SettingsFile::Text(ids, "SignupGoogle"),
                SettingsFile::Text(ids, "SignupApple"), SettingsFile::Text(ids, "SignupGuest"),
                SettingsFile::Text(ids, "Login"), SettingsFile::Text(ids, "ExitRoutine")};
        }
        return *_adjustIds;
    }

    // The session-recording service's project key.
    static const std::string& SessionRecordingProjectKey() {
        // Stands at the top level of the file, beside the AdjustIds object and not inside it.
        return Cached(_sessionRecordingProjectKey, "ServiceKeys", "SessionRecordingProjectKey");
    }
    // The attribution service's app tokens (nothing reads them yet).
    static const std::string& AttributionAppTokenAndroid() {
        return Cached(_attributionAppTokenAndroid, "ServiceKeys", "AttributionAppTokenAndroid");
    }
    static const std::string& AttributionAppTokenIos() {
        // The two platforms have separate keys and separate slots, so reading one neither loads
        // nor changes the other.
        return Cached(_attributionAppTokenIos, "ServiceKeys", "AttributionAppTokenIos");
    }
    // Typed into the profile edit name field and saved, opens the notification log.
    static const std::string& NotificationLogCode() {
        // An absent entry reads as an empty text, which an empty input would equal, so a caller
        // has to rule out the empty text before it compares.
        return Cached(_notificationLogCode, "DiagnosticSettings", "NotificationLogCode");
    }
    // The e-mail address that stands for the coach in challenges.
    static const std::string& RuviEmail() { return Cached(_ruviEmail, "ChallengeSettings", "RuviEmail"); }
    // The app's page in the Android app store, opened after a good rating.
    static const std::string& StorePageAddress() { return Cached(_storePageAddress, "StoreSettings", "StorePageAddress"); }
    // The product's web site, appended to shared badge texts.
    static const std::string& WebSiteAddress() { return Cached(_webSiteAddress, "StoreSettings", "WebSiteAddress"); }

    // Forgets the configuration values and the last built lists (tests).
    static void Reset() {
        // Each cached optional needs its line here. One left out would keep its old value, because
        // loading happens only while a slot holds nothing. Resetting destroys the texts, so
        // references obtained from the getters before this point must not be used after it.
        _adjustIds.reset();
        _sessionRecordingProjectKey.reset();
        _attributionAppTokenAndroid.reset();
        _attributionAppTokenIos.reset();
        _notificationLogCode.reset();
        _ruviEmail.reset();
        _storePageAddress.reset();
        _webSiteAddress.reset();
        // The lists would pick up new texts without this, as each read rebuilds them. Clearing
        // only drops what the last read left behind.
        _splashSayings.clear();
        _quotes.clear();
    }

    // The lists built by the last read of SplashSayings and Quotes.
    inline static std::vector<std::string> _splashSayings;
    // Empty until Quotes is first read, and again after Reset. Reading it directly translates
    // nothing and gives the texts as they stood at that last read, possibly in an earlier
    // language.
    inline static std::vector<std::string> _quotes;

private:
    // The translator that the overloads without an argument pass on. It asks Localization on every
    // call and keeps nothing itself, which is why a change of language can show at the next read
    // of a list.
    static std::string Translate(const std::string& key) { return platform::Localization::Get(key); }

    // Serves the getters of single texts. Each must pass a slot of its own: the slot remembers
    // only that something was loaded, not which file or key it came from, so two keys sharing one
    // would both return whichever was read first.
    static const std::string& Cached(std::optional<std::string>& slot, const char* file, const char* key) {
        // Tests whether the slot was filled, not whether its text is empty. A missing file or key
        // stores an empty text, and later calls return that without reading the file again.
        if (!slot)
            slot = SettingsFile::Text(SettingsFile::Load(file), key);
        // The reference stays good after the return because slot is bound to a static member.
        // Handing in a local optional would leave the caller with a reference to a destroyed text.
        return *slot;
    }

    // Holding nothing means not read yet, which differs from loaded but empty, and the slots below
    // follow the same rule. This one is filled in AdjustIds itself, since Cached deals with a
    // single text.
    inline static std::optional<AdjustIdTokens> _adjustIds;
    inline static std::optional<std::string> _sessionRecordingProjectKey;
    inline static std::optional<std::string> _attributionAppTokenAndroid;
    inline static std::optional<std::string> _attributionAppTokenIos;
    inline static std::optional<std::string> _notificationLogCode;
    inline static std::optional<std::string> _ruviEmail;
    inline static std::optional<std::string> _storePageAddress;
    // A further configuration value takes three parts: a slot like these, a getter that hands it
    // to Cached, and a line in Reset.
    inline static std::optional<std::string> _webSiteAddress;
};
