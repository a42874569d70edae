# Compiler launcher, linker, flags and warning set shared by every target of ours.

# One set of flags for every build (a developer's `make test` and CI alike), so that CI's
# compiles hit the cache a developer's build left. No debug information: nobody reads it in
# these builds, and it triples what is written and linked. Configure with
# -DCMAKE_BUILD_TYPE=Debug for a debugging build.
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "" FORCE)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "" FORCE)

# Writes an executable shell script into the build folder, touched only when its text changes.
function(velmo_write_script path text)
  file(WRITE ${path}.in "${text}")
  file(COPY_FILE ${path}.in ${path} ONLY_IF_DIFFERENT)
  file(CHMOD ${path} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
endfunction()

# ccache through a small launcher that carries its settings into every compile (settings in
# the configure step's environment never reach the compiles ninja runs). Paths under the
# source folder are hashed relative to it, so a clone in another folder hits the same entries.
# The compile that makes a precompiled header (cmake/VelmoPrecompiled.cmake) must not find the
# image it replaces beside its header: gcc and ccache would take it as an input, so a header
# merely touched would miss the cache, and the new image (never the same bytes twice) would make
# every compile using it miss too.
# The cache keeps its own size limit (ccache's 5 GB unless configured): a whole build without
# debug information takes about 50 MB of it, and one limit for every user of the cache
# keeps a compile with another limit from trimming what this one keeps.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(launcher ${CMAKE_BINARY_DIR}/velmo-ccache)
  string(CONCAT launcher_text
    "#!/bin/sh\n"
    "export CCACHE_BASEDIR='${CMAKE_SOURCE_DIR}'\n"
    "export CCACHE_NOHASHDIR=1\n"
    "export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime\n"
    "prev=\n"
    "for arg do\n"
    "  if [ \"$prev\" = -o ]; then case \"$arg\" in *.gch) rm -f \"$arg\" ;; esac; fi\n"
    "  prev=$arg\n"
    "done\n"
    "exec '${CCACHE_PROGRAM}' \"$@\"\n")
  velmo_write_script(${launcher} "${launcher_text}")
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
endif()

# moc through a small launcher that leaves out the compiler's own include folders (the standard
# library, /usr/include): moc reads every header it finds, and those add nothing to what it
# generates (the same output, byte for byte) but cost about 60 % of its time, the longest
# steps of a build being moc runs over a whole target.
find_package(Qt5 5.15 REQUIRED COMPONENTS Core)
get_target_property(VELMO_QT_MOC Qt5::moc IMPORTED_LOCATION)
set(moc_skipped)
foreach(dir ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
  string(APPEND moc_skipped "    '-I${dir}') ;;\n")
endforeach()
set(VELMO_MOC ${CMAKE_BINARY_DIR}/velmo-moc)
string(CONCAT moc_text
  "#!/bin/sh\n"
  "for arg do\n"
  "  shift\n"
  "  case \"$arg\" in\n"
  "${moc_skipped}"
  "    *) set -- \"$@\" \"$arg\" ;;\n"
  "  esac\n"
  "done\n"
  "exec '${VELMO_QT_MOC}' \"$@\"\n")
velmo_write_script(${VELMO_MOC} "${moc_text}")

# rcc through a small launcher that gives every resource the same modification time: rcc
# stores each file's time in the generated source, and a fresh clone's files are as new as the
# clone, so no compile of a resource would ever hit the cache of another clone. Nothing of ours
# reads a resource's time. Replacing Qt5::rcc's location covers AUTORCC and qt5_add_resources.
get_target_property(VELMO_QT_RCC Qt5::rcc IMPORTED_LOCATION)
if(NOT VELMO_QT_RCC MATCHES "velmo-rcc$")
  set(VELMO_RCC ${CMAKE_BINARY_DIR}/velmo-rcc)
  velmo_write_script(${VELMO_RCC}
    "#!/bin/sh\nQT_RCC_SOURCE_DATE_OVERRIDE=1 exec '${VELMO_QT_RCC}' \"$@\"\n")
  set_target_properties(Qt5::rcc PROPERTIES IMPORTED_LOCATION ${VELMO_RCC})
endif()

# mold links the many shared libraries and test programs several times faster than ld.bfd.
find_program(VELMO_MOLD mold)
if(VELMO_MOLD)
  add_link_options(-fuse-ld=mold)
  # Static constructors and cold blocks in sections of their own, as ld.bfd places them: mold
  # otherwise spreads the constructors over the whole text, and a start faulted in nearly all of it.
  add_link_options(LINKER:-z,keep-text-section-prefix)
  # By default mold's parent exits while a child it forked still finishes with the output; a step
  # after the link that runs the program (the x11 tests' discovery) then met "Text file busy".
  # Targets that velmo_link_in_start_order hands to lld are left out: lld takes no such option.
  add_link_options("$<$<NOT:$<STREQUAL:$<TARGET_PROPERTY:VELMO_LINKER>,lld>>:-Wl,--no-fork>")
endif()
# Every function in a section of its own, so that a link can place them in an order of its own
# (velmo_link_in_start_order). mold cannot order functions; lld can.
add_compile_options(-ffunction-sections)
find_program(VELMO_LLD ld.lld)
# lld 15 and later pack the relative relocations (DT_RELR) and name the glibc version that reads
# them; lld 14 cannot name it, and glibc refuses the library. gcc takes the linker named ld.lld
# from the folder given with -B.
find_program(VELMO_LLD_RELR NAMES ld.lld-16 ld.lld-15 ld.lld-17 ld.lld-18 ld.lld-19)
if(VELMO_LLD_RELR)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/velmo-lld)
  file(CREATE_LINK ${VELMO_LLD_RELR} ${CMAKE_BINARY_DIR}/velmo-lld/ld.lld SYMBOLIC)
endif()

# Sources of one target compile together in batches; a source that cannot join one is marked
# with SKIP_UNITY_BUILD_INCLUSION where its target is declared. The batch files are ours
# (cmake/VelmoUnity.cmake), written once every target is declared.
option(VELMO_UNITY_BUILD "Compile the sources of a target in batches" ON)
set(CMAKE_UNITY_BUILD ${VELMO_UNITY_BUILD})
set(CMAKE_UNITY_BUILD_BATCH_SIZE 12)

# A target's moc runs read only headers of the source tree (no target generates a header another
# one includes), so they need not wait until every library the target links is built: they
# start with the build and overlap the libraries' compiles.
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

# -Wsubobject-linkage fires only for files included into a batch (gcc spares the main file):
# a class of a file using a type of that file's anonymous namespace is fine.
set(VELMO_WARNING_FLAGS -Wall -Wextra -Wno-subobject-linkage)
if(VELMO_WERROR)
  list(APPEND VELMO_WARNING_FLAGS -Werror)
endif()
