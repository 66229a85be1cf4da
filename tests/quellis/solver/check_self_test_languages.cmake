# The self-test in each language, and a language that is none refused before
# anything runs. Run as: cmake -DQUELLIS_EXE=<program> -P check_self_test_languages.cmake
unset(ENV{WINGDIV_LANG})

set(EXE ${QUELLIS_EXE})
set(PROGRAM quellis)
include(${CMAKE_CURRENT_LIST_DIR}/../../common/cli/run_program.cmake)

# English: the English report, no Serbian letter or word in it.
run(0 --lang en --self-test)
if(NOT out MATCHES "^Reference trapezoid M=1: VD=218\\.8259" OR NOT out MATCHES "\nALL NUMERICAL TESTS PASSED\\.\n$")
  message(FATAL_ERROR "quellis --lang en --self-test:\n${out}")
endif()
foreach(serbian č ć š ž đ Referentni krilo USPE)
  string(FIND "${out}" "${serbian}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "quellis --lang en --self-test shows '${serbian}':\n${out}")
  endif()
endforeach()

# Serbian, chosen by the variable: with its letters.
set(ENV{WINGDIV_LANG} sr)
run(0 --self-test)
if(NOT out MATCHES "\nPrizmatično krilo: VD_analitički=" OR NOT out MATCHES "\nSVI NUMERIČKI TESTOVI SU USPEŠNI\\.\n$")
  message(FATAL_ERROR "WINGDIV_LANG=sr quellis --self-test:\n${out}")
endif()

# The option wins over the variable; a wrong value of either is refused with
# the value and the choices, status 2, nothing on standard output.
set(ENV{WINGDIV_LANG} xx)
run(0 --lang=en --self-test)
run(2 --self-test)
if(NOT out STREQUAL "" OR NOT err STREQUAL "quellis: unknown language 'xx' in WINGDIV_LANG (choices: en, sr)\n")
  message(FATAL_ERROR "WINGDIV_LANG=xx quellis --self-test printed '${out}' and '${err}'")
endif()
unset(ENV{WINGDIV_LANG})
foreach(args "--lang;xx;--self-test" "--help;--lang;EN")
  run(2 ${args})
  if(NOT out STREQUAL "" OR NOT err MATCHES "^quellis: unknown language '(xx|EN)' in --lang \\(choices: en, sr\\)\n$")
    message(FATAL_ERROR "quellis ${args} printed '${out}' and '${err}'")
  endif()
endforeach()
