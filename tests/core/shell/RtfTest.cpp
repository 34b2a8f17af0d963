#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>

#include "../../ayudantes/RtfHostiles.h"
#include "core/comun/FlujoSeguro.h"
#include "core/comun/Utf8.h"
#include "core/shell/Rtf.h"

using namespace pluvi;

namespace {

std::string LeerArchivo(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

ParrafoRtf Parrafo(AlineacionRtf a, int li, int ri, std::string texto) {
  ParrafoRtf p;
  p.alineacion = a;
  p.sangriaIzquierda = li;
  p.sangriaDerecha = ri;
  if (!texto.empty()) p.tramos.push_back(TramoRtf{std::move(texto)});
  return p;
}

// A report as the screens write it.
DocumentoRtf Reporte() {
  DocumentoRtf d;
  d.fuente = "Arial";
  using A = AlineacionRtf;
  d.parrafos = {Parrafo(A::Centro, 200, 200, "Resultados"), Parrafo(A::Centro, 200, 200, ""),
                Parrafo(A::Centro, 200, 200, "Cálculo de la distribución"), Parrafo(A::Centro, 200, 200, ""),
                Parrafo(A::Izquierda, 200, 200, ""), Parrafo(A::Izquierda, 200, 200, "Año\tCaudal (m³/s)\tTemp. (ºC)"),
                Parrafo(A::Izquierda, 200, 200, "1998\t  12.5  \tñandú {x} \\ €"),
                Parrafo(A::Derecha, 0, 0, "Ω ≤ 3"), Parrafo(A::Izquierda, 200, 200, "")};
  return d;
}

}  // namespace

TEST(Rtf, Cp1252BothWays) {
  // Values from Python's cp1252 codec.
  const std::pair<unsigned char, char32_t> tabla[] = {{0x80, 0x20AC}, {0x96, 0x2013}, {0x9F, 0x0178},
                                                      {0xBA, 0x00BA}, {0xB3, 0x00B3}, {0xE1, 0x00E1},
                                                      {0xF1, 0x00F1}, {0xD1, 0x00D1}, {0x41, 0x0041}};
  for (auto [b, c] : tabla) {
    EXPECT_EQ(DesdeCp1252(b), c) << int(b);
    ASSERT_TRUE(HaciaCp1252(c).has_value());
    EXPECT_EQ(*HaciaCp1252(c), b);
  }
  EXPECT_FALSE(HaciaCp1252(0x03A9).has_value());  // Ω
}

TEST(Rtf, WriterUsesCodePage1252EscapesAndParagraphControls) {
  const std::string s = EscribirRtf(Reporte());
  EXPECT_EQ(s.rfind("{\\rtf1\\ansi\\ansicpg1252", 0), 0u);
  EXPECT_NE(s.find("{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}"), std::string::npos);
  EXPECT_NE(s.find("{\\colortbl"), std::string::npos);
  EXPECT_NE(s.find("\\pard\\qc\\li200\\ri200"), std::string::npos);
  EXPECT_NE(s.find("\\pard\\ql\\li200\\ri200"), std::string::npos);
  EXPECT_NE(s.find("\\pard\\qr\\f0"), std::string::npos);
  EXPECT_NE(s.find("A\\'f1o\\tab Caudal (m\\'b3/s)\\tab Temp. (\\'baC)"), std::string::npos);
  EXPECT_NE(s.find("\\'f1and\\'fa \\{x\\} \\\\ \\'80"), std::string::npos);
  EXPECT_NE(s.find("\\u937?"), std::string::npos);   // Ω
  EXPECT_NE(s.find("\\u8804?"), std::string::npos);  // ≤
  // Only 7-bit bytes in the file.
  for (unsigned char c : s) ASSERT_LT(c, 0x80);
  EXPECT_EQ(s.back(), '\n');
}

TEST(Rtf, ReportRoundTripKeepsTextIndentsAndAlignment) {
  const DocumentoRtf original = Reporte();
  const auto leido = LeerRtf(EscribirRtf(original));
  ASSERT_TRUE(leido.has_value());
  EXPECT_EQ(leido->fuente, "Arial");
  ASSERT_EQ(leido->parrafos.size(), original.parrafos.size());
  for (size_t k = 0; k < original.parrafos.size(); ++k) {
    const auto& a = original.parrafos[k];
    const auto& b = leido->parrafos[k];
    EXPECT_EQ(b.Texto(), a.Texto()) << k;
    EXPECT_EQ(b.alineacion, a.alineacion) << k;
    EXPECT_EQ(b.sangriaIzquierda, a.sangriaIzquierda) << k;
    EXPECT_EQ(b.sangriaDerecha, a.sangriaDerecha) << k;
  }
  EXPECT_EQ(leido->Texto(), original.Texto());
}

TEST(Rtf, RunFormatsSurviveTheRoundTrip) {
  DocumentoRtf d;
  ParrafoRtf p;
  p.sangriaPrimera = -360;
  p.tramos.push_back(TramoRtf{"normal ", false, false, false, 20, ""});
  p.tramos.push_back(TramoRtf{"negrita", true, false, false, 28, "Courier New"});
  p.tramos.push_back(TramoRtf{" cursiva", false, true, true, 16, "Arial"});
  p.tramos.push_back(TramoRtf{"\xF0\x9F\x98\x80 uno\xE2\x80\xA8" "dos", false, false, false, 20, ""});
  d.parrafos.push_back(p);
  const auto l = LeerRtf(EscribirRtf(d));
  ASSERT_TRUE(l);
  ASSERT_EQ(l->parrafos.size(), 1u);
  const auto& t = l->parrafos[0].tramos;
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(l->parrafos[0].sangriaPrimera, -360);
  EXPECT_EQ(t[0].texto, "normal ");
  EXPECT_EQ(t[0].fuente, "Arial");
  EXPECT_EQ(t[1].texto, "negrita");
  EXPECT_TRUE(t[1].negrita);
  EXPECT_EQ(t[1].medioPuntos, 28);
  EXPECT_EQ(t[1].fuente, "Courier New");
  EXPECT_TRUE(t[2].cursiva);
  EXPECT_TRUE(t[2].subrayado);
  EXPECT_FALSE(t[2].negrita);
  EXPECT_EQ(t[2].medioPuntos, 16);
  EXPECT_EQ(t[3].texto, "\xF0\x9F\x98\x80 uno\xE2\x80\xA8" "dos");  // surrogate pair and line break
}

TEST(Rtf, ReadsAFileWrittenByAnotherWordProcessor) {
  const auto d = LeerRtf(LeerArchivo(PLUVINORA_TEST_DATA "/reporte/otro_procesador.rtf"));
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(d->fuente, "Calibri");
  using A = AlineacionRtf;
  struct Esperado {
    std::string texto;
    A alineacion;
    int li, ri, fi;
  } esperado[] = {
      {"Informe de caudales", A::Centro, 200, 200, 0},
      {"Estación: Río Ñuble, año 2024\xE2\x80\xA8segunda línea", A::Izquierda, 200, 200, 0},
      {"Q\t12.5\tm³/s", A::Derecha, 0, 0, 0},
      {"Temperatura: 25 º C \xE2\x80\x9Cok\xE2\x80\x9D", A::Izquierda, 0, 0, 0},
      {"enlace", A::Izquierda, 0, 0, 0},
      {"Euro: €, \xF0\x9F\x98\x80 emoji, llave { y barra \\", A::Justificada, 720, 0, -360},
      {"", A::Justificada, 720, 0, -360},
  };
  ASSERT_EQ(d->parrafos.size(), std::size(esperado)) << d->Texto();
  for (size_t k = 0; k < std::size(esperado); ++k) {
    const auto& p = d->parrafos[k];
    EXPECT_EQ(p.Texto(), esperado[k].texto) << k;
    EXPECT_EQ(p.alineacion, esperado[k].alineacion) << k;
    EXPECT_EQ(p.sangriaIzquierda, esperado[k].li) << k;
    EXPECT_EQ(p.sangriaDerecha, esperado[k].ri) << k;
    EXPECT_EQ(p.sangriaPrimera, esperado[k].fi) << k;
  }
  // Character formats of the heading and the second paragraph.
  ASSERT_FALSE(d->parrafos[0].tramos.empty());
  EXPECT_TRUE(d->parrafos[0].tramos[0].negrita);
  EXPECT_EQ(d->parrafos[0].tramos[0].medioPuntos, 28);
  EXPECT_EQ(d->parrafos[0].tramos[0].fuente, "Calibri");
  EXPECT_EQ(d->parrafos[1].tramos[0].fuente, "Times New Roman");
  EXPECT_FALSE(d->parrafos[1].tramos[0].negrita);
  EXPECT_TRUE(d->parrafos[3].tramos[0].subrayado);
  EXPECT_EQ(d->parrafos[3].tramos[0].texto, "Temperatura");
  EXPECT_TRUE(d->parrafos[5].tramos[0].cursiva);
}

TEST(Rtf, ToleratesDamagedOrForeignInput) {
  EXPECT_FALSE(LeerRtf("texto sencillo").has_value());
  EXPECT_FALSE(LeerRtf("").has_value());
  EXPECT_FALSE(LeerRtf("{\\rt").has_value());
  // Unclosed groups, stray braces, a truncated escape, \bin data and a
  // nested-group bomb all end in a document.
  auto a = LeerRtf("{\\rtf1 uno\\par dos {\\b tres");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->Texto(), "uno\ndos tres");
  auto b = LeerRtf("{\\rtf1 x}}} y");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Texto(), "x");
  auto c = LeerRtf("{\\rtf1 a\\'e");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->Texto(), "a");
  auto d = LeerRtf(std::string("{\\rtf1 a{\\*\\objdata \\bin4 }}}}b}c"));
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Texto(), "ac");
  std::string bomba = "{\\rtf1 ";
  bomba += std::string(100000, '{') + "z" + std::string(100000, '}');
  auto e = LeerRtf(bomba);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Texto(), "z");
  // Raw 8-bit bytes are code page 1252; \uc0 means no stand-in characters.
  auto f = LeerRtf("{\\rtf1 \xF1\x80 \\uc0\\u241 x}");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Texto(), "ñ€ ñx");
  // A lone surrogate becomes the replacement character.
  auto g = LeerRtf("{\\rtf1 \\u-10179?z}");
  ASSERT_TRUE(g);
  EXPECT_EQ(g->Texto(), "\xEF\xBF\xBDz");
}

