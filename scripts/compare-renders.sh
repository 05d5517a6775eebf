#!/usr/bin/env bash
# Compares what two builds of the render tool write, for a change that must not change
# any picture: every option set of the table below, in every format, byte for byte (a
# PDF's creation date left out), with the standard output, the standard error and the
# exit status; then --help, --version, --list-properties and a few bad command lines.
#   scripts/compare-renders.sh BEFORE-TOOL AFTER-TOOL [WORK-DIR]
# Prints one line per difference and a summary; exits 1 when anything differs.
set -uo pipefail
before="$(realpath "$1")"
after="$(realpath "$2")"
work="${3:-$(mktemp -d)}"
mkdir -p "$work/before" "$work/after"
export QT_QPA_PLATFORM=offscreen

# One option set a line; every set is drawn in each of the four formats.
sets=(
    ""
    "--axes --theta 45 --size 320x240"
    "--axes --caption Températures --theta 135 --phi 200 --size 1000x640"
    "--theta 1 --phi 80 --axes --size 300x200"
    "--theta 90 --phi 180 --size 640x400 --color Fond=#000000"
    "--zoom 1.4,1.1 --pan 37,12 --theta 300 --phi 350 --axes"
    "--color Haut=#00ff00 --color Fond=#102030 --color Mur1=#800000 --color Axes=#FFFF00 --color N/A=#FF00FF --color Bas=#0000AA --color Mur2=#008080 --phi 60"
    "--value-scale"
    "--value-scale --celsius --axes"
    "--color-by value"
    "--color-by value --value-scale --celsius"
    "--symbol-size 20"
    "--symbols front"
    "--symbols front --symbol-size 30 --theta 180 --phi 359"
    "--fit"
    "--fit --axes"
    "--fit --value-scale"
    "--fit --value-scale --color-by value"
    "--fit --value-scale --color-by value --celsius --axes --symbols front"
    "--fit --theta 180 --phi 359 --symbols front"
    "--fit --theta 90 --phi 270 --value-scale --color-by value"
    "--fit --theta 45 --phi 300 --value-scale --axes --size 1600x1000"
    "--fit --theta 10 --phi 200 --value-scale --color-by value --size 300x200"
    "--fit --value-scale --color-by value --size 200x40"
    "--fit --symbol-size 40 --axes --size 500x800"
    "--antialias"
    "--antialias --scale 3 --axes"
    "--scale 2 --value-scale --color-by value"
    "--fit --antialias --scale 2 --value-scale"
    "--property electronegativity --value-scale --color-by value --fit"
    "--property discovery --color-by value --theta 90 --phi 270 --fit"
    "--property affinity --value-scale --celsius --fit --axes"
    "--property melting --value-scale --celsius --color-by value"
    "--property radius-covalent --symbols front --fit --value-scale"
    "--property mass --theta 333 --phi 290 --value-scale --color-by value --fit --symbol-size 14"
    "--property ionization --fit --value-scale --color-by value --theta 200 --phi 320"
    "--property radius-vdw --value-scale"
    "--theta -2147483648 --phi 2147483647 --size 1x1"
    "--pan 2147483647,-2147483648"
    "--caption   Légende   --axes --color Axes=#FF00FF --value-scale"
    "--size 16x16 --fit --value-scale --color-by value --axes"
    "--text-size 20 --fit --value-scale --color-by value --source --caption Titre --axes"
    "--property discovery --color-by value --value-scale --fit --source --theta 90 --phi 270"
    "--property affinity --color-by value --value-scale --celsius --source --size 1600x1000 --text-size 20"
    "--text-size 24 --symbol-size 16 --symbols front --fit"
    "--source --value-scale --celsius --size 400x600 --fit --caption Légende"
    "--property radius-vdw --color-by value --fit --text-size 9 --symbols front"
)
formats=(bmp png svg pdf)

differences=0
runs=0
compare() { # name, then the arguments after the output
    local name="$1"
    shift
    for side in before after; do
        local tool="$before"
        [ "$side" = after ] && tool="$after"
        (cd "$work/$side" && "$tool" "$@" >"$name.out" 2>"$name.err"; echo $? >"$name.status")
        if [ -f "$work/$side/$name" ] && [[ "$name" == *.pdf ]]; then
            sed -i 's@/CreationDate (D:[0-9]*Z)@@' "$work/$side/$name"
        fi
    done
    runs=$((runs + 1))
    for part in "" .out .err .status; do
        if [ -e "$work/before/$name$part" ] || [ -e "$work/after/$name$part" ]; then
            if ! cmp -s "$work/before/$name$part" "$work/after/$name$part"; then
                echo "differs: $name$part: $*"
                differences=$((differences + 1))
            fi
        fi
    done
}

i=0
for set in "${sets[@]}"; do
    i=$((i + 1))
    # shellcheck disable=SC2206
    args=($set)
    for format in "${formats[@]}"; do
        name=$(printf 'set%02d.%s' "$i" "$format")
        # A vector output with --scale is refused: the refusal is compared too.
        compare "$name" -o "$name" "${args[@]}"
    done
done
compare help.txt --help
compare version.txt --version
compare list.txt --list-properties
j=0
for bad in "--bogus" "-o a.jpg" "-o -" "--format jpg -o a.png" "-o a.svg --scale 2" "-o a.pdf --antialias" \
    "-o a.png --size 0x1" "-o a.png --zoom 9" "-o a.png --color Toit=#000000" "-o a.png --property x" \
    "--frames 0" "-o a.png --format bmp" "-o noext"; do
    j=$((j + 1))
    # shellcheck disable=SC2206
    args=($bad)
    compare "bad$j" "${args[@]}"
done
echo "compare-renders: $runs runs, $differences differences (outputs in $work)"
[ "$differences" -eq 0 ]
