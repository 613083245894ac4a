#!/usr/bin/env bash
# Builds the Debian package with scripts/package.sh and checks it: its name, its control
# fields, and that it holds exactly the install list under /usr.
#   package-contents.sh SOURCE_DIR
set -euo pipefail
source=$1
. "$source/tests/install/common.sh"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$source/scripts/package.sh" "$tmp" >"$tmp/package.log" 2>&1 || {
    tail -n 40 "$tmp/package.log"
    fail "scripts/package.sh failed"
}
deb=$tmp/trovik_1.0.0_amd64.deb
[ -f "$deb" ] || fail "no trovik_1.0.0_amd64.deb; made: $(ls "$tmp")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = trovik ] || fail "Package is $(field Package)"
[ "$(field Version)" = 1.0.0 ] || fail "Version is $(field Version)"
[ "$(field Architecture)" = amd64 ] || fail "Architecture is $(field Architecture)"
[ -n "$(field Section)" ] || fail "no Section"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -z "$(field Homepage)" ] || fail "the package names a homepage"
[ "$(field Description | wc -l)" -gt 1 ] || fail "the description has no long text"
# The dependencies are read from the libraries the programs use.
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 libstdc++6 libc6; do
    field Depends | grep -q "\b$lib\b" || fail "Depends lacks $lib: $(field Depends)"
done

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | LC_ALL=C sort \
    >"$tmp/packaged"
expected_install_list >"$tmp/expected"
diff -u "$tmp/expected" "$tmp/packaged" || fail "the package's files differ (- expected, + packaged)"
echo "package: ok"
