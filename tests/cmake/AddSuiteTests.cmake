# Writes CTEST_FILE: one test for each suite of EXECUTABLE, a suite of more
# than BATCH cases split into batches of nearly equal size, and one test for
# each case of the suites listed in LONG. Each test's cost is its number of
# cases, and LONG_COST, above any batch's, for a case of LONG, so that a
# parallel run starts the longest first.
cmake_minimum_required(VERSION 3.25)

execute_process(
  COMMAND ${EXECUTABLE} --gtest_list_tests
  WORKING_DIRECTORY ${WORKING_DIR}
  TIMEOUT 60
  OUTPUT_VARIABLE listing
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests failed (${result}):\n${listing}")
endif()

# Only the names are kept: the comments after them (type and value
# parameters) may hold any character, list separators and brackets included.
string(REGEX REPLACE "[][;]" " " listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")

set(suites)
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ #]*)\\.( *#.*)?$")
    set(suite ${CMAKE_MATCH_1})
    list(APPEND suites ${suite})
    set(cases_${suite})
  elseif(line MATCHES "^  ([^ #]+)( *#.*)?$" AND DEFINED suite)
    list(APPEND cases_${suite} ${CMAKE_MATCH_1})
  endif()
endforeach()

foreach(suite IN LISTS LONG)
  if(NOT suite IN_LIST suites)
    message(FATAL_ERROR "${EXECUTABLE} has no suite ${suite}")
  endif()
endforeach()

set(properties "WORKING_DIRECTORY [==[${WORKING_DIR}]==]")
foreach(property IN LISTS PROPERTIES)
  string(APPEND properties " [==[${property}]==]")
endforeach()

set(script)
foreach(suite IN LISTS suites)
  if(suite IN_LIST LONG)
    foreach(case IN LISTS cases_${suite})
      set(name "${suite}.${case}")
      string(APPEND script "add_test([==[${name}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${name}]==])\n"
                           "set_tests_properties([==[${name}]==] PROPERTIES COST ${LONG_COST} ${properties})\n")
    endforeach()
    continue()
  endif()
  list(LENGTH cases_${suite} count)
  math(EXPR batches "(${count} + ${BATCH} - 1) / ${BATCH}")
  if(batches LESS_EQUAL 1)
    string(APPEND script "add_test([==[${suite}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
                         "set_tests_properties([==[${suite}]==] PROPERTIES COST ${count} ${properties})\n")
    continue()
  endif()
  set(first 0)
  foreach(batch RANGE 1 ${batches})
    # Batch sizes differ by one at most.
    math(EXPR end "${count} * ${batch} / ${batches}")
    math(EXPR size "${end} - ${first}")
    list(SUBLIST cases_${suite} ${first} ${size} cases)
    list(TRANSFORM cases PREPEND "${suite}.")
    list(JOIN cases ":" filter)
    set(name "${suite} (${batch} of ${batches})")
    string(APPEND script "add_test([==[${name}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n"
                         "set_tests_properties([==[${name}]==] PROPERTIES COST ${size} ${properties})\n")
    set(first ${end})
  endforeach()
endforeach()
file(WRITE ${CTEST_FILE} "${script}")
