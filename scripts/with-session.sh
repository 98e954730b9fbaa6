#!/usr/bin/env bash
# Runs a command inside a private D-Bus session with an unlocked Secret Service (gnome-keyring),
# and a throw-away HOME, so keychain tests never touch a real keyring. Without dbus-run-session the
# command runs as it is and the secure-storage tests that need a service skip themselves.
set -euo pipefail
if ! command -v dbus-run-session >/dev/null || ! command -v gnome-keyring-daemon >/dev/null; then
  exec "$@"
fi
home=$(mktemp -d)
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
export OBRIX_TEST_KEYRING=1
exec dbus-run-session -- bash -c 'printf %s "obrix-test" | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1; "$@"' bash "$@"
