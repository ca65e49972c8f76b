# Runs a table generator with its defaults and fails unless its output equals the checked-in
# table byte for byte. Called by CTest with GENERATOR, EXPECTED and OUTPUT set; HOW, the
# command that rewrites the table, defaults to the main level table's.
if(NOT HOW)
  set(HOW "levelgen --out resources/Data.json")
endif()
execute_process(COMMAND ${GENERATOR} --out ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed with ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${EXPECTED}
                RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${EXPECTED} is not what the generator writes: rerun "
                      "`${HOW}` and check the result in")
endif()
message(STATUS "generator output matches ${EXPECTED}")
