# The include-direction check on a small tree with one fault of each kind: it
# must fail and name every faulty include, and only those.
# Run as: cmake -DCHECK=<layering_check.cmake> -DFIXTURE=<tree> -P layering_check_catches.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${FIXTURE} -P ${CHECK} RESULT_VARIABLE result ERROR_VARIABLE output
                OUTPUT_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "The check passed a tree with faulty includes.")
endif()
set(expected
    "orvanta/presentation/pages/indented.h: orvanta/module_frame/module_window.h"
    "orvanta/model/angle_brackets.h: orvanta/window_kit/window_owner.h"
    "quellis/solver/upwards.h: QString \\(Qt in a pure folder\\)"
    "quellis/solver/upwards.h: quellis/gui/plot_window.h"
    "common/ui/into_a_program.h: orvanta/model/inputs.h")
foreach(line ${expected})
  if(NOT output MATCHES "${line}")
    message(FATAL_ERROR "The check missed \"${line}\":\n${output}")
  endif()
endforeach()
if(output MATCHES "tools/wingdiv")
  message(FATAL_ERROR "The check faulted an allowed include:\n${output}")
endif()

# A map of the house with an outdated rule table fails too.
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${FIXTURE} -DARCHITECTURE_DOC=${FIXTURE}/docs/architecture.md
                        -P ${CHECK} RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_VARIABLE output)
# CMake wraps the message at a width that depends on the path before it, so
# the words are matched with the line breaks taken out.
string(REGEX REPLACE "[ \t\r\n]+" " " flat_output "${output}")
if(result EQUAL 0 OR NOT flat_output MATCHES "shows other include rules")
  message(FATAL_ERROR "The check passed an outdated rule table:\n${output}")
endif()
