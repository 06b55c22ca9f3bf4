# Build configurations that check the code rather than ship it. scripts/test turns
# them on, each in a build folder of its own (and warnings into errors, with
# CMAKE_COMPILE_WARNING_AS_ERROR).

option(MACHCALC_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(MACHCALC_FUZZ "Build the libFuzzer target, with the sanitizers (clang only)" OFF)

if(MACHCALC_SANITIZE OR MACHCALC_FUZZ)
  # Any finding ends the process, so a test that meets one fails.
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
  # Linked into every program built after this point.
  add_library(machcalc_sanitizer_defaults OBJECT ${PROJECT_SOURCE_DIR}/tests/support/sanitizer_defaults.cpp)
  link_libraries(machcalc_sanitizer_defaults)
endif()

if(MACHCALC_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "MACHCALC_FUZZ needs clang: configure with CXX=clang++")
endif()
