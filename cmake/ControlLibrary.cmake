# Building a control library. Every control library is laid out alike in its
# folder <dir>:
#   <Class>.h/.cpp     the control (and, for the frame, its painters)
#   library.h/.cpp     the library's description: its type library and its class
#   exports.cpp        the four registration and class-factory exports
#   resources.h        the bitmaps the library carries, drawn at build time by
#   resourcegen.cpp    (its output, resources.cpp, is a generated source)
# and builds <dir>_control (a static library of everything but the exports, for
# the tests and the benchmarks) and the shared library itself.
include_guard(GLOBAL)

set(USERCONTROL_EXPORTS_MAP ${PROJECT_SOURCE_DIR}/platform/usercontrol/exports.map)

# A generator program from source, run at build time to write output (a C++
# source holding a library's resource table).
function(add_resource_generator generator source output comment)
  add_executable(${generator} ${source})
  target_link_libraries(${generator} PRIVATE platform::resource_source)
  add_custom_command(OUTPUT ${output} COMMAND ${generator} ${output} DEPENDS ${generator} COMMENT "${comment}")
endfunction()

# A control library: a shared library that exports only the four registration
# and class-factory functions.
function(add_control_library name)
  add_library(${name} SHARED ${ARGN})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE platform::usercontrol)
  target_link_options(${name} PRIVATE -Wl,--version-script=${USERCONTROL_EXPORTS_MAP} -Wl,--no-undefined)
  set_target_properties(${name} PROPERTIES LINK_DEPENDS ${USERCONTROL_EXPORTS_MAP})
endfunction()

# The whole layout above: add_control(<library> <dir> <comment> <control sources>...),
# where <comment> is what the build says while it draws the bitmaps.
function(add_control name dir comment)
  set(resources ${CMAKE_CURRENT_BINARY_DIR}/resources.cpp)
  add_resource_generator(${dir}_resourcegen resourcegen.cpp ${resources} "${comment}")
  add_library(${dir}_control STATIC ${ARGN} library.cpp ${resources})
  target_include_directories(${dir}_control PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${dir}_control PUBLIC platform::usercontrol)
  add_control_library(${name} exports.cpp)
  target_link_libraries(${name} PRIVATE ${dir}_control)
endfunction()
