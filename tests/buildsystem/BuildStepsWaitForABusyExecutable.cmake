# Every build step that runs a program right after its link waits while another process still
# holds the program open for writing ("Text file busy"), and then runs it: the listing of a test
# program's suites, and the runner of the x11 tests' discovery and of the drawn pictures.
foreach(var VELMO_CMAKE_DIR WORK)
  if(NOT ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(fake ${WORK}/fake_test)
file(WRITE ${fake} "#!/bin/sh\nprintf 'Busy.\\n  ListedOnceFree\\n'\n")
file(CHMOD ${fake} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(suites ${WORK}/suites.cmake)

# Runs `step` (a shell command) while a holder keeps the fake open for writing for two seconds.
function(run_while_held name step)
  file(REMOVE ${WORK}/held)
  execute_process(
    COMMAND sh -c "exec 3>>'${fake}'; touch '${WORK}/held'; sleep 2"
    COMMAND sh -c "while [ ! -e '${WORK}/held' ]; do sleep 0.05; done; exec ${step}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name} failed while the executable was busy: ${status} ${errors}")
  endif()
  set(printed "${out}${errors}" PARENT_SCOPE)
endfunction()

run_while_held("the listing of suites" "'${CMAKE_COMMAND}' -DTEST_EXECUTABLE='${fake}' -DCTEST_FILE='${suites}' -DTEST_WORKING_DIR='${WORK}' -DTEST_BINARY_DIR='${WORK}' -DTEST_LABEL=offscreen -DTEST_TIMEOUT=60 -P '${VELMO_CMAKE_DIR}/VelmoSuiteDiscovery.cmake'")
file(READ ${suites} listed)
if(NOT listed MATCHES "add_test\\(\\[=\\[Busy\\]=\\]")
  message(FATAL_ERROR "the suite was not listed: ${listed}")
endif()

run_while_held("the runner of a built program" "'${CMAKE_COMMAND}' -DPROGRAM='${fake}' -DARGS=--gtest_list_tests -P '${VELMO_CMAKE_DIR}/VelmoRunBuiltProgram.cmake'")
if(NOT printed MATCHES "ListedOnceFree")
  message(FATAL_ERROR "the runner did not run the program: ${printed}")
endif()
