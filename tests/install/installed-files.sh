#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what it holds: the install list, each
# icon at its size, the desktop entry and the AppStream metadata through their validators, the
# manual pages through groff, and --help, --version and a wrong DIR with no display at all.
#   installed-files.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source=$1
build=$2
. "$source/tests/install/common.sh"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" || {
    cat "$tmp/install.log"
    fail "cmake --install failed"
}

(cd "$prefix" && find . -type f -o -type l) | sed 's|^\./||' | LC_ALL=C sort >"$tmp/installed"
expected_install_list >"$tmp/expected"
diff -u "$tmp/expected" "$tmp/installed" || fail "the install list differs (- expected, + installed)"
for f in "$source"/data/*; do
    cmp -s "$f" "$prefix/share/trovik/network/$(basename "$f")" ||
        fail "share/trovik/network/$(basename "$f") differs from data/"
done

for size in 16 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/org.trovik.Trovik.png
    got=$(identify -format '%m %wx%h' "$icon")
    [ "$got" = "PNG ${size}x${size}" ] || fail "$icon is $got, not PNG ${size}x${size}"
done

desktop=$prefix/share/applications/org.trovik.Trovik.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
grep -qx 'Exec=trovik' "$desktop" || fail "the desktop entry does not start plain trovik"
grep -qx 'Icon=org.trovik.Trovik' "$desktop" || fail "the desktop entry names another icon"

metainfo=$prefix/share/metainfo/org.trovik.Trovik.metainfo.xml
appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli rejects $metainfo"

for page in trovik trovik-check; do
    warnings=$(groff -man -Tutf8 -ww -z "$prefix/share/man/man1/$page.1" 2>&1)
    [ -z "$warnings" ] || fail "groff warns about $page.1: $warnings"
done

# Without a display a window cannot open, so these prove that none is opened.
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/trovik" "$@"; }
version=$(run --version) || fail "trovik --version failed"
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo")
[ "$version" = "trovik $release" ] ||
    fail "trovik --version says '$version'; the metadata's release is $release"
run --help >"$tmp/help" || fail "trovik --help failed"
grep -q '^Usage: trovik \[DIR\]' "$tmp/help" || fail "trovik --help prints no usage"
grep -qF "$prefix/share/trovik/network" "$tmp/help" ||
    fail "trovik --help does not name the installed default network"

touch "$tmp/a-file"
for dir in "$tmp/missing" "$tmp/a-file"; do
    status=0
    run "$dir" >"$tmp/out" 2>"$tmp/err" || status=$?
    [ $status -eq 2 ] || fail "trovik $dir ended with status $status, not 2"
    grep -qF "$dir" "$tmp/err" || fail "trovik $dir says nothing about it: $(cat "$tmp/err")"
    [ ! -s "$tmp/out" ] || fail "trovik $dir printed on standard output"
done
echo "installed files: ok"
