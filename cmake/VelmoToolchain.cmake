# Compiler launcher and warning set shared by every target of ours.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  # Precompiled headers and ccache only agree with these relaxations.
  set(ENV{CCACHE_SLOPPINESS} "pch_defines,time_macros,include_file_mtime,include_file_ctime")
endif()

set(VELMO_WARNING_FLAGS -Wall -Wextra)
if(VELMO_WERROR)
  list(APPEND VELMO_WARNING_FLAGS -Werror)
endif()
