# Configures one build folder again and again, as a user does who finds out step by step what is missing.
function(configure expected_status)
    execute_process(COMMAND "${CMAKE_COMMAND}" -S "${source}" -B "${build}" -G Ninja ${ARGN}
        RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)

    if(NOT status EQUAL expected_status)
        message(FATAL_ERROR "Status ${status} with ${ARGN}\n${report}")
    endif()
endfunction()

function(expect_prefix expected)
    load_cache("${build}" READ_WITH_PREFIX cached_ CMAKE_INSTALL_PREFIX)

    if(NOT cached_CMAKE_INSTALL_PREFIX STREQUAL expected)
        message(FATAL_ERROR "The prefix is '${cached_CMAKE_INSTALL_PREFIX}', not '${expected}'")
    endif()
endfunction()

set(ENV{HOME} "${build}/home")
unset(ENV{CMAKE_INSTALL_PREFIX})

configure(1 --fresh "-DFETCHCONTENT_SOURCE_DIR_JUCE=${build}/missing")
configure(0 "-DFETCHCONTENT_SOURCE_DIR_JUCE=${juce}")
expect_prefix("${build}/home/.vst3")

# CMake's stock prefix, which must hold too once it is the user's choice.
configure(1 --fresh "-DFETCHCONTENT_SOURCE_DIR_JUCE=${build}/missing" -DCMAKE_INSTALL_PREFIX=/usr/local)
configure(0 "-DFETCHCONTENT_SOURCE_DIR_JUCE=${juce}")
expect_prefix(/usr/local)
