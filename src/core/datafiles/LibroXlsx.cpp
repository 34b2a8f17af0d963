// The first worksheet of an Excel 2007 and later workbook: the zip parts
// through libzip, their XML through LectorXml.
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <optional>
#include <set>

#include "core/datafiles/HojaCalculo.h"
#include "core/datafiles/LectorXml.h"

namespace pluvi {
namespace {

struct Zip {
  zip_t* z = nullptr;
  ~Zip() {
    if (z) zip_discard(z);  // opened read-only: nothing to write back
  }
};

enum class Parte { Bien, Falta, Demasiado, Error };

// Inflates one entry, never more than `maximo` bytes. With `truncar` a longer
// entry gives its first `maximo` bytes; otherwise it is refused.
Parte LeerParte(zip_t* z, const std::string& nombre, std::uint64_t maximo, bool truncar,
                std::string& destino, bool* cortada = nullptr) {
  destino.clear();
  if (cortada) *cortada = false;
  zip_int64_t idx = zip_name_locate(z, nombre.c_str(), ZIP_FL_NOCASE);
  if (idx < 0) return Parte::Falta;
  zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(idx), 0);
  if (!f) return Parte::Error;
  char buf[65536];
  Parte r = Parte::Bien;
  for (;;) {
    zip_int64_t n = zip_fread(f, buf, sizeof buf);
    if (n < 0) {
      r = Parte::Error;
      break;
    }
    if (n == 0) break;
    const std::uint64_t cabe = maximo - destino.size();
    if (static_cast<std::uint64_t>(n) > cabe) {
      destino.append(buf, static_cast<std::size_t>(cabe));
      r = truncar ? Parte::Bien : Parte::Demasiado;
      if (cortada) *cortada = true;
      break;
    }
    destino.append(buf, static_cast<std::size_t>(n));
  }
  zip_fclose(f);
  return r;
}

// Joins a relationship target to the folder of the part that owns it.
std::string Resolver(const std::string& carpeta, const std::string& destino) {
  std::string ruta = destino.starts_with("/") ? destino.substr(1) : carpeta + destino;
  std::vector<std::string> partes;
  std::size_t i = 0;
  while (i <= ruta.size()) {
    auto j = ruta.find('/', i);
    if (j == std::string::npos) j = ruta.size();
    std::string p = ruta.substr(i, j - i);
    if (p == "..") {
      if (!partes.empty()) partes.pop_back();
    } else if (!p.empty() && p != ".") {
      partes.push_back(p);
    }
    i = j + 1;
  }
  std::string r;
  for (const auto& p : partes) r += (r.empty() ? "" : "/") + p;
  return r;
}

std::string Carpeta(const std::string& parte) {
  auto p = parte.rfind('/');
  return p == std::string::npos ? std::string() : parte.substr(0, p + 1);
}

// The .rels part of a part: "xl/workbook.xml" -> "xl/_rels/workbook.xml.rels".
std::string Relaciones(const std::string& parte) {
  auto p = parte.rfind('/');
  if (p == std::string::npos) return "_rels/" + parte + ".rels";
  return parte.substr(0, p + 1) + "_rels/" + parte.substr(p + 1) + ".rels";
}

struct Relacion {
  std::string tipo;
  std::string destino;
};

bool LeerRelaciones(const std::string& xml, std::map<std::string, Relacion>& rels) {
  LectorXml x(xml);
  for (;;) {
    auto e = x.Siguiente();
    if (e == LectorXml::Evento::FinDocumento) return true;
    if (e == LectorXml::Evento::Error) return false;
    if (e == LectorXml::Evento::Inicio && x.Nombre() == "Relationship" &&
        x.Atributo("TargetMode") != "External")
      rels[x.Atributo("Id")] = {x.Atributo("Type"), x.Atributo("Target")};
  }
}

bool TerminaEn(const std::string& s, std::string_view fin) { return s.ends_with(fin); }

// Text of a shared string or an inline string: the <t> directly under it or
// in its rich-text runs; phonetic runs are left out.
// Called after the Inicio of <si> or <is>; returns after its Fin.
bool LeerTextoRico(LectorXml& x, std::string& texto) {
  texto.clear();
  const int base = x.Profundidad();
  int enT = 0, enFonetica = 0;
  for (;;) {
    auto e = x.Siguiente();
    if (e == LectorXml::Evento::Error || e == LectorXml::Evento::FinDocumento) return false;
    if (e == LectorXml::Evento::Inicio) {
      if (x.Nombre() == "t") ++enT;
      else if (x.Nombre() == "rPh") ++enFonetica;
    } else if (e == LectorXml::Evento::Fin) {
      if (x.Profundidad() < base) return true;
      if (x.Nombre() == "t") --enT;
      else if (x.Nombre() == "rPh") --enFonetica;
    } else if (e == LectorXml::Evento::Texto && enT > 0 && enFonetica == 0) {
      texto += x.Texto();
    }
  }
}

// The cells that hold shared strings: in the rows read, and past them those
// that may be the first cell holding something there (the first cell of
// each text: a later cell of the same text comes after it).
struct Compartidas {
  std::vector<CeldaCompartida> leidas, masAlla;
  std::set<std::size_t> indicesMasAlla;
  bool Vacias() const { return leidas.empty() && masAlla.empty(); }
};

// The texts of the shared strings that the cells need, and no others: a
// part of millions of tiny strings costs no more memory than the cells
// read. Reading stops past the largest index needed, or where the part ends
// or breaks; returns how many strings were read.
std::size_t LeerCompartidas(const std::string& xml, const Compartidas& pendientes,
                            std::map<std::size_t, std::string>& tabla) {
  std::size_t ultimo = 0;
  for (const auto* lista : {&pendientes.leidas, &pendientes.masAlla})
    for (const auto& p : *lista) {
      ultimo = std::max(ultimo, p.indice);
      tabla.emplace(p.indice, std::string());
    }
  LectorXml x(xml);
  std::size_t i = 0;
  std::string t;
  for (;;) {
    auto e = x.Siguiente();
    if (e == LectorXml::Evento::FinDocumento || e == LectorXml::Evento::Error) return i;
    if (e == LectorXml::Evento::Inicio && x.Nombre() == "si") {
      if (!LeerTextoRico(x, t)) return i;
      if (auto it = tabla.find(i); it != tabla.end()) it->second = std::move(t);
      if (i == ultimo) return i + 1;
      ++i;
    }
  }
}

// A text that is wholly a whole number (decimal digits, no sign); nothing
// for any other text.
template <typename T = std::size_t>
std::optional<T> EnteroCompleto(std::string_view t) {
  T v = 0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
  return v;
}

// The last column and row a worksheet has (XFD1048576).
constexpr std::size_t kUltimaColumna = 16384;
constexpr std::size_t kUltimaFila = 1048576;

// "B12" -> column 2, row 12. Nothing for a reference that is not letters
// then digits, or that lies outside the sheet ("ZZZZZZ1", "A0").
std::optional<std::pair<std::size_t, std::size_t>> Referencia(std::string_view ref) {
  std::size_t c = 0, i = 0;
  while (i < ref.size() && std::isalpha(static_cast<unsigned char>(ref[i]))) {
    c = c * 26 + static_cast<std::size_t>(std::toupper(static_cast<unsigned char>(ref[i])) - 'A' + 1);
    if (c > kUltimaColumna) return std::nullopt;
    ++i;
  }
  const auto f = EnteroCompleto(ref.substr(i));
  if (c == 0 || !f || *f == 0 || *f > kUltimaFila) return std::nullopt;
  return std::pair{c, *f};
}

std::optional<double> Numero(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
    s.remove_suffix(1);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  double v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

// What the workbook tells about reading its cells: which cell formats
// (the `s` index into the styles' cellXfs) show dates or times, and whether
// the values stored for formulas are to be recalculated on opening (a
// workbook written by a program that leaves the calculation to the
// spreadsheet application says so, and stores 0 or nothing as their values).
struct Formatos {
  std::vector<bool> fecha;
  bool recalcular = false;
  bool EsFecha(std::string_view s) const {
    const auto i = EnteroCompleto(s);
    return i && *i < fecha.size() && fecha[*i];
  }
};

// The styles part: the number format of every cell format. False on a
// broken part.
bool LeerEstilos(const std::string& xml, Formatos& f) {
  std::map<unsigned, std::string> codigos;
  std::vector<unsigned> formatoDe;
  LectorXml x(xml);
  bool enXfs = false;
  const auto id = [](std::string_view t) { return EnteroCompleto<unsigned>(t); };
  for (;;) {
    const auto e = x.Siguiente();
    if (e == LectorXml::Evento::FinDocumento) break;
    if (e == LectorXml::Evento::Error) return false;
    if (e == LectorXml::Evento::Fin && x.Nombre() == "cellXfs") enXfs = false;
    if (e != LectorXml::Evento::Inicio) continue;
    if (x.Nombre() == "numFmt") {
      if (auto n = id(x.Atributo("numFmtId"))) codigos[*n] = x.Atributo("formatCode");
    } else if (x.Nombre() == "cellXfs") {
      enXfs = true;
    } else if (enXfs && x.Nombre() == "xf") {
      formatoDe.push_back(id(x.Atributo("numFmtId")).value_or(0));
    }
  }
  // Each number format is decided once, however many cell formats use it.
  std::map<unsigned, bool> fechaDe;
  f.fecha.clear();
  for (unsigned n : formatoDe) {
    auto [es, nuevo] = fechaDe.try_emplace(n, false);
    if (nuevo) {
      auto it = codigos.find(n);
      es->second = FormatoEsFecha(n, it == codigos.end() ? std::string_view() : std::string_view(it->second));
    }
    f.fecha.push_back(es->second);
  }
  return true;
}

// Reads <sheetData>: rows 1..maximoFilas into the sheet, and past them only
// the first cell that holds something in the columns read. Rows and the
// cells of a row come in order, each once, inside the sheet's bounds; a
// sheet that breaks that is damaged (`hoja.danado` says where). Returns
// false on a broken or damaged part; a part `cortada` at the bound may end
// anywhere past the rows read.
bool LeerHojaXml(const std::string& xml, bool cortada, const Formatos& formatos, Compartidas& compartidas,
                 const OpcionesHoja& op, HojaLeida& hoja) {
  LectorXml x(xml);
  std::size_t fila = 0;
  bool enDatos = false;
  auto asegurarFila = [&](std::size_t f) {
    if (hoja.filas.size() < f) hoja.filas.resize(f, std::vector<CeldaHoja>(op.columnas));
  };
  // A break of the XML: past the rows read, where the part was cut, the rest
  // is simply unknown.
  auto roto = [&] { return cortada && fila > op.maximoFilas; };
  auto danado = [&](std::string detalle) {
    hoja.danado = std::move(detalle);
    return false;
  };
  for (;;) {
    auto e = x.Siguiente();
    if (e == LectorXml::Evento::FinDocumento) return true;
    if (e == LectorXml::Evento::Error) return roto();
    if (e == LectorXml::Evento::Fin && x.Nombre() == "sheetData") return true;
    if (e != LectorXml::Evento::Inicio) continue;
    if (x.Nombre() == "sheetData") {
      enDatos = true;
      continue;
    }
    if (!enDatos || x.Nombre() != "row") continue;
    std::size_t f = fila + 1;
    if (x.TieneAtributo("r")) {
      const auto r = x.Atributo("r");
      const auto v = EnteroCompleto(r);
      if (!v || *v == 0 || *v > kUltimaFila) return danado("la fila " + TextoCitado(r) + " no existe en una hoja");
      if (*v <= fila) return danado("la fila " + std::to_string(*v) + " está dos veces o fuera de orden");
      f = *v;
    }
    if (f > kUltimaFila) return danado("la hoja tiene más de " + std::to_string(kUltimaFila) + " filas");
    fila = f;
    const bool leida = fila <= op.maximoFilas;
    // Past the rows read, once a cell that holds something has been seen,
    // nothing more is needed.
    if (!leida && hoja.filaMasAlla > 0) return true;
    // The row's cells.
    std::size_t col = 0;
    const int base = x.Profundidad();
    for (;;) {
      auto ec = x.Siguiente();
      if (ec == LectorXml::Evento::Error || ec == LectorXml::Evento::FinDocumento) return roto();
      if (ec == LectorXml::Evento::Fin && x.Profundidad() < base) break;
      if (ec != LectorXml::Evento::Inicio || x.Nombre() != "c") continue;
      std::size_t c = col + 1;
      if (x.TieneAtributo("r")) {
        const std::string ref = x.Atributo("r");
        const auto rc = Referencia(ref);
        if (!rc) return danado("la referencia de celda " + TextoCitado(ref) + " no existe en una hoja");
        if (rc->second != fila)
          return danado("la celda " + TextoCitado(ref) + " está en la fila " + std::to_string(fila));
        if (rc->first <= col) return danado("la celda " + TextoCitado(ref) + " está dos veces o fuera de orden");
        c = rc->first;
      }
      if (c > kUltimaColumna) return danado("la fila " + std::to_string(fila) + " tiene más de " +
                                            std::to_string(kUltimaColumna) + " columnas");
      col = c;
      const std::string tipo = x.Atributo("t");
      const bool fecha = formatos.EsFecha(x.Atributo("s"));
      // Value of the cell: <v> or <is>; and its formula, if any.
      std::string valor, texto, formula;
      bool hayValor = false, hayInline = false, hayFormula = false;
      const int baseC = x.Profundidad();
      int enV = 0, enF = 0;
      for (;;) {
        auto ev = x.Siguiente();
        if (ev == LectorXml::Evento::Error || ev == LectorXml::Evento::FinDocumento) return roto();
        if (ev == LectorXml::Evento::Fin) {
          if (x.Profundidad() < baseC) break;
          if (x.Nombre() == "v") --enV;
          else if (x.Nombre() == "f") --enF;
        } else if (ev == LectorXml::Evento::Inicio) {
          if (x.Nombre() == "v") {
            ++enV;
            hayValor = true;
          } else if (x.Nombre() == "f") {
            ++enF;
            hayFormula = true;
          } else if (x.Nombre() == "is") {
            if (!LeerTextoRico(x, texto)) return roto();
            hayInline = true;
          }
        } else if (ev == LectorXml::Evento::Texto) {
          if (enV > 0) valor += x.Texto();
          else if (enF > 0 && formula.size() < 256) formula += x.Texto().substr(0, 256 - formula.size());
        }
      }
      if (c > op.columnas) continue;
      CeldaHoja celda;
      bool compartida = false;
      if (hayFormula && (formatos.recalcular || !hayValor || (valor.empty() && tipo != "str"))) {
        // A formula whose value the file does not hold (or holds only as a
        // placeholder until the spreadsheet application calculates it).
        celda = CeldaHoja::DeFormula("=" + formula);
      } else if (tipo == "inlineStr") {
        if (hayInline) celda = CeldaHoja::DeTexto(texto);
      } else if (!hayValor) {
        // no value: empty
      } else if (tipo == "s") {
        const auto i = EnteroCompleto(valor);
        if (!i) return roto();
        if (leida) compartidas.leidas.push_back({fila, c, *i});
        else if (compartidas.indicesMasAlla.insert(*i).second) compartidas.masAlla.push_back({fila, c, *i});
        compartida = true;  // its text comes from the shared strings
      } else if (tipo == "d") {
        celda = valor.empty() ? CeldaHoja{} : CeldaHoja::DeFecha(valor);
      } else if (tipo == "str" || tipo == "e") {
        celda = CeldaHoja::DeTexto(valor);
      } else if (tipo == "b") {
        celda = CeldaHoja::DeTexto(valor == "1" ? "VERDADERO" : "FALSO");
      } else if (auto v = Numero(valor)) {
        celda = fecha ? CeldaHoja::DeFecha(valor) : CeldaHoja::DeNumero(*v);
      } else {
        celda = CeldaHoja::DeTexto(valor);
      }
      if (!leida) {
        // Past the rows read: a shared string counts as something when its
        // text is not blank, which the table tells afterwards.
        if (!compartida && !CeldaSinDato(celda)) AnotarMasAlla(hoja, fila, c);
        continue;
      }
      if (!compartida && !celda.EsVacia()) {
        asegurarFila(fila);
        hoja.filas[fila - 1][c - 1] = std::move(celda);
      }
    }
  }
}

}  // namespace

HojaLeida LeerHojaXlsx(const std::string& ruta, const OpcionesHoja& op) {
  HojaLeida hoja;
  Zip zip;
  int err = 0;
  zip.z = zip_open(ruta.c_str(), ZIP_RDONLY, &err);
  if (!zip.z) {
    hoja.estado = HojaLeida::Estado::Danado;
    hoja.danado = "su archivo comprimido no se puede abrir";
    return hoja;
  }
  const std::uint64_t pequeno = std::min<std::uint64_t>(op.maximoParte, 8ull * 1024 * 1024);
  // A refusal, saying which part is too large or cannot be read.
  auto fallo = [&](Parte p, const std::string& parte, std::uint64_t limite) {
    hoja.estado = p == Parte::Demasiado ? HojaLeida::Estado::Demasiado
                  : p == Parte::Falta   ? HojaLeida::Estado::SinHoja
                                        : HojaLeida::Estado::Danado;
    hoja.danado = p == Parte::Demasiado ? "su parte " + parte + " ocupa más de " + TextoTamano(limite) + " descomprimida"
                  : p == Parte::Error   ? "su parte " + parte + " no se puede leer"
                                        : std::string();
    hoja.filas.clear();
    return hoja;
  };

  // The workbook part, from the package relationships.
  std::string xml;
  std::string libro = "xl/workbook.xml";
  if (LeerParte(zip.z, "_rels/.rels", pequeno, false, xml) == Parte::Bien) {
    std::map<std::string, Relacion> rels;
    if (LeerRelaciones(xml, rels))
      for (const auto& [id, r] : rels)
        if (TerminaEn(r.tipo, "/officeDocument")) libro = Resolver("", r.destino);
  }
  if (auto p = LeerParte(zip.z, libro, pequeno, false, xml); p != Parte::Bien) return fallo(p, libro, pequeno);
  std::vector<std::string> idsHojas;
  Formatos formatos;
  {
    LectorXml x(xml);
    for (bool seguir = true; seguir;) {
      switch (x.Siguiente()) {
        case LectorXml::Evento::FinDocumento: seguir = false; break;
        case LectorXml::Evento::Error: return fallo(Parte::Error, libro, 0);
        case LectorXml::Evento::Inicio:
          if (x.Nombre() == "sheet") {
            idsHojas.push_back(x.Atributo("id"));
          } else if (x.Nombre() == "calcPr") {
            const std::string r = x.Atributo("fullCalcOnLoad");
            formatos.recalcular = r == "1" || r == "true";
          }
          break;
        default: break;
      }
    }
  }
  std::map<std::string, Relacion> rels;
  if (auto p = LeerParte(zip.z, Relaciones(libro), pequeno, false, xml); p != Parte::Bien)
    return fallo(p, Relaciones(libro), pequeno);
  if (!LeerRelaciones(xml, rels)) return fallo(Parte::Error, Relaciones(libro), 0);
  const std::string carpeta = Carpeta(libro);

  // The first <sheet> that is a worksheet.
  std::string parteHoja;
  for (const auto& id : idsHojas) {
    auto it = rels.find(id);
    if (it != rels.end() && TerminaEn(it->second.tipo, "/worksheet")) {
      parteHoja = Resolver(carpeta, it->second.destino);
      break;
    }
  }
  if (parteHoja.empty()) return fallo(Parte::Falta, {}, 0);

  // The number formats of the cells, which tell dates and times (a workbook
  // without a styles part has none).
  std::string parteEstilos;
  for (const auto& [id, r] : rels)
    if (TerminaEn(r.tipo, "/styles")) parteEstilos = Resolver(carpeta, r.destino);
  if (!parteEstilos.empty()) {
    auto p = LeerParte(zip.z, parteEstilos, pequeno, false, xml);
    if (p == Parte::Demasiado || p == Parte::Error) return fallo(p, parteEstilos, pequeno);
    if (p == Parte::Bien && !LeerEstilos(xml, formatos)) return fallo(Parte::Error, parteEstilos, 0);
  }

  // The worksheet: a longer part is cut at the bound; the rows needed are at
  // its start, and a cut before them shows as a part too large.
  bool cortada = false;
  if (auto p = LeerParte(zip.z, parteHoja, op.maximoParte, true, xml, &cortada); p != Parte::Bien)
    return fallo(p, parteHoja, op.maximoParte);
  Compartidas pendientes;
  if (!LeerHojaXml(xml, cortada, formatos, pendientes, op, hoja)) {
    std::string detalle = std::move(hoja.danado);
    fallo(!detalle.empty() || !cortada ? Parte::Error : Parte::Demasiado, parteHoja, op.maximoParte);
    if (!detalle.empty()) hoja.danado = std::move(detalle);
    return hoja;
  }

  // The shared strings those rows use (a workbook of numbers alone may have
  // none), cut at the same bound.
  if (!pendientes.Vacias()) {
    std::string parteCompartidas;
    for (const auto& [id, r] : rels)
      if (TerminaEn(r.tipo, "/sharedStrings")) parteCompartidas = Resolver(carpeta, r.destino);
    if (parteCompartidas.empty()) {
      fallo(Parte::Error, {}, 0);
      hoja.danado = "sus celdas llevan textos compartidos que el libro no tiene";
      return hoja;
    }
    bool cortadas = false;
    auto p = LeerParte(zip.z, parteCompartidas, op.maximoParte, true, xml, &cortadas);
    if (p != Parte::Bien) return fallo(p == Parte::Falta ? Parte::Error : p, parteCompartidas, op.maximoParte);
    std::map<std::size_t, std::string> tabla;
    const std::size_t leidos = LeerCompartidas(xml, pendientes, tabla);
    const auto falta = [&](const CeldaCompartida& c) { return c.indice >= leidos; };
    if (std::ranges::any_of(pendientes.leidas, falta) || (!cortadas && std::ranges::any_of(pendientes.masAlla, falta)))
      return fallo(cortadas ? Parte::Demasiado : Parte::Error, parteCompartidas, op.maximoParte);
    // Past the rows read, a text beyond where the part was cut may hold anything.
    for (const auto& c : pendientes.masAlla)
      if (falta(c)) AnotarMasAlla(hoja, c.fila, c.columna);
    ColocarCompartidas(hoja, op.columnas, pendientes.leidas, pendientes.masAlla, tabla);
  }
  hoja.estado = HojaLeida::Estado::Bien;
  return hoja;
}

}  // namespace pluvi
