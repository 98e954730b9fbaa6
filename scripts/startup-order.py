#!/usr/bin/env python3
"""Writes app/startup-order.txt: the app binary's functions that a start to the home runs.

The release build lays these functions out together (app/CMakeLists.txt), so a start maps a few
hundred kilobytes of the binary instead of most of it. The list is made by running the app under
Callgrind from its start to the home with a kept login, against the demo back end on loopback, as
home_bench does. A name that no longer exists is skipped by the linker, so a stale list only
costs memory; run this again after large changes:

    cmake --preset release && cmake --build --preset release
    bash scripts/with-session.sh python3 scripts/startup-order.py build/release
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

HOME_NAME = "Valentina Gómez"
LOGIN = [
    {"cmd": "tap", "text": "E-mail "}, {"cmd": "type", "text": "valentina.gomez@correo.example"},
    {"cmd": "tap", "x": 384, "y": 20},
    {"cmd": "tap", "text": "Contraseña"}, {"cmd": "type", "text": "Valentina2024"},
    {"cmd": "tap", "x": 384, "y": 20},
    {"cmd": "tap", "id": "btn_no_negocio"},
]


def start_app(build, data, port, prefix=()):
    command = list(prefix) + [
        build + "/app/obrix", "--automation", "--clock", "manual", "--start", "2026-03-10T09:30",
        "--data", data,
        "--set", "server.base=http://127.0.0.1:%s/ObrixPHP_Produccion" % port,
        "--set", "probe.host=127.0.0.1", "--set", "probe.port=%s" % port]
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    return subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True, env=env, bufsize=1)


def send(app, command):
    app.stdin.write(json.dumps(command) + "\n")
    app.stdin.flush()
    line = app.stdout.readline()
    if not line:
        sys.exit("startup-order: the app stopped answering")
    return json.loads(line)


def reach(app, text, step_ms=250):
    answer = send(app, {"cmd": "advanceUntil", "text": text, "stepMs": step_ms})
    if not answer.get("found"):
        sys.exit("startup-order: never saw %r (%s)" % (text, answer))


def functions_run(callgrind_out, binary):
    """Names (mangled) of the functions in `binary` that the profile saw run, in its order."""
    objects, functions, current, names = {}, {}, None, []
    seen = set()
    entry = re.compile(r"^(c?ob|c?fn)=\((\d+)\)(?: (.*))?$")
    with open(callgrind_out, errors="replace") as f:
        for line in f:
            m = entry.match(line.rstrip("\n"))
            if not m:
                continue
            kind, key, name = m.groups()
            table = objects if kind.endswith("ob") else functions
            if name:
                table[key] = name
            if kind == "ob":
                current = objects.get(key)
            elif kind == "fn" and current == binary:
                fn = functions.get(key, "").split("'")[0]  # Callgrind's recursion marks
                if fn and fn not in seen:
                    seen.add(fn)
                    names.append(fn)
    return names


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "app", "startup-order.txt")
    work = tempfile.mkdtemp(prefix="startup-order-")
    server = subprocess.Popen([build + "/backend/obrix_backend_server", "--port", "0",
                               "--data", work + "/server"], stdout=subprocess.PIPE, text=True)
    try:
        port = server.stdout.readline().split(":")[-1].strip()
        data = work + "/app"
        app = start_app(build, data, port)
        reach(app, "¿Olvidaste tu contraseña?")
        for command in LOGIN:
            if not send(app, command).get("ok"):
                sys.exit("startup-order: %s failed" % command)
        reach(app, HOME_NAME)
        send(app, {"cmd": "quit"})
        app.wait()

        profile = work + "/callgrind.out"
        app = start_app(build, data, port, ["valgrind", "--tool=callgrind", "--demangle=no",
                                            "--callgrind-out-file=" + profile])
        reach(app, HOME_NAME, 500)  # as home_bench steps the clock
        # Under Valgrind the work that a normal start does beside the home's requests (the push
        # registration, the kept login's bookkeeping) is still to come: let it run, and take in
        # the driver's other ways of waiting for a screen.
        for _ in range(4):
            for command in [{"cmd": "wait", "ms": 1000}, {"cmd": "advance", "ms": 500},
                            {"cmd": "find", "text": HOME_NAME}, {"cmd": "requests"}]:
                send(app, command)
        send(app, {"cmd": "quit"})
        app.wait()
        names = functions_run(profile, os.path.realpath(build + "/app/obrix"))
        if not names:
            sys.exit("startup-order: the profile shows none of the app's functions")
        with open(out, "w") as f:
            f.write("\n".join(names) + "\n")
        print("startup-order: %d functions written to %s" % (len(names), os.path.normpath(out)))
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
