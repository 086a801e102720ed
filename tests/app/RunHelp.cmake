# Runs the app with --help: the usage on stdout, each option explained, status 0.
# -DAPP=<executable>
execute_process(COMMAND "${APP}" --help RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 20)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "--help: exit status ${status}, expected 0\n${errors}")
endif()
foreach(pattern "^usage: stretchcoach " "\n  --script FILE " "\n  --fast " "\n  --help, -h ")
  if(NOT output MATCHES "${pattern}")
    message(FATAL_ERROR "--help: stdout does not match \"${pattern}\"\n${output}")
  endif()
endforeach()
