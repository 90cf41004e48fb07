# The one check of how a program run ends, for tests that expect a failure.
# Runs PROGRAM on SCRIPT; passes when it exits with EXIT and
# - when REGEX is set, its output and errors together match REGEX;
# - when TEXT is set, its errors contain TEXT ("|" standing for a line break);
# - when UNTOUCHED is set, that file (removed first) was not written.
if(UNTOUCHED)
  file(REMOVE ${UNTOUCHED})
endif()
execute_process(COMMAND ${PROGRAM} ${SCRIPT} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT "${code}" STREQUAL "${EXIT}")
  message(FATAL_ERROR "exit ${code}, expected ${EXIT}")
endif()
if(REGEX AND NOT "${out}${err}" MATCHES "${REGEX}")
  message(FATAL_ERROR "output does not match ${REGEX}")
endif()
if(DEFINED TEXT)
  string(REPLACE "\n" "|" flat "${err}")
  string(FIND "${flat}" "${TEXT}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the errors do not contain: ${TEXT}")
  endif()
endif()
if(UNTOUCHED AND EXISTS ${UNTOUCHED})
  message(FATAL_ERROR "${UNTOUCHED} was written although it should not have been")
endif()
