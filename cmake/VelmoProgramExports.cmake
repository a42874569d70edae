# Writes the version script of the program library (VelmoMain), run as a build step:
#   cmake -DNM=<nm> -DOUT=<map> -DARCHIVES=<the static libraries and objects linked into it>
#         -DDEPENDANTS=<the libraries it may load> -P VelmoProgramExports.cmake
# Exported are its entry point, what the libraries it loads take from it (their undefined
# symbols it defines), and its objects of vague linkage other than vtables and type data (the
# statics of inline functions and templates, inline variables): a library holding a copy of one
# must keep sharing the program's. Everything else stays local, which keeps its dynamic symbol
# and relocation tables to a few hundred entries.
execute_process(COMMAND ${NM} -g --defined-only --format=posix ${ARCHIVES}
  OUTPUT_VARIABLE defined RESULT_VARIABLE failed ERROR_QUIET)
if(failed)
  message(FATAL_ERROR "nm could not read ${ARCHIVES}")
endif()
execute_process(COMMAND ${NM} -D --undefined-only --format=posix ${DEPENDANTS}
  OUTPUT_VARIABLE undefined RESULT_VARIABLE failed ERROR_QUIET)
if(failed)
  message(FATAL_ERROR "nm could not read ${DEPENDANTS}")
endif()

set(exports velmoMain)
string(REGEX MATCHALL "[^\n]+" lines "${defined}")
foreach(line ${lines})
  if(line MATCHES "^([^ ]+) ([A-Za-z]) ")
    set(name ${CMAKE_MATCH_1})
    set(defined_${name} 1)
    if(CMAKE_MATCH_2 MATCHES "^[uV]$" AND NOT name MATCHES "^(_ZT[VIS]|DW\\.ref\\.)")
      list(APPEND exports ${name})
    endif()
  endif()
endforeach()
string(REGEX MATCHALL "[^\n]+" lines "${undefined}")
foreach(line ${lines})
  # A versioned reference (name@VERSION) is to a system library's symbol, never to ours.
  if(line MATCHES "^([^ @]+) [UwvV]")
    set(name ${CMAKE_MATCH_1})
    if(DEFINED defined_${name})
      list(APPEND exports ${name})
    endif()
  endif()
endforeach()
list(REMOVE_DUPLICATES exports)
list(SORT exports)
list(JOIN exports ";\n    " body)
file(WRITE ${OUT} "{\n  global:\n    ${body};\n  local:\n    *;\n};\n")
