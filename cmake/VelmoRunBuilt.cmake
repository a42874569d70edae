# velmo_run_built(RESULT <var> OUTPUT <var> ERROR <var> [WORKING_DIRECTORY <dir>] COMMAND <program> <args>...)
# Runs a program the build has just linked. Under load a process of the parallel build may still
# hold it open for writing for a moment ("Text file busy"): it runs once that has gone (tried for
# up to 30 s).
function(velmo_run_built)
  cmake_parse_arguments(RUN "" "RESULT;OUTPUT;ERROR;WORKING_DIRECTORY" "COMMAND" ${ARGN})
  set(where)
  if(RUN_WORKING_DIRECTORY)
    set(where WORKING_DIRECTORY "${RUN_WORKING_DIRECTORY}")
  endif()
  foreach(attempt RANGE 60)
    execute_process(COMMAND ${RUN_COMMAND} ${where}
      RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
    if(NOT rc MATCHES "busy")
      break()
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 0.5)
  endforeach()
  set(${RUN_RESULT} "${rc}" PARENT_SCOPE)
  set(${RUN_OUTPUT} "${out}" PARENT_SCOPE)
  set(${RUN_ERROR} "${err}" PARENT_SCOPE)
endfunction()
