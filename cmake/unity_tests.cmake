# Test programs compile their sources in batches: the test framework's and Qt's
# templates are then instantiated once per batch instead of once per file.
include(${CMAKE_CURRENT_LIST_DIR}/project_targets.cmake)

function(wingdiv_batch_test_sources)
  wingdiv_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "EXECUTABLE")
      continue()
    endif()
    wingdiv_links_any(${target} uses_gtest GTest::gtest GTest::gtest_main GTest::gmock GTest::gmock_main)
    if(uses_gtest)
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
      # A batch would put Qt's headers before QCustomPlot's (see precompiled_headers.cmake).
      wingdiv_qcustomplot_sources(${target} plotting)
      if(plotting)
        set_source_files_properties(${plotting} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endif()
  endforeach()
endfunction()
