# Each layer of the program is a static library that sees only its own headers and
# those of the layers beneath it. Its include root (folders of src/) holds links to its own folders and
# nothing else, so an #include that points up a layer does not compile.
function(machcalc_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;BENEATH")
  add_library(${target} STATIC)
  set(root ${PROJECT_BINARY_DIR}/layers/${target})
  file(MAKE_DIRECTORY ${root})
  foreach(folder IN LISTS layer_FOLDERS)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
  target_link_libraries(${target} PUBLIC ${layer_BENEATH})
  if(MACHCALC_FUZZ)
    # The fuzzer's coverage feedback comes from the program's code, not from the checks.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()
