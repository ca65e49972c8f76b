#!/usr/bin/env bash
# Sets up, builds and runs every test under AddressSanitizer and UBSan, then each fuzz
# target for a bounded time. Exits non-zero on any failure or fuzz finding.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
cmake --preset debug
cmake --build --preset debug -j "$jobs"
ctest --preset debug -j "$jobs"
scripts/fuzz.sh "${FUZZ_SECONDS:-60}"
