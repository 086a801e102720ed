# The one way a source folder becomes a library, and a test folder a test executable.
#
#   app_library(NAME <target> [PUBLIC <library>...] [PRIVATE <library>...])
#     A library of the .cpp files directly in the calling folder (its subfolders are libraries of
#     their own); an interface library while the folder has no .cpp yet. PUBLIC are the libraries
#     its headers include (passed on to its users), PRIVATE those only its sources use; it links
#     every library it includes from directly (scripts/check-includes.py checks both). Includes are
#     rooted at src/.
#
#   app_test(NAME <test folder> [DEPENDS <library>...])
#     The test executable <name>_tests of every .cpp under tests/<name>/, linked to the test
#     support and DEPENDS, its tests found by CTest; nothing while the folder has no test yet.

set(APP_SOURCE_ROOT "${CMAKE_SOURCE_DIR}/src")

function(app_library)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "" "NAME" "PUBLIC;PRIVATE")
  if(NOT ARG_NAME OR ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "app_library(NAME <target> [PUBLIC ...] [PRIVATE ...]): ${ARGV}")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(sources)
    add_library(${ARG_NAME} STATIC ${sources})
    target_include_directories(${ARG_NAME} PUBLIC "${APP_SOURCE_ROOT}")
    target_link_libraries(${ARG_NAME} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  else()
    add_library(${ARG_NAME} INTERFACE)
    target_include_directories(${ARG_NAME} INTERFACE "${APP_SOURCE_ROOT}")
    target_link_libraries(${ARG_NAME} INTERFACE ${ARG_PUBLIC} ${ARG_PRIVATE})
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

# What scripts/check-includes.py checks each include against: for every library of the level
# table, one line "<library>|<public links>|<private links>|<sources>" (lists split by ";",
# sources relative to src/), written to <file> once every target is defined.
function(app_write_library_links file)
  file(STRINGS "${APP_SOURCE_ROOT}/README.md" rows REGEX "^\\| *[0-9]+ *\\|")
  set(lines "")
  foreach(row IN LISTS rows)
    string(REGEX REPLACE "^\\| *[0-9]+ *\\|[^|]*\\| *`?([A-Za-z0-9_]+)`? *\\|.*$" "\\1" library "${row}")
    if(NOT TARGET ${library})
      continue()
    endif()
    get_target_property(type ${library} TYPE)
    get_target_property(interface ${library} INTERFACE_LINK_LIBRARIES)
    if(NOT interface)
      set(interface "")
    endif()
    set(public "")
    foreach(item IN LISTS interface)
      if(NOT item MATCHES "^\\$<LINK_ONLY:")
        list(APPEND public "${item}")
      endif()
    endforeach()
    set(private "")
    set(sources "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(all ${library} LINK_LIBRARIES)
      foreach(item IN LISTS all)
        if(NOT item IN_LIST public)
          list(APPEND private "${item}")
        endif()
      endforeach()
      get_target_property(files ${library} SOURCES)
      foreach(source IN LISTS files)
        file(RELATIVE_PATH source "${APP_SOURCE_ROOT}" "${source}")
        list(APPEND sources "${source}")
      endforeach()
    endif()
    string(APPEND lines "${library}|${public}|${private}|${sources}\n")
  endforeach()
  file(CONFIGURE OUTPUT "${file}" CONTENT "${lines}" @ONLY)
endfunction()
