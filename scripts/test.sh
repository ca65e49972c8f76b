#!/usr/bin/env bash
# CI, and what to run before handing in work: sets up, checks the formatting, builds and runs
# every test under AddressSanitizer and UBSan, builds what ships (Release) and runs its tests,
# runs the test programs that start threads under ThreadSanitizer, then each fuzz target for a
# bounded time. Warnings in the project's own sources are errors in the Debug and Release
# builds. Exits non-zero on any failure or fuzz finding, and prints how long each stage took.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
start=$SECONDS
stage() {
  echo "== test.sh: $1 ($((SECONDS - start)) s so far)"
}

stage "format"
scripts/format-check.sh

stage "debug: AddressSanitizer and UBSan"
cmake --preset debug -DTRISTACK_WERROR=ON
cmake --build --preset debug -j "$jobs"
ctest --preset debug -j "$jobs"

stage "release"
cmake --preset release-tests -DTRISTACK_WERROR=ON
cmake --build --preset release-tests -j "$jobs"
ctest --preset release-tests -j "$jobs"

# Warnings are not errors here: the two builds above hold them, and g++ 12 warns of what
# ThreadSanitizer cannot model (fences in Boost's headers) and more falsely at -O1.
stage "ThreadSanitizer"
cmake --preset tsan
cmake --build --preset tsan -j "$jobs"
ctest --preset tsan -j "$jobs"

stage "fuzz"
scripts/fuzz.sh "${FUZZ_SECONDS:-60}"
stage "done"
