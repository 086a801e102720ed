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

add_app_script_test(StartsOnIntro shows-intro.txt 0)
# A new user's road from the first start to the first routine, then the same user starting again.
add_app_script_test(NewUserRoadToTheFirstRoutine new-user.txt 0
  -DSCRIPT2=${CMAKE_CURRENT_SOURCE_DIR}/app/scripts/returning-user.txt)
add_app_script_test(UnmetExpectationFailsTheRun misses-home.txt 1
  "-DEXPECT_ERROR=misses-home.txt:[0-9]+: expected view \"Home\" is not shown")
add_app_script_test(GoOpensScreensByName go-shell-screens.txt 0
  "-DEXPECT_OUTPUT=\\[screen\\] Rate\n\;== Rate ==\n  \\[ \\] Star1\;\\[screen\\] DownloadAssets\n")
add_app_script_test(BadgeGridOpensALockedBadge badge-grid.txt 0
  "-DEXPECT_OUTPUT=\\[Badge1\\] \"First Stretch\"\;\\[Badge2\\] \"Three in a Row\"\;\"Stretch three days in a row.\"\n  \\[OkButton\\] \"Got it\"\;\\[screen\\] Mountain\;== Mountain == hidden")
# Typed at the terminal: every line answered, a failure does not end the run, quit and the end of
# the input end it with status 0.
add_app_script_test(TypedInputEndsAtQuit typed-help-quit.txt 0 -DTYPED=ON
  "-DEXPECT_OUTPUT=go SCREEN \\[PREVIOUS\\]\;expect VIEW/NAME \\[SECONDS\\]\;failed: no button \"Nowhere\" is shown\n\;ok: quit\n$")
add_app_script_test(TypedInputEndsAtTheEndOfInput typed-end-of-input.txt 0 -DTYPED=ON
  "-DEXPECT_OUTPUT=ok: Intro is shown\n\;== Intro ==\nok\n$")
# The same user starting the app a second time, on the data folder of the first run.
add_app_script_test(SecondRunKeepsTheDataFolder shows-intro.txt 0
  -DSCRIPT2=${CMAKE_CURRENT_SOURCE_DIR}/app/scripts/shows-intro.txt)
# The routine player, entered as the overview enters it, builds the demo routine and starts it.
add_app_script_test(PlayerStartsTheDemoRoutine routine-start.txt 0)
# The first routine played with its controls: each pose's voice cue and caption reach the terminal.
add_app_script_test(PlayerPlaysTheDemoRoutineWithItsControls routine-play.txt 0
  "-DEXPECT_OUTPUT=\\[voice\\] demo_side_bend\;Reach your left arm over your head\;\\[voice\\] demo_forward_fold\;Fold forward from your hips\;\\[voice\\] demo_low_lunge\;Step your left foot forward")
# Home: the start-up chain to its end, a minute button and Start.
add_app_script_test(HomeChainThenStartOpensTheRoutineChoice home-start-routine.txt 0)
# The routine choice with the demo's categories; the surprise pick goes on to the overview.
add_app_script_test(SurprisePickReachesTheOverview choose-surprise-overview.txt 0)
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
