#!/usr/bin/env bash
# The program started with no display at all says so in one line on stderr and fails, in
# the language asked for: --lang first, then G3D_LANG, then the choice remembered in its
# settings, French without any (whatever the locale). An unknown --lang or option is an
# error of its own (status 2); an unknown G3D_LANG is said and passed over.
#   no_display.sh PROGRAM
set -u
PROGRAM=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
FRENCH="graphique3d: aucun affichage disponible (ni DISPLAY, ni WAYLAND_DISPLAY, ni QT_QPA_PLATFORM)"
ENGLISH="graphique3d: no display available (neither DISPLAY, WAYLAND_DISPLAY nor QT_QPA_PLATFORM)"
failures=0

# run EXPECTED-STATUS EXPECTED-STDERR [VAR=VALUE...] -- [ARGUMENT...]
run() {
    local status=$1 expected=$2
    shift 2
    local vars=()
    while [ "$1" != "--" ]; do
        vars+=("$1")
        shift
    done
    shift
    local err got
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u G3D_LANG XDG_CONFIG_HOME="$WORK/config" \
        "${vars[@]}" timeout 10 "$PROGRAM" "$@" 2>&1 >/dev/null)
    got=$?
    if [ "$got" -ne "$status" ] || [ "$err" != "$expected" ]; then
        echo "FAIL: ${vars[*]} $PROGRAM $*"
        echo "  status $got (expected $status), stderr:"
        printf '    %s\n' "$err"
        echo "  expected:"
        printf '    %s\n' "$expected"
        failures=$((failures + 1))
    else
        echo "ok: ${vars[*]} $PROGRAM $* -> $got"
    fi
}

for locale in C.UTF-8 fr_FR.UTF-8 en_US.UTF-8; do
    run 1 "$FRENCH" LC_ALL="$locale" LANG="$locale" LANGUAGE=en --
done
run 1 "$ENGLISH" -- --lang en
run 1 "$ENGLISH" -- --lang=en
run 1 "$FRENCH" -- --lang fr
run 1 "$ENGLISH" G3D_LANG=en --
run 1 "$ENGLISH" G3D_LANG=fr -- --lang en
run 1 "$FRENCH" G3D_LANG=en -- --lang fr
run 2 "graphique3d: langue inconnue « de » (langues : fr, en)" -- --lang de
run 2 "graphique3d: unknown language “de” (languages: fr, en)" G3D_LANG=en -- --lang de
run 1 "graphique3d: G3D_LANG=de n'est pas une langue connue (langues : fr, en), elle est laissée de côté
$FRENCH" G3D_LANG=de --
run 2 'graphique3d: Option inconnue "verbose".' -- --verbose
run 2 "graphique3d: Unknown option 'verbose'." G3D_LANG=en -- --verbose

# The language chosen in a menu earlier, as the settings keep it.
mkdir -p "$WORK/config/graphique3d"
printf '[General]\nlanguage=en\n' >"$WORK/config/graphique3d/graphique3d.conf"
run 1 "$ENGLISH" --
run 1 "$FRENCH" G3D_LANG=fr --
run 1 "$FRENCH" -- --lang fr
# A remembered language whose translation is gone is passed over without a word.
printf '[General]\nlanguage=de\n' >"$WORK/config/graphique3d/graphique3d.conf"
run 1 "$FRENCH" --

[ "$failures" -eq 0 ]
