#!/usr/bin/env bash
# The long random-event run (never part of the test command): the monkey cases of the test
# program, each seed a phone of its own, run side by side with many more events than CI gives
# them. Prints each seed's figures and, on a failure, the seed and the last events to replay it:
#   OBRIX_MONKEY_SEED=<base> OBRIX_MONKEY_EVENTS=<n> build/<preset>/tests/e2e_monkey_test --gtest_filter='*/<case>'
# Usage: bash scripts/monkey.sh [--preset asan|debug] [--events TOTAL] [--seed BASE]
set -euo pipefail
cd "$(dirname "$0")/.."

preset=asan
events=100000
seed=0
while [[ $# -gt 0 ]]; do
  case "$1" in
    --preset) preset=$2; shift 2 ;;
    --events) events=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    *) echo "usage: $0 [--preset asan|debug] [--events TOTAL] [--seed BASE]" >&2; exit 2 ;;
  esac
done

binary="build/$preset/tests/e2e_monkey_test"
if [[ ! -x "$binary" ]]; then
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$(nproc)" --target obrix e2e_monkey_test
fi

cases=4
per_case=$(( (events + cases - 1) / cases ))
out=$(mktemp -d)
export QT_QPA_PLATFORM=offscreen OBRIX_MONKEY_EVENTS=$per_case OBRIX_MONKEY_SEED=$seed
if [[ "$preset" == asan ]]; then
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp"
fi
echo "== $preset build, $cases phones of $per_case events each (seed base $seed)"
start=$(date +%s)
pids=()
for ((i = 0; i < cases; i++)); do
  bash scripts/with-session.sh "$binary" --gtest_filter="*/$i" >"$out/case-$i.log" 2>&1 &
  pids+=($!)
done
status=0
for ((i = 0; i < cases; i++)); do
  if ! wait "${pids[$i]}"; then status=1; fi
done
seconds=$(( $(date +%s) - start ))

for ((i = 0; i < cases; i++)); do
  grep -E '^monkey seed [0-9]+: ' "$out/case-$i.log" || true
  if grep -q '^\[  FAILED  \]' "$out/case-$i.log"; then
    echo "-- case $i failed:"
    grep -v '^\[obrix\]' "$out/case-$i.log" | grep -A40 'Failure' | head -60
  fi
done
echo "== $(( per_case * cases )) events in ${seconds} s; $([[ $status == 0 ]] && echo 'no fault found' || echo 'FAULTS FOUND')"
echo "logs: $out"
exit $status
