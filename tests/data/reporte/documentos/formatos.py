# Writes the OpenDocument texts that LibreOffice turns into the fixtures of
# what another writer's document means beyond plain text (generar_formatos.sh):
#   formatos.fodt  superscripts, subscripts, struck-out text, colour,
#                  highlighting, underline kinds, a heading with outline
#                  numbering and a numbered list;
#   cambio.fodt    a recorded change: 820 deleted, 655 inserted;
#   ecuacion.odt   a formula, on its own line and inline;
#   tabla.fodt     a table of three rows;
#   oculto.fodt    hidden text;
#   apaisado.fodt  a landscape page after a portrait one;
#   fuentes.fodt   Calibri, Cambria, Verdana and Courier New (AbiWord's copy).
import sys

carpeta = sys.argv[1]

def documento(cuerpo, estilos='', automaticos='', maestras='', cambios=''):
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:xlink="http://www.w3.org/1999/xlink" xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" xmlns:math="http://www.w3.org/1998/Math/MathML" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
<office:font-face-decls>
<style:font-face style:name="Calibri" svg:font-family="Calibri" style:font-family-generic="swiss" style:font-pitch="variable"/>
<style:font-face style:name="Cambria" svg:font-family="Cambria" style:font-family-generic="roman" style:font-pitch="variable"/>
<style:font-face style:name="Verdana" svg:font-family="Verdana" style:font-family-generic="swiss" style:font-pitch="variable"/>
<style:font-face style:name="Courier New" svg:font-family="'Courier New'" style:font-family-generic="modern" style:font-pitch="fixed"/>
</office:font-face-decls>
<office:styles>
<style:style style:name="Standard" style:family="paragraph"><style:text-properties style:font-name="Calibri" fo:font-size="11pt"/></style:style>
{estilos}
</office:styles>
<office:automatic-styles>
<style:page-layout style:name="pm1"><style:page-layout-properties fo:page-width="21cm" fo:page-height="29.7cm" fo:margin-top="2cm" fo:margin-bottom="2cm" fo:margin-left="2cm" fo:margin-right="2cm"/></style:page-layout>
{automaticos}
</office:automatic-styles>
<office:master-styles><style:master-page style:name="Standard" style:page-layout-name="pm1"/>{maestras}</office:master-styles>
<office:body><office:text>
{cambios}
{cuerpo}
</office:text></office:body></office:document>
'''

def escribir(nombre, texto):
    open(f'{carpeta}/{nombre}', 'w').write(texto)

escribir('formatos.fodt', documento('''<text:h text:style-name="Heading_20_1" text:outline-level="1">Resultados del aforo</text:h>
<text:p text:style-name="Standard">Volumen: 2,5 × 10<text:span text:style-name="Sup">6</text:span> m<text:span text:style-name="Sup">3</text:span>, con k = 1,2 × 10<text:span text:style-name="Sup">-3</text:span>.</text:p>
<text:p text:style-name="Standard">Caudal de diseño Q<text:span text:style-name="Sub">100</text:span> = 455,0 m³/s (antes <text:span text:style-name="Tachado">410,2</text:span>).</text:p>
<text:p text:style-name="Standard">Área de la cuenca: 12 km<text:span text:style-name="Sup">2</text:span>.</text:p>
<text:p text:style-name="Standard">Texto <text:span text:style-name="Rojo">en rojo</text:span>, <text:span text:style-name="Resaltado">resaltado</text:span>, <text:span text:style-name="Doble">con doble subrayado</text:span> y <text:span text:style-name="Ondulado">con subrayado ondulado</text:span>.</text:p>
<text:list text:style-name="Numerada"><text:list-item><text:p text:style-name="Standard">Primer paso numerado.</text:p></text:list-item></text:list>
<text:p text:style-name="Standard">Fin.</text:p>''',
    estilos='''<style:style style:name="Heading_20_1" style:display-name="Heading 1" style:family="paragraph" style:parent-style-name="Standard" style:default-outline-level="1"><style:text-properties fo:font-size="14pt" fo:font-weight="bold"/></style:style>
