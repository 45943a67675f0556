# Shared by scripts/run and scripts/test: installs what the build needs on a
# fresh Debian 12 machine. Sourced, not run.
BALICKY="build-essential cmake libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev fonts-dejavu-core"
# Qt's Czech texts, and what the end-to-end test drives the real window with.
BALICKY="$BALICKY qt6-translations-l10n xvfb xauth dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0 xdotool imagemagick"
# The fuzz targets: clang with its libFuzzer runtime.
BALICKY="$BALICKY clang libclang-rt-14-dev"
# The package step: CPack needs `file`; the desktop entry is checked with desktop-file-validate.
BALICKY="$BALICKY file desktop-file-utils"

chybi_balicky() {
    local chybi=()
    for b in $BALICKY "$@"; do
        dpkg-query -W -f='${Status}' "$b" 2>/dev/null | grep -q "install ok installed" || chybi+=("$b")
    done
    echo "${chybi[@]}"
}

nainstaluj_balicky() {
    local chybi
    chybi=$(chybi_balicky "$@")
    [ -z "$chybi" ] && return 0
    echo ">> installing: $chybi"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    # shellcheck disable=SC2086
    $sudo apt-get install -y -qq --no-install-recommends $chybi
}

JOBS=$(nproc 2>/dev/null || echo 2)
