# The built app run on scripts, as a person would run it.
# add_app_script_test(NAME SCRIPT STATUS [-DVAR=VALUE ...]): the options of RunScript.cmake, e.g.
# "-DEXPECT_OUTPUT=\\[screen\\] Rate" or -DSCRIPT2=${CMAKE_CURRENT_SOURCE_DIR}/app/scripts/<file>.
# The sanitizer build runs several times slower: it gets more wall-clock time per run.
if(APP_SANITIZE)
  set(APP_SCRIPT_TIMEOUT 300)
else()
  set(APP_SCRIPT_TIMEOUT 60)
endif()

function(add_app_script_test name script status)
  add_test(NAME AppScript.${name}
    COMMAND ${CMAKE_COMMAND}
      -DAPP=$<TARGET_FILE:stretchcoach>
      -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/app/scripts/${script}
      -DDATA_DIR=${CMAKE_CURRENT_BINARY_DIR}/app-script-data/${name}
      -DEXPECT_STATUS=${status}
      -DTIMEOUT=${APP_SCRIPT_TIMEOUT}
      ${ARGN}
      -P ${CMAKE_CURRENT_SOURCE_DIR}/app/RunScript.cmake)
  set_tests_properties(AppScript.${name} PROPERTIES ENVIRONMENT "APP_CONTENT_DIR=${CMAKE_SOURCE_DIR}/content")
endfunction()

# --help prints the usage with every option and ends with status 0.
add_test(NAME App.HelpPrintsTheUsageAndEndsWithStatusZero
  COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:stretchcoach> -P ${CMAKE_CURRENT_SOURCE_DIR}/app/RunHelp.cmake)
add_app_script_test(StartsOnIntro shows-intro.txt 0)
# A new user's whole road: sign-up, onboarding, the first routine to its end (badge, points,
# streak), Home and a second routine; then the same user starting again, from Home through a routine.
add_app_script_test(NewUserRoadThenTheReturningUser new-user.txt 0
  "-DEXPECT_OUTPUT=\\[screen\\] ReviewOptions\;\"Early Bird\"\;\"Consecutive days\"\n  \"3\"\;\\[screen\\] RoutineOverview\;\\[screen\\] RoutineEnd\n.*\\[screen\\] RoutineEnd\n.*\\[screen\\] Home\n"
  -DSCRIPT2=${CMAKE_CURRENT_SOURCE_DIR}/app/scripts/returning-user.txt
  "-DEXPECT_OUTPUT2=\\[screen\\] Home\n.*\\[screen\\] Routine\n.*\"Early Bird\".*\\[screen\\] RoutineEnd\n.*\\[screen\\] Home\n")
add_app_script_test(UnmetExpectationFailsTheRun misses-home.txt 1
  "-DEXPECT_ERROR=misses-home.txt:[0-9]+: expected view \"Home\" is not shown")
add_app_script_test(GoOpensScreensByName go-shell-screens.txt 0
  "-DEXPECT_OUTPUT=\\[screen\\] Rate\n\;== Rate ==\n  \\[ \\] Star1\;\\[screen\\] DownloadAssets\n")
add_app_script_test(BadgeGridOpensALockedBadge badge-grid.txt 0
  "-DEXPECT_OUTPUT=\\[Badge1\\] \"First Stretch\"\;\\[Badge2\\] \"Three in a Row\"\;\"Stretch three days in a row.\"\n  \\[OkButton\\] \"Got it\"\;\\[screen\\] Mountain\;== Mountain == hidden")
# Typed at the terminal: every line answered, a failure does not end the run, quit and the end of
# the input end it with status 0.
add_app_script_test(TypedInputEndsAtQuit typed-help-quit.txt 0 -DTYPED=ON
  "-DEXPECT_OUTPUT=go SCREEN \\[PREVIOUS\\]\;expect VIEW/NAME \\[SECONDS\\]\;failed: no button \"Nowhere\" is shown \\([^\n]+\\)\n\;ok: quit\n$")
