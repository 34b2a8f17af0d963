# Writes the OpenDocument texts that LibreOffice turns into the RTF fixtures:
#   informe.fodt  title in Cambria, text in Calibri with a footnote, a header,
#                 a PNG figure, Verdana and Courier New text, two page breaks;
#   foto.fodt     one JPEG photo;
#   wmf.fodt      a picture only in WMF;
#   paginas.fodt  a PNG figure and three chapters, each on a page (AbiWord);
#   forma.fodt    a PNG figure in a frame of no graphic style, which
#                 LibreOffice writes as a drawing shape (\shp);
#   leyenda.fodt  a JPEG photo with its caption in a frame, which LibreOffice
#                 writes as the text box of a drawing shape (\shptxt);
#   encabezado.fodt  a JPEG photo in the page header.
import base64, sys

carpeta = sys.argv[1]
def datos(nombre):
    return base64.b64encode(open(f'{carpeta}/{nombre}', 'rb').read()).decode()

def documento(cuerpo, encabezado=False):
    hdr = ('<style:header><text:p text:style-name="Standard">Encabezado del informe</text:p></style:header>'
           if encabezado else '')
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:xlink="http://www.w3.org/1999/xlink" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
<office:font-face-decls>
<style:font-face style:name="Calibri" svg:font-family="Calibri" style:font-family-generic="swiss" style:font-pitch="variable"/>
<style:font-face style:name="Cambria" svg:font-family="Cambria" style:font-family-generic="roman" style:font-pitch="variable"/>
<style:font-face style:name="Verdana" svg:font-family="Verdana" style:font-family-generic="swiss" style:font-pitch="variable"/>
<style:font-face style:name="Courier New" svg:font-family="'Courier New'" style:font-family-generic="modern" style:font-pitch="fixed"/>
</office:font-face-decls>
<office:styles>
<style:style style:name="Standard" style:family="paragraph"><style:text-properties style:font-name="Calibri" fo:font-size="11pt"/></style:style>
<style:style style:name="Graphics" style:family="graphic"/>
</office:styles>
<office:automatic-styles>
<style:style style:name="Titulo" style:family="paragraph" style:parent-style-name="Standard"><style:text-properties style:font-name="Cambria" fo:font-size="16pt" fo:font-weight="bold"/></style:style>
<style:style style:name="Verdana" style:family="paragraph" style:parent-style-name="Standard"><style:text-properties style:font-name="Verdana"/></style:style>
<style:style style:name="Fija" style:family="paragraph" style:parent-style-name="Standard"><style:text-properties style:font-name="Courier New"/></style:style>
<style:style style:name="Salto" style:family="paragraph" style:parent-style-name="Standard"><style:paragraph-properties fo:break-before="page"/></style:style>
<style:style style:name="Centro" style:family="paragraph" style:parent-style-name="Standard"><style:paragraph-properties fo:text-align="center"/></style:style>
<style:style style:name="fr1" style:family="graphic" style:parent-style-name="Graphics"><style:graphic-properties style:vertical-pos="top" style:vertical-rel="baseline"/></style:style>
<style:style style:name="fr2" style:family="graphic"><style:graphic-properties style:vertical-pos="top" style:vertical-rel="baseline"/></style:style>
<style:page-layout style:name="pm1"><style:page-layout-properties fo:page-width="21cm" fo:page-height="29.7cm" fo:margin-top="2cm" fo:margin-bottom="2cm" fo:margin-left="2cm" fo:margin-right="2cm"/></style:page-layout>
</office:automatic-styles>
<office:master-styles><style:master-page style:name="Standard" style:page-layout-name="pm1">{hdr}</style:master-page></office:master-styles>
<office:body><office:text>
{cuerpo}
</office:text></office:body></office:document>
'''

def imagen(nombre, ancho, alto, estilo='fr1'):
    return (f'<draw:frame draw:style-name="{estilo}" draw:name="{nombre}" text:anchor-type="as-char" '
            f'svg:width="{ancho}" svg:height="{alto}"><draw:image><office:binary-data>{datos(nombre)}'
            '</office:binary-data></draw:image></draw:frame>')

def escribir(nombre, texto):
    open(f'{carpeta}/{nombre}', 'w').write(texto)

escribir('informe.fodt', documento(f'''<text:p text:style-name="Titulo">Informe de caudales</text:p>
<text:p text:style-name="Standard">Texto en Calibri con una nota<text:note text:id="ftn1" text:note-class="footnote"><text:note-citation>1</text:note-citation><text:note-body><text:p text:style-name="Standard">Nota al pie del informe.</text:p></text:note-body></text:note> sobre la estación.</text:p>
<text:p text:style-name="Centro">{imagen("figura.png", "3cm", "2cm")}</text:p>
<text:p text:style-name="Verdana">Texto en Verdana bajo la figura.</text:p>
<text:p text:style-name="Salto">Capítulo dos en una página nueva.</text:p>
<text:p text:style-name="Fija">Texto en Courier New.</text:p>
<text:p text:style-name="Salto">Capítulo tres en otra página.</text:p>''', encabezado=True))

escribir('foto.fodt', documento(f'''<text:p text:style-name="Titulo">Informe de campo</text:p>
<text:p text:style-name="Standard">Foto del vertedero:</text:p>
<text:p text:style-name="Centro">{imagen("foto.jpg", "4cm", "3cm")}</text:p>
<text:p text:style-name="Standard">Fin del informe.</text:p>'''))

escribir('wmf.fodt', documento(f'''<text:p text:style-name="Standard">Un dibujo en WMF:</text:p>
<text:p text:style-name="Centro">{imagen("figura.wmf", "2cm", "3cm")}</text:p>
<text:p text:style-name="Standard">Fin.</text:p>'''))

escribir('forma.fodt', documento(f'''<text:p text:style-name="Standard">Una figura como forma:</text:p>
<text:p text:style-name="Centro">{imagen("figura.png", "3cm", "2cm", "fr2")}</text:p>
<text:p text:style-name="Standard">Fin.</text:p>'''))

escribir('paginas.fodt', documento(f'''<text:p text:style-name="Titulo">Capítulo uno</text:p>
<text:p text:style-name="Centro">{imagen("figura.png", "3cm", "2cm")}</text:p>
<text:p text:style-name="Salto">Capítulo dos</text:p>
<text:p text:style-name="Salto">Capítulo tres</text:p>'''))

escribir('leyenda.fodt', documento(f'''<text:p text:style-name="Standard">Informe con una foto y su leyenda:</text:p>
<text:p text:style-name="Standard"><draw:frame draw:style-name="fr3" draw:name="Marco1" text:anchor-type="paragraph" svg:width="4cm" draw:z-index="0"><draw:text-box fo:min-height="3cm"><text:p text:style-name="Leyenda">{imagen("foto.jpg", "4cm", "3cm")}<text:line-break/>Ilustración 1: Vertedero</text:p></draw:text-box></draw:frame>Texto tras la figura.</text:p>
<text:p text:style-name="Standard">Fin del informe.</text:p>''').replace(
    '</office:automatic-styles>',
    '<style:style style:name="fr3" style:family="graphic" style:parent-style-name="Frame"><style:graphic-properties '
    'style:wrap="none" style:vertical-pos="top" style:vertical-rel="paragraph" style:horizontal-pos="center" '
    'style:horizontal-rel="paragraph"/></style:style><style:style style:name="Leyenda" style:family="paragraph" '
    'style:parent-style-name="Standard"><style:paragraph-properties fo:text-align="center"/><style:text-properties '
    'fo:font-style="italic"/></style:style></office:automatic-styles>').replace(
    '<style:style style:name="Graphics" style:family="graphic"/>',
    '<style:style style:name="Graphics" style:family="graphic"/><style:style style:name="Frame" style:family="graphic"/>'))

escribir('encabezado.fodt', documento('''<text:p text:style-name="Standard">Informe con una foto en el encabezado.</text:p>
<text:p text:style-name="Standard">Fin del informe.</text:p>''').replace(
    '<style:master-page style:name="Standard" style:page-layout-name="pm1">',
    '<style:master-page style:name="Standard" style:page-layout-name="pm1"><style:header><text:p text:style-name="Standard">'
    + imagen("foto.jpg", "2cm", "1.5cm") + ' Empresa de aguas</text:p></style:header>'))
