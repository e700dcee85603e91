# What the plug-in needs in the cross build, and what Visual Studio would get from JUCE's pragmas and its own headers.

target_include_directories(Brennic SYSTEM PUBLIC "${CMAKE_CURRENT_LIST_DIR}/shim")

# JUCE counts on Microsoft's headers to bring in <cstring>.
target_compile_options(Brennic PUBLIC "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include cstring>")

# mingw-w64 lacks the headers, and we read no audio files.
target_compile_definitions(Brennic PUBLIC JUCE_USE_WINDOWS_MEDIA_FORMAT=0)

# Debian strips JUCE's own copies of the first three, and lld ignores the pragmas that name the rest.
target_link_libraries(Brennic PUBLIC png jpeg z
    comctl32 d2d1 d3d11 dbghelp dcomp dwmapi dxgi dxguid imm32 sapi shlwapi version wininet winmm ws2_32)

# Takes __cxa_thread_atexit from mingw32. That of libstdc++ pins the DLL, then hangs a host thread as it exits.
target_link_libraries(Brennic PUBLIC mingw32)

# JUCE imports TaskDialogIndirect, which only version 6 of the common controls has.
target_sources(Brennic_VST3 PRIVATE "${CMAKE_CURRENT_LIST_DIR}/manifest.rc")
set_source_files_properties("${CMAKE_CURRENT_LIST_DIR}/manifest.rc" PROPERTIES
    OBJECT_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/module.manifest")

# A small file, and the same bytes from the same sources.
target_compile_options(Brennic PUBLIC -ffunction-sections -fdata-sections)
target_link_options(Brennic_VST3 PRIVATE LINKER:--gc-sections LINKER:--no-insert-timestamp $<$<CONFIG:Release>:-s>)

# lld names the export table after the output file, so link a .dll and copy that into the bundle.
set_target_properties(Brennic_VST3 PROPERTIES SUFFIX .dll LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")
set(BRENNIC_MODULE "${BRENNIC_BUNDLE}/Contents/x86_64-win/Brennic V2.vst3")
add_custom_command(TARGET Brennic_VST3 POST_BUILD VERBATIM
    COMMAND "${CMAKE_COMMAND}" -E copy "$<TARGET_FILE:Brennic_VST3>" "${BRENNIC_MODULE}")
