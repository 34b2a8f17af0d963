#!/usr/bin/env bash
# Set-up for a fresh Debian 12 machine: installs what is missing, builds, then
# runs the program ("run") or every test ("test").
set -euo pipefail
cd "$(dirname "$0")/.."

# locales and python3-openpyxl: the tests build a Spanish locale in the build
# tree and read the program's workbooks with a second reader; python3-xlwt
# writes the .xls test workbooks (tests/data/generar_*.py).
PAQUETES=(qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev libxkbcommon-dev
  qt6-translations-l10n libxlsxwriter-dev libzip-dev libgtest-dev libboost-dev
  libeigen3-dev cmake ninja-build pkg-config g++ xvfb xauth fonts-dejavu-core
  fonts-crosextra-carlito fonts-crosextra-caladea
  locales python3-openpyxl python3-xlwt)

faltan=()
for p in "${PAQUETES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
if [ ${#faltan[@]} -gt 0 ]; then
  # sudo drops the caller's environment, so the frontend goes through env.
  SUDO=(env DEBIAN_FRONTEND=noninteractive)
  [ "$(id -u)" -ne 0 ] && SUDO=(sudo env DEBIAN_FRONTEND=noninteractive)
  "${SUDO[@]}" apt-get update
  "${SUDO[@]}" apt-get install -y --no-install-recommends "${faltan[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build

case "${1:-run}" in
  run)
    exec ./build/pluvinora
    ;;
  test)
    cd build
    ctest --output-on-failure -j"$(nproc)"
    ;;
  *)
    echo "uso: $0 [run|test]" >&2
    exit 2
    ;;
esac
