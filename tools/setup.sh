#!/usr/bin/env bash
# Installs what the build and the tests need from Debian's packages (when it
# is missing), then configures and builds into build/. Arguments are passed
# to CMake's configure step (e.g. -DHALVANE_WERROR=ON). HALVANE_TARGET names
# the one target to build (./run.sh builds only the program); all by default.
set -euo pipefail

packages=(g++ make cmake ninja-build ccache mold clang-format qt6-base-dev qt6-charts-dev nec2c fonts-dejavu-core poppler-utils locales)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Optimised as shipped, with line tables only for debug information (enough
# for a backtrace, and a sixth less compile time than full -g), each
# library's files several to a compiler run (a third of the time).
bash "$root/tools/configure.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DHALVANE_UNITY=ON "$@"
cmake --build "$root/build" -j "$(nproc)" ${HALVANE_TARGET:+--target "$HALVANE_TARGET"}
