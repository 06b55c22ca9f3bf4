# The Python the tests run, found as Python3::Interpreter: the constant tables' generator
# needs mpmath. scripts/install-deps installs Debian's python3-mpmath, which only
# /usr/bin/python3 sees; a python3 earlier on PATH (pyenv, a virtual environment) may
# lack it. Unless Python3_EXECUTABLE names one, the first of the two that imports mpmath
# is taken.
if(Python3_EXECUTABLE)
  set(machcalc_pythons ${Python3_EXECUTABLE})
else()
  find_program(machcalc_path_python3 python3 NO_CACHE)
  set(machcalc_pythons /usr/bin/python3 ${machcalc_path_python3})
  list(REMOVE_DUPLICATES machcalc_pythons)
endif()
foreach(machcalc_python IN LISTS machcalc_pythons)
  execute_process(COMMAND ${machcalc_python} -c "import mpmath"
                  RESULT_VARIABLE machcalc_python_status OUTPUT_QUIET ERROR_QUIET)
  if(machcalc_python_status EQUAL 0)
    set(Python3_EXECUTABLE ${machcalc_python} CACHE FILEPATH "The Python the tests run; it needs mpmath")
    break()
  endif()
endforeach()
if(NOT machcalc_python_status EQUAL 0)
  list(JOIN machcalc_pythons " and " machcalc_pythons)
  message(FATAL_ERROR "No Python that can import mpmath, which the test transcendental_constants needs: "
                      "tried ${machcalc_pythons}. Install Debian's python3-mpmath for /usr/bin/python3 with "
                      "`bash scripts/install-deps test`, or set Python3_EXECUTABLE to a Python that has mpmath.")
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)
