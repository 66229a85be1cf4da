# Runs "quellis <arg> --self-test" and checks the exit status and the eight
# lines on standard output. The switch is put after another (plain) argument
# on purpose: it is found anywhere in the list.
execute_process(COMMAND ${QUELLIS_EXE} other-argument --self-test
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quellis --self-test ended with status ${status}\n${out}\n${err}")
endif()

set(num "[0-9]+\\.[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]")
set(d4 "[0-9][0-9][0-9][0-9]")
set(res "[0-9]\\.[0-9][0-9]e[-+][0-9][0-9]")
# Speeds: the leading decimals of the reference values (the unit tests hold
# the exact 1e-5 m/s tolerance).
set(expected
    "^Referentni trapez M=1: VD=218\\.8259[56]${d4} m/s, residual=${res}$"
    "^Referentni trapez M=2: VD=208\\.7059[45]${d4} m/s, residual=${res}$"
    "^Referentni trapez M=3: VD=208\\.5420[34]${d4} m/s, residual=${res}$"
    "^Referentni trapez M=4: VD=208\\.5417[34]${d4} m/s, residual=${res}$"
    "^Referentni trapez M=5: VD=208\\.5417[34]${d4} m/s, residual=${res}$"
    "^Referentni trapez M=6: VD=208\\.5417[34]${d4} m/s, residual=${res}$"
    "^Prizmaticno krilo: VD_analiticki=${num} m/s, VD_Galerkin=${num} m/s$"
    "^SVI NUMERICKI TESTOVI SU USPESNI\\.$")

string(REGEX REPLACE "\n$" "" trimmed "${out}")
string(REPLACE ";" "\\;" trimmed "${trimmed}")
string(REPLACE "\n" ";" lines "${trimmed}")
list(LENGTH lines count)
if(NOT count EQUAL 8)
  message(FATAL_ERROR "expected 8 lines, got ${count}:\n${out}")
endif()
foreach(i RANGE 7)
  list(GET lines ${i} line)
  list(GET expected ${i} pattern)
  if(NOT line MATCHES "${pattern}")
    message(FATAL_ERROR "line ${i}: '${line}' does not match '${pattern}'")
  endif()
endforeach()
if(NOT out MATCHES "\n$")
  message(FATAL_ERROR "standard output does not end with a line break")
endif()

# A report that cannot be written (a full disk) is a failure, not a pass.
execute_process(COMMAND ${QUELLIS_EXE} --self-test
                RESULT_VARIABLE full_status OUTPUT_FILE /dev/full ERROR_VARIABLE full_err)
if(NOT full_status EQUAL 1 OR NOT full_err MATCHES "could not be written")
  message(FATAL_ERROR "quellis --self-test > /dev/full ended with status ${full_status}: ${full_err}")
endif()
