# Helpers that give every target of ours the same shape.
#
#   velmo_add_library(NAME <target> [QT <components>] [LINKS <public>] [PRIVATE_LINKS <private>])
#       A shared library made of every source below the calling folder.
#   velmo_add_static(NAME ...)            The same, as a static library (platform layer, test support).
#   velmo_add_test(NAME <exe> [X11] [SOURCES ...] [LINKS ...])
#       A GoogleTest executable; tests are discovered at build time without a display.
#       X11 tests get the ctest label "x11"; each test process runs under an Xvfb of its own.
#   velmo_add_benchmark(NAME <exe> [SOURCES ...] [LINKS ...])
#   velmo_add_on_demand_library(NAME <lib> SOURCES ... [QT ...] [LINKS ...])
#       A library the program loads when first needed (OnDemandLibrary), never links.
#   velmo_make_unloadable(<target> ...)   Libraries the program may unload again.
#   velmo_link_in_start_order(<target> [SEARCHED_FIRST <libraries>])
#       What a start runs of the library lies together; the libraries named are searched first.
#   velmo_build_into_program(<program> <core> [LOADED <libraries>])
#       The libraries of ours the program's core links become part of the program's library.
#   velmo_add_built_resources(<target> <name> <prefix> <alias>=<file> ...)
#       Files made at build time compiled into <target>'s Qt resources under <prefix>.
#   Libraries take PRECOMPILED NONE where their flags differ from the shared precompiled
#   header's (cmake/VelmoPrecompiled.cmake).

include(GoogleTest OPTIONAL)

# Adds every child folder of `parent` (relative to the calling folder) that has a CMakeLists.txt,
# so a new library or test folder needs no edit of a shared file.
function(velmo_add_subdirectories parent)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/${parent}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

