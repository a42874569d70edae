# The program's interface texts and their languages.
#
# Each folder of app/, libs/*/ and platform/*/ is one text unit: lupdate reads its sources, and
# its translations/<code>.ts hold its texts in each language. Every <code>.ts of every unit
# becomes one catalogue bin/language/<code>.qm (English, the source language, has none), and
# Qt's own texts bin/language_qt/qt_<code>.qm. The interface offers exactly the codes found
# in bin/language, so a language ships only when every unit translates all of its texts
# (tests/languages checks that against a fresh lupdate of the sources).
#
#   velmo_add_lupdate_inputs(<unit folder> <target> <file>...)   files lupdate reads beside the
#       unit's sources (text lists that <target> generates)
#   velmo_translations()                                 called once every target exists
#
# `cmake --build <dir> --target velmo_lupdate` refreshes every unit's translations/*.ts from its
# sources; texts that left the sources are dropped.

function(velmo_add_lupdate_inputs unit target)
  set_property(GLOBAL APPEND PROPERTY VELMO_LUPDATE_INPUTS_${unit} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY VELMO_LUPDATE_INPUT_TARGETS ${target})
endfunction()

function(_velmo_text_units out)
  set(units app)
  foreach(parent libs platform)
    file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${parent}/*)
    list(SORT children)
    foreach(child ${children})
      if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_SOURCE_DIR}/${child}/CMakeLists.txt)
        list(APPEND units ${child})
      endif()
    endforeach()
  endforeach()
  set(${out} ${units} PARENT_SCOPE)
endfunction()

function(_velmo_catalogues)
  find_program(VELMO_LRELEASE NAMES lrelease HINTS /usr/lib/qt5/bin REQUIRED)
  find_program(VELMO_LCONVERT NAMES lconvert HINTS /usr/lib/qt5/bin REQUIRED)
  find_path(VELMO_QT_TRANSLATIONS NAMES qtbase_de.qm HINTS /usr/share/qt5/translations REQUIRED)
  file(GLOB ts_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/translations/*.ts
    ${CMAKE_SOURCE_DIR}/libs/*/translations/*.ts ${CMAKE_SOURCE_DIR}/platform/*/translations/*.ts)
  set(codes)
  foreach(ts ${ts_files})
    get_filename_component(code ${ts} NAME_WE)
    list(APPEND codes ${code})
    list(APPEND ts_${code} ${ts})
  endforeach()
  list(REMOVE_DUPLICATES codes)
  set(outputs)
  foreach(code ${codes})
    set(qm ${CMAKE_BINARY_DIR}/bin/language/${code}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/bin/language
      COMMAND ${VELMO_LRELEASE} -silent ${ts_${code}} -qm ${qm}
      DEPENDS ${ts_${code}} VERBATIM)
    list(APPEND outputs ${qm})
    # Qt names its catalogues by language ("de") or language and country ("zh_CN").
    string(REPLACE "-" ";" parts ${code})
    list(GET parts 0 lang)
    list(GET parts 1 country)
    string(TOUPPER ${country} country)
    set(qtbase ${VELMO_QT_TRANSLATIONS}/qtbase_${lang}_${country}.qm)
    if(NOT EXISTS ${qtbase})
      set(qtbase ${VELMO_QT_TRANSLATIONS}/qtbase_${lang}.qm)
    endif()
    if(EXISTS ${qtbase})
      set(qtqm ${CMAKE_BINARY_DIR}/bin/language_qt/qt_${code}.qm)
      add_custom_command(OUTPUT ${qtqm}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/bin/language_qt
        COMMAND ${VELMO_LCONVERT} -i ${qtbase} -o ${qtqm}
        DEPENDS ${qtbase} VERBATIM)
      list(APPEND outputs ${qtqm})
    endif()
  endforeach()
  add_custom_target(velmo_translations ALL DEPENDS ${outputs})
  # The language list is read from bin/language when the settings first need it.
  add_dependencies(JuxConfiguration velmo_translations)
  set(VELMO_LANGUAGE_CODES ${codes} PARENT_SCOPE)
endfunction()

function(velmo_translations)
  _velmo_catalogues()
  find_program(VELMO_LUPDATE NAMES lupdate HINTS /usr/lib/qt5/bin REQUIRED)
  # Contexts are the classes' qualified names: lupdate resolves them through the headers, which
  # the sources include relative to these folders.
  set(arguments -locations none -extensions cpp,h
    -I ${CMAKE_SOURCE_DIR}/app -I ${CMAKE_SOURCE_DIR}/libs -I ${CMAKE_SOURCE_DIR})
  _velmo_text_units(units)
  set(commands)
  set(json_units "")
  foreach(unit ${units})
    get_property(inputs GLOBAL PROPERTY VELMO_LUPDATE_INPUTS_${unit})
    set(json_inputs "")
    foreach(input ${inputs})
      string(APPEND json_inputs "\"${input}\", ")
    endforeach()
    string(REGEX REPLACE ", $" "" json_inputs "${json_inputs}")
    string(APPEND json_units "    {\"folder\": \"${unit}\", \"inputs\": [${json_inputs}]},\n")
    file(GLOB unit_ts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${unit}/translations/*.ts)
    if(unit_ts)
      list(APPEND commands COMMAND ${VELMO_LUPDATE} -silent -no-obsolete ${arguments}
        ${CMAKE_SOURCE_DIR}/${unit} ${inputs} -ts ${unit_ts})
    endif()
  endforeach()
  add_custom_target(velmo_lupdate ${commands} VERBATIM)
  get_property(input_targets GLOBAL PROPERTY VELMO_LUPDATE_INPUT_TARGETS)
  if(input_targets)
    add_dependencies(velmo_lupdate ${input_targets})
  endif()

  # What the completeness test runs: the same lupdate over the same units.
  string(REGEX REPLACE ",\n$" "\n" json_units "${json_units}")
  set(json_arguments "")
  foreach(argument ${arguments})
    string(APPEND json_arguments "\"${argument}\", ")
  endforeach()
  string(REGEX REPLACE ", $" "" json_arguments "${json_arguments}")
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/translation-units.json CONTENT
"{
  \"lupdate\": \"${VELMO_LUPDATE}\",
  \"arguments\": [${json_arguments}],
  \"sourceDir\": \"${CMAKE_SOURCE_DIR}\",
  \"units\": [
${json_units}  ]
}
")
endfunction()
