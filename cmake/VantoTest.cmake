include(GoogleTest)

# vanto_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [ENV VAR=value...]
#                [LAUNCHER script])
# A LAUNCHER runs each test with the test's command line after it.
# Every test runs on the offscreen platform with a fixed time zone and locale,
# and each TEST becomes its own CTest entry.
function(vanto_add_test name)
  cmake_parse_arguments(ARG "" "LAUNCHER" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE vanto_testmain ${ARG_LIBS} GTest::gtest GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set(env
    "QT_QPA_PLATFORM=offscreen"
    "TZ=America/Los_Angeles"
    "LANG=C.UTF-8"
    "LC_ALL=C.UTF-8"
    "VANTO_DATA_DIR=${VANTO_DATA_DIR}"
    ${ARG_ENV})
  # The environment goes in through a launcher: discovered tests keep only
  # the first entry of an ENVIRONMENT list given as a property.
  set(launcher ${CMAKE_COMMAND} -E env ${env})
  if(ARG_LAUNCHER)
    list(PREPEND launcher ${ARG_LAUNCHER})
  endif()
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${launcher}")
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    DISCOVERY_TIMEOUT 60)
endfunction()