function(velmo_collect_sources out dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
    ${dir}/*.cpp ${dir}/*.c ${dir}/*.h ${dir}/*.hpp ${dir}/*.qrc ${dir}/*.ui)
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# PRECOMPILED names the precompiled header the target reuses (cmake/VelmoPrecompiled.cmake):
# the libraries' unless told otherwise, NONE for none.
function(velmo_setup_target target)
  cmake_parse_arguments(ARG "" "PRECOMPILED" "" ${ARGN})
  if(NOT ARG_PRECOMPILED)
    set(ARG_PRECOMPILED velmo_library_pch)
  endif()
  velmo_use_precompiled(${target} ${ARG_PRECOMPILED})
  target_compile_options(${target} PRIVATE ${VELMO_WARNING_FLAGS})
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${CMAKE_SOURCE_DIR}/libs>
    $<BUILD_INTERFACE:${CMAKE_SOURCE_DIR}>)
  target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_BYTEARRAY QT_USE_QSTRINGBUILDER)
  set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${VELMO_MOC})
endfunction()

function(velmo_qt_links out)
  set(libs)
  foreach(c ${ARGN})
    find_package(Qt5 5.15 REQUIRED COMPONENTS ${c})
    list(APPEND libs Qt5::${c})
  endforeach()
  set(${out} ${libs} PARENT_SCOPE)
endfunction()

function(_velmo_library kind)
  cmake_parse_arguments(ARG "" "NAME;EXPORT_MACRO;PRECOMPILED" "QT;LINKS;PRIVATE_LINKS;SOURCES" ${ARGN})
  if(ARG_SOURCES)
    set(srcs ${ARG_SOURCES})
  else()
    velmo_collect_sources(srcs ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  add_library(${ARG_NAME} ${kind} ${srcs})
  velmo_setup_target(${ARG_NAME} PRECOMPILED "${ARG_PRECOMPILED}")
  velmo_qt_links(qtlibs Core ${ARG_QT})
  target_link_libraries(${ARG_NAME} PUBLIC ${qtlibs} ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
  string(TOUPPER ${ARG_NAME} upper)
  target_compile_definitions(${ARG_NAME} PRIVATE ${upper}_LIBRARY)
endfunction()

function(velmo_add_library)
  _velmo_library(SHARED ${ARGN})
  cmake_parse_arguments(ARG "" "NAME" "" ${ARGN})
  set_property(TARGET ${ARG_NAME} PROPERTY VELMO_LIBRARY ON)
  set_property(GLOBAL APPEND PROPERTY VELMO_LIBRARIES ${ARG_NAME})
  # A deferred call's arguments are read when it runs: the name goes in as text.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL _velmo_library_links [[${ARG_NAME}]])")
endfunction()

# <library>_links: what the library links, for a target that takes its objects
# (velmo_build_into_program). Made once the library's folder has declared all of it, in that
# folder, where the names of the packages it found mean something.
function(_velmo_library_links library)
  add_library(${library}_links INTERFACE)
  get_target_property(items ${library} LINK_LIBRARIES)
  foreach(item ${items})
    if(NOT item MATCHES "^::@")
      target_link_libraries(${library}_links INTERFACE ${item})
    endif()
  endforeach()
endfunction()

# The functions a start runs, in the order of cmake/VelmoStartOrder.txt (written by
# scripts/make-start-order.py), lie together at the front of the library's code. A start runs
# about a tenth of the code of the libraries it loads, spread over all of it, and the kernel maps
# a library's pages in blocks of up to a large folio around each page touched: so nearly all of
# their code was resident (3.3 of the program library's 4 MB, 1,000 functions run). Names the
# list has and the library does not (renamed since, or another library's) are passed over.
# Its relative relocations are packed where the linker can (DT_RELR): the loader reads the whole
# table at every start, and the 17,000 relative entries took 0.4 MB of it at 24 bytes each.
# SEARCHED_FIRST: the loader looks each symbol a relocation names up in the libraries in the
# order of their DT_NEEDED entries, which follow the link line. Qt's Widgets, Core and Gui and the
# C++ library hold nearly every symbol the library's 31,000 relocations name (its vtables), and
# Qt's own relocations are looked up in the same order; last in that order, each lookup passed
# thirty others first. lld takes its inputs in any order, so they are named before the objects.
function(velmo_link_in_start_order target)
  cmake_parse_arguments(ARG "" "" "SEARCHED_FIRST" ${ARGN})
  if(NOT VELMO_LLD AND NOT VELMO_LLD_RELR)
    return()
  endif()
  set(first)
  foreach(library ${ARG_SEARCHED_FIRST})
    if(TARGET ${library})
      list(APPEND first $<TARGET_FILE:${library}>)
    else()
      list(APPEND first ${library})
    endif()
  endforeach()
  if(first)
    target_link_options(${target} BEFORE PRIVATE ${first})
  endif()
  set(order ${CMAKE_SOURCE_DIR}/cmake/VelmoStartOrder.txt)
  if(VELMO_LLD_RELR)
    target_link_options(${target} PRIVATE -B${CMAKE_BINARY_DIR}/velmo-lld/ LINKER:-z,pack-relative-relocs)
  endif()
  target_link_options(${target} PRIVATE -fuse-ld=lld LINKER:--symbol-ordering-file=${order}
    LINKER:--no-warn-symbol-ordering)
  set_property(TARGET ${target} PROPERTY VELMO_LINKER lld)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${order})
endfunction()

function(velmo_add_static)
  _velmo_library(STATIC ${ARGN})
endfunction()

# How long ctest lets one test entry run. Sanitized code runs several times slower, so its build
# allows three times as long, and ThreadSanitizer's, about ten times slower, twelve times (the
# torn-frames table of the long screenshot ran 230 s, and timed out at 900); ctest's --timeout
# cannot, as it covers only tests that set none.
function(_velmo_test_timeout out)
  if(VELMO_TSAN)
    set(${out} 3600 PARENT_SCOPE)
  elseif(VELMO_SANITIZE)
    set(${out} 900 PARENT_SCOPE)
  else()
    set(${out} 300 PARENT_SCOPE)
  endif()
endfunction()

# Tests compile unoptimised: their own code is thin (the work is in the optimised libraries they
# link) and they are about half of a cold build's compiling, which -O0 halves.
function(_velmo_test_compile_options target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-O0>)
endfunction()

# The precompiled header of the tests, made with what every test compiles with: the test main's
# and support library's settings (not a test's own QT parameter) and the tests' flags. Call before
# the first test is declared.
function(velmo_test_precompiled_owner)
  if(NOT VELMO_PRECOMPILED_HEADERS)
    return()
  endif()
  velmo_precompiled_owner(velmo_test_pch cmake/precompiled/Test.h)
  _velmo_test_compile_options(velmo_test_pch)
  velmo_qt_links(qtlibs Core Gui Widgets Test)
  target_link_libraries(velmo_test_pch PRIVATE velmo_test_main velmo_test_support ${qtlibs})
endfunction()

function(velmo_add_test)
  cmake_parse_arguments(ARG "X11" "NAME;TIMEOUT" "SOURCES;LINKS;QT" ${ARGN})
  _velmo_test_timeout(timeout)
  # A longer limit for tests that read the screen with tesseract step by step.
  if(ARG_TIMEOUT AND ARG_TIMEOUT GREATER timeout)
    set(timeout ${ARG_TIMEOUT})
  endif()
  if(ARG_SOURCES)
    set(srcs ${ARG_SOURCES})
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  endif()
  add_executable(${ARG_NAME} ${srcs})
  velmo_setup_target(${ARG_NAME} PRECOMPILED velmo_test_pch)
  velmo_qt_links(qtlibs Core Gui Widgets Test ${ARG_QT})
  if(ARG_X11)
    set(main velmo_test_main_x11)
  else()
    set(main velmo_test_main)
  endif()
  target_link_libraries(${ARG_NAME} PRIVATE ${main} velmo_test_support ${ARG_LINKS} ${qtlibs})
  add_dependencies(${ARG_NAME} VelmoOnDemandLibraries)
  _velmo_test_compile_options(${ARG_NAME})
  if(NOT TARGET velmo_test_pch)
    # Every test prints Qt values readably in its failure messages (the precompiled header
    # brings the printers where there is one).
    target_compile_options(${ARG_NAME} PRIVATE -include ${CMAKE_SOURCE_DIR}/tests/support/QtPrinters.h)
    # The moc file of a test is mostly empty; the printers' Qt headers would make up nearly all of
    # its compile (about 1.5 s for each of some 160 tests).
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}_autogen/mocs_compilation.cpp
      TARGET_DIRECTORY ${ARG_NAME} PROPERTIES COMPILE_DEFINITIONS VELMO_NO_QT_PRINTERS)
  endif()
  if(ARG_X11)
    # Each x11 test process starts its own Xvfb (the test main) and sees only its own windows, so
    # they run side by side; with their programs they wait more than they compute (four at a
    # time on two cores kept those about 60 % busy), so each counts as one processor.
    # Parameterised tests keep their parameter's name only: with the printed value (often raw
    # bytes) in it, a test's name held spaces that ctest cannot read back from its timings.
    # CMake's discovery runs the program right after its link and gives up on "Text file busy":
    # it comes after a step that waits until the program runs (the two run in this order).
    add_custom_command(TARGET ${ARG_NAME} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -D PROGRAM=$<TARGET_FILE:${ARG_NAME}> -D ARGS=--gtest_list_tests -D QUIET=ON
              -P ${PROJECT_SOURCE_DIR}/cmake/VelmoRunBuiltProgram.cmake
      VERBATIM)
    gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT ${timeout}
      ENVIRONMENT "VELMO_TEST_BINARY_DIR=${CMAKE_BINARY_DIR}" LABELS x11 SKIP_RETURN_CODE 77)
  else()
    _velmo_discover_test_suites(${ARG_NAME} offscreen ${timeout})
  endif()
endfunction()

# One ctest entry per test suite of the executable (see VelmoSuiteDiscovery.cmake).
function(_velmo_discover_test_suites name label timeout)
  set(ctest_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites_include.cmake")
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D "TEST_EXECUTABLE=$<TARGET_FILE:${name}>" -D "CTEST_FILE=${ctest_file}"
      -D "TEST_WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}" -D "TEST_BINARY_DIR=${CMAKE_BINARY_DIR}"
      -D "TEST_LABEL=${label}" -D "TEST_TIMEOUT=${timeout}" -P "${CMAKE_SOURCE_DIR}/cmake/VelmoSuiteDiscovery.cmake"
    BYPRODUCTS "${ctest_file}" VERBATIM)
  file(WRITE "${include_file}"
    "if(EXISTS \"${ctest_file}\")\n  include(\"${ctest_file}\")\nelse()\n"
    "  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

function(velmo_add_benchmark)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;LINKS;QT" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  velmo_setup_target(${ARG_NAME})
  velmo_qt_links(qtlibs Core Gui Widgets ${ARG_QT})
  target_link_libraries(${ARG_NAME} PRIVATE velmo_bench_main ${ARG_LINKS} ${qtlibs})
  add_dependencies(${ARG_NAME} VelmoOnDemandLibraries)
endfunction()

# What only some commands need, with the libraries it links, stays out of the program's start:
# such a library is loaded by name at its first use (platform/kits/OnDemandLibrary) from the
# folder of the other libraries. Whatever runs the program's code is built after all of them
# (the target VelmoOnDemandLibraries).
function(velmo_add_on_demand_library)
  cmake_parse_arguments(ARG "" "NAME;PRECOMPILED" "SOURCES;QT;LINKS" ${ARGN})
  add_library(${ARG_NAME} MODULE ${ARG_SOURCES})
  velmo_setup_target(${ARG_NAME} PRECOMPILED "${ARG_PRECOMPILED}")
  velmo_qt_links(qtlibs Core ${ARG_QT})
  target_link_libraries(${ARG_NAME} PRIVATE ${qtlibs} ${ARG_LINKS})
  add_dependencies(VelmoOnDemandLibraries ${ARG_NAME})
  set_property(GLOBAL APPEND PROPERTY VELMO_ON_DEMAND_LIBRARIES ${ARG_NAME})
endfunction()

# The shared libraries of ours that `core` links, directly or through others, in the order their
# static constructors must run (a library after those it links).
function(_velmo_program_libraries core out)
  set(order)
  set(visiting)
  function(_velmo_visit target)
    if(NOT TARGET ${target} OR target IN_LIST visiting)
      return()
    endif()
    list(APPEND visiting ${target})
    set(visiting ${visiting} PARENT_SCOPE)
    set(links)
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(items ${target} ${property})
      if(items)
        list(APPEND links ${items})
      endif()
    endforeach()
    foreach(item ${links})
      _velmo_visit(${item})
    endforeach()
    get_target_property(ours ${target} VELMO_LIBRARY)
    if(ours)
      list(APPEND order ${target})
    endif()
    set(order ${order} PARENT_SCOPE)
    set(visiting ${visiting} PARENT_SCOPE)
  endfunction()
  _velmo_visit(${core})
  set(${out} ${order} PARENT_SCOPE)
endfunction()

# The program's own library holds the code of every shared library of ours its core links,
# instead of loading them beside it: 27 libraries each mapped its symbol tables, relocations and
# partly used pages (6 MB of a start, with their code already in the start's order), and their
# lookups were most of the loader's time. `program` takes their objects and what they link
# outside ours; the libraries themselves stay for the tests and the other programs. Whatever the
# program may load later (`LOADED`, every other library of ours and the on-demand ones) is built
# against their headers only and takes their code from the program, as the program's own
# classes: loading them beside it would run a second copy of each, with statics of its own.
# Tests and programs linking such a library link the program's libraries it uses themselves.
# Sets VELMO_PROGRAM_LIBRARIES and VELMO_PROGRAM_DEPENDANTS in the caller.
function(velmo_build_into_program program core)
  cmake_parse_arguments(ARG "" "" "LOADED" ${ARGN})
  _velmo_program_libraries(${core} libraries)
  foreach(library ${libraries})
    target_sources(${program} PRIVATE $<TARGET_OBJECTS:${library}>)
    target_link_libraries(${program} PRIVATE ${library}_links)
    # Its headers, without its code.
    add_library(${library}_headers INTERFACE)
    target_include_directories(${library}_headers INTERFACE
      $<TARGET_PROPERTY:${library},INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(${library}_headers INTERFACE
      $<TARGET_PROPERTY:${library},INTERFACE_COMPILE_DEFINITIONS>)
  endforeach()
  # The libraries themselves come with the core's and their own links; nothing of theirs is used
  # from them now (checked after the link).
  target_link_options(${program} PRIVATE LINKER:--as-needed)

  get_property(others GLOBAL PROPERTY VELMO_LIBRARIES)
  get_property(on_demand GLOBAL PROPERTY VELMO_ON_DEMAND_LIBRARIES)
  set(dependants)
  set(checked $<TARGET_FILE:${program}>)
  foreach(target ${others} ${on_demand} ${ARG_LOADED})
    if(target IN_LIST libraries OR target IN_LIST dependants)
      continue()
    endif()
    list(APPEND dependants ${target})
    list(APPEND checked $<TARGET_FILE:${target}>)
    set_property(TARGET ${target} PROPERTY VELMO_LOADED_BY_PROGRAM ON)
    get_target_property(items ${target} LINK_LIBRARIES)
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    set(own)
    set(passed)
    foreach(item ${items})
      if(item IN_LIST libraries)
        list(APPEND own ${item}_headers)
        list(APPEND passed ${item})
      else()
        list(APPEND own ${item})
      endif()
    endforeach()
    # What links this library links the program's libraries it uses, unless that is another
    # library the program loads.
    set(offered)
    foreach(item ${interface} ${passed})
      if(item IN_LIST libraries)
        list(APPEND offered "$<$<NOT:$<BOOL:$<TARGET_PROPERTY:VELMO_LOADED_BY_PROGRAM>>>:${item}>")
      elseif(item)
        list(APPEND offered ${item})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES offered)
    set_property(TARGET ${target} PROPERTY LINK_LIBRARIES ${own})
    set_property(TARGET ${target} PROPERTY INTERFACE_LINK_LIBRARIES ${offered})
    # Needed by this library, not by the program linking it: its link must keep them all.
    set_property(TARGET ${target} APPEND PROPERTY INTERFACE_LINK_OPTIONS
      "$<$<NOT:$<BOOL:$<TARGET_PROPERTY:VELMO_LOADED_BY_PROGRAM>>>:-Wl,--no-as-needed>")
  endforeach()

  set(needed)
  foreach(library ${libraries})
    list(APPEND needed lib${library}.so)
  endforeach()
  add_custom_command(TARGET ${program} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DREADELF=${CMAKE_READELF} "-DFILES=${checked}"
      "-DFORBIDDEN=${needed}" -P ${CMAKE_SOURCE_DIR}/cmake/VelmoCheckNeeded.cmake
    VERBATIM)
  set(VELMO_PROGRAM_LIBRARIES ${libraries} PARENT_SCOPE)
  set(VELMO_PROGRAM_DEPENDANTS ${dependants} PARENT_SCOPE)
endfunction()

# A library the program unloads again when nothing of it is in use (OnDemandLibrary::release),
# with those only it brings in. Either of two things would keep it loaded for the rest of the run:
# GCC's unique binding of the statics of inline functions and templates (STB_GNU_UNIQUE), and a
# library the system never unloads (libopenmpt, x265 ...) binding to the standard library's
# template code it exports (VelmoUnloadable.map keeps those its own). The program's own library
# is loaded globally, so the statics it holds too are still shared with it.
function(velmo_make_unloadable)
  foreach(target ${ARGN})
    target_compile_options(${target} PRIVATE -fno-gnu-unique)
    target_link_options(${target} PRIVATE -Wl,--version-script=${CMAKE_SOURCE_DIR}/cmake/VelmoUnloadable.map)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/VelmoUnloadable.map)
  endforeach()
endfunction()

# A library of the platform layer: shared, so that each service has one backend slot per
# process; an interface target while it has no sources yet.
function(velmo_add_platform_library)
  cmake_parse_arguments(ARG "" "NAME" "QT;LINKS;PRIVATE_LINKS" ${ARGN})
  file(GLOB_RECURSE cpps CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(cpps)
    velmo_add_library(${ARGN})
    target_link_libraries(${ARG_NAME} PUBLIC VelmoPlatformCommon)
  else()
    add_library(${ARG_NAME} INTERFACE)
    target_include_directories(${ARG_NAME} INTERFACE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/libs)
    target_link_libraries(${ARG_NAME} INTERFACE VelmoPlatformCommon ${ARG_LINKS})
  endif()
endfunction()

# Every target declared in `dir` and the folders below it.
function(_velmo_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    _velmo_targets_below(${sub} sub_targets)
    list(APPEND targets ${sub_targets})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Every target of the project that compiles sources (not an interface library, not a utility).
function(velmo_compiled_targets out)
  _velmo_targets_below(${CMAKE_SOURCE_DIR} targets)
  set(compiled)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY" AND NOT type STREQUAL "UTILITY")
      list(APPEND compiled ${target})
    endif()
  endforeach()
  set(${out} ${compiled} PARENT_SCOPE)
endfunction()

# rcc by hand: the files do not exist yet when CMake would list a resource's files for AUTORCC.
function(velmo_add_built_resources target name prefix)
  set(entries "")
  set(files)
  foreach(pair ${ARGN})
    string(REPLACE "=" ";" parts "${pair}")
    list(GET parts 0 alias)
    list(GET parts 1 file)
    string(APPEND entries "<file alias=\"${alias}\">${file}</file>")
    list(APPEND files ${file})
  endforeach()
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc)
  file(CONFIGURE OUTPUT ${qrc} @ONLY CONTENT
    "<RCC><qresource prefix=\"@prefix@\">@entries@</qresource></RCC>\n")
  set_source_files_properties(${qrc} PROPERTIES SKIP_AUTORCC ON)
  set(rcc ${CMAKE_CURRENT_BINARY_DIR}/qrc_${name}.cpp)
  add_custom_command(OUTPUT ${rcc}
    COMMAND Qt5::rcc --name ${name} --output ${rcc} ${qrc}
    DEPENDS ${files} ${qrc}
    VERBATIM)
  set_source_files_properties(${rcc} PROPERTIES SKIP_AUTOMOC ON SKIP_AUTOGEN ON)
  target_sources(${target} PRIVATE ${rcc})
endfunction()
