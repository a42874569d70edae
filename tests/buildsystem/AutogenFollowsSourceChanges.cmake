# Builds a small Qt project with our CMake modules, then changes its sources the way a merge or a
# checkout does and builds the same folder again: each build must succeed, which it cannot when
# moc skipped a class that arrived (undefined meta-object, missing "X.moc") or one that left.

foreach(var VELMO_CMAKE_DIR NINJA WORK)
  if(NOT ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()
set(src ${WORK}/src)
set(bin ${WORK}/build)
file(REMOVE_RECURSE ${WORK})

file(WRITE ${src}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(AutogenFixture CXX)
list(APPEND CMAKE_MODULE_PATH \"${VELMO_CMAKE_DIR}\")
include(VelmoTargets)
include(VelmoUnity)
include(VelmoAutogen)
set(CMAKE_CXX_STANDARD 17)
set(CMAKE_UNITY_BUILD ON)
set(CMAKE_AUTOMOC ON)
find_package(Qt5 5.15 REQUIRED COMPONENTS Core)
velmo_collect_sources(srcs \${CMAKE_CURRENT_SOURCE_DIR}/app)
add_executable(fixture \${srcs})
target_link_libraries(fixture PRIVATE Qt5::Core)
velmo_unity_batches()
velmo_autogen_follow_sources()
")

# A class in a header of its own, used by a source of its own (so the link needs its moc).
function(write_header_class name)
  file(WRITE ${src}/app/${name}.h "#pragma once
#include <QObject>
class ${name} : public QObject
{
    Q_OBJECT
signals:
    void sigChanged();
};
")
  file(WRITE ${src}/app/${name}.cpp "#include \"${name}.h\"
void use${name}() { ${name} object; emit object.sigChanged(); }
")
endfunction()

# A class declared in a source that includes its own moc output.
function(write_local_class name)
  file(WRITE ${src}/app/${name}.cpp "#include <QObject>
class ${name} : public QObject
{
    Q_OBJECT
signals:
    void sigChanged();
};
void use${name}() { ${name} object; emit object.sigChanged(); }
#include \"${name}.moc\"
")
endfunction()

function(remove_class name)
  file(REMOVE ${src}/app/${name}.h ${src}/app/${name}.cpp)
endfunction()

function(build step)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${bin} --parallel 2
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "build after '${step}' failed:\n${out}")
  endif()
endfunction()

file(WRITE ${src}/app/main.cpp "int main() { return 0; }\n")
write_header_class(Existing)
execute_process(COMMAND ${CMAKE_COMMAND} -S ${src} -B ${bin} -G Ninja -DCMAKE_MAKE_PROGRAM=${NINJA}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "configure failed:\n${out}")
endif()
build("first build")

# Each step: its name, then what changes in the sources (function:class, comma-separated); the
# same build folder builds again after each.
set(steps
  "header class added|write_header_class:Added"
  "source with its own moc added|write_local_class:Local"
  "header class removed (older checkout)|remove_class:Added"
  "local class removed (older checkout)|remove_class:Local"
  "both back (newer checkout)|write_header_class:Added,write_local_class:Local")
foreach(step IN LISTS steps)
  string(REGEX MATCH "^([^|]*)\\|(.*)$" matched "${step}")
  set(name "${CMAKE_MATCH_1}")
  string(REPLACE "," ";" actions "${CMAKE_MATCH_2}")
  foreach(action IN LISTS actions)
    string(REPLACE ":" ";" call "${action}")
    list(POP_FRONT call function)
    cmake_language(CALL ${function} ${call})
  endforeach()
  build("${name}")
endforeach()

file(REMOVE_RECURSE ${WORK})
