# Shared by scripts/run and scripts/test: installs what the build needs on a
# fresh Debian 12 machine. Sourced, not run.
BALICKY="build-essential cmake libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev fonts-dejavu-core"
# The fuzz targets (clang with its libFuzzer runtime) and the package's run-time dependencies.
BALICKY="$BALICKY clang libclang-rt-14-dev qt6-translations-l10n"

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