namespace {

// A document whose only font has a name of the given length, followed by the
// given text in that font.
std::string RtfConFuenteLarga(std::size_t largoNombre, const std::string& texto) {
  return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil " + std::string(largoNombre, 'N') + ";}}\\f0 " + texto + "}";
}

}  // namespace

TEST(Rtf, OverlongFontNamesAndControlWordsAreBounded) {
  // A font name of a megabyte is kept to its first 256 bytes; the text after
  // it reads whole, in that font.
  const auto d = LeerRtf(RtfConFuenteLarga(1 << 20, "uno\\par dos"));
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Texto(), "uno\ndos");
  EXPECT_EQ(d->fuente, std::string(256, 'N'));
  ASSERT_EQ(d->parrafos[1].tramos.size(), 1u);
  EXPECT_EQ(d->parrafos[1].tramos[0].fuente, std::string(256, 'N'));
  // A multi-byte character is never cut at the bound.
  std::string acentos;
  for (int k = 0; k < 200; ++k) acentos += "\\'f1";
  const auto n = LeerRtf("{\\rtf1{\\fonttbl{\\f0 " + acentos + ";}}x}");
  ASSERT_TRUE(n);
  EXPECT_EQ(n->fuente.size(), 256u);  // 128 two-byte characters
  EXPECT_EQ(n->fuente.substr(0, 2), "ñ");
  // A control word longer than 32 letters means nothing, whatever letters
  // follow its first 32; its parameter and delimiter go with it.
  const auto w = LeerRtf("{\\rtf1 a\\" + std::string(31, 'x') + "b12 c\\" + std::string(100000, 'b') + " d}");
  ASSERT_TRUE(w);
  EXPECT_EQ(w->Texto(), "acd");
  ASSERT_EQ(w->parrafos[0].tramos.size(), 1u);
  EXPECT_FALSE(w->parrafos[0].tramos[0].negrita);
}

TEST(Rtf, RunsFollowFormatChangesWhereverTheFontTableComes) {
  // Runs split where the format changes and join where a second number
  // names the same font; a font declared after some text names the text
  // that follows.
  const auto d = LeerRtf(
      "{\\rtf1\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Arial;}{\\f2 Courier;}}"
      "a\\f1 b{\\b c}\\f2 d{\\fonttbl{\\f3 Tahoma;}}\\f3 e\\f9 g}");
  ASSERT_TRUE(d);
  const auto& t = d->parrafos[0].tramos;
  ASSERT_EQ(t.size(), 5u);
  EXPECT_EQ(t[0].texto, "ab");
  EXPECT_EQ(t[0].fuente, "Arial");
  EXPECT_EQ(t[1].texto, "c");
  EXPECT_TRUE(t[1].negrita);
  EXPECT_EQ(t[2].texto, "d");
  EXPECT_EQ(t[2].fuente, "Courier");
  EXPECT_EQ(t[3].texto, "e");
  EXPECT_EQ(t[3].fuente, "Tahoma");
  EXPECT_EQ(t[4].texto, "g");  // an undeclared font: the default
  EXPECT_EQ(t[4].fuente, "");
}

