# Writes the floors anew from the program's windows into SCRATCH and fails
# where they differ from the checked-in ones in FLOORS.
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
execute_process(COMMAND "${GENERATOR}" "${SCRATCH}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "floor_generator failed (${status})")
endif()
set(stale "")
foreach(name form2_floor.cpp form3_floor.cpp form4_floor.cpp)
  execute_process(COMMAND diff -u "${FLOORS}/${name}" "${SCRATCH}/${name}" RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    list(APPEND stale "${name}")
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "The window floors no longer build the program's windows (${stale}). "
                      "Regenerate them and commit the result:\n"
                      "  ${GENERATOR} ${FLOORS}")
endif()
