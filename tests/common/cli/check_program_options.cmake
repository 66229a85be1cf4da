# Runs a windowed program with -h, --help, --version and a wrong option on a
# machine without a display and checks what it answers, and that a help text
# lost to a full disk is a failure.
# Run as: cmake -DEXE=<program> -DPROGRAM=<name> -DVERSION=<x.y.z> -DOPTIONS=<opt;...> -P check_program_options.cmake
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})

include(${CMAKE_CURRENT_LIST_DIR}/run_program.cmake)

run(0 --help)
set(help "${out}")
if(NOT help MATCHES "^usage: ${PROGRAM} " OR NOT err STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} --help:\n${help}\nstandard error:\n${err}")
endif()
foreach(option -h --help --version -platform -style ${OPTIONS})
  string(FIND "${help}" "${option}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${PROGRAM} --help does not name ${option}:\n${help}")
  endif()
endforeach()

# -h is the same request; a Qt option before it is passed over with its value.
foreach(args "-h" "-platform;offscreen;--help")
  run(0 ${args})
  if(NOT out STREQUAL help)
    message(FATAL_ERROR "${PROGRAM} ${args} printed something else than --help:\n${out}")
  endif()
endforeach()

run(0 --version)
if(NOT out STREQUAL "${PROGRAM} ${VERSION}\n" OR NOT err STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} --version printed '${out}', '${err}'")
endif()

run(2 --no-such-option)
if(NOT out STREQUAL "" OR NOT err MATCHES "unknown option '--no-such-option'\nusage: ${PROGRAM} ")
  message(FATAL_ERROR "${PROGRAM} --no-such-option printed '${out}' and on standard error:\n${err}")
endif()

foreach(option --help --version)
  execute_process(COMMAND ${EXE} ${option} RESULT_VARIABLE status OUTPUT_FILE /dev/full ERROR_VARIABLE err)
  if(NOT status EQUAL 1 OR NOT err MATCHES "^${PROGRAM}: .* could not be written")
    message(FATAL_ERROR "${PROGRAM} ${option} > /dev/full ended with status ${status}: ${err}")
  endif()
endforeach()
