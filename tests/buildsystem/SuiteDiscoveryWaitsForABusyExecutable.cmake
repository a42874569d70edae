# The listing of a test executable's suites, run right after its link, waits while another
# process still holds the executable open for writing ("Text file busy"), and then lists it.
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
# The holder keeps the file open for writing for two seconds; the listing starts once it has.
execute_process(
  COMMAND sh -c "exec 3>>'${fake}'; touch '${WORK}/held'; sleep 2"
  COMMAND sh -c "while [ ! -e '${WORK}/held' ]; do sleep 0.05; done; exec '${CMAKE_COMMAND}' -DTEST_EXECUTABLE='${fake}' -DCTEST_FILE='${suites}' -DTEST_WORKING_DIR='${WORK}' -DTEST_BINARY_DIR='${WORK}' -DTEST_LABEL=offscreen -DTEST_TIMEOUT=60 -P '${VELMO_CMAKE_DIR}/VelmoSuiteDiscovery.cmake'"
  RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the listing failed while the executable was busy: ${status} ${errors}")
endif()
file(READ ${suites} listed)
if(NOT listed MATCHES "add_test\\(\\[=\\[Busy\\]=\\]")
  message(FATAL_ERROR "the suite was not listed: ${listed}")
endif()
