# Shared by the scripts, which all run from the project's root.
# shellcheck shell=bash

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build_packages=(
    build-essential cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    nlohmann-json3-dev libsodium-dev libutf8proc-dev libasio-dev libcurl4-openssl-dev libcli11-dev
    librsvg2-dev libcairo2-dev libxml2-dev fonts-roboto-unhinted
    libgtest-dev libgmock-dev libbenchmark-dev
)
clang_packages=(clang clang-format clang-tidy libclang-rt-dev llvm)
window_packages=(xvfb xdotool)

# Installs those of the given Debian packages that are missing.
install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ $preset == release ]] || install_missing "${clang_packages[@]}"
    install_missing "${build_packages[@]}"
    cmake --preset "$preset" --log-level=WARNING -DKOVALT_WERROR="${KOVALT_WERROR:-OFF}" >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

# Starts the stand-in servers until the script ends, and sets server_flags to the client's flags for them.
start_standin() {
    local output room game
    exec {output}< <(exec build/release/kovalt-standin --room-port 0 --game-port 0)
    stop_at_exit $!
    read -r _ room _ game <&"$output"
    server_flags=(--room-server "$room" --game-server "$game")
}

children=()
stop_at_exit() {
    children+=("$1")
    trap 'kill "${children[@]}" 2>/dev/null || true' EXIT
}