// Not a timed test: run with --gtest_also_run_disabled_tests to print the
// reader's rate on the crafted and ordinary files of about 5 MB.
TEST(Rtf, DISABLED_LecturaDeCincoMegabytes) {
  auto medir = [](const char* nombre, const std::string& rtf) {
    const auto t0 = std::chrono::steady_clock::now();
    const auto d = LeerRtf(rtf);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ASSERT_TRUE(d);
    std::printf("%-44s %5.1f MB en %.3f s (%.0f MB/s)\n", nombre, rtf.size() / 1e6, s, rtf.size() / 1e6 / s);
  };
  std::string texto;
  while (texto.size() < 4'000'000) texto += "Caudal medio 12.5 m3/s en la estacion\\par ";
  medir("fuente de 1 MB y 4 MB de texto", RtfConFuenteLarga(1'000'000, texto));
  std::string alternado;
  while (alternado.size() < 4'000'000) alternado += "{\\b a}{\\i b}";
  medir("fuente de 1 MB, formato que cambia a cada letra", RtfConFuenteLarga(1'000'000, alternado));
  DocumentoRtf reporte = Reporte();
  while (EscribirRtf(reporte).size() < 5'000'000) {
    const auto filas = reporte.parrafos;
    reporte.parrafos.insert(reporte.parrafos.end(), filas.begin(), filas.end());
  }
  medir("reporte comun", EscribirRtf(reporte));
}

namespace {

std::string Numerada(const char* prefijo, int k) { return prefijo + std::to_string(k); }

}  // namespace

TEST(Rtf, FontsPastTheBoundReadAsTheDefaultAndTheKeptOnesSurviveTheRoundTrip) {
  // Each letter in a font of its own, a space between them.
  const int n = kMaximoFuentesRtf + 40;
  std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}";
  for (int k = 1; k <= n; ++k) rtf += "{\\f" + std::to_string(k) + " " + Numerada("F", k) + ";}";
  rtf += "}";
  for (int k = 1; k <= n; ++k) rtf += "{\\f" + std::to_string(k) + " x }";
  rtf += "}";
  const auto d = LeerRtf(rtf);
  ASSERT_TRUE(d);
  ASSERT_EQ(d->parrafos.size(), 1u);
  const auto& t = d->parrafos[0].tramos;
  // The first kMaximoFuentesRtf fonts are kept, one run each; the rest read
  // as the default font and make one run.
  ASSERT_EQ(t.size(), static_cast<size_t>(kMaximoFuentesRtf) + 1);
  for (int k = 0; k < kMaximoFuentesRtf; ++k) {
    EXPECT_EQ(t[static_cast<size_t>(k)].fuente, Numerada("F", k + 1)) << k;
    EXPECT_EQ(t[static_cast<size_t>(k)].texto, "x ");
  }
  EXPECT_EQ(t.back().fuente, "");
  EXPECT_EQ(d->Texto().size(), 2u * n);
  // Saved and read again: the same fonts on the same letters, each in the
  // font table once (the save finds them by name).
  const std::string escrito = EscribirRtf(*d);
  for (int k : {1, 2, kMaximoFuentesRtf}) {
    const std::string entrada = " " + Numerada("F", k) + ";}";
    const size_t primera = escrito.find(entrada);
    EXPECT_NE(primera, std::string::npos) << k;
    EXPECT_EQ(escrito.find(entrada, primera + 1), std::string::npos) << k;
  }
  const auto otra = LeerRtf(escrito);
  ASSERT_TRUE(otra);
  ASSERT_EQ(otra->parrafos.size(), 1u);
  const auto& u = otra->parrafos[0].tramos;
  ASSERT_EQ(u.size(), t.size());
  for (size_t k = 0; k < t.size(); ++k) {
    EXPECT_EQ(u[k].texto, t[k].texto) << k;
    // The default font is written by its name, Arial.
    EXPECT_EQ(u[k].fuente, t[k].fuente.empty() ? "Arial" : t[k].fuente) << k;
  }
}

TEST(Rtf, FormatsPastTheBoundReadAsTheNearestKeptOne) {
  // kMaximoFormatosRtf plain sizes fill the table: \fs1 to \fs1024.
  std::string rtf = "{\\rtf1\\ansi ";
  for (int k = 1; k <= kMaximoFormatosRtf; ++k) rtf += "\\fs" + std::to_string(k) + " a";
  // Then formats that are not kept: the nearest plain size for a bold one,
  // the largest kept size for a larger one.
  rtf += "\\fs500\\b b\\b0\\fs2000 c\\fs1024\\i d}";
  const auto d = LeerRtf(rtf);
  ASSERT_TRUE(d);
  const auto& t = d->parrafos[0].tramos;
  ASSERT_EQ(t.size(), static_cast<size_t>(kMaximoFormatosRtf) + 2);
  // "b" (bold 250 pt) reads as plain 250 pt; "c" (1000 pt) as the largest
  // kept size, and so does "d" (italic 512 pt), which joins its run.
  const auto& b = t[t.size() - 2];
  EXPECT_EQ(b.texto, "b");
  EXPECT_EQ(b.medioPuntos, 500);
  EXPECT_FALSE(b.negrita);
  EXPECT_EQ(t.back().texto, "cd");
  EXPECT_EQ(t.back().medioPuntos, 1024);
  EXPECT_FALSE(t.back().cursiva);
  // Once a format is kept, it stays kept: a bold letter early in a file
  // keeps its bold after the bound is reached.
  const auto e = LeerRtf("{\\rtf1 {\\b x}" + rtf.substr(7));
  ASSERT_TRUE(e);
  EXPECT_TRUE(e->parrafos[0].tramos[0].negrita);
}

