# The one way a source folder becomes a library, and a test folder a test executable.
#
#   app_library(NAME <target> [DEPENDS <library>...] [PRIVATE <library>...])
#     A library of the .cpp files directly in the calling folder (its subfolders are libraries of
#     their own); an interface library while the folder has no .cpp yet. DEPENDS are the libraries
#     its headers and sources use (passed on to its users); PRIVATE the outside libraries only its
#     sources use. Includes are rooted at src/.
#
#   app_test(NAME <test folder> [DEPENDS <library>...])
#     The test executable <name>_tests of every .cpp under tests/<name>/, linked to the test
#     support and DEPENDS, its tests found by CTest; nothing while the folder has no test yet.

set(APP_SOURCE_ROOT "${CMAKE_SOURCE_DIR}/src")

function(app_library)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "" "NAME" "DEPENDS;PRIVATE")
  if(NOT ARG_NAME OR ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "app_library(NAME <target> [DEPENDS ...] [PRIVATE ...]): ${ARGV}")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(sources)
    add_library(${ARG_NAME} STATIC ${sources})
    target_include_directories(${ARG_NAME} PUBLIC "${APP_SOURCE_ROOT}")
    target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE})
  else()
    add_library(${ARG_NAME} INTERFACE)
    target_include_directories(${ARG_NAME} INTERFACE "${APP_SOURCE_ROOT}")
    target_link_libraries(${ARG_NAME} INTERFACE ${ARG_DEPENDS} ${ARG_PRIVATE})
  endif()
endfunction()

function(app_test)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "" "NAME" "DEPENDS")
  if(NOT ARG_NAME OR ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "app_test(NAME <test folder> [DEPENDS ...]): ${ARGV}")
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_NAME}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${ARG_NAME}_tests ${sources})
  target_link_libraries(${ARG_NAME}_tests PRIVATE test_support ${ARG_DEPENDS})
  gtest_discover_tests(${ARG_NAME}_tests DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "APP_CONTENT_DIR=${CMAKE_SOURCE_DIR}/content")
endfunction()

# The folders of the level table of src/README.md, lowest first: each that has a CMakeLists.txt.
function(app_add_source_folders)
  file(STRINGS "${APP_SOURCE_ROOT}/README.md" rows REGEX "^\\| *[0-9]+ *\\|")
  if(NOT rows)
    message(FATAL_ERROR "no level table in ${APP_SOURCE_ROOT}/README.md")
  endif()
  foreach(row IN LISTS rows)
    string(REGEX REPLACE "^\\| *[0-9]+ *\\| *`?([A-Za-z0-9_/]+)`? *\\|.*$" "\\1" folder "${row}")
    if(EXISTS "${APP_SOURCE_ROOT}/${folder}/CMakeLists.txt")
      add_subdirectory("${APP_SOURCE_ROOT}/${folder}" "${CMAKE_BINARY_DIR}/src/${folder}")
    endif()
  endforeach()
endfunction()
