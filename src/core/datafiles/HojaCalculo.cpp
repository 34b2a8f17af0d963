/*
 * Picks a reader for a workbook by its first bytes, decides whether the cells it gave can be
 * imported, and words the refusals. RevisarImportacion leads the check: MedirDatos sets the data
 * against the screen's capacity, then BuscarEnFilasTomadas passes the cells of the rows taken
 * through MotivoRechazo, and the first one rejected becomes the message. Other helpers serve the
 * readers, placing shared strings and keeping the first filled cell past the rows read. Rows and
 * columns count from 1 throughout, and 0 stands for "none".
 */
#include "core/datafiles/HojaCalculo.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "core/grid/CeldaVacia.h"
#include "core/grid/TextoNumero.h"

namespace pluvi {

const CeldaHoja& HojaLeida::Celda(std::size_t r, std::size_t c) const {
  // One shared empty cell, so that a reference can be returned for coordinates outside what was
  // read. The tests for 0 come before the subtractions, which would wrap around, and the width is
  // checked on the row itself because rows may differ in length.
  static const CeldaHoja vacia;
  if (r == 0 || c == 0 || r > filas.size() || c > filas[r - 1].size()) return vacia;
  return filas[r - 1][c - 1];
}

HojaLeida LeerPrimeraHoja(const std::string& ruta, const OpcionesHoja& opciones) {
  HojaLeida h;
  std::error_code ec;
  // Both early returns leave the state at its default, NoSeAbre. Passing the error_code makes a
  // path that cannot be examined end here too instead of throwing.
  if (!std::filesystem::is_regular_file(ruta, ec)) return h;
  std::ifstream f(ruta, std::ios::binary);
  if (!f) return h;
  unsigned char firma[8] = {};
  f.read(reinterpret_cast<char*>(firma), 8);
  // A file shorter than eight bytes makes the read fall short. The count says how many bytes of
  // the signature are real, and each format below asks for as many as it compares.
  const auto leidos = f.gcount();
  f.close();
  if (leidos >= 4 && firma[0] == 'P' && firma[1] == 'K' && firma[2] == 3 && firma[3] == 4)
    return LeerHojaXlsx(ruta, opciones);
  static const unsigned char ole[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  if (leidos == 8 && std::equal(firma, firma + 8, ole)) return LeerHojaXlsAparte(ruta, opciones);
  // Excel 2.x to 4.0 wrote the records bare, starting with their BOF record
  // (09 00, 09 02 or 09 04, then its length), with no container.
  if (leidos >= 4 && firma[0] == 0x09 && (firma[1] == 0x00 || firma[1] == 0x02 || firma[1] == 0x04) &&
      firma[2] >= 4 && firma[2] <= 16 && firma[3] == 0) {
    h.estado = HojaLeida::Estado::Antiguo;
    return h;
  }
  h.estado = HojaLeida::Estado::FormatoDesconocido;
  return h;
}

std::string NombreCeldaA1(std::size_t fila, std::size_t columna) {
  std::string letras;
  // Letters are base 26 without a zero digit, hence the 1 taken off before each division. Column
  // 28 gives 27 % 26 = 1, "B", then 27 / 26 = 1 gives "A" in front: "AB".
  for (std::size_t c = columna; c > 0; c = (c - 1) / 26) letras.insert(letras.begin(), static_cast<char>('A' + (c - 1) % 26));
  return letras + std::to_string(fila);
}

std::optional<CeldaNoNumerica> BuscarCeldaNoNumerica(const HojaLeida& hoja, std::size_t primera,
                                                     std::size_t ultima, std::size_t columnas) {
  // Stops at the last row read, whatever the value of ultima, since rows past it hold no text.
  // Dates and uncalculated formulas pass here; MotivoRechazo is what refuses them.
  for (std::size_t r = primera; r <= ultima && r <= hoja.filas.size(); ++r)
    for (std::size_t c = 1; c <= columnas; ++c) {
      const CeldaHoja& celda = hoja.Celda(r, c);
      // A text of blanks only looks empty and passes as one.
      if (celda.tipo == CeldaHoja::Tipo::Texto && !EsNumeroCompleto(celda.texto) &&
          celda.texto.find_first_not_of(" \t\r\n") != std::string::npos)
        return CeldaNoNumerica{r, c, celda.texto};
    }
  return std::nullopt;
}

bool CeldaSinDato(const CeldaHoja& celda) {
  // A date or an uncalculated formula counts as data. A sheet holding just those is therefore
  // measured like any other and refused by naming the cell, not reported as having no data.
  return celda.EsVacia() || (celda.tipo == CeldaHoja::Tipo::Texto && CeldaVacia(celda.texto));
}

bool AntesDeMasAlla(const HojaLeida& hoja, std::size_t fila, std::size_t columna) {
  // Compares by row, then by column. With row 5000, column 2 recorded, column 1 of row 5000 comes
  // before it and column 1 of row 5001 does not.
  return hoja.filaMasAlla == 0 || fila < hoja.filaMasAlla ||
         (fila == hoja.filaMasAlla && columna < hoja.columnaMasAlla);
}

void AnotarMasAlla(HojaLeida& hoja, std::size_t fila, std::size_t columna) {
  // Keeps the earliest cell, so a reader may report cells in any order.
  if (!AntesDeMasAlla(hoja, fila, columna)) return;
  hoja.filaMasAlla = fila;
  hoja.columnaMasAlla = columna;
}

void ColocarCompartidas(HojaLeida& hoja, std::size_t columnas, const std::vector<CeldaCompartida>& leidas,
                        const std::vector<CeldaCompartida>& masAlla, const std::map<std::size_t, std::string>& textos) {
  const auto texto = [&](std::size_t i) {
    const auto it = textos.find(i);
    // An index with no entry in the table reads as an empty text, which DeTexto turns into an
    // empty cell.
    return CeldaHoja::DeTexto(it == textos.end() ? std::string() : it->second);
  };
  for (const auto& p : leidas) {
    CeldaHoja celda = texto(p.indice);
    // Skipping empty texts before the resize keeps them from adding rows to the sheet. The column
    // bound keeps the write below inside a row of columnas cells.
    if (celda.EsVacia() || p.fila == 0 || p.columna == 0 || p.columna > columnas) continue;
    // Only the new rows get their width here; rows already present must be columnas wide. Rows
    // skipped over by the growth are left as empty cells.
    if (hoja.filas.size() < p.fila) hoja.filas.resize(p.fila, std::vector<CeldaHoja>(columnas));
    hoja.filas[p.fila - 1][p.columna - 1] = std::move(celda);
  }
  for (const auto& p : masAlla)
    if (!CeldaSinDato(texto(p.indice))) AnotarMasAlla(hoja, p.fila, p.columna);
}

std::size_t UltimaFilaConDatos(const HojaLeida& hoja, std::size_t columnas) {
  // Searching upwards from the bottom makes the first hit the last row with data, so gaps higher
  // up do not shorten the result.
  for (std::size_t r = hoja.filas.size(); r > 0; --r)
    for (std::size_t c = 1; c <= columnas; ++c)
      if (!CeldaSinDato(hoja.Celda(r, c))) return r;
  return 0;
}

std::optional<std::pair<std::size_t, std::size_t>> BuscarCeldaVacia(const HojaLeida& hoja, std::size_t primera,
                                                                    std::size_t ultima, std::size_t columnas) {
  // Not limited to the rows read: Celda gives an empty cell past them. With 3 full rows read and
  // ultima 5, the answer is row 4, column 1.
  for (std::size_t r = primera; r <= ultima; ++r)
    for (std::size_t c = 1; c <= columnas; ++c)
      if (CeldaSinDato(hoja.Celda(r, c))) return std::pair{r, c};
  return std::nullopt;
}

std::string MensajeCeldaVacia(std::size_t fila, std::size_t columna) {
  return "La celda " + NombreCeldaA1(fila, columna) + " está vacía";
}

std::string MensajeCeldaNoNumerica(const CeldaNoNumerica& celda) {
  return "La celda " + NombreCeldaA1(celda.fila, celda.columna) + " no contiene un número: " +
         TextoCitado(celda.texto);
}

std::string TextoCitado(const std::string& texto) {
  // Characters are counted as UTF-8 sequences: the cut never splits one.
  std::size_t caracteres = 0;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if ((static_cast<unsigned char>(texto[i]) & 0xC0) == 0x80) continue;  // inside a character
    // The count is compared at the first byte of a character, so i is where character 61 starts
    // and the cut keeps exactly 60. A text of exactly 60 characters never gets here with the count
    // at 60 and is returned whole.
    if (caracteres++ == kMaximoCitado) return texto.substr(0, i) + "…";
  }
  return texto;
}

namespace {

// The first cell holding something in columns 1..columnas of rows desde..
// of what was read, row by row.
std::optional<std::pair<std::size_t, std::size_t>> PrimeraCeldaConDatos(const HojaLeida& hoja,
                                                                        std::size_t columnas,
                                                                        std::size_t desde) {
  for (std::size_t r = std::max<std::size_t>(desde, 1); r <= hoja.filas.size(); ++r)
    for (std::size_t c = 1; c <= columnas; ++c)
      if (!CeldaSinDato(hoja.Celda(r, c))) return std::pair{r, c};
  return std::nullopt;
}

// "la columna A", "las columnas A a D"
std::string Columnas(std::size_t columnas) {
  if (columnas <= 1) return "la columna A";
  std::string ultima = NombreCeldaA1(1, columnas);
  ultima.pop_back();  // the row's "1"
  return "las columnas A a " + ultima;
}

}  // namespace

// Looks for data on both sides of the capacity. With capacidad 1500, a sheet whose only value is
// in A1600 is FueraDeAlcance with fila 1600 and columna 1; add a value in A1 and it becomes
// Demasiadas.
ExtensionDatos MedirDatos(const HojaLeida& hoja, std::size_t columnas, std::size_t capacidad) {
  ExtensionDatos e;
  const std::size_t m = UltimaFilaConDatos(hoja, columnas);
  const auto primera = PrimeraCeldaConDatos(hoja, columnas, 1);
  // The first cell below the rows the screen holds: among the rows read, or
  // past them.
  std::optional<std::pair<std::size_t, std::size_t>> debajo = PrimeraCeldaConDatos(hoja, columnas, capacidad + 1);
  // The cell noted past the rows read lies below all of them, so it is used only when the rows
  // read have nothing under the capacity.
  if (!debajo && hoja.filaMasAlla > 0) debajo = std::pair{hoja.filaMasAlla, hoja.columnaMasAlla};
  if (!primera || primera->first > capacidad) {
    if (debajo) {
      e.tipo = ExtensionDatos::Tipo::FueraDeAlcance;
      e.fila = debajo->first;
      e.columna = debajo->second;
    }
    return e;  // Vacia, or everything below
  }
  if (debajo || m > capacidad) {
    e.tipo = ExtensionDatos::Tipo::Demasiadas;
    return e;
  }
  e.tipo = ExtensionDatos::Tipo::Bien;
  // Here ultima is at least 1 and at most capacidad, which RevisarImportacion relies on when it
  // subtracts 1 from it.
  e.ultima = m;
  return e;
}

std::string MensajeHojaSinDatos(std::size_t columnas) {
  return "La primera hoja del libro no tiene datos en " + Columnas(columnas);
}

std::string MensajeDatosFueraDeAlcance(std::size_t capacidad, std::size_t fila, std::size_t columna) {
  return "La primera hoja del libro no tiene datos en las filas 1 a " + std::to_string(capacidad) +
         ", las que admite esta pantalla: su primer dato está en la celda " + NombreCeldaA1(fila, columna);
}

std::string MensajeHojaSinSerie(std::size_t fila) {
  return "La primera hoja del libro no tiene datos de la serie: solo los de la fila " + std::to_string(fila);
}

std::string MensajeLibroDanado(const std::string& detalle) { return "El libro está dañado: " + detalle; }

std::string TextoTamano(std::uint64_t bytes) {
  constexpr std::uint64_t kMega = 1024 * 1024;
  // Only whole megabytes are shortened: 67108864 gives "64 MB", while 67108865 is written out in
  // bytes, so the size shown is never rounded.
  if (bytes >= kMega && bytes % kMega == 0) return std::to_string(bytes / kMega) + " MB";
  return std::to_string(bytes) + " bytes";
}

std::optional<std::string> MensajeLibroIlegible(const HojaLeida& hoja) {
  switch (hoja.estado) {
    case HojaLeida::Estado::Danado:
      return MensajeLibroDanado(hoja.danado.empty() ? "su contenido no se puede leer" : hoja.danado);
    case HojaLeida::Estado::Demasiado:
      return "El libro es demasiado grande para este programa: " +
             (hoja.danado.empty() ? std::string("ocupa más de lo que se puede leer") : hoja.danado);
    case HojaLeida::Estado::SinHoja:
      return std::string("El libro no tiene ninguna hoja de cálculo");
    case HojaLeida::Estado::Cifrado:
      return "El libro está protegido con una contraseña: ábralo en un programa de hojas de cálculo, quítele la "
             "contraseña y guárdelo antes de cargarlo";
    case HojaLeida::Estado::Antiguo:
      return "El libro es de una versión de Excel anterior a la 5.0, que este programa no lee: ábralo en un "
             "programa de hojas de cálculo y guárdelo como libro de Excel 97-2003 o posterior antes de cargarlo";
    // Bien, NoSeAbre and FormatoDesconocido end here with no message. A state added to the enum
    // would do so too until it gets its own case.
    default:
      return std::nullopt;
  }
}

// Dates and uncalculated formulas are refused whatever the flag says; vaciasYTextos decides only
// about empty cells and texts that are no number.
std::optional<CeldaRechazada::Motivo> MotivoRechazo(const CeldaHoja& celda, bool vaciasYTextos) {
  using M = CeldaRechazada::Motivo;
  switch (celda.tipo) {
    case CeldaHoja::Tipo::Fecha: return M::Fecha;
    case CeldaHoja::Tipo::SinCalcular: return M::SinCalcular;
    case CeldaHoja::Tipo::Numero: return std::nullopt;
    case CeldaHoja::Tipo::Vacia: return vaciasYTextos ? std::optional(M::Vacia) : std::nullopt;
    case CeldaHoja::Tipo::Texto:
      // Comes before the flag is looked at, so an out-of-range number is refused even when other
      // texts are let through, and it is reported as a range problem, not as plain text.
      if (EsNumeroFueraDeRango(celda.texto)) return M::FueraDeRango;
      if (!vaciasYTextos) return std::nullopt;
      // A text of blanks is reported as an empty cell, in line with how CeldaSinDato measures the
      // data.
      if (CeldaSinDato(celda)) return M::Vacia;
      if (!EsNumeroCompleto(celda.texto)) return M::Texto;
      return std::nullopt;
  }
  return std::nullopt;
}

std::optional<CeldaRechazada> BuscarCeldaRechazada(const HojaLeida& hoja, std::size_t primera,
                                                   std::size_t ultima, std::size_t columnas,
                                                   bool vaciasYTextos) {
  // Row 0 would read as an empty cell and be refused, so the scan starts at row 1 at the lowest.
  for (std::size_t r = std::max<std::size_t>(primera, 1); r <= ultima; ++r) {
    // Rows past what was read are empty: only the first of them matters.
    if (r > hoja.filas.size() && !vaciasYTextos) break;
    for (std::size_t c = 1; c <= columnas; ++c) {
      const CeldaHoja& celda = hoja.Celda(r, c);
      if (auto m = MotivoRechazo(celda, vaciasYTextos)) return CeldaRechazada{*m, r, c, celda.texto};
    }
  }
  return std::nullopt;
}

std::string MensajeCeldaRechazada(const CeldaRechazada& celda) {
  const std::string nombre = "La celda " + NombreCeldaA1(celda.fila, celda.columna);
  switch (celda.motivo) {
    case CeldaRechazada::Motivo::Vacia: return MensajeCeldaVacia(celda.fila, celda.columna);
    case CeldaRechazada::Motivo::Texto: return MensajeCeldaNoNumerica({celda.fila, celda.columna, celda.texto});
    case CeldaRechazada::Motivo::Fecha: return nombre + " contiene una fecha u hora, no un número";
    case CeldaRechazada::Motivo::SinCalcular:
      return nombre +
             " tiene una fórmula cuyo valor no se ha calculado: abra el libro en un programa de hojas de "
             "cálculo y guárdelo antes de cargarlo";
    case CeldaRechazada::Motivo::FueraDeRango:
      return nombre + " contiene un número fuera de rango: " + TextoCitado(celda.texto);
  }
  return nombre;
}

namespace {

// The first cell that is no value, row by row, of rows 1..ultima, each row
// checked in the columns it is read in.
std::optional<CeldaRechazada> BuscarEnFilasTomadas(const HojaLeida& hoja, std::size_t columnas,
                                                   std::size_t ultima, const FilasAparte& aparte) {
  for (std::size_t r = 1; r <= ultima; ++r) {
    std::size_t desde = 1, hasta = columnas;
    // With primeraDesde 2 and primeraHasta 3, row 1 is checked in columns B and C alone, and a
    // heading in A1 passes. When the first row is also the last, the first row's columns win.
    if (r == 1 && aparte.Primera()) {
      desde = aparte.primeraDesde;
      hasta = aparte.primeraHasta;
    } else if (r == ultima && aparte.Ultima()) {
      desde = aparte.ultimaDesde;
      hasta = aparte.ultimaHasta;
    }
    for (std::size_t c = desde; c <= std::min(hasta, columnas); ++c) {
      const CeldaHoja& celda = hoja.Celda(r, c);
      if (auto m = MotivoRechazo(celda)) return CeldaRechazada{*m, r, c, celda.texto};
    }
  }
  return std::nullopt;
}

}  // namespace

RevisionImportacion RevisarImportacion(const HojaLeida& hoja, std::size_t columnas, std::size_t capacidad,
                                       const FilasAparte& aparte) {
  // The result starts as Rechazada, so the refusals below only have to fill in the message.
  RevisionImportacion v;
  const auto extension = MedirDatos(hoja, columnas, capacidad);
  switch (extension.tipo) {
    case ExtensionDatos::Tipo::Vacia:
      v.mensaje = MensajeHojaSinDatos(columnas);
      return v;
    case ExtensionDatos::Tipo::FueraDeAlcance:
      v.mensaje = MensajeDatosFueraDeAlcance(capacidad, extension.fila, extension.columna);
      return v;
    case ExtensionDatos::Tipo::Demasiadas:
      // A cell the screen would take that is no value says more than the
      // length: a heading over a full series is named, not counted.
      if (const auto celda = BuscarEnFilasTomadas(hoja, columnas, capacidad, aparte)) {
        v.mensaje = MensajeCeldaRechazada(*celda);
      } else {
        v.tipo = RevisionImportacion::Tipo::Capacidad;
      }
      return v;
    case ExtensionDatos::Tipo::Bien:
      break;
  }
  const std::size_t m = extension.ultima;
  if (const auto celda = BuscarEnFilasTomadas(hoja, columnas, m, aparte)) {
    v.mensaje = MensajeCeldaRechazada(*celda);
    return v;
  }
  const std::size_t primera = aparte.Primera() ? 2 : 1;
  // With m = 12 and both end rows read apart, the series is rows 2 to 11. MedirDatos gave m of at
  // least 1, so the subtraction cannot wrap.
  const std::size_t ultimaSerie = aparte.Ultima() ? m - 1 : m;
  // A sheet with only a first row read apart has m = 1: the series would run from 2 to 1, so it is
  // refused naming row 1.
  if (ultimaSerie < primera) {  // only the cells read apart
    v.mensaje = MensajeHojaSinSerie(m);
    return v;
  }
  v.tipo = RevisionImportacion::Tipo::Bien;
  // This still counts the rows read apart; the series has its own bounds below.
  v.ultima = m;
  v.primeraSerie = primera;
  v.ultimaSerie = ultimaSerie;
  return v;
}

bool FormatoEsFecha(unsigned id, std::string_view codigo) {
  // These built-in numbers settle the matter before the code is looked at, so the code may be
  // empty for them.
  if ((id >= 14 && id <= 22) || (id >= 45 && id <= 47)) return true;
  // The built-in formats whose code depends on the locale (East Asian and
  // Thai dates and times) are written with no code of their own.
  if (codigo.empty()) return (id >= 27 && id <= 36) || (id >= 50 && id <= 58) || (id >= 71 && id <= 81);
  for (std::size_t i = 0; i < codigo.size(); ++i) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(codigo[i])));
    if (c == '"') {  // quoted text
      const auto fin = codigo.find('"', i + 1);
      if (fin == std::string_view::npos) return false;
      // Moves to the closing quote, and the loop's own step goes past it. Letters inside quotes,
      // such as the d in "days", are thus not taken for a date part. A quote never closed ends the
      // scan with false.
      i = fin;
    } else if (c == '\\' || c == '_' || c == '*') {  // an escaped character, a padding or a fill character
      ++i;
    } else if (c == '[') {  // a colour, a condition, a locale; or elapsed time: [h], [mm], [ss]
      const auto fin = codigo.find(']', i + 1);
      if (fin == std::string_view::npos) return false;
      const std::string_view dentro = codigo.substr(i + 1, fin - i - 1);
      // Only a bracket made up entirely of h, m and s is elapsed time. "[Red]0.00" fails this and
      // is skipped whole; otherwise the d of "Red" would make it a date.
      if (!dentro.empty() && dentro.find_first_not_of("hHmMsS") == std::string_view::npos) return true;
      i = fin;
    } else if (c == 'y' || c == 'm' || c == 'd' || c == 'h' || c == 's') {
      return true;
    } else if (c == 'a' && (codigo.substr(i, 5) == "AM/PM" || codigo.substr(i, 5) == "am/pm" ||
                            codigo.substr(i, 3) == "A/P" || codigo.substr(i, 3) == "a/p")) {
      return true;
    }
  }
  return false;
}

}  // namespace pluvi
