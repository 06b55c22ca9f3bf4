#!/usr/bin/env bash
# The case tables through the built machcalc-cli: case_requests writes them as request
# lines with the answer each must get, and a cut list with the CSV it must give; the
# program's output must be the same byte for byte. EMULATOR, when set, runs both
# programs (for example "wine", or "qemu-aarch64 -L /usr/aarch64-linux-gnu").
#   case_tables.sh CASE_REQUESTS MACHCALC_CLI
set -euo pipefail
generator=$1
cli=$2
read -r -a emulator <<<"${EMULATOR:-}"
fail() { echo "FAIL: $*"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"${emulator[@]}" "$generator" requests.jsonl expected.jsonl names.txt left_out.txt parts.csv expected.csv ||
  fail "case_requests could not write the tables"

status=0
"${emulator[@]}" "$cli" requests.jsonl >answers.jsonl || status=$?
if ! cmp -s expected.jsonl answers.jsonl; then
  echo "rows whose answer differs (name, request, expected, answered):"
  paste -d '\t' names.txt requests.jsonl expected.jsonl answers.jsonl | awk -F '\t' '$3 != $4'
  fail "machcalc-cli answered $(wc -l <answers.jsonl) of $(wc -l <requests.jsonl) lines, not all as the tables say"
fi
[ "$status" -eq 0 ] || fail "machcalc-cli ended with status $status after answering every line"

status=0
"${emulator[@]}" "$cli" --cut-list parts.csv >weights.csv || status=$?
cmp -s expected.csv weights.csv || fail "the cut list's CSV differs:
$(diff expected.csv weights.csv || true)"
[ "$status" -eq 0 ] || fail "machcalc-cli ended the cut list with status $status"

echo "$(wc -l <requests.jsonl) rows answered as the case tables say, and the cut list's total exact; left out:"
cat left_out.txt
