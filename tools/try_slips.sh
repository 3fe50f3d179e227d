#!/usr/bin/env bash
# Makes each one-line slip of a list in turn, rebuilds the tests of the
# slipped file's library, runs them until the first failure, and prints
# whether the slip was caught and how long that took. Every file is put back
# as it was, slip by slip, with a new time stamp so that the next build
# compiles it again (a compiler cache makes that cheap).
#
#   tools/try_slips.sh BUILD_DIR SLIPS_FILE
#
# SLIPS_FILE: one slip a line, three fields separated by tabs: the file
# (from the repository's root), the text as it is, the text the slip writes;
# lines starting with # and empty lines are skipped. The text as it is must
# occur exactly once in the file.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "$1" && pwd)"
slips="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
cd "$root"
targets="$(cmake --build "$build" --target help)"
caught=0
survived=0
while IFS=$'\t' read -r file old new; do
  [[ -z "$file" || "$file" == \#* ]] && continue
  if [ "$(grep -cF -- "$old" "$file")" != 1 ]; then
    echo "SKIPPED  $file: the text to change is not there exactly once: $old"
    continue
  fi
  lib="$(basename "$(dirname "$file")")"
  saved="$(mktemp)"
  cp -p "$file" "$saved"
  OLD="$old" NEW="$new" perl -0pi -e 's/\Q$ENV{OLD}\E/$ENV{NEW}/' "$file"
  # The library's tests and what they need, or everything for a library
  # that no test program includes (the command line's, tested through the
  # program); its tests by label, or all of them where none carries it.
  target=()
  grep -qE "tests_${lib}(: .*)?\$" <<<"$targets" && target=(--target "tests_${lib}")
  selection=()
  count=$(cd "$build" && ctest -N -L "^${lib}\$" | sed -n 's/^Total Tests: //p')
  [ "${count:-0}" -gt 0 ] && selection=(-L "^${lib}\$")
  start=$(date +%s)
  if ! cmake --build "$build" -j "$(nproc)" "${target[@]}" >/dev/null 2>&1; then
    verdict="CAUGHT by the build"
    caught=$((caught + 1))
  elif (cd "$build" && QT_QPA_PLATFORM=offscreen ctest -j "$(nproc)" "${selection[@]}" --stop-on-failure >/dev/null 2>&1); then
    verdict="SURVIVED"
    survived=$((survived + 1))
  else
    verdict="CAUGHT by a test"
    caught=$((caught + 1))
  fi
  cp "$saved" "$file"
  rm -f "$saved"
  printf '%-20s %4d s  %s: %s -> %s\n' "$verdict" "$(($(date +%s) - start))" "$file" "$old" "$new"
done <"$slips"
echo "$caught caught, $survived survived"
