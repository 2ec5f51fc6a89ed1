#!/usr/bin/env bash
# Installs what is missing, builds a debug build with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test. Tests labelled "gui" draw in a window and run
# on the X server of xvfb-run, or on one of their own (the Qt Quick tests); the rest run on the
# offscreen platform (set per test by CMake).
set -euo pipefail
cd "$(dirname "$0")"
. tools/packages.sh
ensure_packages test

build=build/test
# Line tables only (-g1): the sanitizers' reports still name file and line, and the build is
# faster and a quarter smaller than with full debug information, which a debugger would want.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DVELKO_SANITIZE=ON >/dev/null
cmake --build "$build"

export LC_ALL=C.UTF-8 TZ=UTC
# quarantine_size_mb=16: freed memory waits for reuse behind 16 MB of later frees instead of 256 MB.
# A use after free is still caught within that reach, and the suite spends a fifth less processor
# time: every process took fresh pages from the kernel for what the deep quarantine held back.
# allocator_release_to_os_interval_ms=-1: the allocator keeps its free pages instead of handing
# them back to the kernel every 5 s; each hand-back interrupts every core that runs a thread of the
# process to flush its address cache. What the sanitizer detects is the same.
# intercept_tls_get_addr=0: the leak check does not walk the sanitizer's own records of the
# threads' dynamic thread-local blocks: those of a thread still ending at exit were already gone,
# and the check crashed on them now and then ("Tracer caught signal 11", once in 20 runs of
# tst_qml_targetview; none in 80 without). The blocks are the loader's allocations, which the
# check takes as reachable (below), so what they point to still counts as reachable.
export ASAN_OPTIONS="detect_leaks=1:quarantine_size_mb=16:allocator_release_to_os_interval_ms=-1:intercept_tls_get_addr=0"
# The leak check reads the threads' thread-local storage and takes what the dynamic loader itself
# allocates (its records of the libraries it loads) as reachable, its defaults: a leak in a
# static constructor is still reported, since the constructor, not the loader, allocates it. So
# most tests end without a leak to suppress, and the check names no function: naming one reads
# the debugging information of every library in the process first, a fifth of a short test's
# processor time.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Mesa's software rasterizer draws on the thread that asks instead of handing each frame to a
# thread per core: the tests already keep every core busy side by side, and the hand-offs cost
# more processor time than they save.
export LP_NUM_THREADS=0
jobs=$(nproc 2>/dev/null || echo 2)
cd "$build"
# One processor slot per core: every entry takes one, except those that mostly wait for the
# program's real intervals (WAITS in tests/CMakeLists.txt), which run beside the rest instead of
# holding a core idle; ctest may run twice as many entries as there are cores for them.
printf '{"version":{"major":1,"minor":0},"local":[{"processors":[{"id":"0","slots":%d}]}]}\n' \
    "$jobs" >processors.json
exec xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure -j "$((2 * jobs))" \
    --resource-spec-file processors.json "$@"
