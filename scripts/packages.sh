# Sourced by the other scripts: what each of them needs, by Debian's names, and how to get it.

to_play=(g++ cmake make ninja-build qt6-base-dev qt6-qpa-plugins qt6-wayland qt6-translations-l10n libsdl2-dev
    fonts-quicksand fonts-crosextra-carlito fonts-comic-neue)
to_stage=(python3 xvfb openbox xdotool x11-utils x11-xkb-utils pulseaudio pulseaudio-utils imagemagick)
to_check=(libgtest-dev desktop-file-utils)

# Installs those of the named packages that are missing, and touches nothing if none is.
need() {
    if ! command -v apt-get >/dev/null; then
        echo "This system has no apt. Make sure that it has its own equivalents of: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --target "${@:-all}"
}
