# Shared by ./run, ./test and ./bench. Source it; it sets ROOT to the top of the project.
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages LIST: installs the Debian packages named in the file that are missing.
install_packages() {
    local package missing=() sudo=()
    for package in $(sed 's/#.*//' "$1"); do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing: ${missing[*]}" >&2
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET]
build() {
    install_packages "$ROOT/packages.txt"
    [ -f "$ROOT/build/$1/build.ninja" ] || cmake -S "$ROOT" --preset "$1" >&2
    cmake --build "$ROOT/build/$1" --target "${2:-all}" >&2
}
