#!/bin/sh
# Starts the real program on the X server of $DISPLAY, waits for its window, checks the size of
# its client area, ends it with Escape and expects it to be gone soon after.
# Usage: x11_smoke.sh <path to Korvina>
set -u
program="$1"
timeout_s=20

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null' EXIT

window=""
i=0
while [ $i -lt $((timeout_s * 10)) ]; do
    window=$(xdotool search --sync --onlyvisible --name '^Korvina$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "Korvina ended before its window appeared"
        exit 1
    fi
    sleep 0.1
    i=$((i + 1))
done
if [ -z "$window" ]; then
    echo "no window named Korvina within ${timeout_s} s"
    exit 1
fi

info=$(xwininfo -id "$window")
width=$(echo "$info" | sed -n 's/^ *Width: *//p')
height=$(echo "$info" | sed -n 's/^ *Height: *//p')
echo "window $window: ${width} x ${height}"
if [ "$width" != 917 ] || [ "$height" != 629 ]; then
    echo "expected a client area of 917 x 629"
    exit 1
fi

xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key --clearmodifiers Escape

i=0
while kill -0 "$pid" 2>/dev/null; do
    if [ $i -ge $((timeout_s * 10)) ]; then
        echo "Korvina did not end after Escape"
        exit 1
    fi
    sleep 0.1
    i=$((i + 1))
done
trap - EXIT
wait "$pid"
status=$?
echo "Korvina ended with status $status"
exit "$status"
