# Plays the demo routine with the development player and checks that it plays to its end with
# every state behaviour of the coach's controller in place.
# -DPLAYER=<executable> -DDATA_DIR=<folder>
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
set(ENV{APP_DATA_DIR} "${DATA_DIR}")
execute_process(
  COMMAND "${PLAYER}" --demo
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  TIMEOUT 120)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "exit status ${status}\n--- stderr\n${errors}\n--- stdout\n${output}")
endif()
if(NOT output MATCHES "\n[0-9]+\\.[0-9][0-9] end completed\n")
  message(FATAL_ERROR "the timeline does not end with a completed routine\n--- stdout\n${output}")
endif()
if(errors MATCHES "no behaviour type")
  message(FATAL_ERROR "state behaviours missing\n--- stderr\n${errors}")
endif()
