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
# A new user's road from the first start to the first routine, then the same user starting again.
add_app_script_test(NewUserRoadToTheFirstRoutine new-user.txt 0
  -DSECOND_SCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/app/scripts/returning-user.txt -DRUN_TIMEOUT=180)
add_app_script_test(UnmetExpectationFailsTheRun misses-home.txt 1
  "-DEXPECT_ERROR=misses-home.txt:[0-9]+: expected view \"Home\" is not shown")

# The development player on the demo routine, from greeting to closing.
if(TARGET devplayer)
  add_test(NAME DevPlayer.PlaysTheDemoRoutineToItsEnd
    COMMAND ${CMAKE_COMMAND}
      -DPLAYER=$<TARGET_FILE:devplayer>
      -DDATA_DIR=${CMAKE_CURRENT_BINARY_DIR}/devplayer-data
      -P ${CMAKE_CURRENT_SOURCE_DIR}/app/RunDevPlayer.cmake)
  set_tests_properties(DevPlayer.PlaysTheDemoRoutineToItsEnd PROPERTIES ENVIRONMENT "APP_CONTENT_DIR=${CMAKE_SOURCE_DIR}/content")
endif()
