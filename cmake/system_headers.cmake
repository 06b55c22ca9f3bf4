# A header-only library from the system for a target. The Windows and WebAssembly
# compilers must not search /usr/include (the host's C library headers would mix into
# theirs), so the target gets an include folder of the build's own that holds a link to
# the library's folder alone.
function(machcalc_system_headers target folder)
  set(root ${PROJECT_BINARY_DIR}/system-headers/${folder})
  if(NOT EXISTS ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK /usr/include/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} SYSTEM PRIVATE ${root})
endfunction()
