# Downloads JUCE, unless FETCHCONTENT_SOURCE_DIR_JUCE names a copy of it.
include(FetchContent)

# A SOURCE_SUBDIR without a CMakeLists.txt makes FetchContent only fetch. We add the folder ourselves,
# with EXCLUDE_FROM_ALL, which keeps JUCE's install rules out of ours.
FetchContent_Declare(JUCE
    GIT_REPOSITORY https://github.com/juce-framework/JUCE.git
    GIT_TAG 8.0.12
    GIT_SHALLOW ON
    SOURCE_SUBDIR fetch-only)
FetchContent_MakeAvailable(JUCE)

add_subdirectory("${juce_SOURCE_DIR}" "${juce_BINARY_DIR}" EXCLUDE_FROM_ALL)
