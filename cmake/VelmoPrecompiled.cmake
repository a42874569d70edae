# Two precompiled headers, each compiled once per build and reused by many targets: one for the
# libraries, programs and benchmarks (-O2), one for the tests (-O0, with the test printers and
# GoogleTest). Qt's and GoogleTest's headers are most of what a batch parses; one image of them
# for each kind saves about 1.7 s of a test batch and of a library batch. (One image per target
# cost more to make than it saved.) cmake/precompiled/ lists what goes in: headers from outside
# the project, so that a change of ours does not rebuild every source.
#
# gcc takes an image only where the compile's flags match the ones it was made with; -Winvalid-pch
# (an error with VELMO_WERROR) names any compile that would quietly parse everything again. Its
# macros must be defined alike, so each image is made with the definitions every user of it has
# (Qt Core's and ours), none of a target's own, and everything compiles with -pthread, as the
# flags of several libraries (libsecret, libpulse) ask. A program without Qt, or with flags of
# its own that change the headers (-fopenmp), takes PRECOMPILED NONE.
option(VELMO_PRECOMPILED_HEADERS "Compile the common Qt and GoogleTest headers once per build" ON)

# Declares `owner`, an object library that makes the image of `header` (a path from the source
# folder) with its own compile settings; the caller gives it those of the targets that reuse it.
# The image's header is named as written, not by its absolute path, so that the image and every
# compile using it hit the compiler cache of a clone in another folder.
function(velmo_precompiled_owner owner header)
  set(anchor ${CMAKE_BINARY_DIR}/precompiled/${owner}.cpp)
  if(NOT EXISTS ${anchor})
    file(WRITE ${anchor} "// The image of ${header} is this target's product.\n")
  endif()
  add_library(${owner} OBJECT ${anchor})
  set_target_properties(${owner} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF UNITY_BUILD OFF)
  target_compile_options(${owner} PRIVATE ${VELMO_WARNING_FLAGS} -pthread)
  target_compile_definitions(${owner} PRIVATE QT_NO_CAST_FROM_BYTEARRAY QT_USE_QSTRINGBUILDER)
  target_include_directories(${owner} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_precompile_headers(${owner} PRIVATE "\"${header}\"")
endfunction()

# The image for libraries and programs: made with Qt Core's definitions only (every target of ours
# links Qt Core; a definition such as QT_WIDGETS_LIB that a user has beyond them changes nothing
# in these headers), but with the include folders of the Qt modules it reads.
function(velmo_library_precompiled_owner)
  if(NOT VELMO_PRECOMPILED_HEADERS)
    return()
  endif()
  find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets)
  velmo_precompiled_owner(velmo_library_pch cmake/precompiled/Library.h)
  target_link_libraries(velmo_library_pch PRIVATE Qt5::Core)
  foreach(module Gui Widgets)
    get_target_property(dirs Qt5::${module} INTERFACE_INCLUDE_DIRECTORIES)
    target_include_directories(velmo_library_pch SYSTEM PRIVATE ${dirs})
  endforeach()
endfunction()

# `target` compiles with the image of `owner`; NONE or an owner never declared leaves it without.
# Loading an image takes about half a second to a second: the target's moc file, which reads
# little beyond the target's own headers, does better without.
function(velmo_use_precompiled target owner)
  if(VELMO_PRECOMPILED_HEADERS AND TARGET ${owner})
    target_precompile_headers(${target} REUSE_FROM ${owner})
    target_compile_options(${target} PRIVATE -pthread)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
      TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()