TEST(Rtf, FormatChangesPastTheBoundGoOnInTheRunTheyAreIn) {
  // Eleven paragraphs of 10 000 letters, bold and italic in turn.
  std::string rtf = "{\\rtf1\\ansi ";
  for (int p = 0; p < 11; ++p) {
    for (int k = 0; k < 10000; ++k) rtf += (k % 2) ? "{\\i b}" : "{\\b a}";
    rtf += "\\par ";
  }
  rtf += "{\\b c}{\\i d}}";
  const auto d = LeerRtf(rtf);
  ASSERT_TRUE(d);
  ASSERT_EQ(d->parrafos.size(), 12u);
  long cambios = 0;
  for (const auto& p : d->parrafos) cambios += static_cast<long>(p.tramos.size()) - 1;
  EXPECT_EQ(cambios, kMaximoCambiosFormatoRtf);
  // Ten paragraphs use 99 990 changes; the eleventh has ten more, and its
  // last run holds the rest of its letters.
  const auto& t = d->parrafos[10].tramos;
  ASSERT_EQ(t.size(), 11u);
  EXPECT_EQ(t.back().texto.size(), 10000u - 10u);
  EXPECT_EQ(d->parrafos[10].Texto().size(), 10000u);  // no letter lost
  // A paragraph still begins with its own format.
  ASSERT_EQ(d->parrafos[11].tramos.size(), 1u);
  EXPECT_TRUE(d->parrafos[11].tramos[0].negrita);
  EXPECT_EQ(d->parrafos[11].Texto(), "cd");
}

TEST(Rtf, AnOverlongParagraphGoesOnInNewOnesWithItsFormat) {
  // Words: the paragraph breaks after the first blank past the length.
  std::string palabras;
  while (palabras.size() < 3 * kLargoParrafoRtf) palabras += "caudal ";
  // One word: it breaks at twice the length.
  const std::string palabra(5 * kLargoParrafoRtf, 'x');
  const auto d = LeerRtf("{\\rtf1\\qc\\li200 " + palabras + "\\par " + palabra + "}");
  ASSERT_TRUE(d);
  std::string texto;
  size_t primeras = 0;
  for (const auto& p : d->parrafos) {
    const std::string t = p.Texto();
    EXPECT_LE(t.size(), static_cast<size_t>(2 * kLargoParrafoRtf));
    EXPECT_EQ(p.alineacion, AlineacionRtf::Centro);
    EXPECT_EQ(p.sangriaIzquierda, 200);
    if (t.find(' ') != std::string::npos) {
      texto += t;
      ++primeras;
      if (texto.size() < palabras.size()) {
        EXPECT_EQ(t.back(), ' ');
        EXPECT_GE(t.size(), static_cast<size_t>(kLargoParrafoRtf));
      }
    }
  }
  EXPECT_EQ(texto, palabras);  // nothing lost or added
  EXPECT_EQ(primeras, 3u);
  ASSERT_EQ(d->parrafos.size(), 3u + 3u);  // the word: 2 + 2 + 1 times the length
  EXPECT_EQ(d->parrafos.back().Texto().size(), static_cast<size_t>(kLargoParrafoRtf));
  // Written and read again, the paragraphs stay as they are.
  const auto otra = LeerRtf(EscribirRtf(*d));
  ASSERT_TRUE(otra);
  ASSERT_EQ(otra->parrafos.size(), d->parrafos.size());
  EXPECT_EQ(otra->Texto(), d->Texto());
}

// Not a timed test: run with --gtest_also_run_disabled_tests to print how
// long a document of 80 000 and of 200 000 fonts takes to write.
TEST(Rtf, DISABLED_EscrituraConMuchasFuentes) {
  for (int n : {80000, 200000}) {
    DocumentoRtf d;
    ParrafoRtf p;
    for (int k = 0; k < n; ++k) p.tramos.push_back(TramoRtf{"x", false, false, false, 20, Numerada("Fuente ", k)});
    d.parrafos.push_back(std::move(p));
    const auto t0 = std::chrono::steady_clock::now();
    const std::string s = EscribirRtf(d);
    const double seg = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%d fuentes: %.1f MB escritos en %.3f s\n", n, s.size() / 1e6, seg);
  }
}

TEST(Rtf, DefaultFontSwitchesInTheTextBringInNoFontPastTheBound) {
  // A heading declares 3 001 fonts; the text switches the default font at
  // every letter. Only the first \deff, the heading's, names the default
  // font.
  std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl";
  for (int k = 0; k <= 3000; ++k) rtf += "{\\f" + std::to_string(k) + " " + Numerada("F", k) + ";}";
  rtf += "}";
  for (int k = 1; k <= 3000; ++k) rtf += "\\deff" + std::to_string(k) + "\\plain x";
  rtf += "}";
  const auto d = LeerRtf(rtf);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->fuente, "F0");
  std::set<std::string> fuentes;
  for (const auto& p : d->parrafos)
    for (const auto& t : p.tramos) fuentes.insert(t.fuente);
  EXPECT_LE(fuentes.size(), static_cast<size_t>(kMaximoFuentesRtf) + 2);
  EXPECT_EQ(d->Texto(), std::string(3000, 'x'));
  // Saved and read again, every letter keeps its font.
  const auto otra = LeerRtf(EscribirRtf(*d));
  ASSERT_TRUE(otra);
  ASSERT_EQ(otra->parrafos.size(), d->parrafos.size());
  for (size_t k = 0; k < d->parrafos.size(); ++k) {
    const auto& a = d->parrafos[k].tramos;
    const auto& b = otra->parrafos[k].tramos;
    ASSERT_EQ(a.size(), b.size());
    for (size_t j = 0; j < a.size(); ++j) {
      EXPECT_EQ(b[j].texto, a[j].texto);
      EXPECT_EQ(b[j].fuente, a[j].fuente.empty() ? d->fuente : a[j].fuente);
    }
  }
}

TEST(Rtf, FontNamesOutsideTheCodePageAreWrittenAsUnicodeAndReadBack) {
  // Names and text in Cyrillic, Chinese, an accented Latin name and a
  // character outside the basic plane.
  const std::string ruso = "Шрифт Кириллица";
  const std::string chino = "微软雅黑";
  DocumentoRtf d;
  d.fuente = ruso;
  ParrafoRtf p;
  p.tramos.push_back(TramoRtf{"Привет, мир ", false, false, false, 20, ruso});
  p.tramos.push_back(TramoRtf{"你好，世界 \xF0\x9F\x98\x80", true, false, false, 24, chino});
  p.tramos.push_back(TramoRtf{" año", false, false, false, 20, "Fuente Ñandú"});
  d.parrafos.push_back(p);
  const std::string escrito = EscribirRtf(d);
  for (unsigned char c : escrito) ASSERT_LT(c, 0x80);
  EXPECT_EQ(escrito.find('?' + std::string("???")), std::string::npos);
  const auto l = LeerRtf(escrito);
  ASSERT_TRUE(l);
  EXPECT_EQ(l->fuente, ruso);
  ASSERT_EQ(l->parrafos.size(), 1u);
  const auto& t = l->parrafos[0].tramos;
  ASSERT_EQ(t.size(), 3u);
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(t[k].texto, p.tramos[k].texto) << k;
    EXPECT_EQ(t[k].fuente, p.tramos[k].fuente) << k;
  }
  // As another program writes it: \uc1 with a stand-in, and \uc0.
  const auto o = LeerRtf("{\\rtf1{\\fonttbl{\\f0 \\u24494?\\u36719?;}{\\f1\\uc0 \\u1064\\u1088;}}\\f1 x\\f0 y}");
  ASSERT_TRUE(o);
  ASSERT_EQ(o->parrafos[0].tramos.size(), 2u);
  EXPECT_EQ(o->parrafos[0].tramos[0].fuente, "Шр");
  EXPECT_EQ(o->parrafos[0].tramos[1].fuente, "微软");
}

