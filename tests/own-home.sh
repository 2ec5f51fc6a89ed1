#!/usr/bin/env bash
# Runs a command with a HOME and XDG folders of its own, made inside the entry's HOME: ctest gives
# every run of an entry the same environment, and copies of one test run side by side must not
# share settings, training databases or documents. The folders go when the command ends, or at a
# later run when the command was killed.
# The cache folder is shared when the entry names one in VELKO_TEST_CACHE: it holds only what Mesa
# and Qt compile (shaders, and QML read from files), each checked against its source before use.
# Compiling the same shaders anew in every Qt Quick test cost the suite about a tenth of its
# processor time. Mesa and Qt replace a cached file whole, so runs side by side can share it.
set -uo pipefail

# ctest ends a test at its time-out by SIGKILL to each of its processes, so no trap runs then.
# Each run holds a lock in its folder while any of its processes lives (they inherit it); a later
# run removes the folders whose lock nobody holds. The lock gets its name once taken.
for old in "$HOME"/run.*/.lock; do
    [ -e "$old" ] && flock -n "$old" true 2>/dev/null && rm -rf "${old%/.lock}" || true
done
own=$(mktemp -d "$HOME/run.XXXXXX") || exit 1
trap 'rm -rf "$own"' EXIT
exec 8>"$own/.locking" && flock 8 && mv "$own/.locking" "$own/.lock" || exit 1
trap 'exit 143' TERM
trap 'exit 130' INT
cache=${VELKO_TEST_CACHE:-$own/.cache}
mkdir -p "$own/.config" "$own/.local/share" "$cache" "$own/runtime"
chmod 700 "$own/runtime"

status=0
HOME="$own" XDG_CONFIG_HOME="$own/.config" XDG_DATA_HOME="$own/.local/share" \
    XDG_CACHE_HOME="$cache" XDG_RUNTIME_DIR="$own/runtime" "$@" || status=$?
exit "$status"
