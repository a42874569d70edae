# Run after a test executable is linked: lists its tests and writes one ctest entry per test suite
# (`--gtest_filter=Suite.*`). Each test process loads the whole program's libraries and a Qt
# application, which costs more than most tests; one process per suite keeps every test and its
# own fixture while starting about a fifth as many processes. A process whose tests all skipped
# exits 77 (tests/support/TestMain.cpp): ctest shows the suite as skipped.
# Inputs: TEST_EXECUTABLE, CTEST_FILE, TEST_WORKING_DIR, TEST_BINARY_DIR, TEST_LABEL, TEST_TIMEOUT.
include(${CMAKE_CURRENT_LIST_DIR}/VelmoRunBuilt.cmake)
velmo_run_built(RESULT rc OUTPUT listing ERROR errors WORKING_DIRECTORY "${TEST_WORKING_DIR}"
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests)
if(NOT rc EQUAL 0)
  file(REMOVE "${CTEST_FILE}")
  message(FATAL_ERROR "Listing the tests of ${TEST_EXECUTABLE} failed (${rc}):\n${listing}\n${errors}")
endif()
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(out "")
foreach(line IN LISTS lines)
  # Suite lines start in the first column ("Suite." or "Prefix/Suite.  # TypeParam = ..."),
  # their tests are indented below them.
  if(line MATCHES "^([^ #][^ ]*)\\.[ ]*(#.*)?$")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND out
      "add_test([=[${suite}]=] \"${TEST_EXECUTABLE}\" [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([=[${suite}]=] PROPERTIES WORKING_DIRECTORY \"${TEST_WORKING_DIR}\" "
      "TIMEOUT ${TEST_TIMEOUT} SKIP_RETURN_CODE 77 ENVIRONMENT [==[VELMO_TEST_BINARY_DIR=${TEST_BINARY_DIR}]==] LABELS ${TEST_LABEL})\n")
  endif()
endforeach()
file(WRITE "${CTEST_FILE}" "${out}")
