# Gives a Windows program its version resource (src/win32/version.rc.in): the release's
# facts from cmake/release.cmake, the program's file name and what it is.
#   machcalc_version_resource(TARGET DESCRIPTION)
function(machcalc_version_resource target description)
  string(REPLACE . , MACHCALC_FILE_VERSION_COMMAS ${MACHCALC_FILE_VERSION})
  get_target_property(VERSION_NAME ${target} OUTPUT_NAME)
  if(NOT VERSION_NAME)
    set(VERSION_NAME ${target})
  endif()
  set(VERSION_DESCRIPTION ${description})
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc)
  configure_file(${PROJECT_SOURCE_DIR}/src/win32/version.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
endfunction()
