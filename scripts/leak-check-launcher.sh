#!/usr/bin/env bash
# Runs one test program of the sanitizer build. LeakSanitizer's own stop-the-world tracer now and
# then crashes at the process's end ("Tracer caught signal 11", a fault of the sanitizer runtime,
# not a finding): when that is all that went wrong, the cases having passed, the program runs once
# more so its leak check is made. Any other outcome stands as it is.
set -uo pipefail
for arg in "$@"; do
  [[ "$arg" == --gtest_list_tests ]] && exec "$@"  # CTest's listing of the cases reads standard output
done
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$@" 2>&1 | tee "$out"
status=${PIPESTATUS[0]}
if [[ $status -ne 0 ]] && grep -q '^Tracer caught signal' "$out" &&
   grep -q 'LeakSanitizer has encountered a fatal error' "$out" &&
   grep -q '^\[  PASSED  \]' "$out" && ! grep -q '^\[  FAILED  \]' "$out"; then
  echo "== the leak checker itself crashed after the cases passed: running the program again for its leak check"
  "$@"
  status=$?
fi
exit $status
