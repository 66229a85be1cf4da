# Every C++ source of the repository is as clang-format writes it in the style
# of .clang-format. With -DFIX=ON the sources are formatted in place instead.
# Run as: cmake -DSOURCE_DIR=<repo> -DCLANG_FORMAT=<program> [-DFIX=ON] -P format_check.cmake
if(NOT CLANG_FORMAT)
  message(FATAL_ERROR "clang-format is missing: scripts/setup.sh installs it.")
endif()

set(patterns "")
foreach(folder orvanta quellis common tools python tests bench fuzz)
  list(APPEND patterns ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
endforeach()
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${patterns})
# The include check's fixture is written wrong on purpose.
list(FILTER sources EXCLUDE REGEX "^tests/layering_fixture/")
list(SORT sources)

if(FIX)
  execute_process(COMMAND ${CLANG_FORMAT} -i ${sources} WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "clang-format failed (${result}).")
  endif()
  return()
endif()

execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources} WORKING_DIRECTORY ${SOURCE_DIR}
                RESULT_VARIABLE result ERROR_VARIABLE findings)
if(NOT result EQUAL 0)
  string(REGEX MATCHALL "[^\n:]+:[0-9]+:[0-9]+: error: code should be clang-formatted" faults "${findings}")
  set(files "")
  foreach(fault ${faults})
    string(REGEX REPLACE ":[0-9]+:[0-9]+: error.*" "" file "${fault}")
    list(APPEND files ${file})
  endforeach()
  list(REMOVE_DUPLICATES files)
  list(JOIN files "\n" text)
  message(FATAL_ERROR "Not formatted (scripts/format.sh formats them):\n${text}")
endif()
