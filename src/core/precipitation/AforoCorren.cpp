/*
 * Reduces a gauged cross-section to areas, mean velocities and discharges by averaging each
 * vertical with the one before it. Grid and box texts become numbers in LeerSeccionAforo,
 * CalcularAforo walks the verticals outward from the bank, and its rows and total leave as masked
 * text. The file records and the graph points come from the same L, h and ho values, without
 * needing the calculation. The report works on texts alone, so it repeats what it is given. No
 * state is kept between calls.
 */
#include "core/precipitation/AforoCorren.h"

#include <algorithm>
#include <cmath>

#include "core/grid/TextoNumero.h"
#include "core/shell/ConvencionReporte.h"

namespace pluvi {

std::optional<SeccionAforo> LeerSeccionAforo(const std::vector<std::vector<std::string>>& filas,
                                             std::string_view ho, std::string_view vo) {
  // The row count is tested before any cell is read, so an oversized grid yields no partial
  // section.
  if (static_cast<long long>(filas.size()) > kCapacidadVerticales) return std::nullopt;
  SeccionAforo s;
  for (const auto& f : filas) {
    // A cell missing from a short row reads as 0, which keeps L, h and v at equal length;
    // CalcularAforo refuses a section where they differ.
    auto celda = [&f](std::size_t c) { return c < f.size() ? ValorCelda(f[c]) : 0.0; };
    s.L.push_back(celda(0));
    s.h.push_back(celda(1));
    s.v.push_back(celda(2));
  }
  s.ho = ValorCelda(ho);
  s.vo = ValorCelda(vo);
  return s;
}

std::vector<double> RegistrosAforo(const SeccionAforo& s) {
  std::vector<double> r;
  // Three numbers per vertical plus one bank record: two verticals give 9 numbers.
  r.reserve(static_cast<std::size_t>(3 * (s.N() + 1)));
  for (int i = 0; i < s.N(); ++i) {
    r.push_back(s.L[i]);
    r.push_back(s.h[i]);
    r.push_back(s.v[i]);
  }
  // The bank closes the list here, although the calculation starts from it.
  r.insert(r.end(), {0.0, s.ho, s.vo});
  return r;
}

ResultadoAforo CalcularAforo(const SeccionAforo& s) {
  ResultadoAforo r;
  const int n = s.N();
  // The loop below indexes h and v with the count taken from L, so unequal lengths must stop here.
  // An empty section passes this test and is refused later through its zero discharge.
  if (n > kMaximoTramosAforo || static_cast<int>(s.h.size()) != n ||
      static_cast<int>(s.v.size()) != n) {
    r.aviso = std::string(kTextoAforoInadecuado);
    return r;
  }
  // The bank plays the part of the previous vertical for the first segment. With ho = 0, vo = 0
  // and a first vertical L = 3, h = 2, v = 1, the segment has hm = 1, A = 3, vm = 0.5 and q = 1.5.
  double hAnterior = s.ho, vAnterior = s.vo, Q = 0.0;
  for (int i = 0; i < n; ++i) {
    TramoAforo t;
    t.hm = (hAnterior + s.h[i]) / 2;
    t.A = s.L[i] * t.hm;
    t.vm = (vAnterior + s.v[i]) / 2;
    t.q = t.vm * t.A;
    Q += t.q;
    // Testing the running sum too catches a total that overflows although each segment is finite.
    // The segments already stored are dropped so that a refusal carries none.
    if (!std::isfinite(t.A) || !std::isfinite(t.vm) || !std::isfinite(t.q) || !std::isfinite(Q)) {
      r.aviso = std::string(kTextoAforoInadecuado);
      r.tramos.clear();
      return r;
    }
    r.tramos.push_back(t);
    hAnterior = s.h[i];
    vAnterior = s.v[i];
  }
  // Reached with no verticals, with zero widths, depths or velocities throughout, or when positive
  // and negative segment discharges cancel exactly.
  if (Q == 0.0) {
    r.aviso = std::string(kTextoAforoCero);
    r.tramos.clear();
    return r;
  }
  // Q and the texts are filled after the last refusal, so a result with aviso set keeps Q at 0 and
  // no rows.
  r.Q = Q;
  for (int i = 0; i < n; ++i) {
    const TramoAforo& t = r.tramos[static_cast<std::size_t>(i)];
    r.filas.push_back({std::to_string(i + 1), FormatoMascara(t.A, kMascaraAforo),
                       FormatoMascara(t.vm, kMascaraAforo), FormatoMascara(t.q, kMascaraAforo)});
  }
  r.textoQ = FormatoMascara(Q, kMascaraAforo);
  return r;
}

std::vector<std::pair<double, double>> PuntosSeccion(const std::vector<double>& L,
                                                     const std::vector<double>& h, double ho) {
  std::vector<std::pair<double, double>> p;
  // Unequal lengths are cut to the shorter one, so both arrays can be indexed by i.
  const std::size_t n = std::min(L.size(), h.size());
  p.reserve(n + 3);
  // Levels are depths with the sign changed, the water surface being 0. For ho = 1, L = {3, 2} and
  // h = {2, 0} the points are (0, 0), (0, -1), (3, -2) and (5, 0); the bed already meets the
  // surface there, so no closing point is added.
  if (ho != 0) p.emplace_back(0.0, 0.0);
  p.emplace_back(0.0, -ho);
  double X = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    X += L[i];
    p.emplace_back(X, -h[i]);
  }
  if (n > 0 && h[n - 1] != 0) p.emplace_back(X, 0.0);
  return p;
}

