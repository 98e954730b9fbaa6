#!/usr/bin/env bash
# The test command: installs what is missing, builds the debug and the sanitizer builds and runs
# every test through CTest, offscreen. CI runs exactly this.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install.sh

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
jobs=$(nproc)

run_preset() {
  local preset=$1
  echo "== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset: tests"
  # The session wrapper gives the tests a private D-Bus session with an unlocked keyring.
  bash scripts/with-session.sh ctest --preset "$preset" -j "$jobs"
}

presets=("${@:-debug asan}")
for preset in ${presets[@]}; do
  run_preset "$preset"
done
