# Debian 12 packages of the project, in one place for run.sh and test.sh.
# Sourced, not run: defines ensure_packages <build|test>.

VELKO_BUILD_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qtbase5-dev qtdeclarative5-dev qtquickcontrols2-5-dev qttools5-dev qttools5-dev-tools
    libqt5svg5-dev qtmultimedia5-dev libqt5sql5-sqlite libsqlite3-dev zlib1g-dev libusb-1.0-0-dev
    # The OpenGL probe asks GLX on X11; the benchmarks that watch the program's window from
    # outside talk to the X server, send clicks and keys through it and see the repaints.
    libx11-dev libgl-dev libxcb1-dev libxcb-xtest0-dev libxcb-damage0-dev
    qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-layouts
    qml-module-qtquick-controls2 qml-module-qtquick-templates2 qml-module-qtquick-dialogs
    qml-module-qt-labs-platform qml-module-qtmultimedia
    # Qt's own catalogues, so that Qt's dialogs speak the interface's language.
    qttranslations5-l10n
    # Every font family the look and the tests rely on: DejaVu Sans, Serif and Sans Mono (the
    # system's interface font, and the families of the style and font tests), Liberation Sans
    # and Serif (Liberation Sans stands in for Arial, the font of the targets and the printout),
    # Noto Sans CJK (the Japanese and Chinese texts).
    fonts-dejavu-core fonts-liberation2 fonts-noto-cjk
)

VELKO_TEST_PACKAGES=(
    # The tests remove the offscreen platform's screens through Qt's platform interface.
    qtbase5-private-dev
    qml-module-qttest qtdeclarative5-dev-tools
    xvfb xauth libgl1-mesa-dri
    dbus-daemon
    umockdev libumockdev-dev libumockdev0
)

ensure_packages() {
    local wanted=("${VELKO_BUILD_PACKAGES[@]}")
    [ "${1:-build}" = test ] && wanted+=("${VELKO_TEST_PACKAGES[@]}")

    local missing=() pkg
    for pkg in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing missing Debian packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; return 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq || return 1
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
