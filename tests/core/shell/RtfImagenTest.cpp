// Pictures, page breaks, font kinds and left-out parts of files written by
// LibreOffice, pandoc and AbiWord (tests/data/reporte/documentos, made by
// generar.sh there). Expected sizes are worked by hand from each file's own
// \picwgoal/\pichgoal and \picscalex/\picscaley.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

#include "core/shell/Rtf.h"
#include "core/shell/RtfImagen.h"

using namespace pluvi;

namespace {

std::string Leer(const std::string& nombre) {
  std::ifstream f(std::string(PLUVINORA_TEST_DATA "/reporte/documentos/") + nombre, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

std::vector<std::shared_ptr<const ImagenRtf>> Imagenes(const DocumentoRtf& d) {
  std::vector<std::shared_ptr<const ImagenRtf>> r;
  for (const auto& p : d.parrafos)
    for (const auto& t : p.tramos)
      if (t.imagen) r.push_back(t.imagen);
  return r;
}

std::vector<std::string> ConSalto(const DocumentoRtf& d) {
  std::vector<std::string> r;
  for (const auto& p : d.parrafos)
    if (p.saltoPagina) r.push_back(p.Texto());
  return r;
}

}  // namespace

TEST(RtfImagen, PicturesOfTheThreeWritersAreReadWithTheirBytesAndSize) {
  const std::string png = Leer("figura.png"), jpg = Leer("foto.jpg");
  ASSERT_FALSE(png.empty());
  ASSERT_FALSE(jpg.empty());
  struct Caso {
    const char* archivo;
    const std::string* datos;
    FormatoImagenRtf formato;
    int ancho, alto;      // twips: goal times scale / 100
    int pxAncho, pxAlto;  // the picture's own pixels
  };
  const Caso casos[] = {
      {"lo_informe.rtf", &png, FormatoImagenRtf::Png, 900 * 189 / 100, 600 * 189 / 100, 60, 40},
      {"lo_foto.rtf", &jpg, FormatoImagenRtf::Jpeg, 1200 * 189 / 100, 900 * 189 / 100, 80, 60},
      {"pandoc_informe.rtf", &png, FormatoImagenRtf::Png, 1700, 1133, 60, 40},
      {"abiword_paginas.rtf", &png, FormatoImagenRtf::Png, 1199 * 141 / 100, 800 * 141 / 100, 60, 40},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.archivo);
    const auto d = LeerRtf(Leer(c.archivo));
    ASSERT_TRUE(d);
    const auto im = Imagenes(*d);
    // The WMF copy beside LibreOffice's picture is walked past, not kept.
    ASSERT_EQ(im.size(), 1u);
    EXPECT_EQ(im[0]->formato, c.formato);
    EXPECT_TRUE(im[0]->datos == *c.datos);
    EXPECT_EQ(im[0]->ancho, c.ancho);
    EXPECT_EQ(im[0]->alto, c.alto);
    EXPECT_EQ(im[0]->pixelesAncho, c.pxAncho);
    EXPECT_EQ(im[0]->pixelesAlto, c.pxAlto);
    // Written back: a \pict with the same bytes and size, read again the same.
    const std::string escrito = EscribirRtf(*d);
    const auto otra = LeerRtf(escrito);
    ASSERT_TRUE(otra);
    const auto im2 = Imagenes(*otra);
    ASSERT_EQ(im2.size(), 1u);
    EXPECT_TRUE(im2[0]->datos == *c.datos);
    EXPECT_EQ(im2[0]->ancho, c.ancho);
    EXPECT_EQ(im2[0]->alto, c.alto);
    EXPECT_EQ(otra->Texto(), d->Texto());
    // The measure counts the picture's bytes as written (and the default
    // font once more when the text names it too).
    const MedidaRtf m = MedirRtf(*d, 18);
    EXPECT_GE(BytesRtf(m), static_cast<long long>(escrito.size()));
    EXPECT_LE(BytesRtf(m), static_cast<long long>(escrito.size()) + 64);
  }
}

TEST(RtfImagen, APictureLibreOfficeWritesAsADrawingShapeIsReadOnce) {
  // Its picture is the shape's "pib" property, a PNG of LibreOffice's own
  // making; no size of its own: the shape's, 1699 by 1134 - 2 twips. The
  // shape's fill picture is not another one.
  const auto d = LeerRtf(Leer("lo_forma.rtf"));
  ASSERT_TRUE(d);
  const auto im = Imagenes(*d);
  ASSERT_EQ(im.size(), 1u);
  EXPECT_EQ(im[0]->formato, FormatoImagenRtf::Png);
  EXPECT_EQ(im[0]->pixelesAncho, 60);
  EXPECT_EQ(im[0]->pixelesAlto, 40);
  EXPECT_EQ(im[0]->ancho, 1699);
  EXPECT_EQ(im[0]->alto, 1132);
  EXPECT_EQ(d->omitidos, 0u);
  EXPECT_EQ(d->Texto(), "Una figura como forma:\n\xEF\xBF\xBC\nFin.\n");
  // A reader without shapes is given the picture again in \shprslt: not
  // taken twice; without a picture in the shape, what \shprslt holds is read.
  const std::string png = Leer("figura.png");
  std::string hex;
  for (unsigned char c : png) {
    static const char* const kHex = "0123456789abcdef";
    hex += kHex[c >> 4];
    hex += kHex[c & 15];
  }
  const std::string pict = "{\\pict\\pngblip " + hex + "}";
  const auto doble = LeerRtf("{\\rtf1 {\\shp{\\*\\shpinst{\\sp{\\sn pib}{\\sv " + pict + "}}}{\\shprslt " + pict + "}}}");
  ASSERT_TRUE(doble);
  EXPECT_EQ(Imagenes(*doble).size(), 1u);
  const auto resultado = LeerRtf("{\\rtf1 {\\shp{\\*\\shpinst{\\sp{\\sn fillColor}{\\sv 255}}}{\\shprslt texto}}}");
  ASSERT_TRUE(resultado);
  EXPECT_EQ(resultado->Texto(), "texto");
}

TEST(RtfImagen, LeftOutPartsAreNamedOnlyWhenTheFileHasThem) {
  const std::pair<const char*, unsigned> casos[] = {
      {"lo_informe.rtf", kOmiteNotas | kOmiteEncabezados},
      {"lo_foto.rtf", 0},
      {"lo_wmf.rtf", kOmiteImagenes},
      {"pandoc_informe.rtf", kOmiteNotas},
      {"abiword_paginas.rtf", 0},
  };
  for (const auto& [archivo, omitidos] : casos) {
    const auto d = LeerRtf(Leer(archivo));
    ASSERT_TRUE(d) << archivo;
    EXPECT_EQ(d->omitidos, omitidos) << archivo;
  }
  // The note's text and its mark are not in the text.
  const auto d = LeerRtf(Leer("lo_informe.rtf"));
  EXPECT_EQ(d->Texto().find("Nota al pie"), std::string::npos);
  EXPECT_EQ(d->Texto().find("Encabezado"), std::string::npos);
  EXPECT_NE(d->Texto().find("Texto en Calibri con una nota sobre la estación."), std::string::npos);

  // Crafted groups: an empty header is not named; a comment, an object, an
  // endnote and an EMF picture are; a picture whose bytes are not what it
  // says it is is named as one the window cannot draw.
  const std::pair<std::string, unsigned> hechos[] = {
      {"{\\rtf1 {\\header \\pard\\par}texto}", 0},
      {"{\\rtf1 a{\\*\\atnid X}{\\*\\annotation \\pard comentario}b}", kOmiteComentarios},
      {"{\\rtf1 a{\\object\\objemb{\\*\\objdata 0102}}b}", kOmiteObjetos},
      {"{\\rtf1 a{\\footnote\\ftnalt final}b}", kOmiteNotas},
      {"{\\rtf1 a{\\*\\shppict{\\pict\\emfblip 0102}}b}", kOmiteImagenes},
      {"{\\rtf1 a{\\pict\\pngblip 0102030405}b}", kOmiteImagenes},
      {"{\\rtf1 a{\\nonshppict{\\pict\\wmetafile8 0102}}b}", 0},
      {"{\\rtf1 {\\footer \\pard {\\pict\\wmetafile8 01}\\par}texto}", kOmiteEncabezados},
      // A text box is named only when its shape brings no copy of its text
      // for readers without shapes; an empty one is not named.
      {"{\\rtf1 a{\\shp{\\*\\shpinst\\shpleft0{\\sp{\\sn fFilled}{\\sv 0}}{\\shptxt \\pard caja\\par}}}b}",
       kOmiteCuadrosTexto},
      {"{\\rtf1 a{\\shp{\\*\\shpinst{\\shptxt \\pard caja\\par}}{\\shprslt caja}}b}", 0},
      {"{\\rtf1 a{\\shp{\\*\\shpinst{\\shptxt \\pard \\par}}}b}", 0},
  };
  for (const auto& [rtf, omitidos] : hechos) {
    const auto h = LeerRtf(rtf);
    ASSERT_TRUE(h) << rtf;
    EXPECT_EQ(h->omitidos, omitidos) << rtf;
  }
  EXPECT_EQ(LeerRtf("{\\rtf1 a{\\shp{\\*\\shpinst{\\shptxt \\pard caja\\par}}{\\shprslt caja}}b}")->Texto(), "acajab");
  EXPECT_EQ(NombresOmitidos(kOmiteCuadrosTexto), std::vector<std::string>{"cuadros de texto"});
  EXPECT_EQ(NombresOmitidos(kOmiteNotas | kOmiteImagenes),
            (std::vector<std::string>{"notas al pie o al final",
                                      "imágenes en formatos que no puede mostrar (WMF, EMF, DIB o mapa de bits)"}));
}

TEST(RtfImagen, PageBreaksAreReadWrittenAndReadAgain) {
  const auto lo = LeerRtf(Leer("lo_informe.rtf"));
  ASSERT_TRUE(lo);
  EXPECT_EQ(ConSalto(*lo), (std::vector<std::string>{"Capítulo dos en una página nueva.",
                                                     "Capítulo tres en otra página."}));
  // AbiWord writes \page in a paragraph of its own: that paragraph begins
  // the page.
  const auto ab = LeerRtf(Leer("abiword_paginas.rtf"));
  ASSERT_TRUE(ab);
  EXPECT_EQ(ConSalto(*ab), (std::vector<std::string>{"", ""}));
  for (const auto* d : {&*lo, &*ab}) {
    const auto otra = LeerRtf(EscribirRtf(*d));
    ASSERT_TRUE(otra);
    EXPECT_EQ(ConSalto(*otra), ConSalto(*d));
  }
  // Sections begin a page unless their break says otherwise; a break at the
  // end of the file adds no page.
  const std::pair<std::string, std::vector<std::string>> casos[] = {
      {"{\\rtf1 uno\\sect\\sectd dos\\par}", {"dos"}},
      {"{\\rtf1 uno\\sect\\sectd\\sbknone dos\\par}", {}},
      {"{\\rtf1 uno\\sect\\sectd\\sbkodd dos}", {"dos"}},
      {"{\\rtf1 uno\\page dos}", {"dos"}},
      {"{\\rtf1 uno\\par\\pard\\pagebb dos\\par\\pard tres}", {"dos"}},
      {"{\\rtf1 uno\\par\\sect}", {}},
      {"{\\rtf1 uno\\page}", {}},
  };
  for (const auto& [rtf, esperado] : casos) {
    const auto d = LeerRtf(rtf);
    ASSERT_TRUE(d) << rtf;
    EXPECT_EQ(ConSalto(*d), esperado) << rtf;
  }
}

TEST(RtfImagen, FontKindsComeFromTheFontTableAndAreWrittenBack) {
  const auto d = LeerRtf(Leer("lo_informe.rtf"));
  ASSERT_TRUE(d);
  using F = FamiliaFuenteRtf;
  const std::pair<const char*, ClaseFuenteRtf> esperadas[] = {
      {"Calibri", {F::Suiza, 2}}, {"Cambria", {F::Romana, 2}}, {"Verdana", {F::Suiza, 2}},
      {"Courier New", {F::Moderna, 1}}};
  for (const auto& [nombre, clase] : esperadas) {
    const auto it = d->clases.find(nombre);
    ASSERT_NE(it, d->clases.end()) << nombre;
    EXPECT_EQ(it->second, clase) << nombre;
  }
  const std::string escrito = EscribirRtf(*d);
  EXPECT_NE(escrito.find("\\fswiss\\fprq2\\fcharset0 Calibri;"), std::string::npos);
  EXPECT_NE(escrito.find("\\fmodern\\fprq1\\fcharset0 Courier New;"), std::string::npos);
  const auto otra = LeerRtf(escrito);
  ASSERT_TRUE(otra);
  EXPECT_EQ(otra->clases, d->clases);
}

TEST(RtfImagen, ThePictureCountsItsHeightAndTheMeasureBoundsTheFile) {
  const auto d = LeerRtf(Leer("pandoc_informe.rtf"));
  ASSERT_TRUE(d);
  const auto im = Imagenes(*d)[0];
  DocumentoRtf solo;
  ParrafoRtf p;
  TramoRtf t;
  t.texto = "\xEF\xBF\xBC";
  t.imagen = im;
  p.tramos.push_back(t);
  solo.parrafos.push_back(p);
  // One line as tall as the picture: 1133 twips.
  EXPECT_DOUBLE_EQ(MedirRtf(solo, 18).alto, 1133 / 20.0);
  // Pictures tall enough to pass the height bound are refused though their
  // bytes are few: 4 500 000 points are 90 000 000 twips, 2 842 pictures of
  // 31 680 twips.
  ImagenRtf alta = *im;
  alta.alto = kLadoMaximoImagenRtf;
  solo.parrafos.assign(2900, ParrafoRtf{});
  for (auto& q : solo.parrafos) {
    TramoRtf a;
    a.texto = "\xEF\xBF\xBC";
    a.imagen = std::make_shared<ImagenRtf>(alta);
    q.tramos.push_back(a);
  }
  const MedidaRtf m = MedirRtf(solo, 18);
  EXPECT_EQ(Exceso(m), ExcesoRtf::Alto);
  EXPECT_LT(BytesRtf(m), kBytesMaximoRtf);
}

TEST(RtfImagen, ALargeCopyBesideThePictureIsWalkedQuicklyAndCostsNothing) {
  // LibreOffice's photo report with its WMF copy padded to 60 MB, as a
  // large photo's uncompressed copy would be.
  std::string rtf = Leer("lo_foto.rtf");
  const size_t copia = rtf.find("\\wmetafile8");
  ASSERT_NE(copia, std::string::npos);
  const size_t datos = rtf.find('\n', copia);
  ASSERT_NE(datos, std::string::npos);
  std::string relleno;
  for (int k = 0; k < 60 * 1024 * 1024 / 130; ++k) relleno += std::string(128, '0') + "\r\n";
  rtf.insert(datos + 1, relleno);
  ASSERT_GT(rtf.size(), 60u * 1000 * 1000);
  ASSERT_LT(rtf.size(), static_cast<size_t>(kBytesArchivoRtf));
  const auto inicio = std::chrono::steady_clock::now();
  std::optional<DocumentoRtf> d;
  EXPECT_EQ(RevisarArchivoRtf(rtf, d), ExcesoRtf::Ninguno);
  const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  EXPECT_LT(segundos, 10.0);
  ASSERT_TRUE(d);
  EXPECT_EQ(Imagenes(*d).size(), 1u);
  EXPECT_LT(BytesRtf(MedirRtf(*d, 18)), 64 * 1024);
  // Past the bound on what the reader walks, the size alone refuses it.
  std::string enorme(static_cast<size_t>(kBytesArchivoRtf) + 1, ' ');
  EXPECT_EQ(RevisarArchivoRtf(enorme, d), ExcesoRtf::Archivo);
  EXPECT_FALSE(d);
  // What costs work for each byte (control words, even skipped ones) is
  // walked only as far as a document within the bound is written in: the
  // file is refused, the reading cut short.
  std::string palabras = "{\\rtf1 a{\\*\\x";
  for (long long k = 0; k < kBytesMaximoRtf + 8192; ++k) palabras += "\\b";
  EXPECT_EQ(RevisarArchivoRtf(palabras + "}}", d), ExcesoRtf::Bytes);
  // Many small pictures: their headings are text, within the bound on
  // what a save would write of it.
  const auto unaImagen = LeerRtf(Leer("pandoc_informe.rtf"));
  ASSERT_TRUE(unaImagen);
  const auto im = Imagenes(*unaImagen)[0];
  std::string pict;
  EscribirImagenRtf(pict, *im);
  std::string muchas = "{\\rtf1 ";
  const long long cuantas = kBytesMaximoRtf / (BytesImagenRtf(*im) - BytesDatosImagenRtf(*im)) + 2;
  for (long long k = 0; k < cuantas; ++k) muchas += pict;
  EXPECT_EQ(RevisarArchivoRtf(muchas + "}", d), ExcesoRtf::Bytes);
}

TEST(RtfImagen, PictureHeadersGiveTheirPixelsAndCutOnesGiveNothing) {
  const std::string png = Leer("figura.png"), jpg = Leer("foto.jpg");
  EXPECT_EQ(PixelesImagen(png, FormatoImagenRtf::Png), std::make_pair(60, 40));
  EXPECT_EQ(PixelesImagen(jpg, FormatoImagenRtf::Jpeg), std::make_pair(80, 60));
  for (size_t n : {size_t{0}, size_t{3}, size_t{20}}) {
    EXPECT_FALSE(PixelesImagen(png.substr(0, n), FormatoImagenRtf::Png)) << n;
    EXPECT_FALSE(PixelesImagen(jpg.substr(0, n), FormatoImagenRtf::Jpeg)) << n;
  }
  EXPECT_FALSE(PixelesImagen(png, FormatoImagenRtf::Jpeg));
  EXPECT_FALSE(PixelesImagen(jpg, FormatoImagenRtf::Png));
  // A size the file does not give is the picture's pixels at 96 dots an inch.
  LectorImagenRtf l;
  l.Palabra("pngblip", false, 0);
  l.Binario(png);
  const auto im = l.Terminar();
  ASSERT_TRUE(im);
  EXPECT_EQ(im->ancho, 60 * 15);
  EXPECT_EQ(im->alto, 40 * 15);
}

TEST(RtfImagen, ACroppedPictureIsShownCutAndWrittenWithItsCuts) {
  const std::string png = Leer("figura.png");
  ASSERT_FALSE(png.empty());
  std::string hex;
  for (unsigned char b : png) {
    static constexpr char kHex[] = "0123456789abcdef";
    hex.push_back(kHex[b >> 4]);
    hex.push_back(kHex[b & 0x0F]);
  }
  // 900 x 600 twips at 50 %, cut 100 left, 200 right, 60 top: shown
  // (900 - 300) / 2 = 300 wide and (600 - 60) / 2 = 270 tall; the cuts at
  // that scale are 50, 30, 100 and 0. A margin (negative cut) is kept.
  struct Caso {
    std::string palabras;
    int ancho, alto;
    std::array<int, 4> recorte;
  };
  const Caso casos[] = {
      {"\\picwgoal900\\pichgoal600\\picscalex50\\picscaley50\\piccropl100\\piccropr200\\piccropt60", 300, 270,
       {50, 30, 100, 0}},
      {"\\picwgoal900\\pichgoal600\\piccropb-120", 900, 720, {0, 0, 0, -120}},
      // Cuts that leave nothing: the picture is shown whole.
      {"\\picwgoal900\\pichgoal600\\piccropl500\\piccropr400", 900, 600, {0, 0, 0, 0}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.palabras);
    const auto d = LeerRtf("{\\rtf1 a{\\pict\\pngblip" + c.palabras + " " + hex + "}b}");
    ASSERT_TRUE(d);
    auto im = Imagenes(*d);
    ASSERT_EQ(im.size(), 1u);
    EXPECT_EQ(im[0]->ancho, c.ancho);
    EXPECT_EQ(im[0]->alto, c.alto);
    EXPECT_EQ(im[0]->recorte, c.recorte);
    EXPECT_EQ(im[0]->datos, png);
    std::string pict;
    EscribirImagenRtf(pict, *im[0]);
    EXPECT_EQ(static_cast<long long>(pict.size()), BytesImagenRtf(*im[0]));
    // LibreOffice reads the cuts only with a scale other than 100, and
    // shows (goal - cuts) x scale: the size shown here.
    const auto valor = [&](const std::string& palabra) {
      const size_t k = pict.find("\\" + palabra);
      if (k == std::string::npos) return palabra.rfind("picscale", 0) == 0 ? 100LL : 0LL;
      return std::stoll(pict.substr(k + 1 + palabra.size()));
    };
    if (c.recorte != std::array<int, 4>{}) {
      EXPECT_NE(valor("picscalex"), 100);
      EXPECT_NE(valor("picscaley"), 100);
    }
    EXPECT_EQ((valor("picwgoal") - valor("piccropl") - valor("piccropr")) * valor("picscalex") / 100, c.ancho);
    EXPECT_EQ((valor("pichgoal") - valor("piccropt") - valor("piccropb")) * valor("picscaley") / 100, c.alto);
    const auto otra = LeerRtf(EscribirRtf(*d));
    ASSERT_TRUE(otra);
    im = Imagenes(*otra);
    ASSERT_EQ(im.size(), 1u);
    EXPECT_EQ(im[0]->ancho, c.ancho);
    EXPECT_EQ(im[0]->alto, c.alto);
    EXPECT_EQ(im[0]->recorte, c.recorte);
  }
}

namespace {

std::string Hexadecimal(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * bytes.size());
  for (unsigned char b : bytes) {
    hex.push_back(kHex[b >> 4]);
    hex.push_back(kHex[b & 0x0F]);
  }
  return hex;
}

// The fixture's photo grown to `bytes` bytes by comment segments after its
// start, as a camera's photo carries its data: it still decodes.
std::string FotoDe(long long bytes) {
  const std::string jpg = Leer("foto.jpg");
  std::string r = jpg.substr(0, 2);
  long long falta = bytes - static_cast<long long>(jpg.size());
  while (falta >= 4) {
    // A segment: its marker, its length (the length's own two bytes
    // included), and that many bytes less two.
    long long segmento = std::min<long long>(falta, 60000);
    if (falta - segmento > 0 && falta - segmento < 4) segmento -= 4;
    const long long largo = segmento - 2;
    r += "\xFF\xFE";
    r.push_back(static_cast<char>(largo >> 8));
    r.push_back(static_cast<char>(largo & 0xFF));
    r.append(static_cast<size_t>(largo - 2), 'c');
    falta -= segmento;
  }
  return r + jpg.substr(2);
}

}  // namespace

