# A build step that runs a program the build has just linked (cmake -P): PROGRAM with the list
# ARGS, failing with what it printed when it fails. QUIET keeps a good run's output to itself.
include(${CMAKE_CURRENT_LIST_DIR}/VelmoRunBuilt.cmake)
velmo_run_built(RESULT rc OUTPUT out ERROR err COMMAND "${PROGRAM}" ${ARGS})
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} failed (${rc}):\n${out}\n${err}")
endif()
if(NOT QUIET)
  message("${out}${err}")
endif()
