#!/bin/sh
# Makes the report window's fixtures with the real writers, in this folder:
#   lo_informe.rtf      LibreOffice: fonts, a footnote, a header, a PNG figure
#                       (with its WMF copy), two page breaks (\pagebb)
#   lo_foto.rtf         LibreOffice: one JPEG photo and its WMF copy
#   lo_wmf.rtf          LibreOffice: a picture only in WMF
#   lo_forma.rtf        LibreOffice: a PNG figure as a drawing shape (\shp)
#   lo_leyenda.rtf      LibreOffice: a JPEG photo and its caption in a frame (a
#                       drawing shape's text box, \shptxt)
#   lo_encabezado.rtf   LibreOffice: a JPEG photo in the page header
#   pandoc_informe.rtf  pandoc: a PNG figure and a footnote
#   abiword_paginas.rtf AbiWord: a PNG figure and chapters on their own pages (\page)
# Needs libreoffice-writer, pandoc, abiword and libjpeg-turbo-progs (Debian);
# the build does not run it: the files it makes are kept in the sources.
set -eu
cd "$(dirname "$0")"
trabajo=$(mktemp -d)
trap 'rm -rf "$trabajo"' EXIT
/usr/bin/python3 figura.py figura.png 60 40
/usr/bin/python3 figura.py foto.png 80 60
cjpeg -quality 85 foto.ppm > foto.jpg
rm -f foto.png foto.ppm figura.ppm
/usr/bin/python3 wmf.py figura.wmf
/usr/bin/python3 documentos.py .
HOME="$trabajo" soffice --headless --convert-to rtf --outdir "$trabajo" informe.fodt foto.fodt wmf.fodt forma.fodt \
  leyenda.fodt encabezado.fodt
HOME="$trabajo" soffice --headless --convert-to odt --outdir "$trabajo" paginas.fodt
mv "$trabajo/informe.rtf" lo_informe.rtf
mv "$trabajo/foto.rtf" lo_foto.rtf
mv "$trabajo/wmf.rtf" lo_wmf.rtf
mv "$trabajo/forma.rtf" lo_forma.rtf
mv "$trabajo/leyenda.rtf" lo_leyenda.rtf
mv "$trabajo/encabezado.rtf" lo_encabezado.rtf
pandoc -s pandoc.md -o pandoc_informe.rtf
HOME="$trabajo" abiword --to=rtf --to-name="$PWD/abiword_paginas.rtf" "$trabajo/paginas.odt"
rm -f informe.fodt foto.fodt wmf.fodt paginas.fodt forma.fodt leyenda.fodt encabezado.fodt
