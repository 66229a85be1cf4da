# moc runs only for targets with a Q_OBJECT class: a header listed as a source,
# or the header beside a listed .cpp, or the .cpp itself.
include(${CMAKE_CURRENT_LIST_DIR}/project_targets.cmake)

function(wingdiv_automoc_where_needed)
  wingdiv_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|MODULE_LIBRARY)$")
      wingdiv_q_object_files(${target} q_object_files)
      if(q_object_files)
        set_target_properties(${target} PROPERTIES AUTOMOC ON)
      else()
        set_target_properties(${target} PROPERTIES AUTOMOC OFF)
      endif()
    endif()
  endforeach()
endfunction()
