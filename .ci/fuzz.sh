# Sourced by ./check and fuzz/run, from the repository's root: the libFuzzer targets built
# in build/fuzz, and nothing else of that tree.
# shellcheck shell=bash

build_fuzzers() {
    if [[ ! -f build/fuzz/CMakeCache.txt ]]; then
        echo "Configuring build/fuzz" >&2
        cmake --preset fuzz
    fi
    echo "Building the fuzz targets" >&2
    cmake --build --preset fuzz -j"$(nproc)"
}
