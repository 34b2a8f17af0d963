#pragma once
// Pictures of the report documents' rich-text files: PNG and JPEG pictures
// (\pngblip, \jpegblip) as the reader finds them in a \pict group, kept
// with their own bytes and size, and written back as a \pict group with the
// same bytes. Pictures in other forms (WMF, EMF, DIB, bitmaps) are read past
// and named as left out.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pluvi {

enum class FormatoImagenRtf { Png, Jpeg };

struct ImagenRtf {
  FormatoImagenRtf formato = FormatoImagenRtf::Png;
  std::string datos;  // the picture file's bytes, as the RTF file carried them
  int pixelesAncho = 0, pixelesAlto = 0;  // from the picture's own header
  int ancho = 0, alto = 0;                // the size it is shown at, twips
  // What the file cuts off each side (\piccropl, t, r, b), twips at the
  // shown scale: the picture drawn whole is ancho + left + right wide. A
  // negative cut is a margin; it is kept and written back, not drawn.
  std::array<int, 4> recorte{};
};

// The largest side a picture is shown at: 22 inches, the widest page.
inline constexpr int kLadoMaximoImagenRtf = 31680;

// The pictures' own bound, apart from the text's: their bytes (PNG and JPEG
// files, not the hexadecimal text a file carries them in) in one document.
// A document of this many megabytes of photos opens, draws, prints and
// saves within a few seconds.
inline constexpr int kMegabytesImagenesRtf = 32;
inline constexpr long long kBytesImagenesRtf = kMegabytesImagenesRtf * 1024LL * 1024;
// What the report window decodes for the pictures of one document, in
// bytes of decoded pixels (at the size and pixel format the decoder gives,
// before any scaling); past it a picture is drawn as a grey box.
inline constexpr int kMegabytesDecodificadosRtf = 512;

// The width and height in pixels a PNG or JPEG file gives in its header;
// nullopt when the bytes do not start such a file.
std::optional<std::pair<int, int>> PixelesImagen(std::string_view datos, FormatoImagenRtf formato);

// What the writer writes for a picture (a \pict group with its size and its
// bytes in hexadecimal), and its exact length.
void EscribirImagenRtf(std::string& out, const ImagenRtf& imagen);
long long BytesImagenRtf(const ImagenRtf& imagen);
// The part of it that is the picture's data: its hexadecimal digits and the
// line breaks between them.
long long BytesDatosImagenRtf(const ImagenRtf& imagen);

// Reads one \pict group, fed its control words and data in order.
class LectorImagenRtf {
 public:
  void Palabra(std::string_view palabra, bool conValor, long long valor);
  // Text of the group: hexadecimal digits of the data (blanks between them
  // are passed over).
  void Hexadecimal(std::string_view texto);
  // The bytes of picture data read so far.
  size_t Bytes() const { return bytes_; }
  // From now on the data is counted, not kept (a file past the pictures'
  // bound, refused, that says how many bytes its pictures have).
  void SoloContar() {
    contar_ = true;
    datos_ = std::string();
  }
  // It says it is PNG or JPEG, a picture the window draws.
  bool Dibujable() const { return tipo_ != Tipo::Otro; }
  // The size of the drawing shape the picture fills (twips), for a picture
  // that gives none of its own.
  void TamanoForma(long long ancho, long long alto) {
    formaW_ = ancho;
    formaH_ = alto;
  }
  // Bytes given whole by \binN.
  void Binario(std::string_view datos);
  // The picture, when it is PNG or JPEG with a readable header; null when
  // it is in another form, or is not a picture.
  std::shared_ptr<const ImagenRtf> Terminar();

 private:
  enum class Tipo { Otro, Png, Jpeg };
  Tipo tipo_ = Tipo::Otro;
  std::string datos_;
  size_t bytes_ = 0;
  bool contar_ = false;
  int nibble_ = -1;
  long long goalW_ = 0, goalH_ = 0, escalaX_ = 100, escalaY_ = 100;
  long long formaW_ = 0, formaH_ = 0;
  std::array<long long, 4> recorte_{};  // \piccropl, t, r, b as the file gives them
};

}  // namespace pluvi
