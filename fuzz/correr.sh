#!/bin/sh
# Builds one fuzz target with clang in build-fuzz/ and runs it on a corpus
# seeded from the test fixtures and fuzz/semillas/.
#   fuzz/correr.sh <lector> [segundos] [opciones de libFuzzer...]
# lector: ajuste archivo_datos calculadora estadistica numero rtf xls
#         xls_lector xlsx xml
set -eu
lector=${1:?"uso: fuzz/correr.sh <lector> [segundos]"}
segundos=${2:-60}
[ $# -ge 2 ] && shift 2 || shift 1
raiz=$(cd "$(dirname "$0")/.." && pwd)
destino="$raiz/build-fuzz"
cmake -S "$raiz" -B "$destino" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DPLUVINORA_FUZZ=ON >/dev/null
cmake --build "$destino" --target "fuzz_$lector"
corpus="$destino/corpus/$lector"
mkdir -p "$corpus"
# The same seeds the test run replays (CMakeLists.txt): fuzz/semillas/<lector>
# and the test files of its format; a pattern that finds no file adds none.
case $lector in
  xls | xls_lector) semillas="$raiz/tests/data/*.xls" ;;
  xlsx) semillas="$raiz/tests/data/*.xlsx" ;;
  rtf) semillas="$raiz/tests/data/reporte/*.rtf" ;;
  *) semillas= ;;
esac
for f in $semillas "$raiz/fuzz/semillas/$lector"/*; do
  if [ -f "$f" ]; then cp "$f" "$corpus"/; fi
done
# Crashes are kept in build-fuzz/fuzz/, wherever the script is run from.
cd "$destino/fuzz"
exec "$destino/fuzz/fuzz_$lector" -max_total_time="$segundos" -rss_limit_mb=2048 \
  -artifact_prefix="$destino/fuzz/" "$@" "$corpus"
