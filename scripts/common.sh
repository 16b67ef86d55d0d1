# Sourced by the scripts: goes to the project's root and offers `need` and `build`.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

game_packages=(g++ cmake ninja-build libsdl1.2-compat-dev console-data)
desktop_packages=(libx11-dev xvfb xdotool openbox)

# Installs those of the given Debian packages that are missing.
need() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian. If the build fails, install what corresponds to: $*"
        return
    fi

    local package missing=()
    for package; do
        dpkg-query --show --showformat '${db:Status-Status}\n' "$package" 2>/dev/null |
            grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}"
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
    ((EUID == 0)) || apt=(sudo "${apt[@]}")
    "${apt[@]}" update
    "${apt[@]}" install --yes --no-install-recommends "${missing[@]}"
}

# Builds a preset; further arguments go to `cmake --build`.
build() {
    cmake --preset "$1" >/dev/null # its warnings and errors still show
    cmake --build --preset "$@"
}
