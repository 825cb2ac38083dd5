# Draws every picture into OUT with GENERATOR and compares each with its file in ASSETS.
#   cmake -DGENERATOR=... -DASSETS=... -DOUT=... -P assets_drawn.cmake
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${GENERATOR}" "${OUT}" RESULT_VARIABLE drawn OUTPUT_QUIET)
if(NOT drawn EQUAL 0)
  message(FATAL_ERROR "the generator could not draw every picture")
endif()
file(GLOB pictures RELATIVE "${OUT}" "${OUT}/*")
set(stale "")
foreach(picture IN LISTS pictures)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}/${picture}" "${ASSETS}/${picture}"
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    list(APPEND stale "${picture}")
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "assets/ is not what the generator draws now: ${stale}\n"
                      "draw them again: numsys_make_assets assets")
endif()