TEST(RtfImagen, PicturesHaveABoundOfTheirOwnOnTheirBytes) {
  // Three photos of 4 MB (12 MB; 24 MB as hexadecimal text) open and are
  // saved within the bounds; twelve (48 MB) pass the pictures' 32 MB and are
  // refused naming how many bytes they have. The text keeps its 8 MB.
  const std::string foto = FotoDe(4LL * 1024 * 1024);
  ASSERT_EQ(foto.size(), 4u * 1024 * 1024);
  const std::string pict = "{\\pict\\jpegblip\\picwgoal4800\\pichgoal3600\r\n" + Hexadecimal(foto) + "}";
  const auto archivo = [&](int fotos) {
    std::string s = "{\\rtf1\\ansi Fotos del aforo:\\par ";
    for (int k = 0; k < fotos; ++k) s += pict + "\\par ";
    return s + "}";
  };
  std::optional<DocumentoRtf> d;
  long long imagenes = 0;
  EXPECT_EQ(RevisarArchivoRtf(archivo(3), d, &imagenes), ExcesoRtf::Ninguno);
  EXPECT_EQ(imagenes, 12LL * 1024 * 1024);
  ASSERT_TRUE(d);
  ASSERT_EQ(Imagenes(*d).size(), 3u);
  EXPECT_TRUE(Imagenes(*d)[2]->datos == foto);
  const MedidaRtf m = MedirRtf(*d, 18);
  EXPECT_EQ(m.imagenes, 12LL * 1024 * 1024);
  EXPECT_EQ(Exceso(m), ExcesoRtf::Ninguno);
  const std::string escrito = EscribirRtf(*d);
  EXPECT_GT(escrito.size(), 24u * 1024 * 1024);
  std::optional<DocumentoRtf> otra;
  EXPECT_EQ(RevisarArchivoRtf(escrito, otra), ExcesoRtf::Ninguno);
  ASSERT_TRUE(otra);
  EXPECT_EQ(Imagenes(*otra).size(), 3u);

  EXPECT_EQ(RevisarArchivoRtf(archivo(12), d, &imagenes), ExcesoRtf::Imagenes);
  EXPECT_EQ(imagenes, 48LL * 1024 * 1024);
  EXPECT_FALSE(d);
  // Just past the bound, and a model past it (a paste) by its measure.
  EXPECT_EQ(RevisarArchivoRtf(archivo(8), d, &imagenes), ExcesoRtf::Ninguno);
  const std::string pico = "{\\pict\\jpegblip " + Hexadecimal(FotoDe(1)) + "}";
  EXPECT_EQ(RevisarArchivoRtf(archivo(8).insert(10, pico), d, &imagenes), ExcesoRtf::Imagenes);
  EXPECT_EQ(imagenes, 32LL * 1024 * 1024 + static_cast<long long>(Leer("foto.jpg").size()));
  MedidaRtf nueve = MedirRtf(*LeerRtf(archivo(1)), 18);
  nueve.imagenes *= 9;
  EXPECT_EQ(Exceso(nueve), ExcesoRtf::Imagenes);
  // A picture the window does not keep (WMF) is no part of that bound: a
  // 33 MB one is named as left out, and the text around it opens.
  const std::string wmf = "{\\rtf1 a{\\pict\\wmetafile8\\picw100\\pich100\r\n" +
                          std::string(66LL * 1024 * 1024, '0') + "}b}";
  EXPECT_EQ(RevisarArchivoRtf(wmf, d, &imagenes), ExcesoRtf::Ninguno);
  ASSERT_TRUE(d);
  EXPECT_TRUE(Imagenes(*d).empty());
  EXPECT_EQ(d->omitidos & kOmiteImagenes, static_cast<unsigned>(kOmiteImagenes));
}

