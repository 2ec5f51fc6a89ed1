#!/usr/bin/env bash
# Runs a command on an X server of its own: with no window manager, a window shown on a shared
# display takes the keyboard focus from the others there, so tests that need the focus (or picture
# the whole screen) get a display each and can run beside any other test.
# Xvfb picks a free display number itself (-displayfd), so any number of these can start at once;
# its cookie keeps other clients off the display.
set -euo pipefail

# ctest ends a test at its time-out by SIGKILL to each of its processes, so no trap runs then.
# Each run holds a lock in its folder while any of its processes lives (they inherit it); a later
# run removes the folders whose lock nobody holds. The lock gets its name once taken.
for old in "${TMPDIR:-/tmp}"/own-display.*/.lock; do
    [ -e "$old" ] && flock -n "$old" true 2>/dev/null && rm -rf "${old%/.lock}" || true
done
dir=$(mktemp -d "${TMPDIR:-/tmp}/own-display.XXXXXX")
xvfb=
finish() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$dir"
}
trap finish EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
exec 9>"$dir/.locking" && flock 9 && mv "$dir/.locking" "$dir/.lock"

: >"$dir/auth"
# 128 bits from the kernel's random source (SRANDOM), without starting a process for them.
printf -v cookie '%08x%08x%08x%08x' "$SRANDOM" "$SRANDOM" "$SRANDOM" "$SRANDOM"
# The server takes every cookie of its file, whatever display the entry names.
xauth -q -f "$dir/auth" add :0 MIT-MAGIC-COOKIE-1 "$cookie"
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
xauth -q -f "$dir/auth" add ":$number" MIT-MAGIC-COOKIE-1 "$cookie"

status=0
DISPLAY=":$number" XAUTHORITY="$dir/auth" "$@" || status=$?
exit "$status"
