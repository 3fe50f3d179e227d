#!/usr/bin/env bash
# How long a one-line change in a src/ file takes to be tested: changes the
# file by one line (code, not a comment, so no compiler cache can skip it),
# rebuilds what the tests of its library need, runs those tests, and prints
# the seconds of each step. The file is put back as it was afterwards, with
# a new time stamp so that the next build compiles it again.
#
#   tools/feedback_time.sh BUILD_DIR src/band/band_figures.cpp [TEST_REGEX]
#
# A build with the tests_<library> targets builds just those and runs
# `ctest -L <library>`; an older build without them builds everything and
# runs the tests that TEST_REGEX names (for a before-and-after figure).
set -euo pipefail
build="$(cd "$1" && pwd)"
file="$2"
regex="${3:-}"
lib="$(basename "$(dirname "$file")")"
saved="$(mktemp)"
cp -p "$file" "$saved"
trap 'cp "$saved" "$file"; rm -f "$saved"' EXIT
printf '\n[[maybe_unused]] static const int halvane_feedback_probe = %d;\n' "$RANDOM$RANDOM" >>"$file"

start=$(date +%s.%N)
targets="$(cmake --build "$build" --target help)"
if grep -qE "tests_${lib}(: .*)?\$" <<<"$targets"; then
  cmake --build "$build" -j "$(nproc)" --target "tests_${lib}" >/dev/null
  built=$(date +%s.%N)
  selection=(-L "^${lib}\$")
else
  cmake --build "$build" -j "$(nproc)" >/dev/null
  built=$(date +%s.%N)
  selection=(-R "$regex")
fi
count=$(cd "$build" && ctest -N "${selection[@]}" | sed -n 's/^Total Tests: //p')
status=0
# One test program more than the cores: many of them spend part of their
# time waiting (for the solver's process, a window's timer), and the extra
# one keeps the cores busy (the analysis tests: 17.7 s against 22.0 s here).
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest -j "$(($(nproc) + 1))" "${selection[@]}" >/dev/null) || status=$?
tested=$(date +%s.%N)
awk -v s="$start" -v b="$built" -v t="$tested" -v f="$file" -v n="$count" -v st="$status" \
  'BEGIN { printf "%s: build %.1f s, %d tests %.1f s, together %.1f s (tests %s)\n", f, b - s, n, t - b, t - s, st == 0 ? "passed" : "FAILED" }'
