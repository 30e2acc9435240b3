# Sourced by ./check, ./play and fuzz/run: the Debian packages the build needs, installed when
# missing.
# shellcheck shell=bash

BADMINTON_PACKAGES=(
    build-essential cmake pkg-config
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
    libfontconfig-dev zlib1g-dev fonts-dejavu-core
    nlohmann-json3-dev
    libgtest-dev libgmock-dev libbenchmark-dev
)
# The fuzz targets are built with clang; libFuzzer's and the sanitizers' runtimes are a package
# of their own.
BADMINTON_FUZZ_PACKAGES=(clang libclang-rt-dev)
# What ./check needs besides: the window smoke test runs under a virtual X server, and the
# fuzz targets are built too.
BADMINTON_CHECK_PACKAGES=(clang-format xvfb xdotool "${BADMINTON_FUZZ_PACKAGES[@]}")

# Everything apt says goes to stderr, so stdout stays the game's or the tests' own.
# Packages given as arguments are needed besides the build's.
ensure_packages() {
    local missing=() package
    for package in "${BADMINTON_PACKAGES[@]}" "$@"; do
        if [[ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" != installed ]]; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]} == 0)) && return 0

    local sudo=()
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing missing packages: ${missing[*]}" >&2
    ${sudo[@]+"${sudo[@]}"} env DEBIAN_FRONTEND=noninteractive apt-get update >&2
    ${sudo[@]+"${sudo[@]}"} env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y "${missing[@]}" >&2
}