add_app_script_test(TypedInputEndsAtTheEndOfInput typed-end-of-input.txt 0 -DTYPED=ON
  "-DEXPECT_OUTPUT=ok: Intro is shown\n\;== Intro ==\nok\n$")
# The same user starting the app a second time, on the data folder of the first run.
add_app_script_test(SecondRunKeepsTheDataFolder shows-intro.txt 0
  -DSCRIPT2=${CMAKE_CURRENT_SOURCE_DIR}/app/scripts/shows-intro.txt)
# The routine player, entered as the overview enters it, builds the demo routine and starts it.
add_app_script_test(PlayerStartsTheDemoRoutine routine-start.txt 0)
# The account's pages: settings, the profile saved, the language popup, feedback sent, sign-out.
add_app_script_test(SettingsProfileFeedbackThenSignOut settings-profile-feedback-signout.txt 0
  "-DEXPECT_OUTPUT=\\[screen\\] Settings\;\\[screen\\] ProfileEdit\;\\[screen\\] Profile\;\\[screen\\] LanguagePopup\;\\[screen\\] FeedbackSent\;\\[screen\\] Login")
# The first routine played with its controls: each pose's voice cue and caption reach the terminal.
add_app_script_test(PlayerPlaysTheDemoRoutineWithItsControls routine-play.txt 0
  "-DEXPECT_OUTPUT=\\[voice\\] demo_side_bend\;Reach your left arm over your head\;\\[voice\\] demo_forward_fold\;Fold forward from your hips\;\\[voice\\] demo_low_lunge\;Step your left foot forward")
# Home: the start-up chain to its end, a minute button and Start.
add_app_script_test(HomeChainThenStartOpensTheRoutineChoice home-start-routine.txt 0)
# The routine choice with the demo's categories; the surprise pick goes on to the overview.
add_app_script_test(SurprisePickReachesTheOverview choose-surprise-overview.txt 0)
# The filtered leaderboard by measure and period, paged back, and back to the dashboard page.
add_app_script_test(LeaderboardFiltersByMeasureAndPeriod leaderboard-filters.txt 0
  "-DEXPECT_OUTPUT=\\[screen\\] LeaderboardFilters\;\"Marta\"\n  \"410\"\;\\[x\\] Workouts \"Workouts\"\;\\[x\\] Monthly \"Month\"\;\\[Later\\] \">\"\;\\[x\\] Yearly \"Year\"\;\\[x\\] Consecutive \"Consecutive days\"\;\\[screen\\] DashboardLeaderbord")
# Details asked for a challenge the list does not hold go back to the list.
add_app_script_test(ChallengeDetailsWithoutItsRowReturnToTheList challenge-details-gone.txt 0
  "-DEXPECT_OUTPUT=\\[screen\\] ChallengeDetails\;\\[screen\\] ChallengeList")

# The progress tab's hub, the dashboard's week, month and history tabs, and a notice followed from the inbox.
add_app_script_test(ProgressTabsThenANoticeFromTheInbox progress-and-inbox.txt 0
  "-DEXPECT_OUTPUT=\\[screen\\] DashboardLeaderbord\;Your longest streak: 14 days\;\\[screen\\] Dashboard\;\\[x\\] MonthTab\;\\[x\\] HistoryTab\;Day: \"3/8/2026\"\n  Points: \"60\"\;\\[screen\\] Notifications\;\\[Notice205\\] \"You moved up\"\;\\[screen\\] ChallengeList")
