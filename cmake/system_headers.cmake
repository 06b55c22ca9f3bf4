# A header-only library from the system for a target. The Windows and WebAssembly
# compilers must not search /usr/include (the host's C library headers would mix into
# theirs), so the target gets an include folder of the build's own that holds a link to
# the library's folder alone.
function(machcalc_system_headers target folder)
  # The Debian package of each folder, which every build's set in scripts/install-deps has.
  set(package_fast_float libfast-float-dev)
  set(package_nlohmann nlohmann-json3-dev)
  # Checked first, since a link to a missing folder would only show as a header not
  # found when compiling.
  if(NOT IS_DIRECTORY /usr/include/${folder})
    message(FATAL_ERROR "${target} needs the headers in /usr/include/${folder}, which is missing. Install Debian's "
                        "${package_${folder}} with `bash scripts/install-deps run` (or the windows, arm64 or web "
                        "set, for those builds).")
  endif()
  set(root ${PROJECT_BINARY_DIR}/system-headers/${folder})
  if(NOT EXISTS ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK /usr/include/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} SYSTEM PRIVATE ${root})
endfunction()
