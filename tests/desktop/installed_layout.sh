#!/usr/bin/env bash
# Installs the build under a temporary root as a package does (prefix /usr) and checks
# that each file lands where a desktop looks for it, and that nothing else is installed.
set -euo pipefail
build=$1
app_id=$2

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
fail() { echo "FAIL: $*"; exit 1; }

program=$root/usr/bin/machcalc
[ -f "$program" ] && [ -x "$program" ] || fail "no executable /usr/bin/machcalc"
file -b "$program" | grep -q '^ELF .* executable' || fail "/usr/bin/machcalc is $(file -b "$program")"

for size in 48 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  kind=$(file -b "$icon")
  [[ $kind == "PNG image data, $size x $size,"* ]] || fail "the ${size}x${size} icon is $kind"
done

cli=$root/usr/bin/machcalc-cli
[ -f "$cli" ] && [ -x "$cli" ] || fail "no executable /usr/bin/machcalc-cli"

expected=$(sort <<EOT
/usr/bin/machcalc
/usr/bin/machcalc-cli
/usr/share/applications/$app_id.desktop
/usr/share/doc/machcalc/copyright
/usr/share/icons/hicolor/128x128/apps/$app_id.png
/usr/share/icons/hicolor/256x256/apps/$app_id.png
/usr/share/icons/hicolor/48x48/apps/$app_id.png
/usr/share/metainfo/$app_id.metainfo.xml
EOT
)
installed=$(cd "$root" && find . -type f -printf '/%P\n' | sort)
[ "$installed" = "$expected" ] || fail "installed files differ from the expected ones:
$(diff <(echo "$expected") <(echo "$installed") || true)"

echo "all $(wc -l <<<"$installed") files where the desktop standards want them"
