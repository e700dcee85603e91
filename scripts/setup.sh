# The set-up that the scripts share, for Debian 12. Source it; every step is skipped once it is done.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
deps=$root/build/deps

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

install_packages() {
    local package missing=()

    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done

    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    as_root apt-get -qq update
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get -qq -o DPkg::Lock::Timeout=600 install --no-install-recommends "${missing[@]}"
}

# prepare FOLDER RECIPE INPUT...
# Runs the function RECIPE in an emptied FOLDER, unless it already has with these very inputs.
prepare() {
    local folder=$1 recipe=$2 stamp
    stamp=$({ declare -f "$recipe"; cat /dev/null "${@:3}"; } | sha256sum)

    [[ -f $folder/.stamp && $(<"$folder/.stamp") == "$stamp" ]] && return

    echo "Preparing ${folder#"$root"/}"
    rm -rf "$folder"
    mkdir -p "$folder"
    (cd "$folder"; "$recipe")
    echo "$stamp" >"$folder/.stamp"
}

# apt-get with Debian 13's packages in reach, from the machine's own mirror. It keeps its lists in the
# build folder, so the machine's configuration stays as it is.
archive() {
    local state=$deps/apt
    local options=(-qq -o "Dir::Etc::SourceList=$state/sources.list" -o Dir::Etc::SourceParts=/dev/null
        -o "Dir::State::Lists=$state/lists" -o "Dir::Cache=$state/cache" -o "APT::Sandbox::User=$(id -un)")

    if [[ ! -f $state/updated || -n $(find "$state/updated" -mtime +0) ]]; then
        local key='[signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]' mirror
        mirror=$(debian_mirror)

        mkdir -p "$state"/{lists,cache/archives}/partial
        printf '%s\n' "deb $key $mirror trixie main" "deb-src $key $mirror "{trixie,bookworm}" main" \
            >"$state/sources.list"
        apt-get "${options[@]}" --error-on=any update
        touch "$state/updated"
    fi

    apt-get "${options[@]}" "$@"
}

debian_mirror() {
    local query=(apt-get indextargets --format '$(REPO_URI)' 'Origin: Debian' 'Label: Debian')

    # A machine that has never fetched its package lists cannot name its mirror.
    [[ -n $("${query[@]}") ]] || as_root apt-get -qq update >&2
    "${query[@]}" | sed -n 1p
}

apply_patches() {
    local file

    for file in "$@"; do
        patch --binary --silent --fuzz=0 -p1 <"$file"
    done
}

# Debian 12 has only JUCE 7, but the source package of Debian 13 builds here as it is.
fetch_juce() {
    archive source --download-only juce/trixie
    dpkg-source -q -q --no-check -x juce_*.dsc source >/dev/null
    rm juce_*
    (cd source; apply_patches "$root"/cmake/patches/*.patch)
}

# For the test host and the validator. The plug-in itself uses the copy inside JUCE.
fetch_vst3_sdk() {
    local component

    archive source --tar-only vst3sdk/trixie
    tar -xf vst3sdk_*.orig.tar.gz --strip-components=1

    for component in base cmake pluginterfaces public-sdk; do
        mkdir -p "${component/-/.}"
        tar -xf vst3sdk_*.orig-"$component".tar.gz --strip-components=1 -C "${component/-/.}"
    done

    rm vst3sdk_*
}

set_up_linux() {
    install_packages g++ cmake ninja-build pkg-config dpkg-dev patch xz-utils \
        lib{freetype,fontconfig,png,jpeg}-dev zlib1g-dev \
        lib{x11,xext,xinerama,xrandr,xcursor,xcomposite,xrender,xtst}-dev \
        libgtest-dev libbenchmark-dev

    prepare "$deps/juce" fetch_juce "$root"/cmake/patches/*.patch
    prepare "$deps/vst3sdk" fetch_vst3_sdk
}

# configure PRESET [JUCE FOLDER]
configure() {
    cmake -S "$root" --preset "$1" --log-level=WARNING -DBRENNIC_TESTS=ON \
        "-DBRENNIC_VST3_SDK=$deps/vst3sdk" "-DFETCHCONTENT_SOURCE_DIR_JUCE=${2:-$deps/juce/source}"
}