<text:outline-style style:name="Outline"><text:outline-level-style text:level="1" style:num-format=""><style:list-level-properties text:list-level-position-and-space-mode="label-alignment"><style:list-level-label-alignment text:label-followed-by="listtab" fo:text-indent="-0.762cm" fo:margin-left="0.762cm"/></style:list-level-properties></text:outline-level-style></text:outline-style>''',
    automaticos='''<style:style style:name="Sup" style:family="text"><style:text-properties style:text-position="super 58%"/></style:style>
<style:style style:name="Sub" style:family="text"><style:text-properties style:text-position="sub 58%"/></style:style>
<style:style style:name="Tachado" style:family="text"><style:text-properties style:text-line-through-style="solid" style:text-line-through-type="single"/></style:style>
<style:style style:name="Rojo" style:family="text"><style:text-properties fo:color="#c00000"/></style:style>
<style:style style:name="Resaltado" style:family="text"><style:text-properties fo:background-color="#ffff00"/></style:style>
<style:style style:name="Doble" style:family="text"><style:text-properties style:text-underline-style="solid" style:text-underline-type="double" style:text-underline-width="auto" style:text-underline-color="font-color"/></style:style>
<style:style style:name="Ondulado" style:family="text"><style:text-properties style:text-underline-style="wave" style:text-underline-width="auto" style:text-underline-color="font-color"/></style:style>
<text:list-style style:name="Numerada"><text:list-level-style-number text:level="1" style:num-suffix="." style:num-format="1"><style:list-level-properties text:list-level-position-and-space-mode="label-alignment"><style:list-level-label-alignment text:label-followed-by="listtab" text:list-tab-stop-position="1.27cm" fo:text-indent="-0.635cm" fo:margin-left="1.27cm"/></style:list-level-properties></text:list-level-style-number></text:list-style>'''))

escribir('cambio.fodt', documento('''<text:p text:style-name="Standard">El caudal de diseño es <text:change text:change-id="ct1"/><text:change-start text:change-id="ct2"/>655<text:change-end text:change-id="ct2"/> m³/s.</text:p>
<text:p text:style-name="Standard">Fin.</text:p>''',
    cambios='''<text:tracked-changes text:track-changes="true">
