# What the scripts share: the Debian packages they need, and building. Sourced, not run.
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "${BASH_SOURCE[0]}")/.."

BUILD_PACKAGES=(g++ cmake ninja-build libsdl2-dev libfreetype-dev libboost-dev hershey-fonts-data
    fonts-terminus-otb)
WINDOW_PACKAGES=(xvfb xdotool x11-xkb-utils)
TEST_PACKAGES=(libgtest-dev clang-format)

is_installed() {
    [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null) =~ ^installed ]]
}

# Installs what a build needs and the given packages, as far as they are missing.
install_packages() {
    # On another system the packages are the user's business; CMake names what it cannot find.
    command -v apt-get >/dev/null || return 0

    local package missing=() as_root=()
    for package in "${BUILD_PACKAGES[@]}" "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Ask an administrator to run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    # One package source that is down need not keep the others from serving.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --yes --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" --target all "${@:2}"
}

# lay_out COMPONENT FOLDER: refreshes programs, fonts and pictures, and never overwrites a desk.
lay_out() {
    cmake --install build/release --component "$1" --prefix "$2" --strip >/dev/null
}

# The C++ files under the given folders, each followed by a zero byte.
list_sources() {
    find "$@" \( -name '*.cpp' -o -name '*.h' \) -print0
}
