# Runs Steinberg's validator to its end. "Scan Programs" objects that our one program has no name, which is on
# purpose. Any other failure fails this test.
execute_process(COMMAND "${validator}" -e "${bundle}" OUTPUT_VARIABLE report ERROR_VARIABLE report)

# Brackets and semicolons would upset CMake's lists.
string(REGEX REPLACE "[][;]" "" report "${report}")
string(REGEX MATCHALL "ERROR: [^\n]*" errors "${report}")
string(REGEX MATCH "Result: [0-9]+ tests passed, 1 tests failed" result "${report}")

if(NOT result OR NOT errors STREQUAL "ERROR: Programlist 000->Program 000: has no name!!!")
    message(FATAL_ERROR "${report}")
endif()

message(STATUS "${result}")