# The challenges tab: Pending with its rows, an accept and its card, a coach challenge opening the
# Active tab, a group challenge and its invitation, back on Pending.
add_app_script_test(ChallengesAcceptCoachAndGroupInvitation challenges-road.txt 0
  "-DEXPECT_OUTPUT=\\[x\\] PendingTab\;\\[Accept101\\] \"ACCEPT\"\;\\[AcceptAll\\] \"ACCEPT ALL\"\;\"You accepted the challenge. Let's get stretching!\"\;\\[screen\\] ChallengeCreate\n\;\"Coach Ruvi\"\;\\[x\\] ActiveTab\;\\[NudgeAll\\]\;\\[screen\\] GroupChallengeCreate\;\"Invite your group\"\;\"Join my group stretching challenge! https://challenges.example.org/join\\?code=DEMO108&user_from=1\"\;\"Invitation ready\"")
# A category's card, its sport, the body parts and the poses, on to the overview.
add_app_script_test(ChoiceFiltersReachTheOverview choice-filters-overview.txt 0
  "-DEXPECT_OUTPUT=\\[screen\\] RoutineAerobic\;\\[screen\\] RoutineBody\;\\[screen\\] RoutinePoses\;\\[screen\\] RoutineOverview")
# The goal screen from the settings: the demo goal loads, a frequency and minutes are chosen and saved.
add_app_script_test(GoalIsChosenAndSaved set-goal.txt 0
  "-DEXPECT_OUTPUT=\\[x\\] Frequency3\;\\[x\\] Frequency4\;MinutesField: \\[30\\]\;\\[screen\\] Settings")
# A sub-category with two sports: the sport list, then the poses and the overview.
add_app_script_test(SportListChoiceReachesTheOverview choice-sport-list-overview.txt 0
  "-DEXPECT_OUTPUT=\\[screen\\] RoutineSportSub\;\\[x\\] Sport32 \"Gaming\"\;\\[screen\\] RoutinePoses\;\\[screen\\] RoutineOverview")

# The development player on the demo routine, from greeting to closing.
if(TARGET devplayer)
  add_test(NAME DevPlayer.PlaysTheDemoRoutineToItsEnd
    COMMAND ${CMAKE_COMMAND}
      -DPLAYER=$<TARGET_FILE:devplayer>
      -DDATA_DIR=${CMAKE_CURRENT_BINARY_DIR}/devplayer-data
      -P ${CMAKE_CURRENT_SOURCE_DIR}/app/RunDevPlayer.cmake)
  set_tests_properties(DevPlayer.PlaysTheDemoRoutineToItsEnd PROPERTIES ENVIRONMENT "APP_CONTENT_DIR=${CMAKE_SOURCE_DIR}/content")
endif()

# The favourites list: the demo's favourites as rows, the first played again in the player.
add_app_script_test(FavoriteReplaysInThePlayer favorites-replay.txt 0
  "-DEXPECT_OUTPUT=\\[screen\\] Favorites\;Morning Reach\;3 Min\;\\[screen\\] Routine")

# The overview's tour toggle, a stop picked in the picker, and the routine played at that stop.
add_app_script_test(TourStopPickedPlaysTheRoutineThere tour-stop-routine.txt 0
  "-DEXPECT_OUTPUT=\\[screen\\] TourStops\;You are now in Lethbridge\;\\[screen\\] Routine\;The Sundial\;\\[voice\\] Sundial_welcome")
# The onboarding periphery: the questionnaire, the lobby and its video, the story pages.
add_app_script_test(QuestionnaireLeadsToSignup before-signup.txt 0
  "-DEXPECT_OUTPUT=\\[x\\] Why0\;\\[x\\] Often1\;\\[screen\\] BeforeSignUp.*\\[screen\\] Signup")
add_app_script_test(LobbySoundThenVideoSkippedToSignup lobby-video-skip.txt 0
  "-DEXPECT_OUTPUT=\\[screen\\] Lobby.*\\[screen\\] OnBoardingVideo1.*\\[screen\\] Signup")
add_app_script_test(OlderVideoThenStoryPagesToSignup older-video-story-pages.txt 0
  "-DEXPECT_OUTPUT=\\[screen\\] OnBoarding\n.*\\[screen\\] OnBoardingPart1\n.*\"An affordable solution\".*\\[screen\\] Signup")
