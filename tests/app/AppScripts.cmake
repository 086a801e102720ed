# The built app run on scripts, as a person would run it.
function(add_app_script_test name script status)
  add_test(NAME AppScript.${name}
    COMMAND ${CMAKE_COMMAND}
      -DAPP=$<TARGET_FILE:stretchcoach>
      -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/app/scripts/${script}
      -DDATA_DIR=${CMAKE_CURRENT_BINARY_DIR}/app-script-data/${name}
      -DEXPECT_STATUS=${status}
      ${ARGN}
      -P ${CMAKE_CURRENT_SOURCE_DIR}/app/RunScript.cmake)
  set_tests_properties(AppScript.${name} PROPERTIES ENVIRONMENT "APP_CONTENT_DIR=${CMAKE_SOURCE_DIR}/content")
endfunction()

add_app_script_test(StartsOnIntro shows-intro.txt 0)
add_app_script_test(UnmetExpectationFailsTheRun misses-home.txt 1
  "-DEXPECT_ERROR=misses-home.txt:[0-9]+: expected view \"Home\" is not shown")
# The routine player, entered as the overview enters it, builds the demo routine and starts it.
add_app_script_test(PlayerStartsTheDemoRoutine routine-start.txt 0)
# The first routine played with its controls: each pose's voice cue and caption reach the terminal.
add_app_script_test(PlayerPlaysTheDemoRoutineWithItsControls routine-play.txt 0
  "-DEXPECT_OUTPUT=\\[voice\\] demo_side_bend\;Reach your left arm over your head\;\\[voice\\] demo_forward_fold\;Fold forward from your hips\;\\[voice\\] demo_low_lunge\;Step your left foot forward")

# The development player on the demo routine, from greeting to closing.
if(TARGET devplayer)
  add_test(NAME DevPlayer.PlaysTheDemoRoutineToItsEnd
    COMMAND ${CMAKE_COMMAND}
      -DPLAYER=$<TARGET_FILE:devplayer>
      -DDATA_DIR=${CMAKE_CURRENT_BINARY_DIR}/devplayer-data
      -P ${CMAKE_CURRENT_SOURCE_DIR}/app/RunDevPlayer.cmake)
  set_tests_properties(DevPlayer.PlaysTheDemoRoutineToItsEnd PROPERTIES ENVIRONMENT "APP_CONTENT_DIR=${CMAKE_SOURCE_DIR}/content")
endif()
