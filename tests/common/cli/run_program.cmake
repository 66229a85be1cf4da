# run(<status> <argument>...): runs ${EXE} with the arguments and fails unless
# it ends with that status; its standard output and error are left in `out`
# and `err`. ${PROGRAM} names it in the failure.
function(run expected_status)
  execute_process(COMMAND ${EXE} ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status STREQUAL expected_status)
    message(FATAL_ERROR "${PROGRAM} ${ARGN} ended with status ${status}, not ${expected_status}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()
