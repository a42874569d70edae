# The scene-text list for lupdate: every text value once, escaped so that lupdate reads back the
# exact text (quotes, backslashes, line breaks, list separators and brackets), glyph texts and
# non-texts left out, files that are not scenes skipped.
foreach(var VELMO_CMAKE_DIR FIXTURE WORK)
  if(NOT ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/broken.json "{\"nodes\": [")
file(WRITE ${WORK}/array.json "[1, 2]")

set(list ${WORK}/SceneTexts.cpp)
execute_process(COMMAND ${CMAKE_COMMAND} -DOUTPUT=${list} "-DSCENES=${FIXTURE};${WORK}/broken.json;${WORK}/array.json"
                        -P ${VELMO_CMAKE_DIR}/VelmoSceneTexts.cmake
                RESULT_VARIABLE status ERROR_VARIABLE warnings)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the list script failed: ${warnings}")
endif()
foreach(skipped broken.json array.json)
  string(FIND "${warnings}" "${skipped}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no warning for ${skipped}: ${warnings}")
  endif()
endforeach()

file(STRINGS ${list} entries REGEX "^QT_TRANSLATE_NOOP")
list(LENGTH entries count)
if(NOT count EQUAL 3)
  message(FATAL_ERROR "expected three texts, got ${count}: ${entries}")
endif()

# lupdate must read back the texts exactly.
find_program(LUPDATE lupdate)
if(NOT LUPDATE)
  message(STATUS "lupdate is not installed; the read-back is not checked")
  return()
endif()
execute_process(COMMAND ${LUPDATE} -silent -locations none ${list} -ts ${WORK}/probe.ts RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed on the list")
endif()
file(READ ${WORK}/probe.ts ts)
set(expected
  "<name>MotionGraphic</name>"
  "<source>Say &quot;copy&quot; \\ now\;\nthen [paste] @S</source>"
  "<source>Pin to screen</source>"
  "<source>Übersetzen 翻訳</source>")
foreach(text IN LISTS expected)
  string(FIND "${ts}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "lupdate did not read \"${text}\" from the list:\n${ts}")
  endif()
endforeach()
foreach(glyph "<source>...</source>" "<source>B</source>")
  string(FIND "${ts}" "${glyph}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the glyph text ${glyph} was listed")
  endif()
endforeach()
