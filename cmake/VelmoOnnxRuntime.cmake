# ONNX Runtime as one imported target, `onnxruntime::onnxruntime`, from the copy that
# scripts/install-onnxruntime.sh keeps outside the sources (pinned in
# scripts/third-party/onnxruntime.txt). The library is copied into build/bin under its soname, so
# what links it finds it beside itself through $ORIGIN, as in an installed copy. Every user of the
# C++ API agrees on ORT_API_MANUAL_INIT: the runner picks its API table itself.
# Without that copy (the npm registry was out of reach at set-up) VELMO_HAVE_ONNXRUNTIME is OFF:
# the model runner is built without the runtime and says so to whoever calls it, and what needs
# the runtime itself (its tests, fuzz targets and benchmark) is left out. VELMO_REQUIRE_IMPORTS=1
# in the environment (CI) makes a missing copy an error.

file(STRINGS ${CMAKE_SOURCE_DIR}/scripts/third-party/onnxruntime.txt velmo_ort_pins REGEX "^[a-z]+=")
foreach(line ${velmo_ort_pins})
  string(REGEX MATCH "^([a-z]+)=(.*)$" _ ${line})
  set(velmo_ort_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
endforeach()

if(DEFINED ENV{VELMO_THIRD_PARTY_DIR})
  set(velmo_third_party_default $ENV{VELMO_THIRD_PARTY_DIR})
else()
  set(velmo_third_party_default $ENV{HOME}/.cache/velmo/third-party)
endif()
set(VELMO_ONNXRUNTIME_DIR ${velmo_third_party_default}/onnxruntime-${velmo_ort_runtime}-${velmo_ort_version}
  CACHE PATH "ONNX Runtime's library and headers, as scripts/install-onnxruntime.sh extracts them")

set(velmo_ort_header ${VELMO_ONNXRUNTIME_DIR}/include/onnxruntime_c_api.h)
set(velmo_ort_library ${VELMO_ONNXRUNTIME_DIR}/lib/libonnxruntime.so)
set(VELMO_HAVE_ONNXRUNTIME ON)
foreach(f ${velmo_ort_header} ${velmo_ort_library})
  if(NOT EXISTS ${f})
    set(VELMO_HAVE_ONNXRUNTIME OFF)
  endif()
endforeach()
if(NOT VELMO_HAVE_ONNXRUNTIME)
  set(velmo_ort_missing "ONNX Runtime ${velmo_ort_runtime} is missing (${VELMO_ONNXRUNTIME_DIR})")
  if("$ENV{VELMO_REQUIRE_IMPORTS}" STREQUAL "1")
    message(FATAL_ERROR "${velmo_ort_missing}: run ./scripts/install-deps.sh")
  endif()
  message(WARNING "${velmo_ort_missing}: building without it. ONNX models cannot run: the model runner "
    "reports that it is not available, and its tests are skipped. Run ./scripts/install-deps.sh once the "
    "npm registry is reachable, then build again.")
  return()
endif()

# The runner asks the runtime for API table 23; older headers lack what it calls.
set(VELMO_ONNXRUNTIME_API_VERSION 23)
file(STRINGS ${velmo_ort_header} velmo_ort_api_line REGEX "^#define ORT_API_VERSION [0-9]+")
string(REGEX MATCH "[0-9]+$" velmo_ort_api "${velmo_ort_api_line}")
if(NOT velmo_ort_api OR velmo_ort_api LESS VELMO_ONNXRUNTIME_API_VERSION)
  message(FATAL_ERROR "ONNX Runtime headers in ${VELMO_ONNXRUNTIME_DIR}/include declare API version "
    "'${velmo_ort_api}'; the model runner needs ${VELMO_ONNXRUNTIME_API_VERSION} or later")
endif()

# The soname the linker records, and so the name the copy in build/bin must carry.
execute_process(COMMAND objdump -p ${velmo_ort_library} OUTPUT_VARIABLE velmo_ort_dynamic)
string(REGEX MATCH "SONAME +([^\n ]+)" _ "${velmo_ort_dynamic}")
set(velmo_ort_soname ${CMAKE_MATCH_1})
if(NOT velmo_ort_soname)
  set(velmo_ort_soname libonnxruntime.so)
endif()
set(velmo_ort_copy ${CMAKE_BINARY_DIR}/bin/${velmo_ort_soname})
add_custom_command(OUTPUT ${velmo_ort_copy}
  COMMAND ${CMAKE_COMMAND} -E copy ${velmo_ort_library} ${velmo_ort_copy}
  DEPENDS ${velmo_ort_library}
  COMMENT "Copying ONNX Runtime into bin"
  VERBATIM)
add_custom_target(velmo_onnxruntime_copy DEPENDS ${velmo_ort_copy})

add_library(onnxruntime::onnxruntime SHARED IMPORTED GLOBAL)
set_target_properties(onnxruntime::onnxruntime PROPERTIES
  IMPORTED_LOCATION ${velmo_ort_copy}
  IMPORTED_SONAME ${velmo_ort_soname}
  INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${VELMO_ONNXRUNTIME_DIR}/include
  INTERFACE_INCLUDE_DIRECTORIES ${VELMO_ONNXRUNTIME_DIR}/include
  INTERFACE_COMPILE_DEFINITIONS "ORT_API_MANUAL_INIT;VELMO_ONNXRUNTIME_API_VERSION=${VELMO_ONNXRUNTIME_API_VERSION};VELMO_HAVE_ONNXRUNTIME=1")
add_dependencies(onnxruntime::onnxruntime velmo_onnxruntime_copy)
message(STATUS "ONNX Runtime ${velmo_ort_runtime} (API ${velmo_ort_api}) from ${VELMO_ONNXRUNTIME_DIR}")
