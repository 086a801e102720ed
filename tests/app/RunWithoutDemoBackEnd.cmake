# The app copied away from its demo back end program, run in demo mode: it says on stderr that the
# demo back end cannot start and why, instead of leaving every screen to find no connection.
# -DAPP=<executable> -DSCRIPT=<file> -DDATA_DIR=<folder> [-DTIMEOUT=<seconds>]
if(NOT DEFINED TIMEOUT)
  set(TIMEOUT 60)
endif()
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}/bin")
file(COPY "${APP}" DESTINATION "${DATA_DIR}/bin")
get_filename_component(name "${APP}" NAME)
set(ENV{APP_DATA_DIR} "${DATA_DIR}")
execute_process(
  COMMAND "${DATA_DIR}/bin/${name}" --demo --script "${SCRIPT}" --fast
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT ${TIMEOUT})
if(NOT errors MATCHES "the demo back end cannot start: cannot run [^\n]*stretchcoach-demo: No such file")
  message(FATAL_ERROR "no word of the missing module (exit status ${status})\n--- stderr\n${errors}\n--- stdout\n${output}")
endif()
