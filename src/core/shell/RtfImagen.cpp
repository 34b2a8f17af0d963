#include "core/shell/RtfImagen.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/shell/Rtf.h"

namespace pluvi {
namespace {

unsigned Byte(std::string_view s, size_t i) { return static_cast<unsigned char>(s[i]); }

std::optional<std::pair<int, int>> PixelesPng(std::string_view d) {
  // The signature, then the IHDR chunk: its length (13), name, width, height.
  static constexpr std::string_view kFirma("\x89PNG\r\n\x1a\n", 8);
  if (d.size() < 24 || d.substr(0, 8) != kFirma || d.substr(12, 4) != "IHDR") return std::nullopt;
  const auto grande = [&](size_t i) {
    return (std::uint32_t{Byte(d, i)} << 24) | (Byte(d, i + 1) << 16) | (Byte(d, i + 2) << 8) | Byte(d, i + 3);
  };
  const std::uint32_t w = grande(16), h = grande(20);
  if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return std::nullopt;
  return std::pair<int, int>(static_cast<int>(w), static_cast<int>(h));
}

std::optional<std::pair<int, int>> PixelesJpeg(std::string_view d) {
  // Segments from the start-of-image marker to the first start-of-frame,
  // which holds the height and width, found as libjpeg finds them: bytes
  // before a marker are passed over, as are fill bytes (FF) and stuffed
  // zeros (FF 00, which are no marker). Each step moves past one segment.
  if (d.size() < 4 || Byte(d, 0) != 0xFF || Byte(d, 1) != 0xD8) return std::nullopt;
  size_t i = 2;
  while (i < d.size()) {
    while (i < d.size() && Byte(d, i) != 0xFF) ++i;
    size_t j = i + 1;
    while (j < d.size() && Byte(d, j) == 0xFF) ++j;
    if (j >= d.size()) return std::nullopt;
    const unsigned marca = Byte(d, j);
    i = j + 1;
    if (marca == 0x00 || marca == 0xD8 || (marca >= 0xD0 && marca <= 0xD7) || marca == 0x01) continue;
    if (marca == 0xD9 || marca == 0xDA) return std::nullopt;  // image data before any frame
    if (i + 2 > d.size()) return std::nullopt;
    const size_t largo = (Byte(d, i) << 8) | Byte(d, i + 1);
    if (largo < 2) return std::nullopt;
    const bool marco = marca >= 0xC0 && marca <= 0xCF && marca != 0xC4 && marca != 0xC8 && marca != 0xCC;
    if (marco) {
      if (i + 7 > d.size() || largo < 7) return std::nullopt;
      const int h = static_cast<int>((Byte(d, i + 3) << 8) | Byte(d, i + 4));
      const int w = static_cast<int>((Byte(d, i + 5) << 8) | Byte(d, i + 6));
      if (w == 0 || h == 0) return std::nullopt;
      return std::pair<int, int>(w, h);
    }
    i += largo;
  }
  return std::nullopt;
}

constexpr size_t kBytesLinea = 64;  // picture bytes a line of the file, as 128 hexadecimal digits

void Entero(std::string& s, long long v) { s += std::to_string(v); }

constexpr std::string_view kInicio = "{\\pict";
constexpr std::string_view kPng = "\\pngblip", kJpeg = "\\jpegblip";
constexpr std::string_view kPicw = "\\picw", kPich = "\\pich", kGoalW = "\\picwgoal", kGoalH = "\\pichgoal";
constexpr std::string_view kSalto = "\r\n", kFin = "}";
// The cuts, in the order of ImagenRtf::recorte; only those not 0 are written.
constexpr std::array<std::string_view, 4> kRecortes = {"\\piccropl", "\\piccropt", "\\piccropr", "\\piccropb"};

// What a cut picture is written with: its size and cuts at twice the shown
// scale, and that scale, 50 %.
constexpr long long kFactorRecorte = 2;
constexpr std::string_view kEscalasRecorte = "\\picscalex50\\picscaley50";
bool Recortada(const ImagenRtf& im) { return im.recorte != std::array<int, 4>{}; }

// The scale a picture's size and cuts are written at, and its written size
// (\picwgoal, \pichgoal): what it shows and its cuts, at that scale.
struct Escrita {
  long long factor, ancho, alto;
};
Escrita Medidas(const ImagenRtf& im) {
  const long long f = Recortada(im) ? kFactorRecorte : 1;
  return {f, f * (im.ancho + im.recorte[0] + im.recorte[2]), f * (im.alto + im.recorte[1] + im.recorte[3])};
}

// A size in twips within what a page can show, at least one twip.
int Lado(long long twips) { return static_cast<int>(std::clamp<long long>(twips, 1, kLadoMaximoImagenRtf)); }

}  // namespace

std::optional<std::pair<int, int>> PixelesImagen(std::string_view datos, FormatoImagenRtf formato) {
  return formato == FormatoImagenRtf::Png ? PixelesPng(datos) : PixelesJpeg(datos);
}

void EscribirImagenRtf(std::string& out, const ImagenRtf& im) {
  static constexpr char kHex[] = "0123456789abcdef";
  // Room for the picture, growing as a string grows (a document of many
  // photos is written without copying what is written again and again).
  const size_t falta = out.size() + static_cast<size_t>(BytesImagenRtf(im));
  if (falta > out.capacity()) out.reserve(std::max(falta, 2 * out.capacity()));
  out += kInicio;
  out += im.formato == FormatoImagenRtf::Png ? kPng : kJpeg;
  out += kPicw;
  Entero(out, im.pixelesAncho);
  out += kPich;
  Entero(out, im.pixelesAlto);
  // A cut picture is written at half scale, its size and cuts doubled:
  // LibreOffice applies the cuts only with a scale other than 100, and the
  // sizes read back exactly.
  const Escrita e = Medidas(im);
  const long long f = e.factor;
  out += kGoalW;
  Entero(out, e.ancho);
  out += kGoalH;
  Entero(out, e.alto);
  if (f != 1) out += kEscalasRecorte;
  for (size_t k = 0; k < kRecortes.size(); ++k) {
    if (im.recorte[k] == 0) continue;
    out += kRecortes[k];
    Entero(out, f * im.recorte[k]);
  }
  for (size_t k = 0; k < im.datos.size(); ++k) {
    if (k % kBytesLinea == 0) out += kSalto;
    const auto b = static_cast<unsigned char>(im.datos[k]);
    out.push_back(kHex[b >> 4]);
    out.push_back(kHex[b & 0x0F]);
  }
  out += kFin;
}

long long BytesDatosImagenRtf(const ImagenRtf& im) {
  const auto n = static_cast<long long>(im.datos.size());
  const long long lineas = (n + static_cast<long long>(kBytesLinea) - 1) / static_cast<long long>(kBytesLinea);
  return 2 * n + lineas * static_cast<long long>(kSalto.size());
}

long long BytesImagenRtf(const ImagenRtf& im) {
  const Escrita e = Medidas(im);
  long long recortes = e.factor != 1 ? static_cast<long long>(kEscalasRecorte.size()) : 0;
  for (size_t k = 0; k < kRecortes.size(); ++k)
    if (im.recorte[k] != 0)
      recortes += static_cast<long long>(kRecortes[k].size()) + DigitosRtf(e.factor * im.recorte[k]);
  return static_cast<long long>(kInicio.size() + (im.formato == FormatoImagenRtf::Png ? kPng : kJpeg).size() +
                                kPicw.size() + kPich.size() + kGoalW.size() + kGoalH.size() + kFin.size()) +
         DigitosRtf(im.pixelesAncho) + DigitosRtf(im.pixelesAlto) + DigitosRtf(e.ancho) + DigitosRtf(e.alto) +
         recortes + BytesDatosImagenRtf(im);
}

void LectorImagenRtf::Palabra(std::string_view p, bool conValor, long long v) {
  if (p == "pngblip") {
    tipo_ = Tipo::Png;
  } else if (p == "jpegblip") {
    tipo_ = Tipo::Jpeg;
  } else if (p == "emfblip" || p == "wmetafile" || p == "dibitmap" || p == "wbitmap" || p == "macpict" ||
             p == "pmmetafile") {
    tipo_ = Tipo::Otro;
  } else if (conValor) {
    static constexpr std::pair<std::string_view, long long LectorImagenRtf::*> kValores[] = {
        {"picwgoal", &LectorImagenRtf::goalW_},    {"pichgoal", &LectorImagenRtf::goalH_},
        {"picscalex", &LectorImagenRtf::escalaX_}, {"picscaley", &LectorImagenRtf::escalaY_}};
    for (const auto& [nombre, valor] : kValores)
      if (p == nombre) this->*valor = v;
    for (size_t k = 0; k < kRecortes.size(); ++k)
      if (p == kRecortes[k].substr(1)) recorte_[k] = std::clamp<long long>(v, -1'000'000, 1'000'000);
  }
}

void LectorImagenRtf::Hexadecimal(std::string_view texto) {
  static const auto kValor = [] {
    std::array<signed char, 256> t{};
    t.fill(-1);
    for (int c = 0; c < 10; ++c) t['0' + c] = static_cast<signed char>(c);
    for (int c = 0; c < 6; ++c) t['a' + c] = t['A' + c] = static_cast<signed char>(10 + c);
    return t;
  }();
  if (contar_) {
    size_t digitos = nibble_ >= 0 ? 1 : 0;
    for (char c : texto) digitos += kValor[static_cast<unsigned char>(c)] >= 0;
    bytes_ += digitos / 2;
    nibble_ = digitos % 2 ? 0 : -1;
    return;
  }
  if (datos_.size() + texto.size() / 2 > datos_.capacity())
    datos_.reserve(std::max(datos_.size() + texto.size() / 2, 2 * datos_.capacity()));
  for (char c : texto) {
    const int v = kValor[static_cast<unsigned char>(c)];
    if (v < 0) continue;  // blanks and line breaks between the digits
    if (nibble_ < 0) {
      nibble_ = v;
    } else {
      datos_.push_back(static_cast<char>(nibble_ * 16 + v));
      nibble_ = -1;
    }
  }
  bytes_ = datos_.size();
}

void LectorImagenRtf::Binario(std::string_view datos) {
  if (!contar_) datos_.append(datos);
  bytes_ += datos.size();
}

std::shared_ptr<const ImagenRtf> LectorImagenRtf::Terminar() {
  if (tipo_ == Tipo::Otro || contar_) return nullptr;
  auto im = std::make_shared<ImagenRtf>();
  im->formato = tipo_ == Tipo::Png ? FormatoImagenRtf::Png : FormatoImagenRtf::Jpeg;
  // Writers mislabel one as the other (LibreOffice's shape fill): the bytes
  // say which it is.
  for (FormatoImagenRtf f : {FormatoImagenRtf::Png, FormatoImagenRtf::Jpeg})
    if (PixelesImagen(datos_, f)) im->formato = f;
  const auto pixeles = PixelesImagen(datos_, im->formato);
  if (!pixeles) return nullptr;
  im->pixelesAncho = pixeles->first;
  im->pixelesAlto = pixeles->second;
  // The size it is meant to show at, scaled; without one, the shape's it
  // fills, else its pixels at 96 dots an inch (15 twips a pixel).
  const auto escala = [](long long s) { return s > 0 ? std::min<long long>(s, 100000) : 100; };
  const auto lado = [](long long goal, long long forma, int pixeles) {
    if (goal > 0) return std::min<long long>(goal, 1'000'000);
    if (forma > 0) return std::min<long long>(forma, 1'000'000);
    return 15LL * pixeles;
  };
  const long long w = lado(goalW_, formaW_, im->pixelesAncho);
  const long long h = lado(goalH_, formaH_, im->pixelesAlto);
  const long long sx = escala(escalaX_), sy = escala(escalaY_);
  // The cuts are taken at the shown scale, when what they leave of the
  // picture is at least a twip each way and the whole fits a page;
  // otherwise the picture is shown whole.
  std::array<long long, 4> c{};
  for (size_t k = 0; k < c.size(); ++k) c[k] = recorte_[k] * (k % 2 == 0 ? sx : sy) / 100;
  const long long anchoTodo = w * sx / 100, altoTodo = h * sy / 100;
  const long long anchoVisto = anchoTodo - c[0] - c[2], altoVisto = altoTodo - c[1] - c[3];
  if (anchoVisto < 1 || altoVisto < 1 || anchoTodo > kLadoMaximoImagenRtf || altoTodo > kLadoMaximoImagenRtf ||
      anchoVisto > kLadoMaximoImagenRtf || altoVisto > kLadoMaximoImagenRtf) {
    c.fill(0);
  } else {
    for (size_t k = 0; k < c.size(); ++k) im->recorte[k] = static_cast<int>(c[k]);
  }
  im->ancho = Lado(anchoTodo - c[0] - c[2]);
  im->alto = Lado(altoTodo - c[1] - c[3]);
  im->datos = std::move(datos_);
  datos_.clear();
  return im;
}

void MedidorRtf::Imagen(const ImagenRtf& imagen) {
  // A picture stands in its line as one character as wide and as tall as it
  // is shown; in the file, its \pict group.
  Objeto(imagen.ancho / 20.0, imagen.alto / 20.0, BytesImagenRtf(imagen));
  m_.imagenes += static_cast<long long>(imagen.datos.size());
  m_.datosImagenes += BytesDatosImagenRtf(imagen);
}

}  // namespace pluvi
