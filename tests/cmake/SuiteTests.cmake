# CTest runs each registered test in a process of its own. A test program is
# registered here as one test for each of its suites, a large suite as a few
# batches of its cases, so that a program starts (and, under the sanitizers,
# checks and symbolises its leaks at exit) once a batch rather than once a
# case. The cases of a batch run in one process exactly as they do when the
# whole program runs; a failing batch's output names each failing case.
# After each link the program lists its cases, as gtest_discover_tests does.
# The suites named after LONG hold cases that each run for many seconds: each
# of their cases is a test of its own, started before all others, so that none
# is left to run alone at the end.
set(PIVORA_SUITE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/AddSuiteTests.cmake)

# Cases a batch holds at most: few enough that no batch is a long pole of a
# parallel run, enough that the starts are a small part of the tests' time.
set(PIVORA_SUITE_BATCH 24)
# The cost above every batch's, for tests that are to start first.
math(EXPR PIVORA_LONG_TEST_COST "${PIVORA_SUITE_BATCH} + 1")

function(pivora_suite_tests target)
  cmake_parse_arguments(arg "" "" "LONG;PROPERTIES" ${ARGN})
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites)
  add_custom_command(
    TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D "EXECUTABLE=$<TARGET_FILE:${target}>" -D "CTEST_FILE=${base}.cmake"
            -D "WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}" -D "BATCH=${PIVORA_SUITE_BATCH}" -D "LONG_COST=${PIVORA_LONG_TEST_COST}"
            -D "LONG=${arg_LONG}"
            -D "PROPERTIES=${arg_PROPERTIES}" -P ${PIVORA_SUITE_SCRIPT}
    BYPRODUCTS ${base}.cmake
    VERBATIM)
  file(WRITE ${base}_include.cmake
       "if(EXISTS \"${base}.cmake\")\n"
       "  include(\"${base}.cmake\")\n"
       "else()\n"
       "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${base}_include.cmake)
endfunction()
