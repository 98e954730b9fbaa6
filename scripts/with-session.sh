#!/usr/bin/env bash
# Runs a command inside a private D-Bus session with an unlocked Secret Service (gnome-keyring),
# a silent PulseAudio microphone when PulseAudio is installed, and a throw-away HOME and runtime
# folder, so keychain and recorder tests never touch a real keyring or sound server. Without
# dbus-run-session the command runs as it is, and the tests that need these services skip
# themselves (they look for OBRIX_TEST_KEYRING and OBRIX_TEST_AUDIO).
set -euo pipefail
if ! command -v dbus-run-session >/dev/null || ! command -v gnome-keyring-daemon >/dev/null; then
  exec "$@"
fi
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config"
export XDG_RUNTIME_DIR="$home/runtime"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export OBRIX_TEST_KEYRING=1

inside='
printf %s "obrix-test" | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1
# A null sink whose monitor is remapped into a source: a microphone that hears silence, or
# whatever is played into "nullsink".
pulse=""
if command -v pulseaudio >/dev/null && command -v pactl >/dev/null &&
   pulseaudio --daemonize=yes --exit-idle-time=-1 --disallow-exit -n \
     --load="module-null-sink sink_name=nullsink" --load="module-native-protocol-unix" >/dev/null 2>&1; then
  for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  pulse=$(cat "$XDG_RUNTIME_DIR/pulse/pid" 2>/dev/null || true)
  # The daemon never leaves on its own: end it with this shell, however this shell ends.
  if [ -n "$pulse" ]; then
    ( trap "" TERM INT HUP; while kill -0 $$ 2>/dev/null; do sleep 1; done; kill "$pulse" ) </dev/null >/dev/null 2>&1 &
  fi
  if pactl load-module module-remap-source master=nullsink.monitor source_name=virtmic \
       source_properties=device.description=VirtMic >/dev/null 2>&1 &&
     pactl set-default-source virtmic >/dev/null 2>&1; then
    export OBRIX_TEST_AUDIO=1
  fi
fi
status=0
"$@" || status=$?
[ -z "$pulse" ] || kill "$pulse" 2>/dev/null || true
exit $status
'
dbus-run-session -- bash -c "$inside" bash "$@"
