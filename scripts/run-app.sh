#!/usr/bin/env bash
# The run command: installs what is missing, builds, starts the demo back end on a free loopback
# port and opens the app pointed at it. Without a display the app runs headless (it paints
# offscreen) and a screenshot of its first screen is written to build/run/screenshot.png.
#   bash scripts/run-app.sh [--profile phone|phone-ios|tablet|wide] [more app options]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target obrix obrix_backend_server

run_dir=build/run
mkdir -p "$run_dir"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"

# The demo back end prints "listening on 127.0.0.1:PORT" once it is bound.
backend_log="$run_dir/backend.log"
build/release/backend/obrix_backend_server --port 0 --data "$run_dir/backend" >"$backend_log" 2>&1 &
backend_pid=$!
trap 'kill $backend_pid 2>/dev/null || true' EXIT
port=""
for _ in $(seq 1 100); do
  port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$backend_log" | head -n 1)
  [ -n "$port" ] && break
  sleep 0.05
done
if [ -z "$port" ]; then
  echo "the demo back end did not start; see $backend_log" >&2
  exit 1
fi
base="http://127.0.0.1:$port"
echo "demo back end on $base"

app_args=(--data "$run_dir/app-data"
  --set "server.base=$base/ObrixPHP_Produccion"
  --set "probe.host=127.0.0.1" --set "probe.port=$port"
  --set "map.tiles=$base/tiles/{z}/{x}/{y}.png" --set "map.geocoder=$base/reverse"
  "$@")

if [ -n "${DISPLAY:-}" ]; then
  build/release/app/obrix "${app_args[@]}"
else
  # No display: drive the app headless for a few seconds of real time, then take its picture.
  echo "no display: running headless and writing $run_dir/screenshot.png"
  printf '%s\n' '{"cmd":"wait","ms":4000}' "{\"cmd\":\"screenshot\",\"path\":\"$PWD/$run_dir/screenshot.png\"}" \
    '{"cmd":"quit"}' | build/release/app/obrix --automation "${app_args[@]}" >"$run_dir/automation.log"
  echo "screenshot: $run_dir/screenshot.png"
fi
