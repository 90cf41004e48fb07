# Registers scenario scripts with ctest.
include_guard(GLOBAL)

set(_scenarios_helper ${CMAKE_CURRENT_LIST_DIR}/ExpectExit.cmake)

# add_scenarios(<driver target> <dir> <prefix>): one test per <dir>/*.scn,
# named <prefix><file name without .scn>; it passes when the driver exits 0.
# A folder with no scenario file is an error, never a silent empty set.
function(add_scenarios driver dir prefix)
  file(GLOB scripts CONFIGURE_DEPENDS ${dir}/*.scn)
  if(NOT scripts)
    message(FATAL_ERROR "add_scenarios: no scenario file (*.scn) in ${dir}")
  endif()
  list(SORT scripts)
  foreach(script IN LISTS scripts)
    get_filename_component(stem ${script} NAME_WLE)
    add_test(NAME ${prefix}${stem} COMMAND $<TARGET_FILE:${driver}> ${script})
  endforeach()
endfunction()

# add_scenario_exit(<driver target> <script> <exit code> <test name> [<regex>]):
# the driver must end with exactly that code (1: an expectation fails, 2: a
# script error) and, when given, print something matching the regex.
function(add_scenario_exit driver script code name)
  set(regex "")
  if(ARGC GREATER 4)
    set(regex "${ARGV4}")
  endif()
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${driver}> -DSCRIPT=${script} -DEXIT=${code}
                   -DREGEX=${regex} -P ${_scenarios_helper})
endfunction()
