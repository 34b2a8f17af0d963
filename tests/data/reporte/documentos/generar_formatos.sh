#!/bin/sh
# Makes the fixtures of what another writer's document means beyond plain
# text and pictures, with the real writers, in this folder:
#   lo_formatos.rtf     LibreOffice: superscripts (\super), a subscript (\sub),
#                       struck-out text (\strike), colour (\cf), a background
#                       (\chcbpat), double and wavy underlines, a heading with
#                       an empty list label and a numbered paragraph
#   lo_cambio.rtf       LibreOffice: a recorded change (\deleted, \revised)
#   lo_ecuacion.rtf     LibreOffice: two formulas (\mmath with \mmathPict)
#   lo_tabla.rtf        LibreOffice: a table (\trowd, \cell, \row)
#   lo_oculto.rtf       LibreOffice: hidden text (\v)
#   lo_apaisado.rtf     LibreOffice: a landscape section (\pgwsxn > \pghsxn)
#   abiword_fuentes.rtf AbiWord: Calibri, Cambria, Verdana and Courier New,
#                       each named \fnil\fprq0
#   pandoc_formatos.rtf pandoc: ^super^, ~sub~, ~~strike~~ and a table
# Needs libreoffice-writer, libreoffice-math, pandoc and abiword (Debian);
# the build does not run it: the files it makes are kept in the sources.
set -eu
cd "$(dirname "$0")"
trabajo=$(mktemp -d)
trap 'rm -rf "$trabajo"' EXIT
/usr/bin/python3 formatos.py "$trabajo"
for n in formatos cambio tabla oculto apaisado; do
  HOME="$trabajo" soffice --headless --convert-to rtf --outdir "$trabajo" "$trabajo/$n.fodt"
  mv "$trabajo/$n.rtf" "lo_$n.rtf"
done
HOME="$trabajo" soffice --headless --convert-to rtf --outdir "$trabajo" "$trabajo/ecuacion.odt"
mv "$trabajo/ecuacion.rtf" lo_ecuacion.rtf
HOME="$trabajo" soffice --headless --convert-to odt --outdir "$trabajo" "$trabajo/fuentes.fodt"
HOME="$trabajo" abiword --to=rtf --to-name="$PWD/abiword_fuentes.rtf" "$trabajo/fuentes.odt"
pandoc -s pandoc_formatos.md -o pandoc_formatos.rtf
