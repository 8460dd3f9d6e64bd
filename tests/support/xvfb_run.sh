#!/usr/bin/env bash
# xvfb-run -a with its arguments, tried again when the server fails to start. xvfb-run -a picks
# the first display whose lock file is missing; the X-server tests run side by side, and two of
# them starting at the same moment can pick the same display, so that one server loses the race.
# The command's own exit status is passed on unchanged.
# Without a session bus of the test's own, D-Bus would fork a launcher from the window's first
# show; under the address sanitizer that child can inherit a locked allocator and hang before it
# runs, and the program with it. A bus address that is not there fails at once instead, as on a
# machine without the launcher. Tests that need a bus start their own inside (dbus-run-session).
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    export DBUS_SESSION_BUS_ADDRESS="unix:path=${TMPDIR:-/tmp}/korvina-test-no-session-bus-$$"
fi
attempts=5
for ((attempt = 1; attempt <= attempts; ++attempt)); do
    errors=$(mktemp)
    xvfb-run -a "$@" 2> >(tee "$errors" >&2)
    status=$?
    wait $! 2>/dev/null
    if [ "$status" -ne 0 ] && grep -q "Xvfb failed to start" "$errors"; then
        rm -f "$errors"
        echo "xvfb_run.sh: the X server did not start (attempt $attempt of $attempts)" >&2
        sleep $((attempt + RANDOM % 3))
        continue
    fi
    rm -f "$errors"
    exit "$status"
done
exit "$status"
