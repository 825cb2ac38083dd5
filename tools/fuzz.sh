#!/usr/bin/env bash
# Fuzzes the entry points that take what a learner types, with clang's libFuzzer:
#   bash tools/fuzz.sh TARGET SECONDS [libFuzzer options]   one target, e.g. addition 600
#   bash tools/fuzz.sh all SECONDS                           every target at once
# The targets are those of tests/fuzz/ (built in build-fuzz/). Each starts from its committed
# inputs (tests/fuzz/TARGET/corpus and regressions), mutates them with the pieces of text in
# tests/fuzz/texts.dict and keeps what it learns in build-fuzz/corpus/TARGET. An input that
# fails a check or trips a sanitizer is saved in build-fuzz/findings/TARGET/ and fails the
# run; commit it to tests/fuzz/TARGET/regressions/ with its fix, and every test run replays
# it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 2 ]; then
  echo "usage: $0 TARGET|all SECONDS [libFuzzer options]" >&2
  exit 2
fi
target=$1
seconds=$2
shift 2

bash tools/deps.sh
cmake -G Ninja -S tests/fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz

targets=()
for corpus in tests/fuzz/*/corpus; do
  t=${corpus#tests/fuzz/}
  targets+=("${t%/corpus}")
done
if [ "$target" != all ] && [ ! -x "build-fuzz/numsys_fuzz_$target" ]; then
  echo "no fuzz target \"$target\"; there are: ${targets[*]}" >&2
  exit 2
fi

# Runs one target; its output goes to build-fuzz/logs/TARGET.log.
fuzz() {
  local t=$1
  shift
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/findings/$t" build-fuzz/logs
  "build-fuzz/numsys_fuzz_$t" "build-fuzz/corpus/$t" "tests/fuzz/$t/corpus" \
    "tests/fuzz/$t/regressions" -dict=tests/fuzz/texts.dict -max_total_time="$seconds" \
    -timeout=1 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$t/" "$@" \
    >"build-fuzz/logs/$t.log" 2>&1
}

# One line per target: executions, their rate, the coverage reached; a finding in full.
report() {
  local t=$1 status=$2 log="build-fuzz/logs/$1.log"
  local runs rate cov ft seeds
  runs=$(awk '/^stat::number_of_executed_units:/ { v = $2 } END { print v }' "$log")
  rate=$(awk '/^stat::average_exec_per_sec:/ { v = $2 } END { print v }' "$log")
  # The coverage of the last status line: "#N ... cov: C ft: F ...".
  cov=$(awk '/^#[0-9]+/ { for (i = 1; i < NF; ++i) if ($i == "cov:") v = $(i + 1) } END { print v }' "$log")
  ft=$(awk '/^#[0-9]+/ { for (i = 1; i < NF; ++i) if ($i == "ft:") v = $(i + 1) } END { print v }' "$log")
  seeds=$(find "tests/fuzz/$t/corpus" "tests/fuzz/$t/regressions" -type f ! -name '.*' | wc -l)
  printf '%-16s %12s runs %8s/s  cov %5s  ft %6s  %3s committed inputs  %s\n' "$t" \
    "${runs:-?}" "${rate:-?}" "${cov:-?}" "${ft:-?}" "$seeds" \
    "$([ "$status" -eq 0 ] && echo ok || echo "FINDING (exit $status)")"
  if [ "$status" -ne 0 ]; then
    # The check's message or the sanitizer's report, without libFuzzer's own stack.
    grep -A3 -E '==== check failed|runtime error|ERROR: AddressSanitizer|ERROR: LeakSanitizer|ERROR: libFuzzer: (timeout|out-of-memory)|SUMMARY: ' "$log" | grep -v -E '^ +#[0-9]+ ' | head -30 || true
    for artifact in $(sed -n 's/.*Test unit written to //p' "$log"); do
      echo "  reproducer $artifact, base64: $(base64 -w0 "$artifact")"
    done
  fi
}

if [ "$target" != all ]; then
  status=0
  fuzz "$target" "$@" || status=$?
  report "$target" "$status"
  exit "$status"
fi

declare -A pids
for t in "${targets[@]}"; do
  fuzz "$t" "$@" &
  pids[$t]=$!
done
failed=0
for t in "${targets[@]}"; do
  status=0
  wait "${pids[$t]}" || status=$?
  report "$t" "$status"
  [ "$status" -eq 0 ] || failed=1
done
exit "$failed"
