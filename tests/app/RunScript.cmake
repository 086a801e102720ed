# Runs the app on a script in a fresh data folder and checks how it ends; a second script, when
# given, runs next on the same folder (the same user starting the app again).
# -DAPP=<executable> -DSCRIPT=<file> -DDATA_DIR=<folder> -DEXPECT_STATUS=<n> [-DEXPECT_ERROR=<regex>]
# [-DSECOND_SCRIPT=<file>] [-DRUN_TIMEOUT=<seconds>]
if(NOT DEFINED RUN_TIMEOUT)
  set(RUN_TIMEOUT 60)
endif()
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
set(ENV{APP_DATA_DIR} "${DATA_DIR}")

function(run_script script expected)
  execute_process(
    COMMAND "${APP}" --demo --script "${script}" --fast
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    TIMEOUT ${RUN_TIMEOUT})
  if(NOT status STREQUAL "${expected}")
    message(FATAL_ERROR "${script}: exit status ${status}, expected ${expected}\n--- stderr\n${errors}\n--- stdout\n${output}")
  endif()
  set(last_errors "${errors}" PARENT_SCOPE)
endfunction()

if(DEFINED SECOND_SCRIPT)
  run_script("${SCRIPT}" 0)
  run_script("${SECOND_SCRIPT}" "${EXPECT_STATUS}")
else()
  run_script("${SCRIPT}" "${EXPECT_STATUS}")
endif()
if(DEFINED EXPECT_ERROR AND NOT last_errors MATCHES "${EXPECT_ERROR}")
  message(FATAL_ERROR "stderr does not match \"${EXPECT_ERROR}\"\n--- stderr\n${last_errors}")
endif()
