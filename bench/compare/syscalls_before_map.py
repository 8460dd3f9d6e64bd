#!/usr/bin/env python3
"""The system calls a program makes, in all its threads, before its 917 x 629 window is mapped.

Runs the program under strace for a few seconds and counts the calls up to the X request that
maps the window: the first CreateWindow of that size names the window, the MapWindow request
of that window is the mark. Run it on an X server, with or without a session bus:

    xvfb-run -a bench/compare/syscalls_before_map.py build/bin/Korvina
    xvfb-run -a dbus-run-session -- bench/compare/syscalls_before_map.py --accessibility-bus \\
        build/bin/Korvina
"""
import argparse
import collections
import os
import re
import subprocess
import sys
import tempfile
import time

WIDTH_HEIGHT = b"\x95\x03\x75\x02"  # 917, 629 as the X protocol writes them
BUS_LAUNCHERS = ["/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"]
CALL = re.compile(r"^\d+\s+(\w+)\(")
RESUMED = re.compile(r"^\d+\s+<\.\.\. \w+ resumed>")
STRING = re.compile(r'"((?:\\x[0-9a-f]{2})*)"')


def written_bytes(line):
    return bytes.fromhex("".join(m.group(1).replace("\\x", "") for m in STRING.finditer(line)))


def created_window(data):
    """The id of a 917 x 629 window that this write creates, if it does."""
    at = data.find(WIDTH_HEIGHT)
    while at >= 0:
        start = at - 16  # opcode, depth, length, window, parent, x, y come first
        if start >= 0 and data[start] == 1:
            return data[start + 4:start + 8]
        at = data.find(WIDTH_HEIGHT, at + 1)
    return None


def start_accessibility_bus():
    launcher = next((p for p in BUS_LAUNCHERS if os.access(p, os.X_OK)), None)
    if launcher is None or not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        sys.exit("needs at-spi-bus-launcher and a session bus (dbus-run-session)")
    bus = subprocess.Popen([launcher, "--launch-immediately"])
    for _ in range(200):
        reply = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                                "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                               capture_output=True, text=True)
        if reply.returncode == 0 and "unix:" in reply.stdout:
            return bus
        time.sleep(0.1)
    sys.exit("the AT-SPI bus did not start")


def trace(program, seconds):
    env = dict(os.environ, QT_QPA_PLATFORM="xcb")
    with tempfile.TemporaryDirectory() as home:
        env["XDG_DATA_HOME"] = home  # the learner's file goes nowhere that matters
        out = os.path.join(home, "trace")
        strace = subprocess.Popen(["strace", "-f", "-qq", "-xx", "-s", "65536", "-o", out, program],
                                  env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(seconds)
        with open(f"/proc/{strace.pid}/task/{strace.pid}/children") as children:
            for child in children.read().split():
                os.kill(int(child), 15)
        strace.wait()
        with open(out, errors="replace") as f:
            return f.read().splitlines()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--accessibility-bus", action="store_true",
                        help="start the AT-SPI bus beside the session bus first, as a desktop has")
    parser.add_argument("--seconds", type=float, default=4.0)
    parser.add_argument("--top", type=int, default=10, help="how many kinds of call to list")
    args = parser.parse_args()

    bus = start_accessibility_bus() if args.accessibility_bus else None
    try:
        lines = trace(args.program, args.seconds)
    finally:
        if bus:
            bus.terminate()
    window = None
    counts = collections.Counter()
    connects = []
    for line in lines:
        call = CALL.match(line)
        if not call or RESUMED.match(line):
            continue
        name = call.group(1)
        if name in ("writev", "sendmsg", "write"):
            data = written_bytes(line)
            window = window or created_window(data)
            if window and b"\x08\x00\x02\x00" + window in data:
                total = sum(counts.values())
                print(f"{total} system calls before the map")
                for kind, n in counts.most_common(args.top):
                    print(f"  {kind:18s} {n}")
                for c in connects:
                    print("  connect before the map:", c)
                return 0
        if name == "connect":
            path = re.search(r'sun_path=@?"((?:\\x[0-9a-f]{2})*)"', line)
            if path:
                connects.append(bytes.fromhex(path.group(1).replace("\\x", "")).decode(errors="replace"))
        counts[name] += 1
    print(f"no map of a 917 x 629 window among {sum(counts.values())} calls")
    return 1


if __name__ == "__main__":
    sys.exit(main())
