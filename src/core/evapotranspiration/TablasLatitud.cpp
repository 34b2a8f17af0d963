/*
 * Defines the row layout of three latitude tables, loads them from data files, looks up a
 * latitude's twelve monthly values and converts a CSV text into the file's records. The key lists
 * tie everything together: a key's position in its list is the row number, and the values lie in
 * one flat array, twelve per row. Changing the order of the keys would make lookups return another
 * latitude's values.
 */
#include "core/evapotranspiration/TablasLatitud.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/datafiles/ArchivoDatos.h"
#include "core/grid/TextoNumero.h"

namespace pluvi {
namespace {

using Claves = std::vector<std::vector<std::string>>;

std::string Clave(int grados, char hemisferio) { return std::to_string(grados) + hemisferio; }

// Rows of single keys from the given degrees, in order, for one hemisphere.
void Agregar(Claves& c, std::initializer_list<int> grados, char h) {
  for (int g : grados) c.push_back({Clave(g, h)});
}

// Runs from north to south, 21 rows in all. The equator has two keys on a single row, so "0N" and
// "0S" find the same values.
Claves ClavesF() {
  Claves c;
  Agregar(c, {50, 45, 40, 35, 30, 25, 20, 15, 10, 5}, 'N');
  c.push_back({"0N", "0S"});
  Agregar(c, {5, 10, 15, 20, 25, 30, 35, 40, 45, 50}, 'S');
  return c;
}

Claves ClavesP() {
  Claves c;
  Agregar(c, {60, 58, 56, 54, 52, 50, 48, 46, 44, 42, 40, 35, 30, 25, 20, 15, 10, 5}, 'N');
  c.push_back({"0N", "0S"});
  Agregar(c, {5, 10, 15, 20, 25, 30, 35, 40, 42, 44, 46, 48, 50, 52, 54, 56, 58, 60}, 'S');
  return c;
}

// Here the latitudes from 50 to 60 share one row per hemisphere, so "50N" and "58N" give the same
// twelve values.
Claves ClavesN() {
  Claves c;
  c.push_back({"50N", "52N", "54N", "56N", "58N", "60N"});
  Agregar(c, {48, 46, 44, 42, 40, 35, 30, 25, 20, 15, 10, 5}, 'N');
  c.push_back({"0N", "0S"});
  Agregar(c, {5, 10, 15, 20, 25, 30, 35, 40, 42, 44, 46, 48}, 'S');
  c.push_back({"50S", "52S", "54S", "56S", "58S", "60S"});
  return c;
}

std::string_view Recortar(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Empty fields are kept, so "a,,b" gives three parts and a missing CSV value still counts as a
// column. The parts are views into the caller's text and must not outlive it.
std::vector<std::string_view> Partir(std::string_view linea, char sep) {
  std::vector<std::string_view> p;
  std::size_t inicio = 0;
  for (;;) {
    const std::size_t fin = linea.find(sep, inicio);
    p.push_back(Recortar(linea.substr(inicio, fin == std::string_view::npos ? std::string_view::npos : fin - inicio)));
    if (fin == std::string_view::npos) break;
    inicio = fin + 1;
  }
  return p;
}

}  // namespace

// The definitions are built on the first call and last for the whole program, so callers may keep
// the reference.
const DefinicionTablaLatitud& DefinicionTabla(TablaLatitudId id) {
  static const DefinicionTablaLatitud f{TablaLatitudId::FactorF, "FThornthwite.TF", 300, ClavesF()};
  static const DefinicionTablaLatitud p{TablaLatitudId::PorcentajeP, "PBlaneyCriddle.BP", 500, ClavesP()};
  static const DefinicionTablaLatitud n{TablaLatitudId::InsolacionN, "InsolacionMaxN.NN", 500, ClavesN()};
  switch (id) {
    case TablaLatitudId::PorcentajeP: return p;
    case TablaLatitudId::InsolacionN: return n;
    case TablaLatitudId::FactorF: break;
  }
  return f;
}

std::optional<int> FilaLatitud(TablaLatitudId id, std::string_view clave) {
  const auto& d = DefinicionTabla(id);
  for (int r = 0; r < d.Filas(); ++r)
    for (const auto& k : d.claves[static_cast<std::size_t>(r)])
      if (k == clave) return r;
  return std::nullopt;
}

// Row 2 and month 3 give k = 27, hence index 26. A negative row, or a month past the end of the
// table, leaves zeros instead of failing.
ValoresMes MesesDeFila(const std::vector<float>& tabla, int fila) {
  ValoresMes m{};
  if (fila < 0) return m;
  for (int mes = 1; mes <= 12; ++mes) {
    const long long k = 12LL * fila + mes;  // 1-based
    if (k <= static_cast<long long>(tabla.size())) m[static_cast<std::size_t>(mes - 1)] = tabla[static_cast<std::size_t>(k - 1)];
  }
  return m;
}

TablaLatitud LeerTablaLatitud(TablaLatitudId id, const std::string& carpeta) {
  const auto& d = DefinicionTabla(id);
  TablaLatitud t;
  t.id = id;
  t.ruta = carpeta.empty() ? std::string(d.archivo) : carpeta + "/" + std::string(d.archivo);
  // Filled to full capacity with zeros first, so a short or unreadable file still leaves an array
  // of the expected size.
  t.valores.assign(static_cast<std::size_t>(d.capacidad), 0.0f);
  // Set before the read, so the shared current-file name already points to this table if the read
  // fails.
  ArchivoActual() = t.ruta;
  // A table holds a few hundred values; anything far larger is not a table.
  const LecturaArchivo l = LeerArchivoDatos(t.ruta, TipoRegistro::Valor, 100000);
  // Clamped before narrowing, because a count such as 40000 would not fit in 16 bits.
  RegistrosLeidos() = static_cast<std::int16_t>(std::clamp<std::int64_t>(l.registros, 0, 32767));
  // A NaN or an infinity in a table is told as damage, below.
  if (!l.Bien() && l.estado != LecturaArchivo::Estado::NoFinito) {
    t.aviso = AvisoCalculo{"No se puede leer la tabla de latitudes " + t.ruta, "Mensaje de error", false};
    return t;
  }
  // Values beyond the capacity are dropped, and the finiteness test below looks only at the part
  // that was copied.
  const std::size_t n = std::min(l.valores.size(), t.valores.size());
  std::copy_n(l.valores.begin(), n, t.valores.begin());
  t.leidos = static_cast<int>(n);
  bool finitos = std::all_of(l.valores.begin(), l.valores.begin() + static_cast<std::ptrdiff_t>(n),
                             [](float v) { return std::isfinite(v); });
  // A damaged table keeps the values it did read along with the notice, so callers have to check
  // aviso before using them.
  if (t.leidos < d.ValoresUsados() || !finitos)
    t.aviso = AvisoCalculo{"La tabla de latitudes " + t.ruta + " está incompleta o dañada", "Mensaje de error", false};
  return t;
}

std::optional<ValoresMes> ValoresLatitud(const TablaLatitud& tabla, std::string_view clave) {
  const auto fila = FilaLatitud(tabla.id, clave);
  if (!fila) return std::nullopt;
  return MesesDeFila(tabla.valores, *fila);
}

AvisoCalculo AvisoLatitud() {
  return {"Ingresar un valor adecuado para la latitud", "Mensaje de error", false};
}

// Expects one title line, whose content is not checked, then one line per row in key order. It
// stops at the first fault and describes it in r.error.
TablaDesdeCsv ConvertirCsvTabla(TablaLatitudId id, std::string_view csv) {
  const auto& d = DefinicionTabla(id);
  TablaDesdeCsv r;
  std::vector<std::string_view> lineas;
  for (auto l : Partir(csv, '\n'))
    if (!l.empty()) lineas.push_back(l);
  if (lineas.size() != static_cast<std::size_t>(d.Filas()) + 1) {
    r.error = "se esperaban " + std::to_string(d.Filas()) + " filas de datos y una de títulos";
    return r;
  }
  std::vector<double> valores;
  for (int f = 0; f < d.Filas(); ++f) {
    const auto campos = Partir(lineas[static_cast<std::size_t>(f) + 1], ',');
    const std::string linea = "línea " + std::to_string(f + 2);
    if (campos.size() != 13) {
      r.error = linea + ": se esperaban una clave y 12 valores";
      return r;
    }
    // A row with several keys is written under its first one: the equator as "0N", not "0S".
    if (campos[0] != d.claves[static_cast<std::size_t>(f)].front()) {
      r.error = linea + ": la clave " + std::string(campos[0]) + " no es " + d.claves[static_cast<std::size_t>(f)].front();
      return r;
    }
    for (int m = 1; m <= 12; ++m) {
      if (!EsNumeroCompleto(campos[static_cast<std::size_t>(m)])) {
        r.error = linea + ": valor no numérico " + std::string(campos[static_cast<std::size_t>(m)]);
        return r;
      }
      valores.push_back(ValorCelda(campos[static_cast<std::size_t>(m)]));
    }
  }
  // Encoding happens only after every row has passed, so a faulty CSV never yields a partial
  // table.
  r.bytes = CodificarRegistros(valores, TipoRegistro::Valor);
  if (!r.bytes) r.error = "valor fuera del rango de precisión simple";
  return r;
}

}  // namespace pluvi