TEST(RtfImagen, PicturesInLeftOutPartsAreWalkedInOneStepAndNamed) {
  // LibreOffice's captioned photo (the frame is a drawing shape's text box)
  // and its photo in the page header, each picture and WMF copy padded to
  // 5 MB, as a large photo's are: the file opens at once with the part
  // named, and the text around it kept.
  struct Caso {
    const char* archivo;
    unsigned omitido;
    const char* texto;
  };
  const Caso casos[] = {
      {"lo_leyenda.rtf", kOmiteCuadrosTexto, "Texto tras la figura."},
      {"lo_encabezado.rtf", kOmiteEncabezados, "Informe con una foto en el encabezado."},
  };
  std::string relleno;
  for (int k = 0; k < 5 * 1024 * 1024 / 130; ++k) relleno += std::string(128, '0') + "\r\n";
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.archivo);
    std::string rtf = Leer(c.archivo);
    ASSERT_FALSE(rtf.empty());
    for (std::string_view forma : {"\\jpegblip", "\\wmetafile8"}) {
      size_t desde = 0;
      int rellenos = 0;
      while ((desde = rtf.find(forma, desde)) != std::string::npos) {
        const size_t datos = rtf.find('\n', desde);
        ASSERT_NE(datos, std::string::npos);
        rtf.insert(datos + 1, relleno);
        desde = datos + 1 + relleno.size();
        ++rellenos;
      }
      EXPECT_GT(rellenos, 0) << forma;
    }
    ASSERT_GT(rtf.size(), 10u * 1024 * 1024);
    const auto inicio = std::chrono::steady_clock::now();
    std::optional<DocumentoRtf> d;
    EXPECT_EQ(RevisarArchivoRtf(rtf, d), ExcesoRtf::Ninguno);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count(), 10.0);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->omitidos, c.omitido);
    EXPECT_NE(d->Texto().find(c.texto), std::string::npos);
    EXPECT_TRUE(Imagenes(*d).empty());
  }
}

