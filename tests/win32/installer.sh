#!/usr/bin/env bash
# machcalc-setup.exe under wine, once in each install mode: the silent installer puts
# the program and machcalc-cli.exe beside it, its Start-menu shortcut and its entry in
# the list of installed programs in place, the installed program starts and shows its
# window, the installed machcalc-cli.exe answers a request, and the uninstaller, run as
# that entry's QuietUninstallString says, takes all of them away again.
#   installer.sh SETUP_EXE WINDOW_PROBE_EXE VERSION
set -euo pipefail
setup=$1 probe=$2 version=$3
here=$(dirname "$0")
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\machcalc'
status=0
fail() { echo "FAIL ($mode): $*"; status=1; mode_status=1; }

# Every wine command's output goes through a file: wine's background processes, started
# by the first program of a session, would keep a pipe open.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() { timeout 60 wine "$@" >"$work/output" 2>&1; }
echo '{"shape":"hexagon","across_flats":"20","length":"100"}' >"$work/request"

# One registry value of the entry, as `wine reg query` prints it (type, then data), in
# the console's code page, which is 936 in the Chinese locale of the session.
value() {
  run reg query "$hive\\$key" /v "$1" || true
  iconv -f GB18030 -t UTF-8 <"$work/output" | tr -d '\r' | sed -n "s/^ *$1 *\(REG_[A-Z_]*\) *\(.*\)$/\1 \2/p"
}
shortcuts() { find "$WINEPREFIX/drive_c" -name '计算器.lnk'; }

# wine's user is an administrator: with no switch the installer installs for all users.
for mode in AllUsers CurrentUser; do
  mode_status=0
  case $mode in
    AllUsers) switches=(/S) hive=HKLM ;;
    CurrentUser) switches=(/S /CurrentUser) hive=HKCU ;;
  esac
  run "$setup" "${switches[@]}" || { fail "the installer ended with status $?: $(cat "$work/output")"; continue; }

  location=$(value InstallLocation | sed 's/^REG_SZ //')
  [ -n "$location" ] || { fail "no uninstall entry under $hive\\$key"; continue; }
  folder=$WINEPREFIX/drive_c/$(tr '\\' / <<<"${location#C:\\}")
  echo "$mode: installed into $location"
  for expected in "DisplayName REG_SZ 计算器" "Publisher REG_SZ The machcalc developers" \
                  "DisplayVersion REG_SZ $version" "DisplayIcon REG_SZ $location\\machcalc.exe,0" \
                  "UninstallString REG_SZ \"$location\\uninstall.exe\" /$mode" \
                  "QuietUninstallString REG_SZ \"$location\\uninstall.exe\" /$mode /S"; do
    name=${expected%% *}
    [ "$name $(value "$name")" = "$expected" ] || fail "$name is '$(value "$name")', expected '${expected#* }'"
  done
  size=$(value EstimatedSize | sed -n 's/^REG_DWORD 0x//p')
  [ -n "$size" ] && [ $((16#$size)) -gt 0 ] || fail "EstimatedSize is '$(value EstimatedSize)'"

  shortcut=$(shortcuts)
  if [ "$(wc -l <<<"$shortcut")" -ne 1 ] || [ -z "$shortcut" ]; then
    fail "expected one shortcut 计算器.lnk, found: '$shortcut'"
  elif ! tr -d '\0' <"$shortcut" | grep -aqF "$location\\machcalc.exe"; then
    fail "the shortcut does not point at $location\\machcalc.exe"
  fi
  case $mode:$shortcut in
    AllUsers:*/ProgramData/*|CurrentUser:*/users/*) ;;
    *) fail "the shortcut is not in the $mode Start menu: $shortcut" ;;
  esac

  bash "$here/start_and_escape.sh" "$folder/machcalc.exe" "$probe" || fail "the installed program did not start and end"
  timeout 60 wine "$folder/machcalc-cli.exe" <"$work/request" >"$work/output" 2>&1 ||
    fail "the installed machcalc-cli.exe ended with status $?: $(cat "$work/output")"
  grep -q '^{"line":"材料重量=' "$work/output" || fail "the installed machcalc-cli.exe answered: $(cat "$work/output")"

  # The uninstaller copies itself away and returns at once: wait for its work.
  quiet=$(value QuietUninstallString | sed 's/^REG_SZ //')
  uninstaller=${quiet#\"}
  uninstaller=${uninstaller%%\"*}
  read -r -a arguments <<<"${quiet##*\" }"
  run "$uninstaller" "${arguments[@]}" || fail "the uninstaller ended with status $?: $(cat "$work/output")"
  for _ in $(seq 100); do
    [ ! -e "$folder" ] && [ -z "$(shortcuts)" ] && [ -z "$(value DisplayName)" ] && break
    sleep 0.2
  done
  [ ! -e "$folder" ] || fail "left behind in $folder: $(ls -A "$folder")"
  [ -z "$(shortcuts)" ] || fail "left behind: $(shortcuts)"
  ! run reg query "$hive\\$key" || fail "left behind: $hive\\$key"
  [ $mode_status -ne 0 ] || echo "$mode: uninstalled, nothing left behind"
done
exit $status
