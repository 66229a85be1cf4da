# Sources compiled in batches: the headers and templates a library's or a
# program's files share are parsed and instantiated once per batch of eight
# instead of once per file. Names in unnamed namespaces therefore have to be
# unique within a target.
include(${CMAKE_CURRENT_LIST_DIR}/project_targets.cmake)

function(wingdiv_batch_sources)
  wingdiv_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY)$" OR target MATCHES "^wingdiv_pch_")
      continue()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    # A batch would put Qt's headers before QCustomPlot's (see precompiled_headers.cmake).
    wingdiv_qcustomplot_sources(${target} plotting)
    if(plotting)
      set_source_files_properties(${plotting} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()
