#!/usr/bin/env bash
# Sends one notification to a running desktop app through its local push channel.
#   scripts/send-push.sh TITLE BODY [DATA_JSON]
# The socket is $OBRIX_PUSH_SOCKET, else <data folder>/push.sock with the data folder
# ${XDG_DATA_HOME:-~/.local/share}/obrix (the app's default). Prints the app's answer ("ok" or
# "error: ...") and fails unless it is "ok".
set -euo pipefail
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: $0 TITLE BODY [DATA_JSON]" >&2
  exit 2
fi
socket="${OBRIX_PUSH_SOCKET:-${XDG_DATA_HOME:-$HOME/.local/share}/obrix/push.sock}"
exec python3 - "$socket" "$@" <<'PY'
import json, socket, sys
path, title, body = sys.argv[1], sys.argv[2], sys.argv[3]
data = json.loads(sys.argv[4]) if len(sys.argv) > 4 else {}
line = json.dumps({"title": title, "body": body, "data": data}, ensure_ascii=False) + "\n"
with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
    s.settimeout(5)
    try:
        s.connect(path)
    except OSError as e:
        sys.exit(f"cannot reach the app at {path}: {e.strerror}")
    s.sendall(line.encode("utf-8"))
    answer = b""
    while not answer.endswith(b"\n"):
        chunk = s.recv(4096)
        if not chunk:
            break
        answer += chunk
answer = answer.decode("utf-8", "replace").strip()
print(answer)
sys.exit(0 if answer == "ok" else 1)
PY
