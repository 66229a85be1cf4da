# Sources compiled in batches: the headers and templates a library's or a
# program's files share are parsed and instantiated once per batch of eight
# instead of once per file. Names in unnamed namespaces therefore have to be
# unique within a target.
include(${CMAKE_CURRENT_LIST_DIR}/project_targets.cmake)

set(WINGDIV_BATCH_SIZE 8)

# CMake's batches would put Qt's headers before QCustomPlot's (see
# precompiled_headers.cmake), so the files that see QCustomPlot leave them and
# form batches of their own, each opening with QCustomPlot's header.
function(wingdiv_batch_qcustomplot_sources target)
  wingdiv_qcustomplot_sources(${target} plotting)
  if(NOT plotting)
    return()
  endif()
  set_source_files_properties(${plotting} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  list(LENGTH plotting count)
  if(count LESS 2)
    return()
  endif()
  get_target_property(binary_dir ${target} BINARY_DIR)
  math(EXPR last_start "${count} - 1")
  foreach(start RANGE 0 ${last_start} ${WINGDIV_BATCH_SIZE})
    math(EXPR batch_number "${start} / ${WINGDIV_BATCH_SIZE}")
    list(SUBLIST plotting ${start} ${WINGDIV_BATCH_SIZE} members)
    set(text "// Generated: QCustomPlot's header first, then the files of this batch.\n#include <qcustomplot.h>\n")
    foreach(member ${members})
      string(APPEND text "#include \"${member}\"\n")
    endforeach()
    set(batch ${binary_dir}/${target}_plot_batches/plot_batch_${batch_number}.cpp)
    file(CONFIGURE OUTPUT ${batch} CONTENT "${text}" @ONLY)
    set_source_files_properties(${members} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
    target_sources(${target} PRIVATE ${batch})
    set_source_files_properties(${batch} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()

function(wingdiv_batch_sources)
  wingdiv_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY)$" OR target MATCHES "^wingdiv_pch_")
      continue()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${WINGDIV_BATCH_SIZE})
    wingdiv_batch_qcustomplot_sources(${target})
  endforeach()
endfunction()
