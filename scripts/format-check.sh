#!/usr/bin/env bash
# Checks that every C and C++ source of the project is formatted as .clang-format says, with
# the clang-format the project is formatted with (14). Lists each file that differs and exits
# non-zero; `scripts/format-check.sh --fix` formats them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
format=clang-format-14
command -v "$format" >/dev/null || { echo "format-check: $format is missing" >&2; exit 2; }
mapfile -t files < <(git ls-files -- '*.h' '*.hh' '*.hpp' '*.c' '*.cc' '*.cpp' '*.inl' '*.ipp')
if [ "${1:-}" = "--fix" ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" "$format" -i
  exit 0
fi
bad=$(printf '%s\0' "${files[@]}" |
  xargs -0 -n 50 -P "$(nproc)" "$format" --dry-run 2>&1 |
  sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
if [ -n "$bad" ]; then
  echo "format-check: these files differ from .clang-format (scripts/format-check.sh --fix):"
  echo "$bad"
  exit 1
fi
echo "format-check: ${#files[@]} files formatted"
