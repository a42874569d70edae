# With Ninja, a target's moc step reruns when a file it read last time changes (its depfile), but
# not when the target gains a source: a header or a source globbed in after a merge or a checkout
# changes no file of that list, so moc skipped it and the target linked without its meta-objects.
# CMake gives no way to add a real input to that step (AUTOGEN_TARGET_DEPENDS only orders it), so
# each configure keeps what the step depends on beside it and, when that changed, removes the
# step's output so the next build runs it again.

function(_velmo_autogen_write_inputs target text)
  get_target_property(bin ${target} BINARY_DIR)
  set(record ${bin}/CMakeFiles/${target}_autogen.dir/VelmoAutogenInputs.txt)
  if(EXISTS ${record})
    file(READ ${record} old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  get_target_property(autogen_dir ${target} AUTOGEN_BUILD_DIR)
  if(NOT autogen_dir)
    set(autogen_dir ${bin}/${target}_autogen)
  endif()
  file(REMOVE ${autogen_dir}/timestamp)
  file(WRITE ${record} "${text}")
endfunction()

# Call once, after the last target is declared and its sources are final.
function(velmo_autogen_follow_sources)
  velmo_compiled_targets(targets)
  foreach(target ${targets})
    get_target_property(moc ${target} AUTOMOC)
    get_target_property(uic ${target} AUTOUIC)
    if(NOT moc AND NOT uic)
      continue()
    endif()
    set(text "")
    foreach(prop SOURCES INCLUDE_DIRECTORIES COMPILE_DEFINITIONS AUTOMOC_MOC_OPTIONS)
      get_target_property(value ${target} ${prop})
      string(APPEND text "${prop}=${value}\n")
    endforeach()
    _velmo_autogen_write_inputs(${target} "${text}")
  endforeach()
endfunction()
