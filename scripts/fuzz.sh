#!/usr/bin/env bash
# Builds the libFuzzer targets and runs them side by side for about SECONDS in all.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
cmake --preset fuzz >/dev/null
list=build/fuzz/fuzz-targets.txt
targets=$(cut -d= -f1 "$list" | grep . || true)
[ -n "$targets" ] || { echo "fuzz: no targets"; exit 0; }
# Only the fuzz targets and what they link: the rest of the tree is built by the test preset.
cmake --build --preset fuzz -j "$(nproc)" --target $targets
pids=()
while IFS='=' read -r target corpus; do
  [ -n "$target" ] || continue
  bin=$(find build/fuzz -type f -name "$target" -perm -u+x | head -n 1)
  work=build/fuzz/corpus/$target
  mkdir -p "$work"
  echo "fuzz: $target for ${seconds}s"
  "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="build/fuzz/$target-" "$work" "$corpus" >"build/fuzz/$target.log" 2>&1 &
  pids+=("$!:$target")
done <"$list"
status=0
for entry in "${pids[@]}"; do
  pid=${entry%%:*}; target=${entry#*:}
  rc=0
  wait "$pid" || rc=$?
  # A sanitizer report fails the run even when the fuzzer carried on after it.
  if scripts/fuzz-verdict.sh "build/fuzz/$target.log" "$rc"; then
    echo "fuzz: $target clean ($(grep -m1 'stat::number_of_executed_units' "build/fuzz/$target.log" | awk '{print $2}') runs)"
  else
    echo "fuzz: $target FAILED, see below"; tail -n 40 "build/fuzz/$target.log"; status=1
  fi
done
exit $status
