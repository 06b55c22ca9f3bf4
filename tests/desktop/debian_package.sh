#!/usr/bin/env bash
# The Debian package that scripts/package put into dist/, checked without installing
# it: its fields and contents as dpkg-deb reads them, then its files unpacked into a
# temporary folder with dpkg -x, machcalc-cli asked for a weight from there and the
# program started from there on a virtual X server. The packages that hold the display plugin and the Qt texts the started
# program loaded must be among its dependencies, or an install without recommends could
# not start it.
#   debian_package.sh DIST_FOLDER APP_ID
set -euo pipefail
dist=$1
app_id=$2
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*"; exit 1; }

packages=("$dist"/machcalc_*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || fail "no single machcalc_*.deb in $dist"
deb=${packages[0]}
dpkg-deb -I "$deb" >/dev/null || fail "dpkg-deb cannot read $deb"
[ "$(dpkg-deb -f "$deb" Package)" = machcalc ] || fail "the package is not named machcalc"
depends=$(dpkg-deb -f "$deb" Depends)
depends_on() { grep -Eq "(^|, )$1( |,|$)" <<<"$depends"; }
for needed in libqt6widgets6 libjpeg62-turbo fonts-arphic-uming fonts-arphic-ukai; do
  depends_on "$needed" || fail "Depends lacks $needed: $depends"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $1, $6}')
for entry in \
  "-rwxr-xr-x ./usr/bin/machcalc" \
  "-rwxr-xr-x ./usr/bin/machcalc-cli" \
  "-rw-r--r-- ./usr/share/applications/$app_id.desktop" \
  "-rw-r--r-- ./usr/share/metainfo/$app_id.metainfo.xml" \
  "-rw-r--r-- ./usr/share/icons/hicolor/48x48/apps/$app_id.png" \
  "-rw-r--r-- ./usr/share/icons/hicolor/128x128/apps/$app_id.png" \
  "-rw-r--r-- ./usr/share/icons/hicolor/256x256/apps/$app_id.png" \
  "-rw-r--r-- ./usr/share/doc/machcalc/copyright"; do
  grep -qxF -- "$entry" <<<"$contents" || fail "the package lacks $entry"
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
answer=$(echo '{"shape":"cylinder","diameter":"100","length":"1000"}' | "$root/usr/bin/machcalc-cli") ||
  fail "the unpacked machcalc-cli did not answer"
[ "$answer" = '{"line":"材料重量= 69.9 (kg)"}' ] || fail "the unpacked machcalc-cli answered $answer"
bash "$here/../smoke/start_and_escape.sh" "$root/usr/bin/machcalc" "$root/loaded" || fail "the unpacked program did not start and end"
for kind in "display plugin:/platforms/[^/]*\.so$" "Qt texts:/qtbase_zh_CN\.qm$"; do
  file=$(grep -m1 "${kind#*:}" "$root/loaded") || fail "the program loaded no ${kind%%:*}"
  owner=$(dpkg-query -S "$file" | sed 's/[:,].*//')
  depends_on "$owner" || fail "the ${kind%%:*} $file is in $owner, which Depends lacks: $depends"
  echo "${kind%%:*} $file from $owner"
done
echo "$(basename "$deb"): Depends: $depends"
