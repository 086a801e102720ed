# Runs the app on a script in a fresh data folder and checks how it ends.
# -DAPP=<executable> -DSCRIPT=<file> -DDATA_DIR=<folder> -DEXPECT_STATUS=<n>
#   [-DTYPED=ON]                  the script's lines come on stdin, as typed at the terminal
#   [-DEXPECT_ERROR=<regex>]      stderr matches it
#   [-DEXPECT_OUTPUT=<regex>]     stdout matches it; a list (a\;b) is matched pattern by pattern
#   [-DREJECT_OUTPUT=<regex>]     stdout of the first run matches none of it (a list, as above)
#   [-DSCRIPT2=<file>]            then a second run on the same data folder (the same user starting
#                                 the app again), checked by EXPECT_STATUS2 (0 unless given),
#                                 EXPECT_ERROR2 and EXPECT_OUTPUT2
#   [-DTIMEOUT=<seconds>]         wall-clock limit of each run, 60 unless given
#   [-DDEMO=--demo]               the demo back end that keeps the user's state; unless given the
#                                 fixed answers (--demo-fixed), whose figures the scripts assert
if(NOT DEFINED TIMEOUT)
  set(TIMEOUT 60)
endif()
if(NOT DEFINED DEMO)
  set(DEMO --demo-fixed)
endif()

function(run_script script expect_status expect_error expect_output)
  if(TYPED)
    set(run COMMAND "${APP}" ${DEMO} --fast INPUT_FILE "${script}")
  else()
    set(run COMMAND "${APP}" ${DEMO} --script "${script}" --fast)
  endif()
  execute_process(
    ${run}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    TIMEOUT ${TIMEOUT})
  get_filename_component(name "${script}" NAME)
  if(NOT status STREQUAL "${expect_status}")
    message(FATAL_ERROR "${name}: exit status ${status}, expected ${expect_status}\n--- stderr\n${errors}\n--- stdout\n${output}")
  endif()
  if(NOT expect_error STREQUAL "" AND NOT errors MATCHES "${expect_error}")
    message(FATAL_ERROR "${name}: stderr does not match \"${expect_error}\"\n--- stderr\n${errors}")
  endif()
  foreach(pattern IN LISTS expect_output)
    if(NOT output MATCHES "${pattern}")
      message(FATAL_ERROR "${name}: stdout does not match \"${pattern}\"\n--- stdout\n${output}")
    endif()
  endforeach()
  foreach(pattern IN LISTS reject_output)
    if(output MATCHES "${pattern}")
      message(FATAL_ERROR "${name}: stdout matches \"${pattern}\" (${CMAKE_MATCH_0})\n--- stdout\n${output}")
    endif()
  endforeach()
endfunction()

file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
set(ENV{APP_DATA_DIR} "${DATA_DIR}")
# The demo back end awards badges by the hour a routine starts (before 8, from 22): every run plays
# at local noon, whatever the machine's hour, so the badges a script meets are always the same.
string(TIMESTAMP utc_hour "%H" UTC)
string(REGEX REPLACE "^0" "" utc_hour "${utc_hour}")
math(EXPR hours_west "${utc_hour} - 12")
set(ENV{TZ} "NOON${hours_west}")
set(reject_output "${REJECT_OUTPUT}")
run_script("${SCRIPT}" "${EXPECT_STATUS}" "${EXPECT_ERROR}" "${EXPECT_OUTPUT}")
set(reject_output "")
if(DEFINED SCRIPT2)
  if(NOT DEFINED EXPECT_STATUS2)
    set(EXPECT_STATUS2 0)
  endif()
  run_script("${SCRIPT2}" "${EXPECT_STATUS2}" "${EXPECT_ERROR2}" "${EXPECT_OUTPUT2}")
endif()