TEST(Rtf, TheEstimatedHeightBoundsWhatQtCanLayOut) {
  // Worked by hand: lines = min(letters, 1 + 2 * width / 208 pt), or one
  // line for a width up to 208 pt (216 pt less 4 pt of margin each side),
  // each letter one em wide; each line 1.2 times the largest size.
  struct Caso {
    const char* rtf;
    double alto;  // points
    long long caracteres, parrafos;
  } casos[] = {
      // 17 letters of 12 pt fit one line of 208 pt; 18 take
      // 1 + 2*216/208 lines.
      {"{\\rtf1 xxxxxxxxxxxxxxxxx}", 1.2 * 12, 17, 1},
      {"{\\rtf1 xxxxxxxxxxxxxxxxxx}", (1 + 2 * 216.0 / 208) * 1.2 * 12, 18, 1},
      // 30 words of four letters (48 pt) and a space (12 pt): 1 788 pt. A
      // line takes a word while its end is within the line: three words
      // (168 pt; a fourth would end at 228 pt), ten lines. (Two lines in a
      // row would allow 1 + 2*1788/208 = 18.2.)
      {"{\\rtf1 xxxx xxxx xxxx xxxx xxxx xxxx xxxx xxxx xxxx xxxx xxxx xxxx xxxx xxxx xxxx xxxx xxxx xxxx xxxx "
       "xxxx xxxx xxxx xxxx xxxx xxxx xxxx xxxx xxxx xxxx xxxx}",
       10 * 1.2 * 12, 149, 1},
      // Tabs reach the next stop of 36 pt from the line's start: "x", a tab,
      // "x", a tab, "xxxxxxxxx" end at 36 + 36 + 108 = 180 pt, one line
      // (as whole stops they would be 228 pt).
      {"{\\rtf1 x\\tab x\\tab xxxxxxxxx}", 1.2 * 12, 13, 1},
      // The same with "(" ending each word: no line breaker breaks after an
      // opening bracket and its blanks, so the words are one: 18.2 lines.
      {"{\\rtf1 xxx( xxx( xxx( xxx( xxx( xxx( xxx( xxx( xxx( xxx( xxx( xxx( xxx( xxx( xxx( xxx( xxx( xxx( xxx( "
       "xxx( xxx( xxx( xxx( xxx( xxx( xxx( xxx( xxx( xxx( xxx(}",
       (1 + 2 * 1788.0 / 208) * 1.2 * 12, 149, 1},
      // Four letters of 1500 pt: one line each.
      {"{\\rtf1\\fs3000 xxxx}", 4 * 1.2 * 1500, 4, 1},
      // A line break ends a part; a part never has more lines than
      // letters, and an empty one is one line in its size.
      {"{\\rtf1\\fs40 x\\line\\line x}", 3 * 1.2 * 20, 4, 1},
      // 40 letters of 10 pt and one of 20 pt: 1 + 2*420/208 lines of 24 pt.
      {"{\\rtf1\\fs20 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\\fs40 x}", (1 + 2 * 420.0 / 208) * 24, 41, 1},
      // An empty paragraph takes the size of the text before it; the first
      // one, the window's 9 pt.
      {"{\\rtf1\\par\\fs100 x\\par\\par}", 1.2 * 9 + 1.2 * 50 + 1.2 * 50 + 1.2 * 50, 1, 4},
      // Indents of 108 pt each side leave no line: a letter a line.
      {"{\\rtf1\\li2160\\ri2160 xx}", 2 * 1.2 * 12, 2, 1},
  };
  for (const auto& c : casos) {
    const auto d = LeerRtf(c.rtf);
    ASSERT_TRUE(d) << c.rtf;
    const MedidaRtf m = MedirRtf(*d, 18);
    EXPECT_NEAR(m.alto, c.alto, 1e-9) << c.rtf;
    EXPECT_EQ(m.caracteres, c.caracteres) << c.rtf;
    EXPECT_EQ(m.parrafos, c.parrafos) << c.rtf;
  }
}

TEST(Rtf, TheOpenCheckRefusesWhatTheWindowCannotHoldAndKeepsTheRest) {
  std::optional<DocumentoRtf> d;
  // The tall paragraph of the report: 3 800 letters of 1500 points, some
  // 8.8 million pixels of layout. Its height is the window's to measure,
  // in its fonts, once built: the file check passes it on.
  EXPECT_EQ(RevisarArchivoRtf("{\\rtf1\\fs3000 " + std::string(3800, 'x') + "}", d), ExcesoRtf::Ninguno);
  ASSERT_TRUE(d);
  EXPECT_GT(MedirRtf(*d, 18).alto, kAltoMaximoRtf);
  // The same letters in 12 points open.
  EXPECT_EQ(RevisarArchivoRtf("{\\rtf1 " + std::string(3800, 'x') + "}", d), ExcesoRtf::Ninguno);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Texto(), std::string(3800, 'x'));
  // Paragraphs past the bound; the bound itself opens.
  std::string parrafos = "{\\rtf1 ";
  for (long long k = 1; k < kMaximoParrafosRtf; ++k) parrafos += "\\par";
  EXPECT_EQ(RevisarArchivoRtf(parrafos + "}", d), ExcesoRtf::Ninguno);
  EXPECT_EQ(d->parrafos.size(), static_cast<size_t>(kMaximoParrafosRtf));
  EXPECT_EQ(RevisarArchivoRtf(parrafos + "\\par}", d), ExcesoRtf::Parrafos);
  // A file over what the reader walks in a few seconds; text over the bound
  // in a file over it; and a file whose text this program would write in
  // more than that (each raw byte becomes an escape of four).
  EXPECT_EQ(RevisarArchivoRtf(std::string(kBytesArchivoRtf + 1, ' '), d), ExcesoRtf::Archivo);
  EXPECT_EQ(RevisarArchivoRtf("{\\rtf1 " + std::string(kBytesMaximoRtf + 1, 'x') + "}", d), ExcesoRtf::Bytes);
  EXPECT_EQ(RevisarArchivoRtf("{\\rtf1 " + std::string(kBytesMaximoRtf / 3, '\xE9') + "}", d), ExcesoRtf::Bytes);
  // Not rich text: no document, no bound passed.
  EXPECT_EQ(RevisarArchivoRtf("hola", d), ExcesoRtf::Ninguno);
  EXPECT_FALSE(d);
}

