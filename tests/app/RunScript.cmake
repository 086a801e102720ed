# Runs the app on a script in a fresh data folder and checks how it ends.
# -DAPP=<executable> -DSCRIPT=<file> -DDATA_DIR=<folder> -DEXPECT_STATUS=<n> [-DEXPECT_ERROR=<regex>]
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
set(ENV{APP_DATA_DIR} "${DATA_DIR}")
execute_process(
  COMMAND "${APP}" --demo --script "${SCRIPT}" --fast
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  TIMEOUT 60)
if(NOT status STREQUAL "${EXPECT_STATUS}")
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECT_STATUS}\n--- stderr\n${errors}\n--- stdout\n${output}")
endif()
if(DEFINED EXPECT_ERROR AND NOT errors MATCHES "${EXPECT_ERROR}")
  message(FATAL_ERROR "stderr does not match \"${EXPECT_ERROR}\"\n--- stderr\n${errors}")
endif()
