# Shared build rules: every library folder globs its own sources, so adding a
# file never needs a CMake edit.

set(KEL7_LIBRARIES "" CACHE INTERNAL "Libraries linked by the program and the tests")

# kel7_library(name DEPS ...): a static library from every .cpp/.h below
# the calling folder.
function(kel7_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(NOT sources)
    return() # nothing written in this folder yet
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources})
  kel7_refresh_moc(${name})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set(KEL7_LIBRARIES ${KEL7_LIBRARIES} ${name} CACHE INTERNAL "")
endfunction()

# A header with Q_OBJECT added after the first build is not picked up by
# AUTOMOC's incremental check; configure runs whenever a glob changes, so
# drop the stamp then and let AUTOMOC scan once more.
function(kel7_refresh_moc target)
  file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
endfunction()

# Folder that data files and generated files are copied to.
function(kel7_copy_data target)
  cmake_parse_arguments(ARG "" "DEST" "FILES" ${ARGN})
  set(outputs "")
  foreach(f ${ARG_FILES})
    get_filename_component(n ${f} NAME)
    set(out ${ARG_DEST}/${n})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${ARG_DEST}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${f} ${out}
      DEPENDS ${f} VERBATIM)
    list(APPEND outputs ${out})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
