#!/usr/bin/env bash
# Builds a release build and runs every benchmark, printing its figures.
set -euo pipefail
cd "$(dirname "$0")"
. tools/packages.sh
ensure_packages test

build=build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELKO_BUILD_TESTS=OFF >/dev/null
cmake --build "$build"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} LC_ALL=C.UTF-8 TZ=UTC
for b in "$build"/bench/bench_*; do
    [ -f "$b" ] && [ -x "$b" ] || continue
    [ -n "${1:-}" ] && [[ "$(basename "$b")" != *"$1"* ]] && continue
    echo "== $(basename "$b")"
    "$b"
done
