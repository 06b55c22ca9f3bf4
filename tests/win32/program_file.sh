#!/usr/bin/env bash
# The shipped programs: each no larger than its limit once stripped, and importing nothing
# but Windows' own DLLs (no C++ runtime or thread library beside it).
#   program_file.sh EXE MAX_BYTES [EXE MAX_BYTES]...
set -euo pipefail
system_dlls='^(kernel32|user32|gdi32|comctl32|gdiplus|imm32|ole32|oleaut32|advapi32|shell32|uxtheme|msvcrt)\.dll$'
status=0
while [ $# -ge 2 ]; do
  program=$1 limit=$2
  shift 2
  size=$(stat -c %s "$program")
  echo "$program: $size bytes"
  if [ "$size" -gt "$limit" ]; then
    echo "FAIL: larger than $limit bytes"
    status=1
  fi
  while read -r dll; do
    echo "imports $dll"
    if ! echo "$dll" | tr 'A-Z' 'a-z' | grep -Eq "$system_dlls"; then
      echo "FAIL: $dll is not one of Windows' own DLLs"
      status=1
    fi
  done < <(x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p')
done
exit $status
