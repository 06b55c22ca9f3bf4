#!/usr/bin/env bash
# Runs a command in a fresh, quiet wine session on a virtual X server: its own wine
# prefix, a Chinese locale and fonts, and a wineserver kept up for the whole command.
# Everything is made in a temporary folder and removed afterwards.
#   bash tests/win32/wine-session.sh [--dpi N] -- COMMAND...
# The command finds WINEPREFIX and DISPLAY set; its exit status is the session's.
set -euo pipefail
dpi=96
while [ $# -gt 0 ]; do
  case $1 in
    --dpi) dpi=$2; shift 2 ;;
    --) shift; break ;;
    *) echo "wine-session.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
[ $# -gt 0 ] || { echo "usage: wine-session.sh [--dpi N] -- COMMAND..." >&2; exit 2; }

session=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "${WINEPREFIX:-}" ] && timeout 20 wineserver -k 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$session"
}
trap cleanup EXIT

exec 3>"$session/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$session/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$session/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$session/display")

# Chinese code page and message-box buttons need a real glibc locale; it is built here
# rather than on the system.
mkdir -p "$session/locale"
localedef -i zh_CN -f UTF-8 "$session/locale/zh_CN.UTF-8"
export LOCPATH=$session/locale
export LC_ALL=zh_CN.UTF-8 2>/dev/null

export WINEPREFIX=$session/prefix WINEARCH=win64 WINEDEBUG=-all
# wine's server keeps its socket and lock in a folder under TMPDIR.
export TMPDIR=$session/tmp
mkdir -p "$TMPDIR"
# No desktop menu entries or .NET and HTML engines: nothing outside the prefix is touched.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export HOME=$session/home
mkdir -p "$HOME"
timeout 120 wineboot -i >/dev/null 2>&1
timeout 30 wineserver -w

# The fonts Debian's wine ships are not loaded by themselves.
mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"

# Windows' Chinese faces are stood in for by Debian's: Ming for Song, Kai for Kai and
# clerical, and a sans-serif face for the system's captions and message boxes.
cjk="WenQuanYi Micro Hei"
# REG_MULTI_SZ values are written as UTF-16LE bytes in hex.
multi_sz() { printf '%s\0\0' "$1" | iconv -f UTF-8 -t UTF-16LE | od -An -v -tx1 | tr -s ' \n' ',' | sed 's/^,//; s/,$//'; }
link=$(multi_sz "wqy-microhei.ttc,$cjk")
{
  echo 'Windows Registry Editor Version 5.00'
  echo
  echo '[HKEY_CURRENT_USER\Software\Wine\X11 Driver]'
  echo '"Managed"="N"'  # without a window manager, hiding a window would wait 2 s
  echo
  echo '[HKEY_CURRENT_USER\Software\Wine\WineDbg]'
  echo '"ShowCrashDialog"=dword:00000000'  # a crash fails the test instead of waiting
  echo
  echo '[HKEY_CURRENT_USER\Control Panel\Desktop]'
  printf '"LogPixels"=dword:%08x\n' "$dpi"
  echo
  echo '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]'
  for family in 宋体 SimSun NSimSun; do echo "\"$family\"=\"AR PL UMing CN\""; done
  for family in 华文楷体 STKaiti 楷体 KaiTi 隶书 LiSu; do echo "\"$family\"=\"AR PL UKai CN\""; done
  echo
  echo '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink]'
  for family in "Tahoma" "Tahoma Bold" "Microsoft Sans Serif" "MS Shell Dlg" "MS Shell Dlg 2"; do
    echo "\"$family\"=hex(7):$link"
  done
} >"$session/settings.txt"
{ printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE "$session/settings.txt"; } >"$session/settings.reg"
timeout 60 wine regedit /S "$(winepath -w "$session/settings.reg")"
timeout 30 wineserver -w

# Kept up for the whole command, so that each program starts in a fraction of a second.
wineserver -p
"$@"
