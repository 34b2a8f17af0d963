/*
 * Averages rainfall over a basin as a plain mean, as a mean weighted by area, or as an
 * area-weighted mean of neighbouring isohyets. CalcularAreal checks the input first and stops at
 * the first refusal, with a notice and, where one cell or box is to blame, its position; the
 * average follows. The file records read cells by the same rule as the calculation, so both see
 * the same numbers. The report copies texts and calculates nothing.
 */
#include "core/precipitation/PrecipitacionAreal.h"

#include <cmath>

#include "core/grid/TextoNumero.h"
#include "core/shell/ConvencionReporte.h"

namespace pluvi {
namespace {

const std::string kTituloError = "Mensaje de error";

AvisoCalculo Aviso(std::string texto) { return {std::move(texto), kTituloError, false}; }

double Celda(const std::vector<std::string>& fila, std::size_t c) {
  // A missing cell counts as 0: accepted as a rainfall, but refused as an area by CalcularAreal.
  return c < fila.size() ? ValorCelda(fila[c]) : 0.0;
}

std::string_view TextoSinDatos(MetodoAreal m) {
  switch (m) {
    case MetodoAreal::PromedioAritmetico: return "Antes de realizar cálculos, ingresar datos";
    case MetodoAreal::Thiessen: return "Ingresar datos antes de realizar los cálculos";
    case MetodoAreal::Isoyetas: return "Ingresar datos antes de realizar cálculos";
  }
  return {};
}

std::string TextoCapacidad(MetodoAreal m) {
  // The isohyet limit counts table rows, because the last isohyet is held in its own box outside
  // the table.
  if (m == MetodoAreal::Isoyetas)
    return "Se admiten como máximo " + std::to_string(kCapacidadIsoyetas) +
           " isoyetas en la tabla, además de la última isoyeta";
  return "Se admiten como máximo " + std::to_string(kCapacidadEstaciones) + " estaciones";
}

}  // namespace

int CapacidadAreal(MetodoAreal m) {
  return m == MetodoAreal::Isoyetas ? kCapacidadIsoyetas : kCapacidadEstaciones;
}

// This is also the width of a record in RegistrosAreal: rainfall alone, or rainfall and area.
int ColumnasAreal(MetodoAreal m) { return m == MetodoAreal::PromedioAritmetico ? 1 : 2; }

ResultadoAreal CalcularAreal(MetodoAreal m, const std::vector<std::vector<std::string>>& filas,
                             std::string_view ultimaIsoyeta) {
  ResultadoAreal r;
  // Tested ahead of the row count, so a blank isohyet screen asks for the last isohyet before it
  // asks for data.
  if (m == MetodoAreal::Isoyetas && ultimaIsoyeta.empty()) {
    r.aviso = Aviso("Ingresar un valor adecuado para la última isoyeta");
    r.foco = FocoAreal::UltimaIsoyeta;
    return r;
  }
  const long long n = static_cast<long long>(filas.size());
  if (n > CapacidadAreal(m)) {
    r.aviso = Aviso(TextoCapacidad(m));
    return r;
  }
  // Past this point n is at least 1, which the division in the arithmetic mean relies on.
  if (n <= 0) {
    r.aviso = Aviso(std::string(TextoSinDatos(m)));
    return r;
  }
  // Values no basin has: a negative rainfall or isohyet, an area of 0 or
  // less (each named with its row; the focus goes to its cell).
  const bool isoyetas = m == MetodoAreal::Isoyetas;
  // The two subjects differ in gender, so the message below ends in negativo for an isohyet and
  // negativa for a rainfall.
  const std::string lluvia = isoyetas ? "El valor de la isoyeta" : "La precipitación";
  for (std::size_t i = 0; i < filas.size(); ++i) {
    const std::string fila = " de la fila " + std::to_string(i + 1);
    const double P = Celda(filas[i], 0);
    // Zero is accepted, as a station may record no rain.
    if (P < 0) {
      r.aviso = Aviso(lluvia + fila + " no puede ser negativ" + (isoyetas ? "o" : "a") + " (" + TextoNumero(P) +
                      " mm)");
      // Row and column are reported counting from 1, hence the added 1 on the index.
      r.fila = static_cast<int>(i) + 1;
      r.columna = 1;
      return r;
    }
    // The arithmetic mean has no area column; without this skip its absent second cell would read
    // as 0 and be refused.
    if (m == MetodoAreal::PromedioAritmetico) continue;
    const double A = Celda(filas[i], 1);
    if (!(A > 0)) {
      r.aviso = Aviso("El área" + fila + " debe ser mayor que 0 (" + TextoNumero(A) + ")");
      r.fila = static_cast<int>(i) + 1;
      r.columna = 2;
      return r;
    }
  }
  // Checked after the rows, so a bad row is reported before a negative last isohyet.
  if (isoyetas && ValorCelda(ultimaIsoyeta) < 0) {
    r.aviso = Aviso("El valor de la última isoyeta no puede ser negativo (" + TextoNumero(ValorCelda(ultimaIsoyeta)) +
                    " mm)");
    r.foco = FocoAreal::UltimaIsoyeta;
    return r;
  }
  double valor = 0.0;
  switch (m) {
    case MetodoAreal::PromedioAritmetico: {
      double S = 0.0;
      for (const auto& f : filas) S += Celda(f, 0);
      valor = S / static_cast<double>(n);
      break;
    }
    case MetodoAreal::Thiessen:
    case MetodoAreal::Isoyetas: {
      const double ultima = ValorCelda(ultimaIsoyeta);
      double SA = 0.0, SPA = 0.0;
      for (std::size_t i = 0; i < filas.size(); ++i) {
        const double A = Celda(filas[i], 1);
        double P = Celda(filas[i], 0);
        if (m == MetodoAreal::Isoyetas) {
          // Each area lies between its own isohyet and the next one, the box value closing the
          // last row. Rows (10, area 2) and (20, area 3) with a last isohyet of 30 give means 15
          // and 25, so the average is (30 + 75) / 5 = 21.
          const double siguiente = i + 1 < filas.size() ? Celda(filas[i + 1], 0) : ultima;
          P = (P + siguiente) / 2;
        }
        SA += A;
        SPA += A * P;
      }
      if (SA == 0.0) {
        r.aviso = Aviso("La suma de las áreas es cero: ingresar áreas adecuadas");
        return r;
      }
      valor = SPA / SA;
      break;
    }
  }
  // Finite cells can still overflow in the sums or products, which shows up here as infinity or
  // NaN.
  if (!std::isfinite(valor)) {
    r.aviso = Aviso("Ingresar datos adecuadamente ");
    return r;
  }
  r.valor = valor;
  r.texto = FormatoMascara(valor, kMascaraAreal);
  return r;
}

std::optional<std::vector<double>> RegistrosAreal(MetodoAreal m,
                                                  const std::vector<std::vector<std::string>>& filas,
                                                  std::string_view ultimaIsoyeta) {
  // The same limit as in the calculation; beyond it no records are returned at all.
  if (static_cast<long long>(filas.size()) > CapacidadAreal(m)) return std::nullopt;
  const int k = ColumnasAreal(m);
  std::vector<double> r;
  r.reserve(static_cast<std::size_t>(k) * (filas.size() + 1));
  for (const auto& f : filas)
    for (int c = 0; c < k; ++c) r.push_back(Celda(f, static_cast<std::size_t>(c)));
  // The last isohyet closes the list with an area of 0 as filler, so that each record keeps two
  // numbers. Two rows therefore give six numbers.
  if (m == MetodoAreal::Isoyetas) r.insert(r.end(), {ValorCelda(ultimaIsoyeta), 0.0});
  return r;
}

std::string CuerpoReporteAreal(MetodoAreal m, const FilasTexto& datos,
                               std::string_view ultimaIsoyeta, std::string_view promedio) {
  const std::string r65 = ReglaGuiones(65), r60 = ReglaGuiones(60);
  // A missing cell becomes empty text, so its tabs are still written and the later columns keep
  // their place.
  auto celda = [](const std::vector<std::string>& f, std::size_t c) {
    return c < f.size() ? f[c] : std::string();
  };
  std::string s;
  switch (m) {
    case MetodoAreal::PromedioAritmetico:
      s = "Datos de precipitación:\n\n" + r65 + "\n Estación\t Precipitación (mm)\t\n" + r65 + "\n";
      for (const auto& f : datos) s += celda(f, 0) + "\t\t" + celda(f, 1) + "\t\t\n";
      s += r65 + "\n\nResultado del método del promedio aritmético:\n\n";
      break;
    case MetodoAreal::Thiessen:
      s = "Pares de datos Precipitación, Área:\n\n" + r65 + "\n Estación\t Precipitación\t Área\t\t\n" +
          r65 + "\n";
      for (const auto& f : datos)
        s += celda(f, 0) + "\t\t" + celda(f, 1) + "\t\t" + celda(f, 2) + "\t\t\n";
      s += r65 + "\n\nResultado del método de Thiessen:\n\n";
      break;
    case MetodoAreal::Isoyetas:
      s = "Datos Isoyeta, Área:\n\n" + r65 +
          "\n Isoyeta Valor de isoyeta (mm) Área entre isoyetas\t\t\n" + r65 + "\n";
      // Each area stands between the lines of the two isohyets that bound it.
      for (const auto& f : datos)
        s += celda(f, 0) + "\t\t" + celda(f, 1) + "\t\t\n\t\t\t\t" + celda(f, 2) + "\t\t\n";
      // The last isohyet is numbered one past the table rows, 5 after four rows, and has no area
      // because none follows it.
      s += TextoEtiqueta(static_cast<long long>(datos.size()) + 1) + "\t\t" + std::string(ultimaIsoyeta) +
           "\t\t\n";
      s += r65 + "\n\nResultado del método de isoyetas:\n\n";
      break;
  }
  // The closing block is shared by the three methods and ends on the rule without a line feed.
  s += r60 + "\n Precipitación promedio =  " + std::string(promedio) + " mm\n" + r60;
  return s;
}

}  // namespace pluvi