# The contact picker on the demo's recent friends: one picked and sent on, then an address typed in.
add_app_script_test(ContactPickerHandsAFriendOrATypedAddressOn contact-picker.txt 0
  "-DEXPECT_OUTPUT=\\[screen\\] ChallengeChooseContact\;\"Recent friends\"\n  \\[Contact1\\] \"Mara Lind\"\;\\[Contact2\\] \"Tomas Ek\"\n  \"\\+46 70 000 0000\"\;\"Phonebook\"\n(----\n== ChallengeChooseContact == changed\n)?  \\[Next\\] \"Next\"\;\\[screen\\] ChallengeCreate\;\\[screen\\] ChallengeChooseEmail\;\"Please enter a valid e-mail address.\"\;\\[screen\\] ChallengeCreate")
# The demo routine played to its end: the badge it won on the player, then the end screen.
add_app_script_test(PlayerFinishesTheDemoRoutineWithItsBadge routine-finish.txt 0
  "-DEXPECT_OUTPUT=\"Early Bird\"\;\\[screen\\] RoutineEnd")
# A first stop in the second pose: the bookmark question, the badge, the end screen.
add_app_script_test(PlayerStopsAtTheSecondPoseAfterTheBookmarkQuestion routine-stop.txt 0
  "-DEXPECT_OUTPUT=\\[voice\\] demo_forward_fold\;\\[screen\\] BookmarkPopup\;\"Early Bird\"\;== RoutineEnd ==")
# A popup or sheet is named when it opens, and closing it names again the screen left in front:
# the review prompt and the bookmark question over the player, the language popup over the settings.
add_app_script_test(ClosingAPopupNamesTheScreenInFrontAgain routine-stop.txt 0
  "-DEXPECT_OUTPUT=\\[screen\\] ReviewOptions\n(\\[voice\\][^\n]*\n|----\n|==[^\n]*\n|  [^\n]*\n)*\\[screen\\] Routine\n\;\\[screen\\] BookmarkPopup\n(\\[voice\\][^\n]*\n|----\n|==[^\n]*\n|  [^\n]*\n)*\\[screen\\] Routine\n(\\[voice\\][^\n]*\n|----\n|==[^\n]*\n|  [^\n]*\n)*== BookmarkPopup == hidden\n")
add_app_script_test(ClosingTheLanguagePopupNamesTheSettingsAgain settings-profile-feedback-signout.txt 0
  "-DEXPECT_OUTPUT=\\[screen\\] LanguagePopup\n(----\n|==[^\n]*\n|  [^\n]*\n)*\\[screen\\] Settings\n(----\n|==[^\n]*\n|  [^\n]*\n)*== LanguagePopup == hidden\n")
# The main road from Home through a routine played to its end and back: the demo history
# answer's badge, points and streak on the way.
add_app_script_test(MainRoadFromHomeThroughARoutineBackHome home-routine-end.txt 0
  "-DEXPECT_OUTPUT=\\[screen\\] RoutineOverview\;\"Early Bird\"\;\"Challenge points\"\n  \"20\"\;\"Consecutive days\"\n  \"3\"\;\\[screen\\] RoutineEnd\n.*\\[screen\\] Home\n")

