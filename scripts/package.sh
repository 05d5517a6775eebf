#!/usr/bin/env bash
# Makes the Debian package from a Release tree and checks it:
#   scripts/package.sh [BUILD_DIR]     (default build/, built first if needed)
# gives BUILD_DIR/graphique3d_<version>_<arch>.deb, to install with
#   sudo apt install ./build/graphique3d_<version>_amd64.deb
# The checks: the package's name, version and architecture; Qt's Wayland platform
# among the recommendations; run-time dependencies computed by dpkg-shlibdeps, and the
# element data set; exactly the expected files, the English translation among them; a
# valid desktop entry naming the program
# and the icon that the package holds; valid AppStream metadata with its French summary,
# the desktop entry and the package's version as its newest release; programs with no
# run path that find every library and run, the render tool reading the data set; and
# apt able to install it on this machine.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"
# The checks read what the tools print (apt's messages, the order of sort): in the
# tools' own language and order, whatever the caller's locale.
export LC_ALL=C.UTF-8

fail() {
    echo "package: FAIL: $*" >&2
    exit 1
}

scripts/build.sh "$dir" >/dev/null
(cd "$dir" && cpack -G DEB) >"$dir/cpack.log" 2>&1 || { cat "$dir/cpack.log"; fail "cpack failed"; }

version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$dir/CPackConfig.cmake")
arch=$(dpkg --print-architecture)
deb="$PWD/$dir/graphique3d_${version}_${arch}.deb"
[ -f "$deb" ] || fail "no $deb"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = graphique3d ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version), not $version"
[ "$(field Architecture)" = "$arch" ] || fail "architecture $(field Architecture)"
recommends=$(field Recommends)
grep -q "\(^\|, \)qt6-wayland\(,\|$\)" <<<"$recommends" || fail "Recommends lacks qt6-wayland: $recommends"
depends=$(field Depends)
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6; do
    grep -q "\(^\|, \)$lib (>= " <<<"$depends" || fail "Depends lacks $lib: $depends"
done
# The data set of the properties beyond boiling, any version.
grep -q "\(^\|, \)bodr\(,\|\$\| (\)" <<<"$depends" || fail "Depends lacks bodr: $depends"

expected="./usr/bin/graphique3d
./usr/bin/graphique3d-render
./usr/share/applications/graphique3d.desktop
./usr/share/graphique3d/translations/graphique3d_en.qm
./usr/share/icons/hicolor/scalable/apps/graphique3d.svg
./usr/share/metainfo/org.graphique3d.graphique3d.metainfo.xml"
files=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
[ "$files" = "$expected" ] || fail "the package holds:
$files"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb --extract "$deb" "$root"

desktop=$root/usr/share/applications/graphique3d.desktop
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
# A hint (such as two main categories) is advice, not a fault.
report=$(grep -v ': hint: ' <<<"$report" || true)
[ -z "$report" ] || fail "desktop-file-validate: $report"
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = graphique3d ] || fail "the desktop entry starts '$(entry Exec)'"
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$(entry Icon).svg" ] ||
    fail "the package has no icon '$(entry Icon)'"

metainfo=$root/usr/share/metainfo/org.graphique3d.graphique3d.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo" >"$root/appstream.log" 2>&1 ||
    { cat "$root/appstream.log"; fail "appstreamcli validate failed"; }
grep -q "<summary>Températures d'ébullition des éléments en barres 3D</summary>" "$metainfo" ||
    fail "the AppStream summary is not the French one"
grep -q '<launchable type="desktop-id">graphique3d.desktop</launchable>' "$metainfo" ||
    fail "the AppStream metadata does not name the desktop entry"
newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -1)
[ "$newest" = "$version" ] || fail "the newest AppStream release is '$newest', the package $version"

# The English translation, compiled: its texts read back.
/usr/lib/qt6/bin/lconvert -i "$root/usr/share/graphique3d/translations/graphique3d_en.qm" -o "$root/en.ts" ||
    fail "the English translation cannot be read"
grep -q "<translation>Melting point</translation>" "$root/en.ts" ||
    fail "the English translation has no English texts"
# The packaged program finds it, and speaks it when asked.
english=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u G3D_LANG XDG_CONFIG_HOME="$root/config" \
    "$root/usr/bin/graphique3d" --lang en 2>&1 || true)
[ "$english" = "graphique3d: no display available (neither DISPLAY, WAYLAND_DISPLAY nor QT_QPA_PLATFORM)" ] ||
    fail "the packaged program does not speak English: $english"

for program in graphique3d graphique3d-render; do
    missing=$(ldd "$root/usr/bin/$program" | grep 'not found' || true)
    [ -z "$missing" ] || fail "$program lacks: $missing"
    if readelf --dynamic "$root/usr/bin/$program" | grep -q 'RPATH\|RUNPATH'; then
        fail "$program carries a run path"
    fi
done
QT_QPA_PLATFORM=offscreen "$root/usr/bin/graphique3d-render" -o "$root/chart.png" --size 200x150 \
    2>"$root/render.log" || { cat "$root/render.log"; fail "the packaged render tool failed"; }
[ -s "$root/chart.png" ] || fail "the packaged render tool wrote no picture"
# In English, its figure's words: the legend of a property of the data set.
env -u G3D_LANG QT_QPA_PLATFORM=offscreen "$root/usr/bin/graphique3d-render" -o "$root/chart-en.svg" --lang en \
    --property discovery --color-by value 2>"$root/render.log" ||
    { cat "$root/render.log"; fail "the packaged render tool failed in English"; }
grep -q ">Antiquity<" "$root/chart-en.svg" || fail "the packaged render tool does not draw in English"
"$root/usr/bin/graphique3d-render" --list-properties >"$root/properties.txt" 2>"$root/render.log" ||
    { cat "$root/render.log"; fail "the packaged render tool cannot read the element data set"; }
grep -q "^melting	Température de fusion	K	" "$root/properties.txt" ||
    fail "the packaged render tool lists no melting temperatures: $(cat "$root/properties.txt")"

apt-get install --simulate "$deb" >"$root/apt.log" 2>&1 || { cat "$root/apt.log"; fail "apt cannot install it"; }
grep -q "^Inst graphique3d ($version \|graphique3d is already the newest version ($version)" "$root/apt.log" ||
    { cat "$root/apt.log"; fail "apt would not install it"; }

echo "package: $deb"
echo "package: Depends: $depends"