TEST(RtfImagen, AJpegsFrameIsFoundAsItsDecoderFindsIt) {
  const std::string jpg = Leer("foto.jpg");  // 80 x 60
  ASSERT_GT(jpg.size(), 4u);
  const std::string resto = jpg.substr(2);
  // A frame header of 8 x 8 hidden in an APP1 segment, behind a stuffed
  // zero (FF 00) whose next bytes would read as a length pointing at it;
  // padding bytes before a marker; fill bytes (FF) before one.
  const std::string sof8("\xFF\xC0\x00\x11\x08\x00\x08\x00\x08\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 19);
  const std::string oculto = "\xFF\xD8" + std::string("\xFF\x00\x00\x06", 4) + std::string("\xFF\xE1\x00\x15", 4) +
                             sof8 + resto;
  const std::string relleno = "\xFF\xD8" + std::string("\x00\x12\x34", 3) + resto;
  const std::string llenado = "\xFF\xD8" + std::string("\xFF\xFF\xFF", 3) + resto;
  for (const std::string* d : {&oculto, &relleno, &llenado})
    EXPECT_EQ(PixelesImagen(*d, FormatoImagenRtf::Jpeg), std::make_pair(80, 60));
  // Such a file is read as a picture, not named as one the window cannot draw.
  const auto d = LeerRtf("{\\rtf1 a{\\pict\\jpegblip " + Hexadecimal(relleno) + "}b}");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->omitidos, 0u);
  ASSERT_EQ(Imagenes(*d).size(), 1u);
  EXPECT_EQ(Imagenes(*d)[0]->pixelesAncho, 80);
}

