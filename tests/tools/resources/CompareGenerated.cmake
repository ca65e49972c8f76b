# Runs the level generator with its defaults and fails unless its output equals the
# checked-in table byte for byte. Called by CTest with GENERATOR, EXPECTED and OUTPUT set.
execute_process(COMMAND ${GENERATOR} --out ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "levelgen failed with ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${EXPECTED}
                RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${EXPECTED} is not what levelgen writes: rerun "
                      "`levelgen --out resources/Data.json` and check the result in")
endif()
message(STATUS "levelgen output matches ${EXPECTED}")
