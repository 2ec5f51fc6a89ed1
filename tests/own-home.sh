#!/usr/bin/env bash
# Runs a command with a HOME and XDG folders of its own, made inside the entry's HOME: ctest gives
# every run of an entry the same environment, and copies of one test run side by side must not
# share settings, training databases or documents. The folders go when the command ends, or at a
# later run when the command was killed.
# The cache folder is shared when the entry names one in VELKO_TEST_CACHE: it holds only what Mesa
# and Qt compile (shaders, and QML read from files), each checked against its source before use.
# Compiling the same shaders anew in every Qt Quick test cost the suite about a tenth of its
# processor time. Mesa and Qt replace a cached file whole, so runs side by side can share it.
# Every process started here costs a test run tens of milliseconds of processor time on a busy
# machine, and the suite starts this for each of its entries: the folders come from one mkdir.
set -uo pipefail

# ctest ends a test at its time-out by SIGKILL to each of its processes, so no trap runs then.
# Each run holds a lock in its folder while any of its processes lives (they inherit it); a later
# run removes the folders whose lock nobody holds. The lock gets its name once taken.
for old in "$HOME"/run.*/.lock; do
    [ -e "$old" ] && flock -n "$old" true 2>/dev/null && rm -rf "${old%/.lock}" || true
done
# A name that no live run has (the process number is its own while it lives), nor, but by a
# chance of one in four billion, a folder that a killed run left.
own="$HOME/run.$$.$SRANDOM"
folders=("$own" "$own/.config" "$own/.local" "$own/.local/share" "$own/runtime")
if [ -n "${VELKO_TEST_CACHE:-}" ]; then
    cache=$VELKO_TEST_CACHE
    # Made once, by whichever of the runs side by side comes first.
    [ -d "$cache" ] || mkdir -p "$cache" || exit 1
else
    cache=$own/.cache
    folders+=("$cache")
fi
if [ -e "$own" ]; then
    echo "own-home.sh: $own is taken" >&2
    exit 1
fi
# Set before the folders are made, so that what a failed mkdir made goes too.
trap 'rm -rf "$own"' EXIT
mkdir -m 700 "${folders[@]}" || exit 1
exec 8>"$own/.locking" && flock 8 && mv "$own/.locking" "$own/.lock" || exit 1
trap 'exit 143' TERM
trap 'exit 130' INT

# No session bus, as on a machine without one, whatever bus the caller's session has: an entry that
# needs one starts its own (dbus-run-session). An address where none listens, so that the D-Bus
# library fails at once (looking for a bus to launch left a block of its own unfreed).
status=0
HOME="$own" XDG_CONFIG_HOME="$own/.config" XDG_DATA_HOME="$own/.local/share" \
    XDG_CACHE_HOME="$cache" XDG_RUNTIME_DIR="$own/runtime" \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$own/runtime/no-bus" "$@" || status=$?
exit "$status"