# The main road through the whole choice: Home's minutes and Start, a category's card, its sport, a
# body part and a pose left out, the overview, the routine played to its end and Home again.
add_app_script_test(MainRoadFromHomeThroughTheFiltersBackHome home-filters-routine-end.txt 0
  "-DEXPECT_OUTPUT=\\[screen\\] Home\n.*\\[screen\\] RoutineChoose\n.*\\[screen\\] RoutineChooseInfo\n.*\\[screen\\] RoutineAerobic\n.*\\[screen\\] RoutineBody\n.*\\[screen\\] RoutinePoses\n.*\\[screen\\] RoutineOverview\n.*\\[screen\\] Routine\n.*\\[screen\\] RoutineEnd\n.*\\[screen\\] Home\n\;\\[ \\] Neck \"Neck\"\;\\[ \\] Pose1 \"Standing side bend\"\;\"Running\"\n  \"5\"\n  \"6 selected\"\n  <UpperBodyCheck: Checked>\n  \"All selected\"\n  <LowerBodyCheck: Checked>\n  \"7 selected\"\;\\[voice\\] demo_low_lunge\;\"Early Bird\"\;\"Challenge points\"\n  \"20\"")
# The progress road from Home: the hub, the dashboard's three tabs, the filtered leaderboard by
# measure and period, a notice followed from the inbox, a challenge's details from the Active tab.
add_app_script_test(ProgressDashboardLeaderboardsInboxThenChallengeDetails progress-leaderboards-inbox-details.txt 0
  "-DEXPECT_OUTPUT=\\[screen\\] Home\n.*\\[screen\\] DashboardLeaderbord\n.*\\[screen\\] Dashboard\n.*\\[screen\\] DashboardLeaderbord\n.*\\[screen\\] LeaderboardFilters\n.*\\[screen\\] DashboardLeaderbord\n.*\\[screen\\] Notifications\n.*\\[screen\\] ChallengeList\n.*\\[screen\\] ChallengeDetails\n.*\\[screen\\] ChallengeList\n\;Your longest streak: 14 days\;\\[x\\] MonthTab\;\\[x\\] HistoryTab\;Day: \"3/8/2026\"\n  Points: \"60\"\;\"Marta\"\n  \"410\"\;\\[x\\] Workouts \"Workouts\"\;\\[x\\] Monthly \"Month\"\;\\[x\\] Yearly \"Year\"\;\\[x\\] Consecutive \"Consecutive days\"\;\\[Notice202\\] \"Tomas Ek nudged you\"\;\\[x\\] ActiveTab \"ACTIVE\"\n  \\[ \\] CompletedTab \"COMPLETED\"\n(.*== ChallengeList == changed\n(  gone: <Loading: loader>\n)?)?  \\[NudgeAll\\]\;\"Hamstring month\"\n  \"February 16 - March 15\"\;\"Needs a nudge\"")

# On the demo back end that keeps state: a user signed up by e-mail saves a profile and a goal;
# the next start of the app shows both as they were saved.
add_app_script_test(KeptProfileAndGoalComeBackAfterARestart kept-profile-goal.txt 0 -DDEMO=--demo
  -DSCRIPT2=${CMAKE_CURRENT_SOURCE_DIR}/app/scripts/kept-profile-goal-again.txt
  "-DEXPECT_OUTPUT2=\\[screen\\] Home\n\;== Profile ==\n  \"Rosa Park\"\n  \"rosa\"\;\\[x\\] Frequency4\;MinutesField: \\[30\\]")
# On the demo back end that keeps state: a new guest's first routine earns its own minute and
# streak, shows on the hub, the week and the history, and is still in the history after a restart.
add_app_script_test(KeptRoutineShowsOnTheDashboardAfterARestart kept-routine-progress.txt 0 -DDEMO=--demo
  "-DEXPECT_OUTPUT=\"First Stretch\"\;\"Total minutes\"\n  \"[1-9][0-9]*\"\;\"Consecutive days\"\n  \"1\"\;\"Your longest streak: 1 day\"\;\\[Streak\\] Current streak: \"1\"\;\\[x\\] HistoryTab \"History\"\n  \\[Streak\\] Current streak: \"1\"\n(  [^\n]*: \"[0-9]+\"\n)*  Day: \"[0-9]+/[0-9]+/[0-9]+\"\n  Points: \"[1-9][0-9]*\"\n  Friend points: \"0\"\n  Minutes: \"[1-9][0-9]*\"\n"
  -DSCRIPT2=${CMAKE_CURRENT_SOURCE_DIR}/app/scripts/kept-routine-progress-again.txt
  "-DEXPECT_OUTPUT2=\\[x\\] HistoryTab \"History\"\n  \\[Streak\\] Current streak: \"1\"\n  Day: \"[0-9]+/[0-9]+/[0-9]+\"\n  Points: \"[1-9][0-9]*\"\n  Friend points: \"0\"\n  Minutes: \"[1-9][0-9]*\"\n")