TEST(RtfImagen, APictureNestedDeeperThanTheReaderFollowsIsNamed) {
  const std::string hex = Hexadecimal(Leer("figura.png"));
  for (const std::string& pict :
       {"{\\pict\\pngblip " + hex + "}", "x{\\pict\\pngblip " + hex + "}y",
        "{\\*\\shppict{\\pict\\pngblip " + hex + "}}{\\nonshppict{\\pict\\wmetafile8 0102}}"}) {
    for (int niveles : {100, 5000}) {
      SCOPED_TRACE(niveles);
      const auto d =
          LeerRtf("{\\rtf1 a" + std::string(niveles, '{') + pict + std::string(niveles, '}') + "b}");
      ASSERT_TRUE(d);
      const bool hondo = niveles > 4096;
      EXPECT_EQ(Imagenes(*d).size(), hondo ? 0u : 1u);
      EXPECT_EQ(d->omitidos, hondo ? unsigned{kOmiteImagenesAnidadas} : 0u);
      // The text around it stays, the picture's data never reads as text.
      EXPECT_EQ(d->Texto().find("89504e"), std::string::npos);
      EXPECT_NE(d->Texto().find('b'), std::string::npos);
      if (pict[0] == 'x' && hondo) EXPECT_NE(d->Texto().find("xy"), std::string::npos);
    }
  }
  EXPECT_EQ(NombresOmitidos(kOmiteImagenesAnidadas),
            std::vector<std::string>{"imágenes dentro de más de 4 096 grupos anidados"});
}
