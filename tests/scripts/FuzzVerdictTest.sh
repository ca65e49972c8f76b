#!/usr/bin/env bash
# Builds three tiny libFuzzer targets with the fuzz preset's own compiler flags and runs each as
# scripts/fuzz.sh does, then asks scripts/fuzz-verdict.sh about the run:
#  - a signed overflow, built as the preset builds: the run must stop on it and fail;
#  - the same built to carry on after the report: the run ends well, yet must fail;
#  - a target without fault: the run must pass.
# Exits 77 (skipped) without clang-14.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
command -v clang++-14 >/dev/null || { echo "no clang++-14: skipped"; exit 77; }
preset() {
  jq -r --arg v "$1" '.configurePresets[] | select(.name == "fuzz") | .cacheVariables[$v]' \
    "$root/CMakePresets.json"
}
cxxflags=$(preset CMAKE_CXX_FLAGS)
ldflags=$(preset CMAKE_EXE_LINKER_FLAGS)
work=$(mktemp -d "${TMPDIR:-/tmp}/tristack-fuzz-verdict-$$-XXXXXX")
trap 'rm -rf "$work"' EXIT

cat >"$work/target.cpp" <<'CPP'
#include <climits>
#include <cstddef>
#include <cstdint>
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  volatile int held = INT_MAX - 1;
#ifdef PLANTED
  int sum = held + data[0];  // overflows for any byte above 1
#else
  long long sum = static_cast<long long>(held) + data[0];
#endif
  return sum == 42 ? 1 : 0;
}
CPP
mkdir -p "$work/corpus"
printf '\x7f' >"$work/corpus/seed"

# run NAME EXTRA_FLAGS... : builds and runs one target, echoes the verdict's exit code and the
# fuzzer's own exit status.
run() {
  local name=$1
  shift
  # shellcheck disable=SC2086
  clang++-14 $cxxflags "$@" -std=c++20 -O1 -o "$work/$name" "$work/target.cpp" $ldflags -fsanitize=fuzzer
  local rc=0
  "$work/$name" -runs=20 -timeout=10 -artifact_prefix="$work/$name-" "$work/corpus" \
    >"$work/$name.log" 2>&1 || rc=$?
  local verdict=0
  "$root/scripts/fuzz-verdict.sh" "$work/$name.log" "$rc" || verdict=$?
  echo "$verdict $rc"
}

fail=0
read -r verdict rc < <(run planted -DPLANTED)
[ "$verdict" = 1 ] || { echo "a planted fault passed the fuzz run"; fail=1; }
[ "$rc" != 0 ] || { echo "the fuzz preset's build carried on after undefined behaviour"; fail=1; }
grep -q 'runtime error:' "$work/planted.log" || { echo "the planted fault was not reported"; fail=1; }
read -r verdict rc < <(run carried-on -DPLANTED -fsanitize-recover=undefined)
[ "$verdict" = 1 ] || { echo "a report the fuzzer carried on after passed the fuzz run"; fail=1; }
read -r verdict rc < <(run clean)
[ "$verdict" = 0 ] || { echo "a clean target failed the fuzz run"; cat "$work/clean.log"; fail=1; }
[ "$fail" = 0 ] && echo "fuzz verdict: planted faults fail, a clean target passes"
exit "$fail"
