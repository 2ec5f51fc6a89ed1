#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
. tools/packages.sh
ensure_packages build

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELKO_BUILD_TESTS=OFF -DVELKO_BUILD_BENCH=OFF >/dev/null
cmake --build "$build"
exec "$build/app/velko-tarno" "$@"
