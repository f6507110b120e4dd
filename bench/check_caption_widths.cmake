# Measures the windows' captions anew into SCRATCH and fails where the
# program's table of them, TABLE, says otherwise.
execute_process(COMMAND "${GENERATOR}" "${SCRATCH}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "caption_width_table failed (${status})")
endif()
execute_process(COMMAND diff -u "${TABLE}" "${SCRATCH}" RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "The captions of the windows no longer measure as src/ui/caption_width_table.h "
                      "says. Regenerate it and commit the result:\n"
                      "  ${GENERATOR} ${TABLE}")
endif()
