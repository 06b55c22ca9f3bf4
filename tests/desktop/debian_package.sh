#!/usr/bin/env bash
# Builds the Debian package from the build's packaging configuration into a temporary
# folder and checks its fields, dependencies and contents.
set -euo pipefail
build=$1
app_id=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"
  exit 1
}
fail() { echo "FAIL: $*"; exit 1; }

packages=("$work"/machcalc_*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || fail "cpack made no single machcalc_*.deb"
deb=${packages[0]}
dpkg-deb -I "$deb" >/dev/null || fail "dpkg-deb cannot read $deb"

[ "$(dpkg-deb -f "$deb" Package)" = machcalc ] || fail "the package is not named machcalc"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libjpeg62-turbo fonts-arphic-uming fonts-arphic-ukai; do
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $1, $6}')
for entry in \
  "-rwxr-xr-x ./usr/bin/machcalc" \
  "-rw-r--r-- ./usr/share/applications/$app_id.desktop" \
  "-rw-r--r-- ./usr/share/metainfo/$app_id.metainfo.xml" \
  "-rw-r--r-- ./usr/share/icons/hicolor/48x48/apps/$app_id.png" \
  "-rw-r--r-- ./usr/share/icons/hicolor/128x128/apps/$app_id.png" \
  "-rw-r--r-- ./usr/share/icons/hicolor/256x256/apps/$app_id.png" \
  "-rw-r--r-- ./usr/share/doc/machcalc/copyright"; do
  grep -qxF -- "$entry" <<<"$contents" || fail "the package lacks $entry"
done

echo "$(basename "$deb"): Depends: $depends"
