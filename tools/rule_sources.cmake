# The widget-free sources: every .cpp and .h of the program's folders that includes no Qt
# header, neither itself nor through the project headers it includes. They make the
# library numsys_rules (number formats, lesson rules, answer keys), which the program links
# and which the fuzz targets build alone with clang. A new rule file joins it by itself;
# run cmake again after a file gains or loses a Qt include.
set(NUMSYS_SOURCE_FOLDERS app lessons knowledge_tests)

# result: TRUE when file (absolute) and the project headers it includes use no Qt header.
# A quoted include is looked up from the project root, then beside the file; one that is
# found in neither place (a generated file) counts as Qt.
function(numsys_widget_free result file root)
  get_property(known GLOBAL PROPERTY "numsys_widget_free:${file}" SET)
  if(known)
    get_property(free GLOBAL PROPERTY "numsys_widget_free:${file}")
    set(${result} ${free} PARENT_SCOPE)
    return()
  endif()
  # Taken as Qt while it is being read, so that an include cycle ends on the safe side.
  set_property(GLOBAL PROPERTY "numsys_widget_free:${file}" FALSE)
  set(free TRUE)
  file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  get_filename_component(dir "${file}" DIRECTORY)
  foreach(line IN LISTS includes)
    if(line MATCHES "<(Q[A-Za-z0-9_]*)(/|>)")
      set(free FALSE)
    elseif(line MATCHES "\"([^\"]+)\"")
      set(header "${CMAKE_MATCH_1}")
      if(EXISTS "${root}/${header}")
        set(header "${root}/${header}")
      elseif(EXISTS "${dir}/${header}")
        set(header "${dir}/${header}")
      else()
        set(free FALSE)
        break()
      endif()
      numsys_widget_free(header_free "${header}" "${root}")
      if(NOT header_free)
        set(free FALSE)
      endif()
    endif()
    if(NOT free)
      break()
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY "numsys_widget_free:${file}" ${free})
  set(${result} ${free} PARENT_SCOPE)
endfunction()

# out: the widget-free sources of the program's folders under root.
function(numsys_rule_sources out root)
  set(rules)
  foreach(folder IN LISTS NUMSYS_SOURCE_FOLDERS)
    file(GLOB files CONFIGURE_DEPENDS "${root}/${folder}/*.cpp" "${root}/${folder}/*.h")
    foreach(file IN LISTS files)
      numsys_widget_free(free "${file}" "${root}")
      if(free)
        list(APPEND rules "${file}")
      endif()
    endforeach()
  endforeach()
  set(${out} ${rules} PARENT_SCOPE)
endfunction()
