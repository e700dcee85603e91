# Adds sources of our own. Warnings are set by file, since JUCE's sources compile in the same target.
function(brennic_sources target)
    set(options "$<TARGET_PROPERTY:juce::juce_recommended_warning_flags,INTERFACE_COMPILE_OPTIONS>")

    if(BRENNIC_TESTS)
        list(APPEND options "$<IF:$<BOOL:${MSVC}>,/WX,-Werror>")
    endif()

    target_sources(${target} PRIVATE ${ARGN})
    set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS "${options}")
endfunction()

# Links a program against the plug-in's code. Linking the JUCE modules instead would compile them again.
function(brennic_link_plugin_code target)
    target_link_libraries(${target} PRIVATE Brennic)
    target_include_directories(${target} PRIVATE "$<TARGET_PROPERTY:Brennic,INCLUDE_DIRECTORIES>")
    target_compile_definitions(${target} PRIVATE "$<TARGET_PROPERTY:Brennic,COMPILE_DEFINITIONS>")
endfunction()
