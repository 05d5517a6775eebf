#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the end-to-end run and the Debian
# package need, when any is missing, and generates the French locale the tests also run
# under. Runs apt-get and locale-gen as root, or through sudo otherwise. Idempotent.
set -euo pipefail
# apt-get and locale-gen live in sbin, which a bare environment may leave out.
export PATH="$PATH:/usr/sbin:/sbin"

PACKAGES=(
    # build
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 libgl-dev libx11-dev
    # the translations: lupdate and lrelease, and the CMake files of Qt6LinguistTools
    qt6-l10n-tools qt6-tools-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    # the element data set of the properties beyond boiling (/usr/share/bodr/elements.xml)
    bodr
    # what the windows show: fonts, and Qt's French texts for its own dialogs
    fontconfig fonts-dejavu-core fonts-urw-base35 qt6-translations-l10n
    # the end-to-end runs: a virtual display with a window manager, and a Wayland
    # compositor with Qt's Wayland platform; xclip reads the copied picture back
    xvfb xauth xdotool x11-utils imagemagick openbox xclip
    qt6-wayland weston
    # a save held in its fsync, for a signal to reach it there; pgrep finds the program
    strace procps
    # the screen reader's runs: a D-Bus session, the accessibility bus, its Python client,
    # and Orca itself, which the end-to-end run listens to
    dbus-daemon at-spi2-core python3-pyatspi orca
    # the check that every text has its translation
    python3
    # the render tool's PDF checks: pdfinfo, pdftotext, pdftoppm
    poppler-utils
    # the French locale of the locale runs
    locales
    # the Debian package and its checks: dpkg-shlibdeps, file, appstreamcli
    dpkg-dev file appstream desktop-file-utils
)
# The locale the tests run under besides the POSIX one and C.UTF-8.
TEST_LOCALE="fr_FR.UTF-8"

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -qq
    # With their recommendations (fonts among them) even where apt is told to leave them
    # out, as on the machines the suite was tried on.
    $SUDO apt-get install -y -qq --install-recommends "${missing[@]}" </dev/null
fi

# `locale -a` spells the locale "fr_FR.utf8". Enabling it in /etc/locale.gen rather than
# calling localedef alone keeps it when the locales package regenerates its list.
has_test_locale() { locale -a 2>/dev/null | sed 's/\.utf8$/.UTF-8/I' | grep -qx "$TEST_LOCALE"; }
if ! has_test_locale; then
    echo "Generating the locale $TEST_LOCALE"
    line="$TEST_LOCALE UTF-8"
    if grep -q "^# *$line\$" /etc/locale.gen 2>/dev/null; then
        $SUDO sed -i "s/^# *$line\$/$line/" /etc/locale.gen
    elif ! grep -qx "$line" /etc/locale.gen 2>/dev/null; then
        echo "$line" | $SUDO tee -a /etc/locale.gen >/dev/null
    fi
    $SUDO locale-gen
    has_test_locale || { echo "deps.sh: the locale $TEST_LOCALE could not be generated"; exit 1; }
fi
