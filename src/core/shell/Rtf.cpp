// The report document model (Rtf.h): its text, the names of what a file
// held that it left out, the code page, and the one check of a file the
// report window opens. The reader, the writer, the table of control words
// and the measure each live in a file of their own (RtfLector, RtfEscritor,
// RtfPalabras, RtfMedida).
#include "core/shell/Rtf.h"

#include <array>
#include <memory>

namespace pluvi {
namespace {

// Code page 1252, bytes 0x80 to 0x9F; the five bytes it leaves undefined keep
// their own value, as Windows does.
constexpr std::array<char32_t, 32> kCp1252Altos = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

char32_t DesdeCp1252(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) return kCp1252Altos[b - 0x80];
  return b;
}

std::optional<unsigned char> HaciaCp1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  for (size_t k = 0; k < kCp1252Altos.size(); ++k)
    if (kCp1252Altos[k] == c) return static_cast<unsigned char>(0x80 + k);
  return std::nullopt;
}

std::vector<std::string> NombresOmitidos(unsigned omitidos) {
  static const std::pair<unsigned, const char*> kNombres[] = {
      {kOmiteNotas, "notas al pie o al final"},
      {kOmiteEncabezados, "encabezados o pies de página"},
      {kOmiteObjetos, "objetos incrustados"},
      {kOmiteComentarios, "comentarios"},
      {kOmiteCuadrosTexto, "cuadros de texto"},
      {kOmiteImagenes, "imágenes en formatos que no puede mostrar (WMF, EMF, DIB o mapa de bits)"},
      {kOmiteTablas, "tablas (se toma su texto, una fila por párrafo)"},
      {kOmiteCambios, "cambios registrados (se toma el texto con los cambios aceptados)"},
      {kOmiteEcuaciones, "ecuaciones"},
      {kOmiteEcuacionesImagen, "ecuaciones (se toma solo su imagen)"},
      {kOmiteOculto, "texto oculto"},
      {kOmiteSecciones, "páginas apaisadas o en columnas"},
      {kOmiteCampos, "campos sin resultado"},
      {kOmiteImagenesAnidadas, "imágenes dentro de más de 4 096 grupos anidados"},
  };
  std::vector<std::string> r;
  for (const auto& [bit, nombre] : kNombres)
    if (omitidos & bit) r.emplace_back(nombre);
  return r;
}

std::string ParrafoRtf::Texto() const {
  std::string s;
  for (const auto& t : tramos) s += t.texto;
  return s;
}

std::string DocumentoRtf::Texto() const {
  std::string s;
  for (size_t k = 0; k < parrafos.size(); ++k) {
    if (k) s.push_back('\n');
    s += parrafos[k].Texto();
  }
  return s;
}

ExcesoRtf RevisarArchivoRtf(std::string_view bytes, std::optional<DocumentoRtf>& doc, long long* imagenes) {
  doc.reset();
  if (imagenes) *imagenes = 0;
  if (bytes.size() > static_cast<size_t>(kBytesArchivoRtf)) return ExcesoRtf::Archivo;
  std::optional<DocumentoRtf> d = LeerRtf(bytes);
  if (!d) return ExcesoRtf::Ninguno;
  if (imagenes) *imagenes = d->bytesImagenes;
  if (d->bytesImagenes > kBytesImagenesRtf) return ExcesoRtf::Imagenes;
  if (d->incompleto) return ExcesoRtf::Bytes;
  // A file opened starts in the window's default size, 9 points. Its
  // height is measured once the window has built it, in its fonts.
  MedidaRtf m = MedirRtf(*d, 18);
  m.alto = 0;
  const ExcesoRtf e = Exceso(m);
  if (e != ExcesoRtf::Ninguno) return e;
  // What a save would write must open again: its text, written here with
  // each picture's heading and not its data, which has its own bound.
  DocumentoRtf sinDatos;
  sinDatos.fuente = d->fuente;
  sinDatos.medioPuntos = d->medioPuntos;
  sinDatos.clases = d->clases;
  sinDatos.parrafos = d->parrafos;
  for (ParrafoRtf& p : sinDatos.parrafos)
    for (TramoRtf& t : p.tramos)
      if (t.imagen) {
        auto cabecera = std::make_shared<ImagenRtf>();
        *cabecera = ImagenRtf{t.imagen->formato, {}, t.imagen->pixelesAncho, t.imagen->pixelesAlto,
                              t.imagen->ancho, t.imagen->alto, t.imagen->recorte};
        t.imagen = std::move(cabecera);
      }
  if (static_cast<long long>(EscribirRtf(sinDatos).size()) > kBytesMaximoRtf) return ExcesoRtf::Bytes;
  doc = std::move(d);
  return ExcesoRtf::Ninguno;
}

}  // namespace pluvi
