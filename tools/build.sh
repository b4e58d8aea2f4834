# What ./play and ./check share. They set $root to the project's folder before they read this.

install_packages() {
    local wanted package missing=() sudo=()
    mapfile -t wanted < <(grep -Ev '^(#|$)' "$root/packages.txt")
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        [ -e "$root/build/build.ninja" ] || echo "The build needs your system's match for these Debian packages: ${wanted[*]}" >&2
        return
    fi
    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) == *[ih]i* ]] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}" >&2
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    if ! { "${sudo[@]}" apt-get update -qq &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >&2; then
        echo "Please install these packages and try again: ${missing[*]}" >&2
        exit 1
    fi
}

# build FOLDER TARGET [CMAKE OPTION...]: configures afresh only when the folder was last configured otherwise.
build() {
    local folder=$root/$1 target=$2 option
    shift 2
    for option in "$@"; do
        if [ ! -e "$folder/build.ninja" ] || ! grep -qx "${option%%=*}:[A-Z]*=${option#*=}" "$folder/CMakeCache.txt"; then
            grep -qsx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$folder/CMakeCache.txt" || rm -f "$folder/CMakeCache.txt"
            cmake -S "$root" -B "$folder" -G Ninja --log-level=WARNING "${@/#/-D}" >&2
            break
        fi
    done
    cmake --build "$folder" --target "$target" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >&2
}