ResultadoMolinete VelocidadMolinete(std::string_view nr, std::string_view t, std::string_view a,
                                    std::string_view b) {
  ResultadoMolinete r;
  const std::pair<CajaMolinete, std::string_view> cajas[] = {
      {CajaMolinete::NR, nr}, {CajaMolinete::Tiempo, t}, {CajaMolinete::A, a}, {CajaMolinete::B, b}};
  // The values keep the order of cajas: 0 is NR, 1 the time, 2 is a and 3 is b.
  double valor[4] = {};
  for (int i = 0; i < 4; ++i) {
    const auto leido = LeerNumero(cajas[i].second);
    if (cajas[i].second.empty() || !leido) {
      r.rechazo = cajas[i].first;
      return r;
    }
    valor[i] = *leido;
  }
  // Tested after the four boxes are read, so an empty a or b is reported before a zero time.
  if (valor[1] == 0.0) {
    r.rechazo = CajaMolinete::Tiempo;
    return r;
  }
  // NR = 100, a = 0.25, t = 50 and b = 0.01 give 25 / 50 + 0.01 = 0.51.
  const double v = valor[0] * valor[2] / valor[1] + valor[3];
  if (!std::isfinite(v)) {  // a product or quotient past the range of a double
    r.rechazo = CajaMolinete::NR;
    return r;
  }
  r.v = v;
  r.texto = FormatoMascara(v, kMascaraAforo);
  return r;
}

std::string_view TextoRechazoMolinete(CajaMolinete caja) {
  switch (caja) {
    case CajaMolinete::NR: return "Ingresar un valor adecuado para NR";
    case CajaMolinete::Tiempo: return "Ingresar un valor adecuado para el tiempo";
    case CajaMolinete::A: return "Ingresar un valor adecuado para el coeficiente a";
    case CajaMolinete::B: return "Ingresar un valor adecuado para para el coeficiente b";
  }
  return {};
}

std::string CuerpoReporteAforo(std::string_view ho, std::string_view vo, const FilasTexto& datos,
                               const FilasTexto& tramos, std::string_view Q) {
  // A table: its rule, the titles, the rule, every cell followed by its
  // separator, the rule.
  auto tabla = [](int regla, std::string_view titulos, const FilasTexto& filas, std::string_view tras) {
    // The titles bring their own line feed, as the rule does here, so the three pieces join
    // without another. The separator also follows the last cell of a row.
    const std::string r = ReglaGuiones(regla) + "\n";
    std::string t = r + std::string(titulos) + r;
    for (const auto& f : filas) {
      for (const auto& c : f) t += c + std::string(tras);
      t += "\n";
    }
    return t + r;
  };
  std::string s = "Valores iniciales:\n";
  s += "Profundidad en el margen ho = " + std::string(ho) + " m\n";
  s += "Velocidad en el margen vo = " + std::string(vo) + " m/s\n\n";
  s += "Longitudes, profundidades y velocidades en los tramos:\n\n";
  s += tabla(85, " Tramo    \t L (m)    \t h (m)    \t v (m/s)  \t\t\n", datos, "\t\t") + "\n";
  s += "Resultados para los tramos de la sección transversal:\n\n";
  s += tabla(95, " Tramo\t Área (m2)\t Velocidad (m/s)\t Caudal (m3/s) \t\n", tramos, "  \t\t");
  s += "Caudal total de la sección: Q = " + std::string(Q) + " m3/s\n\n";
  return s;
}

}  // namespace pluvi
