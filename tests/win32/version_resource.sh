#!/usr/bin/env bash
# The version resources of machcalc.exe and its installer, read back under wine as
# Windows reads them, against their sources: the newest release in the AppStream
# metadata and the LICENSE's copyright line.
#   version_resource.sh VERSION_READER_EXE METAINFO LICENSE FILE...
set -euo pipefail
reader=$1 metainfo=$2 license=$3
shift 3
version=$(grep -o -m1 '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
copyright=$(grep -m1 '^Copyright ' "$license")
[ -n "$version" ] && [ -n "$copyright" ] || { echo "FAIL: no version in $metainfo or no copyright in $license"; exit 1; }

expected="fixed-file-version $version.0
fixed-product-version $version.0
language 0804
CompanyName The machcalc developers
FileVersion $version
LegalCopyright $copyright
ProductName 计算器
ProductVersion $version"

output=$(mktemp)
trap 'rm -f "$output"' EXIT
status=0
for file in "$@"; do
  # Through a file, and no winepath in a pipe: wine's background processes, started by the
  # first program of a session, would keep a pipe open. Wine's drive Z: is the root.
  timeout 60 wine "$reader" "Z:${file//\//\\}" >"$output" 2>&1
  read=$(tr -d '\r' <"$output")
  echo "$file:"
  echo "$read"
  while IFS= read -r line; do
    grep -qxF -- "$line" <<<"$read" || { echo "FAIL: expected '$line'"; status=1; }
  done <<<"$expected"
  description=$(sed -n 's/^FileDescription //p' <<<"$read")
  [ -n "$description" ] || { echo "FAIL: no FileDescription"; status=1; }
done
exit $status