# Popups and sheets closed by any way out give the screen below back to the user.
# The first routine's review prompt answered No or closed: the routine plays to its end.
add_app_script_test(ReviewPromptNoPlaysTheFirstRoutineOn review-prompt-no.txt 0
  "-DEXPECT_OUTPUT=\\[screen\\] ReviewOptions\n.*== ReviewOptions == hidden.*\\[screen\\] RoutineEnd\n")
add_app_script_test(ReviewPromptCancelPlaysTheFirstRoutineOn review-prompt-cancel.txt 0
  "-DEXPECT_OUTPUT=\\[screen\\] ReviewOptions\n.*== ReviewOptions == hidden.*\\[screen\\] RoutineEnd\n")
# The filters after their information sheets and the message that one must stay chosen: the
# switches, the information buttons and Next answer again, and Next leads on to the overview.
add_app_script_test(FilterSheetsAndMessagesLeaveTheFiltersUsable filter-info-sheets.txt 0
  "-DEXPECT_OUTPUT=  \\[JointsInfo\\] \"About the joints\" \\(covered\\)\n.*  \\[Next\\] \"Next\" \\(covered\\)\n.*  \\[JointsInfo\\] \"About the joints\"\n\;\\[screen\\] RoutinePoses\n.*\\[screen\\] RoutineOverview\n")
# Home after an invitation link's message, declined and confirmed: its buttons answer again.
add_app_script_test(InvitationMessagesLeaveHomeUsable home-invitation-messages.txt 0
  "-DEXPECT_OUTPUT=\"You have already answered this challenge.\"\;\"This challenge already has all its participants.\"\;\\[screen\\] RoutineChoose")
# The questionnaire's dots jump over the unanswered frequency page; the last page still offers Next.
add_app_script_test(QuestionnaireDotJumpStillOffersNext before-signup-dot-jump.txt 0
  "-DEXPECT_OUTPUT=\\[screen\\] BeforeSignUp.*\\[screen\\] Signup")
# The new user's road in French and in Spanish, chosen on the first onboarding page, and a switch
# to Spanish in the settings followed by a routine: the texts shown and the voice are the chosen
# language's, and every clip plays.
add_app_script_test(NewUserRoadInFrench new-user-french.txt 0
  "-DEXPECT_OUTPUT=Option1 \"Français\"\;\"Soulager la douleur\"\;\"Tiens-toi droit\;\\[voice\\] demo_side_bend.mp3\n\;\\[screen\\] Home\n"
  "-DREJECT_OUTPUT=\\(missing\\)\;\"Pain relief\"\;\"Stand tall")
add_app_script_test(NewUserRoadInSpanish new-user-spanish.txt 0
  "-DEXPECT_OUTPUT=Option2 \"Español\"\;\"Alivio del dolor\"\;\"Ponte recto\;\\[voice\\] demo_side_bend.mp3\n\;\\[screen\\] Home\n"
  "-DREJECT_OUTPUT=\\(missing\\)\;\"Pain relief\"\;\"Stand tall")
add_app_script_test(SpanishChosenInTheSettingsReachesTheNextRoutine settings-spanish-routine.txt 0
  "-DEXPECT_OUTPUT=\\[screen\\] LanguagePopup\n.*\"¡Hora de estirar!\".*\\[voice\\] demo_side_bend.mp3\n.*\"Zancada izquierda\""
  "-DREJECT_OUTPUT=\\(missing\\)")

