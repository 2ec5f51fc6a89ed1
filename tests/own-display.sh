#!/usr/bin/env bash
# Runs a command on an X server of its own: with no window manager, a window shown on a shared
# display takes the keyboard focus from the others there, so tests that need the focus (or picture
# the whole screen) get a display each and can run beside any other test.
# Xvfb picks a free display number itself (-displayfd), so any number of these can start at once;
# its cookie keeps other clients off the display.
# Runs inside own-home.sh: its files go in that run's own HOME, which goes with the run (also when
# ctest killed it), and it starts no process that it can do without (see own-home.sh).
set -euo pipefail

dir="$HOME/display"
mkdir -m 700 "$dir"
xvfb=
finish() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
}
trap finish EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# 128 bits from the kernel's random source (SRANDOM), as one entry of an authority file for any
# display (family FamilyWild, no address, no display number; the lengths 16-bit big-endian): the
# server takes every cookie of its file, and the clients find it whatever the display's number.
printf -v hex '%08x%08x%08x%08x' "$SRANDOM" "$SRANDOM" "$SRANDOM" "$SRANDOM"
cookie=
for ((i = 0; i < 32; i += 2)); do
    cookie+="\\x${hex:i:2}"
done
printf '\xff\xff\x00\x00\x00\x00\x00\x12MIT-MAGIC-COOKIE-1\x00\x10'"$cookie" >"$dir/auth"
mkfifo "$dir/display"
# Without OpenGL on the server when the entry draws without it: loading Mesa's driver for GLX
# took about half of the server's start.
extensions=()
[ "${OWN_DISPLAY_OPENGL:-1}" = 0 ] && extensions=(-extension GLX)
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -auth "$dir/auth" "${extensions[@]}" \
    3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
number=
read -r number <"$dir/display" || true
if [ -z "$number" ]; then
    echo "own-display.sh: Xvfb did not start:" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
fi

status=0
DISPLAY=":$number" XAUTHORITY="$dir/auth" "$@" || status=$?
exit "$status"
