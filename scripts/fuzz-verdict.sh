#!/usr/bin/env bash
# Whether one fuzz run was clean: usage fuzz-verdict.sh LOG STATUS. Clean means its exit status
# is 0 and its log holds no sanitizer report: a report from a sanitizer that let the run carry on
# fails it all the same. Exits 0 when clean, 1 otherwise.
set -euo pipefail
log=$1
status=$2
[ "$status" -eq 0 ] || exit 1
if grep -qE 'runtime error:|ERROR: [A-Za-z]*Sanitizer|SUMMARY: [A-Za-z]*Sanitizer' "$log"; then
  exit 1
fi
exit 0
