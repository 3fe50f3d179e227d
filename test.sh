#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (no display needed),
# twice: a normal build in build/, then a build with the address and
# undefined-behaviour sanitizers in build-asan/. Both builds treat compiler
# warnings as errors. Fails when either pass fails.
set -euo pipefail
cd "$(dirname "$0")"
root="$(pwd)"
bash tools/setup.sh -DHALVANE_WERROR=ON
export QT_QPA_PLATFORM=offscreen

status=0
echo "=== Pass 1: normal build (build/)"
# The test programs run side by side, one per core; each has its own folders.
jobs="$(nproc)"
if ! (cd build && ctest --output-on-failure -j "$jobs"); then
  status=1
  echo "=== Pass 1 failed; the sanitizer pass runs all the same"
fi

echo "=== Pass 2: address and undefined-behaviour sanitizers (build-asan/)"
# -O1 -g1, as the sanitizers' makers advise: half the compile time of -O2 -g,
# with the line tables a report needs.
bash tools/configure.sh "$root/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DHALVANE_SANITIZE=ON -DHALVANE_WERROR=ON -DHALVANE_BENCH_AND_TOOLS=OFF -DHALVANE_UNITY=ON
cmake --build "$root/build-asan" -j "$(nproc)"
# A leak, a memory error or undefined behaviour fails the test program.
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The last lines printed are this pass's CTest summary; the exit status covers both passes.
(cd build-asan && ctest --output-on-failure -j "$jobs") || status=1
exit "$status"