TEST(Rtf, PlainTextParagraphsAreBrokenAsTheReaderBreaksThem) {
  std::string palabras;
  while (palabras.size() < 3 * kLargoParrafoRtf) palabras += "caudal ";
  const std::string palabra(5 * kLargoParrafoRtf, 'x');
  const std::string texto = "corto\n" + palabras + "\n" + palabra;
  const std::string partido = PrepararTextoPlano(texto);
  std::string sinCortes;
  for (char c : partido)
    if (c != '\n') sinCortes.push_back(c);
  std::string original;
  for (char c : texto)
    if (c != '\n') original.push_back(c);
  EXPECT_EQ(sinCortes, original);  // nothing lost or added but breaks
  // The reader breaks the same text, read from a file, at the same places.
  std::string rtf = "{\\rtf1 ";
  for (char c : texto) rtf += c == '\n' ? std::string("\\par ") : std::string(1, c);
  const auto d = LeerRtf(rtf + "}");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Texto(), partido);
  // Accented letters count once each.
  const std::string acentos = [] {
    std::string s;
    for (long k = 0; k < 2 * kLargoParrafoRtf + 1; ++k) s += "ñ";
    return s;
  }();
  const std::string a = PrepararTextoPlano(acentos);
  EXPECT_EQ(a.find('\n'), static_cast<size_t>(2 * 2 * kLargoParrafoRtf));
}

namespace {
std::string U8(std::u32string_view t) {
  std::string s;
  for (char32_t c : t) AgregarUtf8(s, c);
  return s;
}
}  // namespace

