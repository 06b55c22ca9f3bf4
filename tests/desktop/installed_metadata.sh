#!/usr/bin/env bash
# Validates the installed desktop entry and AppStream metadata, then checks what the
# validators cannot know: that both name the installed program, icon and version.
set -euo pipefail
build=$1
app_id=$2
version=$3

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
fail() { echo "FAIL: $*"; exit 1; }

desktop=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml

# desktop-file-validate exits with 0 after hints and warnings too, so any message fails.
messages=$(desktop-file-validate "$desktop" 2>&1) || true
[ -z "$messages" ] || fail "desktop-file-validate: $messages"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"

exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$root/usr/bin/$exec_name" ] || fail "Exec=$exec_name is not the installed program"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$root/usr/share/icons/hicolor/48x48/apps/$icon.png" ] || fail "Icon=$icon names no installed icon"
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metainfo's id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $app_id.desktop"
# The build takes its version from the newest release, which is listed first.
newest=$(grep -o -m1 '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "the metainfo's newest release is '$newest', the build's version $version"

echo "desktop entry and metainfo valid, naming the installed program, icon and version $version"
