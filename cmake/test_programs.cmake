# How the test programs compile. Their own code runs once per test run and for
# seconds, so it is compiled for a short build, with light optimization. The
# libraries they test keep the build type's optimization.
include(${CMAKE_CURRENT_LIST_DIR}/project_targets.cmake)

set(WINGDIV_TEST_CODE_OPTIMIZATION
    "-O1"
    CACHE STRING "Optimization of the test programs' own code in Release builds (empty: the build type's)")
# Also what the test programs' precompiled headers are built with.
set(WINGDIV_TEST_CODE_OPTIONS $<$<CONFIG:Release>:${WINGDIV_TEST_CODE_OPTIMIZATION}>)

# The executables (or, with "and_libraries", also the static libraries) that
# link the test framework.
function(wingdiv_test_programs out)
  wingdiv_targets_below(${PROJECT_SOURCE_DIR} targets)
  set(kinds EXECUTABLE)
  if("and_libraries" IN_LIST ARGN)
    list(APPEND kinds STATIC_LIBRARY)
  endif()
  set(programs "")
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type IN_LIST kinds)
      continue()
    endif()
    wingdiv_links_any(${target} uses_gtest GTest::gtest GTest::gtest_main GTest::gmock GTest::gmock_main)
    if(uses_gtest)
      list(APPEND programs ${target})
    endif()
  endforeach()
  set(${out} ${programs} PARENT_SCOPE)
endfunction()

# The test helpers' libraries too: they share the test programs' precompiled
# header, and GCC may fail on one built at another optimization level.
function(wingdiv_lighten_test_optimization)
  wingdiv_test_programs(programs and_libraries)
  foreach(target ${programs})
    target_compile_options(${target} PRIVATE ${WINGDIV_TEST_CODE_OPTIONS})
  endforeach()
endfunction()
