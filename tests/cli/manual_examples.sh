#!/usr/bin/env bash
# The worked examples of the manual through the built machcalc-cli, so that the manual
# cannot drift from the program. Each ```requests block holds request lines, each
# followed by its answer on a line of its own that begins with "→ ". EMULATOR, when set,
# runs the program (for example "wine", or "qemu-aarch64 -L /usr/aarch64-linux-gnu").
#   manual_examples.sh MANUAL MACHCALC_CLI
set -euo pipefail
manual=$1
cli=$2
read -r -a emulator <<<"${EMULATOR:-}"
fail() { echo "FAIL: $*"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk -v requests="$work/requests.jsonl" -v expected="$work/expected.jsonl" '
  /^```requests$/ { inside = 1; next }
  /^```/ { inside = 0; next }
  !inside || /^$/ { next }
  /^→ / { print substr($0, length("→ ") + 1) > expected; answers++; next }
  { print > requests; asked++ }
  END { if (asked == 0 || asked != answers) exit 1 }' "$manual" ||
  fail "$manual has no examples, or a request without its answer"

status=0
"${emulator[@]}" "$cli" "$work/requests.jsonl" >"$work/answers.jsonl" || status=$?
if ! cmp -s "$work/expected.jsonl" "$work/answers.jsonl"; then
  echo "examples whose answer differs (request, the manual's answer, the program's):"
  paste -d '\t' "$work/requests.jsonl" "$work/expected.jsonl" "$work/answers.jsonl" | awk -F '\t' '$2 != $3'
  fail "the manual's examples are not what machcalc-cli answers"
fi
[ "$status" -eq 0 ] || fail "machcalc-cli ended with status $status"
echo "$(wc -l <"$work/requests.jsonl") examples of $manual answered as written"
