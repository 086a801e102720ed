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
# The routine choice with the demo's categories; the surprise pick goes on to the overview.
add_app_script_test(SurprisePickReachesTheOverview choose-surprise-overview.txt 0)

# The development player on the demo routine, from greeting to closing.
if(TARGET devplayer)
  add_test(NAME DevPlayer.PlaysTheDemoRoutineToItsEnd
    COMMAND ${CMAKE_COMMAND}
      -DPLAYER=$<TARGET_FILE:devplayer>
      -DDATA_DIR=${CMAKE_CURRENT_BINARY_DIR}/devplayer-data
      -P ${CMAKE_CURRENT_SOURCE_DIR}/app/RunDevPlayer.cmake)
  set_tests_properties(DevPlayer.PlaysTheDemoRoutineToItsEnd PROPERTIES ENVIRONMENT "APP_CONTENT_DIR=${CMAKE_SOURCE_DIR}/content")
endif()
