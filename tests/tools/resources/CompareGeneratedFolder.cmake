# Runs a resource generator into an empty folder and fails unless every file it writes equals
# the checked-in file of the same name byte for byte. Called by CTest with GENERATOR (the
# tool), ARGS (its options besides --out, may be empty), OUTPUT (a scratch folder), SUBDIR
# (where the tool writes below it, e.g. "Audio") and EXPECTED (the checked-in folder).
file(REMOVE_RECURSE ${OUTPUT})
file(MAKE_DIRECTORY ${OUTPUT})
separate_arguments(tool_args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${GENERATOR} ${tool_args} --out ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed with ${status}")
endif()
file(GLOB written RELATIVE ${OUTPUT}/${SUBDIR} ${OUTPUT}/${SUBDIR}/*)
if(NOT written)
  message(FATAL_ERROR "${GENERATOR} wrote nothing into ${SUBDIR}")
endif()
get_filename_component(tool ${GENERATOR} NAME)
foreach(name IN LISTS written)
  if(NOT EXISTS ${EXPECTED}/${name})
    message(FATAL_ERROR "${EXPECTED}/${name} is missing: rerun `${tool} ${ARGS} --out resources` "
                        "and check the result in")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT}/${SUBDIR}/${name}
                          ${EXPECTED}/${name} RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${EXPECTED}/${name} is not what ${tool} writes: rerun "
                        "`${tool} ${ARGS} --out resources` and check the result in")
  endif()
endforeach()
message(STATUS "${tool} output matches ${EXPECTED}: ${written}")
