# The set-up of the cross build and of Wine. Source it after scripts/setup.sh.

cross=$root/cmake/windows

# A copy of its own, so that the Linux module is built without these patches.
patch_juce_for_mingw() {
    cp -r "$deps/juce/source" .
    (cd source; apply_patches "$cross"/patches/*.patch)
}

# cross_install SOURCE PREFIX OPTION...
cross_install() {
    local build
    build=$(mktemp -d -p .)

    cmake -S "$1" -B "$build" -G Ninja --toolchain "$cross/Toolchain.cmake" -Wno-dev --log-level=ERROR \
        -DCMAKE_BUILD_TYPE=Release "-DCMAKE_INSTALL_PREFIX=$2" "${@:3}"
    cmake --build "$build"
    cmake --install "$build" >/dev/null
}

# Debian 12's mingw-w64 is too old for JUCE's Direct2D code, so its headers come from Debian 13. With them go
# the installed libstdc++ and zlib, and static builds of libjpeg, libpng and GoogleTest.
make_sysroot() {
    local sysroot=$PWD/usr prefix=$PWD/usr/x86_64-w64-mingw32 package

    mkdir -p sources "$sysroot/lib"
    cd sources
    archive download mingw-w64-{common,x86-64-dev}/trixie
    archive source libpng1.6/bookworm libjpeg-turbo/bookworm >/dev/null

    for package in *.deb; do dpkg -x "$package" ..; done
    ln -s /usr/lib/gcc "$sysroot/lib/gcc"
    cp /usr/x86_64-w64-mingw32/include/{zlib,zconf}.h "$prefix/include"
    cp /usr/x86_64-w64-mingw32/lib/libz.a "$prefix/lib"

    cross_install /usr/src/googletest "$prefix" -DBUILD_GMOCK=OFF
    cross_install libjpeg-turbo-*/ "$prefix" -DENABLE_SHARED=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF
    cp libjpeg-turbo-*/jpegint.h "$prefix/include" # JUCE defines JPEG_INTERNALS

    # By hand, since libpng's CMake build drops --target when it generates pnglibconf.h.
    cd libpng1.6-*/
    cp scripts/pnglibconf.h.prebuilt pnglibconf.h
    rm pngtest.c
    clang-19 --target=x86_64-w64-mingw32 "--sysroot=$sysroot" -O2 -ffunction-sections -c png*.c
    llvm-ar-19 rcs "$prefix/lib/libpng.a" ./*.o
    cp png.h pngconf.h pnglibconf.h "$prefix/include"

    rm -rf "$sysroot/../sources"
}

set_up_windows() {
    # Under Wine a window paints only once without OpenGL.
    install_packages clang-19 lld-19 llvm-19 g++-mingw-w64-x86-64-posix libz-mingw-w64-dev googletest \
        wine wine64 libgl1 libgl1-mesa-dri fonts-liberation

    prepare "$deps/windows-juce" patch_juce_for_mingw "$deps/juce/.stamp" "$cross"/patches/*.patch
    prepare "$deps/windows-sysroot" make_sysroot "$cross/Toolchain.cmake"
}

# Runs a command with a Wine of its own, which is ended afterwards. Needs an X display.
with_wine() (
    export WINEPREFIX=$deps/wine WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='

    # Started beforehand and kept up, Wine's services do not hold a test's output open.
    mkdir -p "$WINEPREFIX"
    trap 'wineserver --kill; wineserver --wait' EXIT
    wineserver --persistent
    wine wineboot </dev/null >"$deps/wine.log" 2>&1

    # Windows draws Helvetica as Arial. Wine 8's DirectWrite crashes in the search for a substitute, so name one.
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Helvetica /d 'Liberation Sans' /f >>"$deps/wine.log" 2>&1

    "$@"
)