<text:changed-region xml:id="ct1" text:id="ct1"><text:deletion><office:change-info><dc:creator>Revisor</dc:creator><dc:date>2026-01-10T10:00:00</dc:date></office:change-info><text:p text:style-name="Standard">820</text:p></text:deletion></text:changed-region>
<text:changed-region xml:id="ct2" text:id="ct2"><text:insertion><office:change-info><dc:creator>Revisor</dc:creator><dc:date>2026-01-10T10:00:00</dc:date></office:change-info></text:insertion></text:changed-region>
</text:tracked-changes>'''))

# A formula is an object of its own: the text is a zipped document (.odt)
# with each formula's MathML in a folder beside its content.
import zipfile

def formula(nombre, ancho):
    return (f'<draw:frame draw:style-name="fr1" draw:name="{nombre}" text:anchor-type="as-char" svg:width="{ancho}" '
            f'svg:height="0.6cm"><draw:object xlink:href="./{nombre}" xlink:type="simple" xlink:show="embed" '
            'xlink:actuate="onLoad"/></draw:frame>')

def objeto_formula(mathml):
    return ('<?xml version="1.0" encoding="UTF-8"?><math xmlns="http://www.w3.org/1998/Math/MathML" display="block">'
            f'<semantics><mrow>{mathml}</mrow></semantics></math>')

racional = '<mi>Q</mi><mo>=</mo><mfrac><mrow><mi>C</mi><mi>i</mi><mi>A</mi></mrow><mn>3.6</mn></mfrac>'
coeficiente = '<mi>C</mi><mo>=</mo><mn>0.45</mn>'
contenido = documento(
    '<text:p text:style-name="Standard">El método racional da:</text:p>\n'
    f'<text:p text:style-name="Standard">{formula("Formula1", "3cm")}</text:p>\n'
    f'<text:p text:style-name="Standard">con un coeficiente {formula("Formula2", "1.8cm")} para la cuenca.</text:p>\n'
    '<text:p text:style-name="Standard">Fin.</text:p>',
    estilos='<style:style style:name="Formula" style:family="graphic"/>',
    automaticos='<style:style style:name="fr1" style:family="graphic" style:parent-style-name="Formula">'
                '<style:graphic-properties style:vertical-pos="middle" style:vertical-rel="text"/></style:style>')
contenido = (contenido.replace('<office:document ', '<office:document-content ')
             .replace('</office:document>', '</office:document-content>')
             .replace(' office:mimetype="application/vnd.oasis.opendocument.text"', ''))
entradas = [('/', 'application/vnd.oasis.opendocument.text'), ('content.xml', 'text/xml')]
for f in ('Formula1', 'Formula2'):
    entradas += [(f + '/', 'application/vnd.oasis.opendocument.formula'), (f + '/content.xml', 'text/xml')]
manifiesto = ('<?xml version="1.0" encoding="UTF-8"?>\n<manifest:manifest xmlns:manifest="urn:oasis:names:tc:'
              'opendocument:xmlns:manifest:1.0" manifest:version="1.3">\n' +
              ''.join(f'<manifest:file-entry manifest:full-path="{p}" manifest:media-type="{t}"/>\n'
                      for p, t in entradas) + '</manifest:manifest>\n')
with zipfile.ZipFile(f'{carpeta}/ecuacion.odt', 'w') as z:
    z.writestr(zipfile.ZipInfo('mimetype'), 'application/vnd.oasis.opendocument.text')
    z.writestr('META-INF/manifest.xml', manifiesto, zipfile.ZIP_DEFLATED)
    z.writestr('content.xml', contenido, zipfile.ZIP_DEFLATED)
    z.writestr('Formula1/content.xml', objeto_formula(racional), zipfile.ZIP_DEFLATED)
    z.writestr('Formula2/content.xml', objeto_formula(coeficiente), zipfile.ZIP_DEFLATED)


escribir('tabla.fodt', documento('''<text:p text:style-name="Standard">Caudales máximos:</text:p>
<table:table table:name="Caudales"><table:table-column table:number-columns-repeated="2"/>
<table:table-row><table:table-cell office:value-type="string"><text:p text:style-name="Standard">Año</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p text:style-name="Standard">Caudal</text:p></table:table-cell></table:table-row>
<table:table-row><table:table-cell office:value-type="string"><text:p text:style-name="Standard">1998</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p text:style-name="Standard">312,5</text:p></table:table-cell></table:table-row>
<table:table-row><table:table-cell office:value-type="string"><text:p text:style-name="Standard">1999</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p text:style-name="Standard">287,1</text:p></table:table-cell></table:table-row>
</table:table>
<text:p text:style-name="Standard">Fin.</text:p>'''))

escribir('oculto.fodt', documento('''<text:p text:style-name="Standard">Texto visible<text:span text:style-name="Oculto"> y una nota oculta</text:span> del informe.</text:p>
<text:p text:style-name="Standard">Fin.</text:p>''',
    automaticos='<style:style style:name="Oculto" style:family="text"><style:text-properties text:display="none"/></style:style>'))

escribir('apaisado.fodt', documento('''<text:p text:style-name="Standard">Página vertical.</text:p>
<text:p text:style-name="Apaisado">Gráfico en una página apaisada.</text:p>''',
    automaticos='''<style:page-layout style:name="pm2"><style:page-layout-properties fo:page-width="29.7cm" fo:page-height="21cm" style:print-orientation="landscape" fo:margin-top="2cm" fo:margin-bottom="2cm" fo:margin-left="2cm" fo:margin-right="2cm"/></style:page-layout>
<style:style style:name="Apaisado" style:family="paragraph" style:parent-style-name="Standard" style:master-page-name="Apaisada"/>''',
    maestras='<style:master-page style:name="Apaisada" style:page-layout-name="pm2"/>'))

escribir('fuentes.fodt', documento('''<text:p text:style-name="Standard">Texto en Calibri.</text:p>
<text:p text:style-name="Cambria">Texto en Cambria.</text:p>
<text:p text:style-name="Verdana">Texto en Verdana.</text:p>
<text:p text:style-name="Fija">Texto en Courier New.</text:p>''',
    automaticos='''<style:style style:name="Cambria" style:family="paragraph" style:parent-style-name="Standard"><style:text-properties style:font-name="Cambria"/></style:style>
<style:style style:name="Verdana" style:family="paragraph" style:parent-style-name="Standard"><style:text-properties style:font-name="Verdana"/></style:style>
<style:style style:name="Fija" style:family="paragraph" style:parent-style-name="Standard"><style:text-properties style:font-name="Courier New"/></style:style>'''))
