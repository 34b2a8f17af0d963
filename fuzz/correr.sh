#!/bin/sh
# Builds one fuzz target with clang in build-fuzz/ and runs it on a corpus
# seeded from the test fixtures and fuzz/semillas/.
#   fuzz/correr.sh <lector> [segundos] [opciones de libFuzzer...]
# lector: ajuste archivo_datos calculadora estadistica numero rtf xls
#         xls_libfreexl xlsx xml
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
case $lector in
  xls | xls_libfreexl) cp "$raiz"/tests/data/*.xls "$corpus"/ ;;
  rtf) cp "$raiz"/tests/data/reporte/*.rtf "$corpus"/ ;;
esac
if [ -d "$raiz/fuzz/semillas/$lector" ]; then cp "$raiz/fuzz/semillas/$lector"/* "$corpus"/; fi
cd "$destino/fuzz"
exec "./fuzz_$lector" -max_total_time="$segundos" -rss_limit_mb=2048 "$@" "$corpus"
