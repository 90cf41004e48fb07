# Runs PROGRAM on SCRIPT; passes when it exits with EXIT_CODE, its error
# output contains PATTERN ("|" standing for a line break), and, for a script
# that could not be read, no step ran (no "ran.png" was written).
file(REMOVE ran.png)
execute_process(COMMAND ${PROGRAM} ${SCRIPT} RESULT_VARIABLE code ERROR_VARIABLE errors OUTPUT_VARIABLE output)
message("${output}${errors}")
if(NOT "${code}" STREQUAL "${EXIT_CODE}")
  message(FATAL_ERROR "exit code ${code}, expected ${EXIT_CODE}")
endif()
string(REPLACE "\n" "|" flat "${errors}")
string(FIND "${flat}" "${PATTERN}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "the errors do not contain: ${PATTERN}")
endif()
if(EXISTS ran.png AND EXIT_CODE EQUAL 2)
  message(FATAL_ERROR "a step ran although the script could not be read")
endif()