TEST(Rtf, CharactersTheWindowTakesAsBreaksAreReadAsTheBreaksTheyMake) {
  // U+2029 ends its paragraph, in the paragraph's format; U+FDD0 and
  // U+FDD1, the window's marks for frames, read as U+FFFD.
  const auto d = LeerRtf("{\\rtf1\\uc0\\qc uno\\u8233 dos\\u-560 tres\\u-559 cuatro}");
  ASSERT_TRUE(d);
  ASSERT_EQ(d->parrafos.size(), 2u);
  EXPECT_EQ(d->parrafos[0].Texto(), "uno");
  EXPECT_EQ(d->parrafos[1].Texto(), U8(U"dos\uFFFDtres\uFFFDcuatro"));
  EXPECT_EQ(d->parrafos[0].alineacion, AlineacionRtf::Centro);
  EXPECT_EQ(d->parrafos[1].alineacion, AlineacionRtf::Centro);
  // 200 000 of them are 200 001 paragraphs, past the bound; as U+FFFD they
  // are text, in paragraphs of at most 2 x 16 384 characters.
  std::optional<DocumentoRtf> o;
  EXPECT_EQ(RevisarArchivoRtf(pruebas::RtfSeparadores(200'000, 8233), o), ExcesoRtf::Parrafos);
  ASSERT_EQ(RevisarArchivoRtf(pruebas::RtfSeparadores(200'000, -560), o), ExcesoRtf::Ninguno);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->parrafos.size(), 7u);  // 200 000 / 32 768, rounded up
  EXPECT_EQ(o->Texto().find(U8(U"\uFDD0")), std::string::npos);
  // Pasted plain text takes the same way.
  EXPECT_EQ(PrepararTextoPlano(U8(U"a\r\nb\rc\nd\u2029e\uFDD0\uFDD1")), U8(U"a\nb\nc\nd\ne\uFFFD\uFFFD"));
}

TEST(Rtf, StackedMarksFollowTheStreamSafeRule) {
  // Canonical combining classes (Unicode 14): U+0301 230, U+0316 220,
  // U+05B0 10, U+0E38 103, U+3099 8, U+1E94A 7 are non-starters; U+034F,
  // U+0E31 (a mark of class 0) and U+1E94B are not.
  for (char32_t c : {0x0301, 0x0316, 0x05B0, 0x0E38, 0x3099, 0x1E94A}) EXPECT_TRUE(EsNoIniciador(c)) << static_cast<long>(c);
  for (char32_t c : {0x0041, 0x034F, 0x0E31, 0x1E94B, 0x2029}) EXPECT_FALSE(EsNoIniciador(c)) << static_cast<long>(c);
  // A letter and n marks: a U+034F goes before the 31st, the 61st, ...
  struct Caso {
    std::u32string texto, esperado;
  };
  const auto marcas = [](int n, char32_t m = 0x0301) { return std::u32string(static_cast<size_t>(n), m); };
  const Caso casos[] = {
      {U"a" + marcas(30), U"a" + marcas(30)},
      {U"a" + marcas(31), U"a" + marcas(30) + U"\u034F" + marcas(1)},
      {U"a" + marcas(60), U"a" + marcas(30) + U"\u034F" + marcas(30)},
      {U"a" + marcas(61), U"a" + marcas(30) + U"\u034F" + marcas(30) + U"\u034F" + marcas(1)},
      // Marks of different classes count together; a letter starts afresh.
      {U"a" + marcas(20) + marcas(11, 0x0316), U"a" + marcas(20) + marcas(10, 0x0316) + U"\u034F" + marcas(1, 0x0316)},
      {U"a" + marcas(20) + U"b" + marcas(20), U"a" + marcas(20) + U"b" + marcas(20)},
      // So does a paragraph.
      {U"a" + marcas(20) + U"\n" + marcas(20), U"a" + marcas(20) + U"\n" + marcas(20)},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(PrepararTextoPlano(U8(c.texto)), U8(c.esperado));
    std::string rtf = "{\\rtf1\\uc0 ";
    for (char32_t x : c.texto) rtf += x == U'\n' ? std::string("\\par ") : "\\u" + std::to_string(static_cast<long>(x)) + " ";
    const auto d = LeerRtf(rtf + "}");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Texto(), U8(c.esperado));
  }
  // The 40 stacks of 30 000 accents keep every accent, at most 30 in a row
  // (a stack goes on in new paragraphs, as any overlong paragraph does).
  const auto d = LeerRtf(pruebas::RtfMarcasApiladas(30'000, 40));
  ASSERT_TRUE(d);
  long acentos = 0, seguidos = 0, mayor = 0;
  for (const ParrafoRtf& p : d->parrafos) {
    const std::string t = p.Texto();
    seguidos = 0;
    for (size_t i = 0; i < t.size(); ++i) {
      if (t.compare(i, 2, "\xCC\x81") == 0) {
        ++acentos;
        mayor = std::max(mayor, ++seguidos);
        ++i;
      } else if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80) {
        seguidos = 0;
      }
    }
  }
  EXPECT_EQ(acentos, 40 * 30'000);
  EXPECT_EQ(mayor, 30);
}

namespace {
// A font whose per ten thousand sign (U+2031) is 1.73 em wide, U+FFFF
// unknown, the rest 0.6 em, lines of `interlineado` em.
class FuentePrueba : public MetricaFuente {
 public:
  explicit FuentePrueba(double interlineado) : interlineado_(interlineado) {}
  double Ancho(char32_t c) override {
    if (c == 0x2031) return 1.73;
    if (c == 0xFFFF) return std::numeric_limits<double>::infinity();
    return 0.6;
  }
  double Interlineado() const override { return interlineado_; }

 private:
  double interlineado_;
};
}  // namespace

TEST(Rtf, EachCharacterCountsWithItsAdvanceATabAsAWholeStop) {
  // Worked by hand at the narrowest line, 208 pt.
  const auto alto = [](std::u32string_view texto, int medioPuntos, MetricaFuente* f) {
    MedidorRtf m(medioPuntos);
    m.Parrafo();
    m.Texto(U8(texto), medioPuntos, f);
    return m.Medida().alto;
  };
  FuentePrueba fuente(1.5), baja(1.0);
  const std::u32string diez(10, U'\u2031');
  // Ten signs of 64 pt, 110.72 pt each: 1 + 2 * 1107.2 / 208 = 11.6 lines,
  // no more than the 10 letters, of 64 * 1.5 pt.
  EXPECT_NEAR(alto(diez, 128, &fuente), 10 * 96.0, 1e-9);
  // Taken as one em each: 1 + 2 * 640 / 208 lines of 1.2 em.
  EXPECT_NEAR(alto(diez, 128, nullptr), (1 + 2 * 640.0 / 208) * 76.8, 1e-9);
  // A line is never taken as less than 1.2 em.
  EXPECT_NEAR(alto(diez, 128, &baja), 10 * 76.8, 1e-9);
  // 34 letters of 0.6 em at 10 pt fit one line; 40 take
  // 1 + 2 * 240 / 208 lines, of 15 pt.
  EXPECT_NEAR(alto(std::u32string(34, U'x'), 20, &fuente), 15.0, 1e-9);
  EXPECT_NEAR(alto(std::u32string(40, U'x'), 20, &fuente), (1 + 2 * 240.0 / 208) * 15.0, 1e-9);
  // A character of unknown width fills a line.
  EXPECT_NEAR(alto(U"\uFFFF\uFFFF\uFFFF", 20, &fuente), 3 * 15.0, 1e-9);
  // Plain text: a paragraph a line, each indented; 19 letters of 12 pt in
  // a line narrowed by 24 pt of indents take 1 + 2*228/184 lines.
  const MedidaRtf plano = MedirTextoPlano("xx\n\n" + std::string(19, 'x'), 24, nullptr, 240, 240, 0);
  EXPECT_EQ(plano.parrafos, 3);
  EXPECT_EQ(plano.caracteres, 21);
  EXPECT_NEAR(plano.alto, 14.4 + 14.4 + (1 + 2 * 228.0 / 184) * 14.4, 1e-9);
  // Seven tabs reach seven stops of 36 pt: 1 + 2 * 252 / 208 lines of 12 pt.
  EXPECT_NEAR(alto(U"\t\t\t\t\t\t\t", 20, nullptr), (1 + 2 * 252.0 / 208) * 12.0, 1e-9);
}

// ---- what other writers' documents mean beyond plain text (fixtures in
// tests/data/reporte/documentos, made with generar_formatos.sh) ----

namespace {

std::string Documento(const char* nombre) {
  return LeerArchivo(std::string(PLUVINORA_TEST_DATA "/reporte/documentos/") + nombre);
}

// The run that holds `texto` whole.
const TramoRtf* TramoCon(const DocumentoRtf& d, std::string_view texto) {
  for (const auto& p : d.parrafos)
    for (const auto& t : p.tramos)
      if (!t.imagen && t.texto.find(texto) != std::string::npos) return &t;
  return nullptr;
}

}  // namespace

TEST(Rtf, EachFormatOfAnotherWriterIsKeptOrNamed) {
  struct Caso {
    const char* archivo;
    unsigned omitidos;             // what is named
    std::vector<std::string> hay;  // text that is there
    std::vector<std::string> no;   // text that is not
    int imagenes;
  };
  const std::vector<Caso> casos = {
      {"lo_formatos.rtf", 0, {"Resultados del aforo", " 1.\tPrimer paso numerado.", "antes 410,2)"}, {"\t"}, 0},
      // pandoc ends every cell in a paragraph: a row is still one.
      {"pandoc_formatos.rtf", kOmiteTablas, {"Q100 = 455,0", "\n1998\t312,5\t\n"}, {}, 0},
      {"lo_cambio.rtf", kOmiteCambios, {"El caudal de diseño es 655 m³/s."}, {"820"}, 0},
      {"lo_ecuacion.rtf", kOmiteEcuacionesImagen, {"con un coeficiente \xEF\xBF\xBC para la cuenca."}, {}, 2},
      {"lo_tabla.rtf", kOmiteTablas, {"\n1998\t312,5\t\n"}, {}, 0},
      {"lo_oculto.rtf", kOmiteOculto, {"Texto visible del informe."}, {"oculta"}, 0},
      {"lo_apaisado.rtf", kOmiteSecciones, {"Gráfico en una página apaisada."}, {}, 0},
      {"abiword_fuentes.rtf", 0, {"Texto en Calibri."}, {}, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.archivo);
    const auto d = LeerRtf(Documento(c.archivo));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->omitidos, c.omitidos);
    const std::string texto = d->Texto();
    for (const auto& h : c.hay) EXPECT_NE(texto.find(h), std::string::npos) << h;
    // The heading's empty list label is not text; the numbered one is.
    for (const auto& n : c.no) {
      if (n == "\t") {
        EXPECT_EQ(d->parrafos[0].Texto(), "Resultados del aforo");
        continue;
      }
      EXPECT_EQ(texto.find(n), std::string::npos) << n;
    }
    int imagenes = 0;
    for (const auto& p : d->parrafos)
      for (const auto& t : p.tramos) imagenes += t.imagen ? 1 : 0;
    EXPECT_EQ(imagenes, c.imagenes);
    // What is kept is written back and read again the same.
    const std::string escrito = EscribirRtf(*d);
    EXPECT_LE(static_cast<long long>(escrito.size()), BytesRtf(MedirRtf(*d, 18)));
    const auto otra = LeerRtf(escrito);
    ASSERT_TRUE(otra);
    EXPECT_EQ(otra->Texto(), texto);
    EXPECT_EQ(otra->omitidos, 0u);
    ASSERT_EQ(otra->parrafos.size(), d->parrafos.size());
    for (size_t k = 0; k < d->parrafos.size(); ++k) {
      ASSERT_EQ(otra->parrafos[k].tramos.size(), d->parrafos[k].tramos.size()) << k;
      for (size_t j = 0; j < d->parrafos[k].tramos.size(); ++j) {
        EXPECT_EQ(otra->parrafos[k].tramos[j].adorno, d->parrafos[k].tramos[j].adorno);
        EXPECT_EQ(otra->parrafos[k].tramos[j].subrayado, d->parrafos[k].tramos[j].subrayado);
      }
    }
  }
  // The numbers keep their super- and subscripts, and the old value its strike.
  const auto d = LeerRtf(Documento("lo_formatos.rtf"));
  const auto adorno = [&](std::string_view t) {
    const TramoRtf* r = TramoCon(*d, t);
    EXPECT_TRUE(r && r->texto == t) << t;
    return r ? r->adorno : AdornoRtf{};
  };
  EXPECT_EQ(adorno("6").posicion, PosicionRtf::Superindice);
  EXPECT_EQ(adorno("-3").posicion, PosicionRtf::Superindice);
  EXPECT_EQ(adorno("100").posicion, PosicionRtf::Subindice);
  EXPECT_EQ(adorno("410,2").tachado, 1);
  EXPECT_EQ(adorno("en rojo").color, 0xC00000);
  EXPECT_EQ(adorno("resaltado").fondo, 0xFFFF00);
  EXPECT_EQ(std::string(kSubrayadosRtf[adorno("con doble subrayado").claseSubrayado]), "uldb");
  EXPECT_EQ(std::string(kSubrayadosRtf[adorno("con subrayado ondulado").claseSubrayado]), "ulwave");
}

TEST(Rtf, RaisedLoweredAndStruckTextAndListLabelsByHand) {
  const auto d = LeerRtf(
      "{\\rtf1{\\colortbl;\\red0\\green0\\blue0;\\red0\\green128\\blue0;\\red255\\green255\\blue255;}"
      "A{\\up6 B}{\\dn4 C}{\\striked1 D}{\\cf2\\cb3 E}{\\cf1 F}{\\uld G}{\\ul0 H}"
      "\\par{\\listtext\\tab}Uno\\par{\\listtext \\'95\\tab}Dos\\par"
      "{\\field{\\*\\fldinst PAGE}}\\par{\\field{\\*\\fldinst PAGE}{\\fldrslt 3}}\\par"
      "{\\mmath{\\*\\moMath{\\mr x}}}y\\par\\sectd\\cols2 z}");
  ASSERT_TRUE(d);
  EXPECT_EQ(TramoCon(*d, "B")->adorno.desplazamiento, 6);
  EXPECT_EQ(TramoCon(*d, "C")->adorno.desplazamiento, -4);
  EXPECT_EQ(TramoCon(*d, "D")->adorno.tachado, 2);
  EXPECT_EQ(TramoCon(*d, "E")->adorno.color, 0x008000);
  EXPECT_EQ(TramoCon(*d, "E")->adorno.fondo, -1);  // white: no background
  EXPECT_TRUE(TramoCon(*d, "F")->adorno.Vacio());  // black: the automatic colour
  EXPECT_TRUE(TramoCon(*d, "G")->subrayado);
  EXPECT_FALSE(TramoCon(*d, "H")->subrayado);
  EXPECT_EQ(d->parrafos[1].Texto(), "Uno");
  EXPECT_EQ(d->parrafos[2].Texto(), "\xE2\x80\xA2\tDos");
  EXPECT_EQ(d->parrafos[4].Texto(), "3");
  EXPECT_EQ(d->parrafos[5].Texto(), "y");
  EXPECT_EQ(d->omitidos, kOmiteCampos | kOmiteEcuaciones | kOmiteSecciones);
  const auto otra = LeerRtf(EscribirRtf(*d));
  for (const char* t : {"B", "C", "D", "E", "G"}) EXPECT_EQ(TramoCon(*otra, t)->adorno, TramoCon(*d, t)->adorno) << t;
}

TEST(Rtf, ACellOfTwoParagraphsKeepsThemAndItsRowGoesOnAfterTheLast) {
  const auto d = LeerRtf(
      "{\\rtf1 Antes\\par\\trowd\\cellx1000\\cellx2000"
      "{\\pard\\intbl a\\par b\\par}\\cell{\\pard\\intbl c\\par}\\cell\\row\\pard Fin\\par}");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Texto(), "Antes\na\nb\tc\t\nFin\n");
  EXPECT_EQ(d->omitidos, kOmiteTablas);
}

TEST(Rtf, AdornmentsPastTheBoundReadAsNone) {
  std::string rtf = "{\\rtf1{\\colortbl;";
  for (int k = 1; k <= 300; ++k) rtf += "\\red" + std::to_string(k % 256) + "\\green" + std::to_string(k / 256) + "\\blue1;";
  rtf += "}";
  for (int k = 1; k <= 300; ++k) rtf += "{\\cf" + std::to_string(k) + " x" + std::to_string(k) + "}";
  rtf += "}";
  const auto d = LeerRtf(rtf);
  ASSERT_TRUE(d);
  std::set<int> colores;
  for (const auto& t : d->parrafos[0].tramos) colores.insert(t.adorno.color);
  EXPECT_EQ(colores.size(), 256u);  // 255 colours and none
  EXPECT_EQ(TramoCon(*d, "x255")->adorno.color, (255 << 16) | 1);
  EXPECT_EQ(TramoCon(*d, "x256")->adorno.color, -1);
}