# Two apps on one demo back end process started apart, as two people on one back end.
add_test(NAME AppScript.TwoAppsOnOneBackEndShareAChallenge
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/app/TwoUsers.sh $<TARGET_FILE:stretchcoach> $<TARGET_FILE:demobackend>
    ${CMAKE_CURRENT_SOURCE_DIR}/app/scripts ${CMAKE_CURRENT_BINARY_DIR}/app-script-data/TwoApps)
set_tests_properties(AppScript.TwoAppsOnOneBackEndShareAChallenge PROPERTIES
  ENVIRONMENT "APP_CONTENT_DIR=${CMAKE_SOURCE_DIR}/content" TIMEOUT 400)
# The demo back end's process ends with the app, whether it quits or is killed.
add_test(NAME AppScript.TheDemoBackEndEndsWithTheApp
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/app/DemoBackEndEnds.sh $<TARGET_FILE:stretchcoach>
    ${CMAKE_CURRENT_BINARY_DIR}/app-script-data/DemoBackEndEnds)
set_tests_properties(AppScript.TheDemoBackEndEndsWithTheApp PROPERTIES
  ENVIRONMENT "APP_CONTENT_DIR=${CMAKE_SOURCE_DIR}/content" TIMEOUT 120)
# The app started on shows-intro.txt by a run script of its own, which checks what it asks.
function(add_app_run_test name runner data)
  add_test(NAME AppScript.${name}
    COMMAND ${CMAKE_COMMAND}
      -DAPP=$<TARGET_FILE:stretchcoach>
      -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/app/scripts/shows-intro.txt
      -DDATA_DIR=${CMAKE_CURRENT_BINARY_DIR}/app-script-data/${data}
      -DTIMEOUT=${APP_SCRIPT_TIMEOUT}
      -P ${CMAKE_CURRENT_SOURCE_DIR}/app/${runner})
  set_tests_properties(AppScript.${name} PROPERTIES ENVIRONMENT "APP_CONTENT_DIR=${CMAKE_SOURCE_DIR}/content")
endfunction()
# The developer log in the data folder's log file, out of the user's output unless --verbose.
add_app_run_test(TheLogGoesToItsFileAndToTheOutputOnlyWhenVerbose RunLogFile.cmake LogFile)
# Without its demo back end program beside it, the app in demo mode says so.
add_app_run_test(AMissingDemoBackEndProgramIsToldOnTheOutput RunWithoutDemoBackEnd.cmake NoDemoBackEnd)
# Every screen the road scripts reach shows texts a person reads: no key of the tables, no
# markup, no button without its label and no question without its text.
add_test(NAME AppScript.EveryShownTextIsOneAPersonReads
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/app/shown_texts.py $<TARGET_FILE:stretchcoach>
    ${CMAKE_CURRENT_SOURCE_DIR}/app/scripts ${CMAKE_SOURCE_DIR}/content ${CMAKE_CURRENT_BINARY_DIR}/app-script-data/ShownTexts)
set_tests_properties(AppScript.EveryShownTextIsOneAPersonReads PROPERTIES TIMEOUT 300)

# At a real terminal: the app in tmux, a new user's first steps typed with send-keys and the screen
# read with capture-pane (the screen drawn in place, the prompt, a popup over its screen, the
# status line's pose and time).
add_test(NAME AppTerminal.TheScreenIsDrawnInPlaceWithAStatusLineAndAPrompt
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/app/terminal-road.sh $<TARGET_FILE:stretchcoach>
    ${CMAKE_CURRENT_BINARY_DIR}/app-script-data/TerminalRoad)
set_tests_properties(AppTerminal.TheScreenIsDrawnInPlaceWithAStatusLineAndAPrompt PROPERTIES
  ENVIRONMENT "APP_CONTENT_DIR=${CMAKE_SOURCE_DIR}/content" TIMEOUT 600)
