// Worked examples of the fitting screens. Reference values: the worked
// examples of each screen and, for the Normal and log-Pearson cases,
// values computed apart with an exact normal function (erf), a
// high-precision incomplete-gamma series and bisection for the inverse.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "core/distributions/CalculoAjuste.h"
#include "core/grid/TextoNumero.h"

using namespace pluvi;

namespace {

// Fits one series and hands back the result for further checks. It uses EXPECT because the ASSERT
// macros of gtest need a function that returns void. When a fit fails, value_or supplies a default
// result, so the test reports the failure and goes on instead of reading an empty optional.
ResultadoAjuste Ajustar(TipoDistribucion t, std::vector<double> x, MetodoAjuste m = MetodoAjuste::Ordinario,
                        NivelSignificacion nivel = NivelSignificacion::N005) {
  const auto c = CalcularAjuste({t, std::move(x), m, nivel});
  EXPECT_EQ(c.fallo, FalloAjuste::Ninguno);
  EXPECT_TRUE(c.resultado.has_value());
  return c.resultado.value_or(ResultadoAjuste{});
}

// Returns the failure reason for the caller to compare, after checking that no result came with
// it. The method is fixed to Ordinario and the level to N005, so the cases built on it vary in
// distribution and data alone.
FalloAjuste Fallo(TipoDistribucion t, std::vector<double> x) {
  const auto c = CalcularAjuste({t, std::move(x), MetodoAjuste::Ordinario, NivelSignificacion::N005});
  EXPECT_FALSE(c.resultado.has_value());
  return c.fallo;
}

// Compares a result column with its expected rows. Result columns are counted from 1: n values
// take n + 1 places and place 0 must stay zero, so esperado[i] is matched with v[i + 1].
void Columna(const std::vector<double>& v, std::vector<double> esperado, double tol, const char* que) {
  // This must come before the loop, because a shorter column would be read past its end. A failed
  // ASSERT leaves this helper only; the calling test goes on.
  ASSERT_EQ(v.size(), esperado.size() + 1) << que;
  EXPECT_EQ(v[0], 0.0) << que;
  for (size_t i = 0; i < esperado.size(); ++i) EXPECT_NEAR(v[i + 1], esperado[i], tol) << que << " fila " << i + 1;
}

}  // namespace

TEST(AjusteNormal, CasoDeLaSerieDeDiez) {
  const std::vector<double> x = {112, 85, 143, 97, 128, 76, 155, 104, 119, 91};
  const auto r = Ajustar(TipoDistribucion::Normal, x);
  // The sum is 1110 over 10 values, so both methods give 111. The squared deviations add up to
  // 5860, and the ordinary scale is √(5860/9) = 25.5169, with n − 1 as divisor.
  EXPECT_NEAR(r.ordinario.ubicacion, 111.0, 1e-9);
  EXPECT_NEAR(r.ordinario.escala, 25.5168789, 1e-6);
  EXPECT_NEAR(r.lineal.ubicacion, 111.0, 1e-9);
  // The linear scale is √π times the second linear moment: 1.7724539 · 15.2889 = 27.0989.
  EXPECT_NEAR(r.lineal.escala, 27.0988500, 1e-6);
  // The input is unsorted and the result column ascends. A tolerance of 0 asks for the very same
  // values.
  Columna(r.ordenada, {76, 85, 91, 97, 104, 112, 119, 128, 143, 155}, 0, "X");
  Columna(r.Fo, {0.0850876, 0.1541173, 0.2165802, 0.2916206, 0.3919162, 0.5156304, 0.6230564, 0.7473666,
                 0.8950921, 0.9576776},
          2e-7, "Fo");
  // The largest gap is in row 9. Its plotting position is 9/11 = 0.8181818 and Fo is 0.8950921,
  // which leaves 0.0769102.
  EXPECT_NEAR(r.deltaMax, 0.0769102, 2e-7);
  EXPECT_NEAR(r.deltaTabular, 1.36 / std::sqrt(10.0), 1e-12);
  EXPECT_TRUE(r.ajusta);
  EXPECT_EQ(TextoVeredicto(r, {"Normal"}),
            "Como el delta teórico 0.0769, es menor que el delta tabular 0.4301. Los datos se ajustan a la "
            "distribución Normal, con un nivel de significación del 5%");
  const auto& o = ParametrosDe(r, MetodoAjuste::Ordinario);
  const auto& l = ParametrosDe(r, MetodoAjuste::Lineal);
  // The T = 100 value is location + z · scale with z = 2.326785: 111 + 59.3723 = 170.3723. The
  // linear set has the same mean and a wider scale, so it gives a higher value, 174.0532.
  EXPECT_NEAR(CaudalDiseno(TipoDistribucion::Normal, o, 100).valor, 170.3723, 5e-4);
  EXPECT_NEAR(CaudalDiseno(TipoDistribucion::Normal, l, 100).valor, 174.0532, 5e-4);
  EXPECT_NEAR(PeriodoRetorno(TipoDistribucion::Normal, o, 150).valor, 15.8211, 2e-3);
  // Linear-moment test of the same series.
  const auto rl = Ajustar(TipoDistribucion::Normal, x, MetodoAjuste::Lineal);
  // The chosen method decides which column the test measures. Both parameter sets are estimated in
  // either case, but deltaMax now comes from the linear one.
  EXPECT_NEAR(rl.deltaMax, 0.0629894, 2e-7);
  EXPECT_EQ(rl.metodo, MetodoAjuste::Lineal);
}

TEST(AjusteNormal, CalculadorasEnLosBordesDelDominio) {
  const auto r = Ajustar(TipoDistribucion::Normal, {112, 85, 143, 97, 128, 76, 155, 104, 119, 91});
  const auto& o = r.ordinario;
  // T = 2 gives z = 1.0e-7: Q is the mean to display precision.
  EXPECT_NEAR(CaudalDiseno(TipoDistribucion::Normal, o, 2).valor, 111.0, 1e-4);
  // The factor is the z of the rational approximation, not the exact 2.326348. With this scale the
  // two differ by about 0.011 in Q, so an exact inverse would miss the tolerance of 1e-4.
  EXPECT_NEAR(CaudalDiseno(TipoDistribucion::Normal, o, 100).valor, 111.0 + 2.326785 * o.escala, 1e-4);
  // A return period must be above 1, since 1 − 1/T is zero or less for T in (0, 1] and has no
  // meaning for T ≤ 0. At 1e300 the term 1/T is lost to rounding and 1 − 1/T becomes exactly 1,
  // which has no finite quantile.
  for (double T : {1.0, 0.5, 0.0, -3.0, 1e300}) EXPECT_EQ(CaudalDiseno(TipoDistribucion::Normal, o, T).rechazo, Rechazo::FueraDominio) << T;
  // q = Xm: F = 0.5000000005.
  EXPECT_NEAR(PeriodoRetorno(TipoDistribucion::Normal, o, 111).valor, 2.0, 1e-8);
  EXPECT_NEAR(ProbNoExcedencia(TipoDistribucion::Normal, o, 111).valor, 50.0, 1e-6);
  // Far above the data F is 1: no return period, probabilities still answer.
  EXPECT_EQ(PeriodoRetorno(TipoDistribucion::Normal, o, 111 + 40 * o.escala).rechazo, Rechazo::FueraDominio);
  // Far below, F is 0: T = 1/(1 − 0) = 1.
  EXPECT_EQ(PeriodoRetorno(TipoDistribucion::Normal, o, 111 - 40 * o.escala).valor, 1.0);
  // Probabilities come back as percentages, so the limits are exactly 0 and 100. Unlike the return
  // period, they have an answer at both ends.
  EXPECT_EQ(ProbNoExcedencia(TipoDistribucion::Normal, o, 111 - 40 * o.escala).valor, 0.0);
  EXPECT_EQ(ProbNoExcedencia(TipoDistribucion::Normal, o, 111 + 40 * o.escala).valor, 100.0);
  EXPECT_EQ(ProbExcedencia(TipoDistribucion::Normal, o, 111 + 40 * o.escala).valor, 0.0);
  for (double q : {50.0, 111.0, 180.0})
    EXPECT_NEAR(ProbNoExcedencia(TipoDistribucion::Normal, o, q).valor + ProbExcedencia(TipoDistribucion::Normal, o, q).valor, 100.0, 1e-9);
}

TEST(AjusteNormal, FallosDeLosDatos) {
  EXPECT_EQ(Fallo(TipoDistribucion::Normal, {}), FalloAjuste::Datos);
  EXPECT_EQ(Fallo(TipoDistribucion::Normal, {1, 2, 3}), FalloAjuste::Datos);
  EXPECT_EQ(Fallo(TipoDistribucion::Normal, {5, 5, 5, 5}), FalloAjuste::Datos);
  EXPECT_EQ(Fallo(TipoDistribucion::Normal, std::vector<double>(1501, 1.0)), FalloAjuste::Datos);
  // Four differing values are enough for the Normal, while the three in {1, 2, 3} are refused. The
  // checks are those inside Ajustar, so the returned value is not needed.
  Ajustar(TipoDistribucion::Normal, {1, 2, 3, 5});
}

TEST(AjusteDistribucion, VeredictoEstrictoYNiveles) {
  // 16 values, level 0.20: critical value 1.07/4 = 0.2675.
  std::vector<double> x;
  for (int i = 1; i <= 16; ++i) x.push_back(i * i);
  const auto r = Ajustar(TipoDistribucion::Normal, x, MetodoAjuste::Ordinario, NivelSignificacion::N020);
  // The critical value is the coefficient of the level divided by √n, and n = 16 makes the root
  // exactly 4.
  EXPECT_DOUBLE_EQ(r.deltaTabular, 1.07 / 4);
  EXPECT_NE(TextoVeredicto(r, {"Normal"}).find("delta tabular 0.2675."), std::string::npos);
  EXPECT_EQ(CoeficienteKolmogorov(NivelSignificacion::N010), 1.22);
  EXPECT_EQ(CoeficienteKolmogorov(NivelSignificacion::N001), 1.63);
  EXPECT_EQ(TextoNivel(NivelSignificacion::N001), " 1%");
  // A maximum equal to the critical value does not fit.
  ResultadoAjuste igual = r;
  igual.deltaMax = igual.deltaTabular;
  // The verdict flag is set again by hand because changing deltaMax in the copy does not update
  // it. The comparison is strict, so equal values give false.
  igual.ajusta = igual.deltaMax < igual.deltaTabular;
  // A tie uses the same wording as a larger delta, "es mayor que"; there is no separate text for
  // equality.
  EXPECT_NE(TextoVeredicto(igual, {"Normal"}).find(", es mayor que el delta tabular 0.2675. Los datos no se ajustan a la distribución Normal, con un nivel de significación del 20%"),
            std::string::npos);
}

TEST(AjusteDistribucion, SerieLargaCalculaTodasLasFilas) {
  std::vector<double> x;
  // The squared term repeats every 113 steps, and the small slope keeps those repeats apart: i and
  // i + 113 differ by 0.113. Values start at 10, so the distributions that work on logarithms
  // accept the series too.
  for (int i = 0; i < 1500; ++i) x.push_back(10 + std::pow(std::fmod(i * 37.0, 113.0), 2) / 50 + i * 0.001);
  const auto t0 = std::chrono::steady_clock::now();
  for (auto t : {TipoDistribucion::Normal, TipoDistribucion::Gamma2, TipoDistribucion::Gamma3,
                 TipoDistribucion::LogPearson3, TipoDistribucion::LogNormal3}) {
    // Called directly rather than through Ajustar, so that ASSERT can stop the test before an
    // empty result is read, and print the number of the distribution that failed.
    const auto c = CalcularAjuste({t, x, MetodoAjuste::Ordinario, NivelSignificacion::N005});
    ASSERT_TRUE(c.resultado) << static_cast<int>(t);
    EXPECT_EQ(c.resultado->n, 1500);
    EXPECT_EQ(c.resultado->Fo.size(), 1501u);
  }
  // The limit is wall-clock time for the five fits together, not for each one.
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(3));
}

TEST(AjusteGamma2, EjemploDeSieteValores) {
  const std::vector<double> x = {12, 15, 20, 25, 30, 40, 55};
  const auto r = Ajustar(TipoDistribucion::Gamma2, x);
  // In both sets shape times scale gives back the mean, 197/7 = 28.1429: 4.247348 · 6.625984 for
  // the ordinary one and 2.852513 · 9.865989 for the linear one.
  EXPECT_NEAR(r.ordinario.forma, 4.247348, 2e-6);
  EXPECT_NEAR(r.ordinario.escala, 6.625984, 2e-6);
  EXPECT_NEAR(r.lineal.forma, 2.852513, 2e-6);
  EXPECT_NEAR(r.lineal.escala, 9.865989, 2e-6);
  // Plotting positions are m/(n + 1), so seven values give eighths and the last row stays below 1.
  Columna(r.P, {0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875}, 1e-15, "P");
  Columna(r.Fo, {0.0858, 0.1576, 0.3088, 0.4700, 0.6159, 0.8231, 0.9561}, 5e-5, "G");
  Columna(r.Fl, {0.1465, 0.2252, 0.3661, 0.5018, 0.6205, 0.7949, 0.9279}, 5e-5, "GL");
  // Each entry is |G − P|. Row 2 gives |0.1576 − 0.25| = 0.0924, the largest, and that is the
  // figure the verdict quotes.
  Columna(r.delta, {0.0392, 0.0924, 0.0662, 0.0300, 0.0091, 0.0731, 0.0811}, 5e-5, "Delta");
  EXPECT_EQ(TextoVeredicto(r, {"Gamma de 2 parámetros"}),
            "Como el delta teórico 0.0924, es menor que el delta tabular 0.5140. Los datos se ajustan a la "
            "distribución Gamma de 2 parámetros, con un nivel de significación del 5%");
  EXPECT_NEAR(Ajustar(TipoDistribucion::Gamma2, x, MetodoAjuste::Lineal).deltaMax, 0.0529, 5e-5);

  const auto& o = r.ordinario;
  const auto& l = r.lineal;
  const auto T = TipoDistribucion::Gamma2;
  struct { const Parametros* p; double t, q; } casosQ[] = {
      {&o, 2, 25.97}, {&o, 10, 46.44}, {&o, 100, 69.12}, {&l, 10, 50.47}, {&l, 100, 80.40}};
  // The references are written with two decimals, so the tolerance is half a unit of the last one.
  for (auto c : casosQ) EXPECT_NEAR(CaudalDiseno(T, *c.p, c.t).valor, c.q, 0.005) << c.t;
  EXPECT_NEAR(ProbNoExcedencia(T, o, 20).valor, 30.878, 1e-3);
  // ProbNoExcedencia answers in percent while the return period needs a fraction: 30.878 % becomes
  // 0.30878 and T = 1/(1 − 0.30878) ≈ 1.447.
  EXPECT_NEAR(PeriodoRetorno(T, o, 20).valor, 1.0 / (1 - 0.30878), 1e-3);
  EXPECT_NEAR(ProbExcedencia(T, o, 50).valor, 7.162, 1e-3);
  EXPECT_NEAR(PeriodoRetorno(T, o, 50).valor, 13.96, 0.01);
  // Q written with two decimals read back: 69.12 gives 99.6 years.
  EXPECT_NEAR(PeriodoRetorno(T, o, 69.12).valor, 99.6, 0.05);
  EXPECT_EQ(PeriodoRetorno(T, o, 0).rechazo, Rechazo::FueraDominio);
  EXPECT_EQ(CaudalDiseno(T, o, 1).rechazo, Rechazo::FueraDominio);
}

TEST(AjusteGamma2, FallosYRamas) {
  EXPECT_EQ(Fallo(TipoDistribucion::Gamma2, {3, 5, 8}), FalloAjuste::Datos);
  EXPECT_EQ(Fallo(TipoDistribucion::Gamma2, {4, 4, 4, 4}), FalloAjuste::Datos);
  // A zero is reported as Datos here. The log-Gumbel and log-normal fits report NoPositivo for the
  // same kind of input.
  EXPECT_EQ(Fallo(TipoDistribucion::Gamma2, {0, 4, 6, 9}), FalloAjuste::Datos);
  // Both branches of the linear shape meet at t = 0.5.
  Estadisticos e;
  // The statistics are filled by hand to place t = l2/l1 exactly at 5/10 = 0.5, which a real
  // series would hardly hit. The second argument stays 0.3 below ln(10) in both calls, so only l2
  // moves.
  e.media = e.l1 = 10;
  e.l2 = 5;
  auto p = EstimarGamma2(e, std::log(10.0) - 0.3);
  ASSERT_TRUE(p);
  EXPECT_NEAR(p->lineal.forma, 1.0, 1e-4);
  // Now t is just under 0.5 and the other formula applies. The shape must still be 1, so the
  // estimate has no jump at the boundary.
  e.l2 = 5 - 1e-9;
  EXPECT_NEAR(EstimarGamma2(e, std::log(10.0) - 0.3)->lineal.forma, 1.0, 1e-4);
}

TEST(AjusteGamma3, EjemploDeSieteValores) {
  const auto T = TipoDistribucion::Gamma3;
  const auto r = Ajustar(T, {12, 15, 17, 20, 26, 35, 48});
  // Location, shape and scale are tied by the mean: x0 + shape · scale = 1.9113 + 3.1596 · 7.2171
  // = 24.714 = 173/7. The linear set meets the same condition.
  EXPECT_NEAR(r.ordinario.forma, 3.1595768, 1e-6);
  EXPECT_NEAR(r.ordinario.escala, 7.2171007, 1e-6);
  EXPECT_NEAR(r.ordinario.x0, 1.9113021, 1e-6);
  EXPECT_NEAR(r.lineal.forma, 0.9181935, 1e-6);
  EXPECT_NEAR(r.lineal.escala, 15.7620605, 1e-5);
  EXPECT_NEAR(r.lineal.x0, 10.2416646, 1e-5);
  Columna(r.Fo, {0.1405851, 0.2397131, 0.3112203, 0.4190425, 0.6126752, 0.8127914, 0.9444302}, 1e-6, "G");
  Columna(r.Fl, {0.1307728, 0.2988071, 0.3896207, 0.5026019, 0.6674312, 0.8165376, 0.9215596}, 1e-6, "GL");
  EXPECT_NEAR(r.deltaMax, 0.0809575, 1e-6);
  // The two masks format the theoretical and the critical delta. Optional digits drop trailing
  // zeros, so 0.5140 is written 0.514. The last two texts replace the verdict when a parameter set
  // is incorrect, so they do not appear here.
  TextosVeredicto v{"Gamma de 3 parámetros", "#####0.0####", "###0.0###", "x", "y"};
  EXPECT_EQ(TextoVeredicto(r, v),
            "Como el delta teórico 0.08096, es menor que el delta tabular 0.514. Los datos se ajustan a la "
            "distribución Gamma de 3 parámetros, con un nivel de significación del 5%");
  EXPECT_NEAR(Ajustar(T, {12, 15, 17, 20, 26, 35, 48}, MetodoAjuste::Lineal).deltaMax, 0.0665376, 1e-6);

  const auto& o = r.ordinario;
  const auto& l = r.lineal;
  EXPECT_NEAR(CaudalDiseno(T, o, 10).valor, 41.91, 0.005);
  EXPECT_NEAR(CaudalDiseno(T, o, 100).valor, 64.47, 0.005);
  EXPECT_NEAR(CaudalDiseno(T, l, 10).valor, 44.27, 0.005);
  EXPECT_NEAR(CaudalDiseno(T, l, 100).valor, 79.76, 0.005);
  EXPECT_NEAR(ProbNoExcedencia(T, o, 30).valor, 71.54489, 1e-4);
  EXPECT_NEAR(ProbExcedencia(T, o, 30).valor, 28.45511, 1e-4);
  EXPECT_NEAR(PeriodoRetorno(T, o, 30).valor, 1 / (1 - 0.7154489), 1e-4);
  EXPECT_NEAR(ProbNoExcedencia(T, l, 30).valor, 74.49361, 1e-4);
  // The reduced variable is (q − x0)/scale. Here 1.0 is below x0 = 1.911, and in the next check
  // 5.0 is below the linear x0 = 10.242.
  EXPECT_EQ(PeriodoRetorno(T, o, 1.0).rechazo, Rechazo::VariableNegativa);
  EXPECT_EQ(ProbNoExcedencia(T, l, 5.0).rechazo, Rechazo::VariableNegativa);
}

TEST(AjusteGamma3, PrimeraAproximacionLineal) {
  // The ratio of the third to the second linear moment is about 0.159 here and 0.348 in the
  // earlier seven-value example. The usual approximation for the shape changes formula at 1/3, so
  // the two tests cover one branch each.
  const auto r = Ajustar(TipoDistribucion::Gamma3, {10, 13, 15, 18, 20, 24, 30});
  EXPECT_NEAR(r.lineal.forma, 4.3048374, 1e-6);
  EXPECT_NEAR(r.lineal.escala, 3.6431685, 1e-6);
  EXPECT_NEAR(r.lineal.x0, 2.8881806, 1e-6);
  EXPECT_NEAR(r.ordinario.forma, 11.4248860, 1e-6);
  EXPECT_NEAR(r.ordinario.escala, 2.0200204, 1e-6);
  // A negative origin is valid for this distribution, since it only has to lie below the data.
  EXPECT_NEAR(r.ordinario.x0, -4.5070745, 1e-6);
  EXPECT_NEAR(r.deltaMax, 0.0647382, 1e-6);
  EXPECT_NEAR(Ajustar(TipoDistribucion::Gamma3, {10, 13, 15, 18, 20, 24, 30}, MetodoAjuste::Lineal).deltaMax,
              0.0446989, 1e-6);
}

TEST(AjusteGamma3, ConjuntosIncorrectos) {
  const auto T = TipoDistribucion::Gamma3;
  // The long tail is on the low side, so the skewness is negative. That makes the ordinary scale
  // negative and puts x0 = 49.93 above the largest value, 45. The linear scale is positive, but
  // its x0 = 24.04 lies above the smallest value, 10.
  const auto r = Ajustar(T, {10, 30, 38, 41, 43, 45});
  EXPECT_TRUE(r.ordinario.incorrecto);
  EXPECT_NEAR(r.ordinario.forma, 1.3882, 5e-5);
  EXPECT_NEAR(r.ordinario.escala, -11.1149, 5e-5);
  EXPECT_NEAR(r.ordinario.x0, 49.9298, 5e-5);
  EXPECT_TRUE(r.lineal.incorrecto);
  EXPECT_NEAR(r.lineal.forma, 0.3750104, 1e-6);
  EXPECT_NEAR(r.lineal.escala, 27.8897705, 1e-5);
  EXPECT_NEAR(r.lineal.x0, 24.0410469, 1e-5);
  // An incorrect set keeps its parameters for display, while its probability column is left at
  // zero.
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(r.Fo[i], 0.0);
    EXPECT_EQ(r.Fl[i], 0.0);
  }
  EXPECT_TRUE(r.seleccionIncorrecta);
  EXPECT_FALSE(r.ajusta);
  TextosVeredicto v{"Gamma de 3 parámetros", "#####0.0####", "###0.0###", "ORD", "LIN"};
  EXPECT_EQ(TextoVeredicto(r, v), "ORD");
  // The calculators refuse an incorrect set whatever the argument: 40 is above the linear x0 and
  // would give a positive reduced variable, yet it is rejected.
  EXPECT_EQ(CaudalDiseno(T, r.ordinario, 10).rechazo, Rechazo::Incorrecto);
  EXPECT_EQ(PeriodoRetorno(T, r.lineal, 40).rechazo, Rechazo::Incorrecto);

  // The second and third linear moments are both 1, so their ratio is 1 and the shape formula
  // gives 0. The ordinary moments are valid: mean 6, deviation 2 and skewness 2 give shape 4/2² =
  // 1, scale 2 and x0 = 4.
  const auto s = Ajustar(T, {5, 5, 5, 9}, MetodoAjuste::Lineal);
  EXPECT_TRUE(s.lineal.incorrecto);
  EXPECT_EQ(s.lineal.forma, 0.0);
  EXPECT_EQ(TextoVeredicto(s, v), "LIN");
  EXPECT_NEAR(s.ordinario.forma, 1, 1e-12);
  EXPECT_NEAR(s.ordinario.escala, 2, 1e-12);
  EXPECT_NEAR(s.ordinario.x0, 4, 1e-12);
  // With shape 1 the distribution is exponential: 1 − e^(−(5 − 4)/2) = 0.3934693 and 1 − e^(−2.5)
  // = 0.9179150. The ordinary column is filled although the selected linear set is incorrect.
  Columna(s.Fo, {0.3934693, 0.3934693, 0.3934693, 0.9179150}, 1e-6, "G");
  const auto so = Ajustar(T, {5, 5, 5, 9});
  EXPECT_NEAR(so.deltaMax, 0.2065307, 1e-6);
  EXPECT_TRUE(so.ajusta);

  EXPECT_EQ(Fallo(T, {3, 4, 9}), FalloAjuste::Datos);
  // The shape is 4 divided by the squared skewness, so a symmetric series has no finite shape.
  EXPECT_EQ(Fallo(T, {1, 2, 3, 4}), FalloAjuste::Datos);  // skewness exactly 0
}

TEST(AjusteGumbel, EjemploDeCuatroValores) {
  const auto T = TipoDistribucion::Gumbel;
  const auto r = Ajustar(T, {10, 20, 30, 40});
  // The ordinary scale is √6/π times the deviation 12.9099, and the linear one is the second
  // linear moment over ln 2: 8.3333/0.693147 = 12.0225.
  EXPECT_NEAR(r.ordinario.escala, 10.0658424, 1e-7);
  EXPECT_NEAR(r.ordinario.ubicacion, 19.1898381, 1e-7);
  EXPECT_NEAR(r.lineal.escala, 12.0224587, 1e-7);
  EXPECT_NEAR(r.lineal.ubicacion, 18.0604485, 1e-7);
  Columna(r.Fo, {0.0827676, 0.3974574, 0.7105912, 0.8811620}, 1e-7, "Fo");
  Columna(r.Fl, {0.1415481, 0.4269820, 0.6904408, 0.8510904}, 1e-7, "Fl");
  EXPECT_NEAR(r.deltaMax, 0.1172324, 1e-7);
  EXPECT_TRUE(r.ajusta);
  EXPECT_NEAR(CaudalDiseno(T, r.ordinario, 100).valor, 65.4942153, 1e-6);
  EXPECT_NEAR(CaudalDiseno(T, r.lineal, 100).valor, 73.3655525, 1e-6);
  EXPECT_NEAR(PeriodoRetorno(T, r.ordinario, 50).valor, 21.8498688, 1e-6);
  EXPECT_NEAR(ProbNoExcedencia(T, r.ordinario, 50).valor, 95.4233135, 1e-6);
  EXPECT_NEAR(ProbExcedencia(T, r.ordinario, 50).valor, 4.5766865, 1e-6);
  // A period barely above 1 is accepted even though the quantile, about −3.2, is negative; this
  // distribution has no lower bound.
  EXPECT_TRUE(CaudalDiseno(T, r.ordinario, 1.0001));
  for (double t : {1.0, 0.5, 0.0, -2.0}) EXPECT_EQ(CaudalDiseno(T, r.ordinario, t).rechazo, Rechazo::FueraDominio);
  EXPECT_EQ(PeriodoRetorno(T, r.ordinario, 1000).rechazo, Rechazo::FueraDominio);
  EXPECT_EQ(ProbExcedencia(T, r.ordinario, 1000).valor, 0.0);
  EXPECT_EQ(ProbNoExcedencia(T, r.ordinario, 1000).valor, 100.0);
  // Negative data are valid here. The log-Gumbel test uses the same four values and expects
  // NoPositivo.
  Ajustar(T, {-10, -5, 5, 10});
  EXPECT_EQ(Fallo(T, {1, 2, 3}), FalloAjuste::Datos);
  EXPECT_EQ(Fallo(T, {7, 7, 7, 7}), FalloAjuste::Datos);
}

TEST(AjusteLogGumbel, EjemploDeCuatroValores) {
  const auto T = TipoDistribucion::LogGumbel;
  const auto r = Ajustar(T, {10, 20, 30, 40});
  EXPECT_NEAR(r.ordinario.escala, 0.4687285, 1e-7);
  EXPECT_NEAR(r.ordinario.ubicacion, 2.8265411, 1e-7);
  EXPECT_NEAR(r.lineal.escala, 0.5487469, 1e-7);
  EXPECT_NEAR(r.lineal.ubicacion, 2.7803533, 1e-7);
  // The fit works on logarithms, but the sorted column shows the values in their original units.
  Columna(r.ordenada, {10, 20, 30, 40}, 0, "X");
  Columna(r.Fo, {0.0469725, 0.4980731, 0.7456737, 0.8531168}, 1e-7, "Fo");
  Columna(r.Fl, {0.0917700, 0.5089673, 0.7242736, 0.8261572}, 1e-7, "Fl");
  EXPECT_NEAR(r.deltaMax, 0.1530275, 1e-7);
  EXPECT_NEAR(Ajustar(T, {10, 20, 30, 40}, MetodoAjuste::Lineal).deltaMax, 0.1242736, 1e-7);
  EXPECT_NEAR(CaudalDiseno(T, r.ordinario, 100).valor, 145.8767402, 1e-5);
  EXPECT_NEAR(CaudalDiseno(T, r.lineal, 100).valor, 201.2747261, 1e-5);
  EXPECT_NEAR(PeriodoRetorno(T, r.ordinario, 50).valor, 10.6412593, 1e-6);
  EXPECT_NEAR(ProbNoExcedencia(T, r.ordinario, 50).valor, 90.6026160, 1e-6);
  for (double q : {0.0, -5.0}) EXPECT_EQ(PeriodoRetorno(T, r.ordinario, q).rechazo, Rechazo::FueraDominio);
  EXPECT_EQ(Fallo(T, {-10, -5, 5, 10}), FalloAjuste::NoPositivo);
  // This series is both too short and not positive. The sign is reported first; {2, 3, 4} further
  // down fails on its length alone.
  EXPECT_EQ(Fallo(T, {0, 1, 2}), FalloAjuste::NoPositivo);
  EXPECT_EQ(Fallo(T, {4, 4, 4, 4}), FalloAjuste::Datos);
  EXPECT_EQ(Fallo(T, {2, 3, 4}), FalloAjuste::Datos);
  Ajustar(T, {0.5, 0.5, 2, 2});
}

TEST(AjusteLogNormal2, EjemploDeCuatroValores) {
  const auto T = TipoDistribucion::LogNormal2;
  const auto r = Ajustar(T, {1, 10, 100, 1000});
  EXPECT_NEAR(r.ordinario.ubicacion, 3.4538776, 1e-7);
  EXPECT_NEAR(r.lineal.ubicacion, 3.4538776, 1e-7);
  EXPECT_NEAR(r.ordinario.escala, 2.9726246, 1e-7);
  EXPECT_NEAR(r.lineal.escala, 3.4010215, 1e-7);
  Columna(r.Fo, {0.1226391, 0.3492677, 0.6507323, 0.8773609}, 1e-7, "Fo");
  Columna(r.Fl, {0.1549240, 0.3674881, 0.6325119, 0.8450760}, 1e-7, "Fl");
  EXPECT_NEAR(r.deltaMax, 0.0773609, 1e-7);
  EXPECT_NEAR(Ajustar(T, {1, 10, 100, 1000}, MetodoAjuste::Lineal).deltaMax, 0.0450760, 1e-7);
  // 1.2817288 is the z of the approximation for T = 10; the exact one is 1.2815516. On a quantile
  // near 1428 the difference would be about 0.75, far beyond the tolerance.
  EXPECT_NEAR(CaudalDiseno(T, r.ordinario, 10).valor, std::exp(3.4538776 + 1.2817288 * 2.9726246), 1e-3);
  EXPECT_NEAR(CaudalDiseno(T, r.lineal, 10).valor, std::exp(3.4538776 + 1.2817288 * 3.4010215), 1e-3);
  EXPECT_NEAR(PeriodoRetorno(T, r.ordinario, 100).valor, 2.8631, 1e-4);
  EXPECT_NEAR(ProbNoExcedencia(T, r.ordinario, 100).valor, 65.07323, 1e-5);
  EXPECT_NEAR(ProbExcedencia(T, r.ordinario, 100).valor, 34.92677, 1e-5);
  const auto s = Ajustar(T, {0.5, 0.5, 2, 2});
  EXPECT_NEAR(s.ordinario.ubicacion, 0.0, 1e-15);
  EXPECT_NEAR(s.ordinario.escala, 0.8003774, 1e-7);
  EXPECT_NEAR(s.lineal.escala, 0.8190476, 1e-7);
  // Tied values keep separate plotting positions. Both 0.5 have F = 0.1932, and the second one, at
  // 2/5, gives the largest gap, 0.2068.
  EXPECT_NEAR(s.deltaMax, 0.2067619, 1e-7);
  EXPECT_EQ(Fallo(T, {5, 0, 3, 4, 9}), FalloAjuste::NoPositivo);
  EXPECT_EQ(Fallo(T, {-1, 3}), FalloAjuste::NoPositivo);
  EXPECT_EQ(Fallo(T, {2, 3, 4}), FalloAjuste::Datos);
  EXPECT_EQ(PeriodoRetorno(T, r.ordinario, 0).rechazo, Rechazo::FueraDominio);
}

TEST(AjusteLogNormal3, EjemploDeCuatroValores) {
  const auto T = TipoDistribucion::LogNormal3;
  const auto r = Ajustar(T, {10, 2, 4, 1}, MetodoAjuste::Lineal);
  EXPECT_EQ(r.metodo, MetodoAjuste::Ordinario);  // one method only
  // The origin comes from the extremes and the median: (1 · 10 − 3²)/(1 + 10 − 2 · 3) = 1/5 = 0.2.
  EXPECT_NEAR(r.ordinario.x0, 0.2, 1e-12);
  EXPECT_NEAR(r.ordinario.ubicacion, 0.995507, 1e-6);
  EXPECT_NEAR(r.ordinario.escala, 0.925020, 1e-6);
  Columna(r.Zo, {-1.317431, -0.440769, 0.367013, 1.391187}, 1e-6, "Z");
  Columna(r.Fo, {0.093847, 0.329690, 0.643195, 0.917916}, 1e-6, "F");
  EXPECT_NEAR(r.deltaMax, 0.117916, 1e-6);
  EXPECT_DOUBLE_EQ(r.deltaTabular, 0.68);
  EXPECT_TRUE(r.ajusta);
  EXPECT_NEAR(CaudalDiseno(T, r.ordinario, 100).valor, 23.4855, 1e-4);
  EXPECT_NEAR(ProbExcedencia(T, r.ordinario, 10).valor, 8.21, 0.005);
  EXPECT_NEAR(ProbNoExcedencia(T, r.ordinario, 10).valor, 91.79, 0.005);
  // q = xo + e^µy: y = 0 and T = 2.0.
  EXPECT_NEAR(PeriodoRetorno(T, r.ordinario, 0.2 + std::exp(r.ordinario.ubicacion)).valor, 2.0, 1e-8);
  // The origin itself is refused as well, since ln(q − x0) needs a strictly positive argument.
  EXPECT_EQ(PeriodoRetorno(T, r.ordinario, 0.2).rechazo, Rechazo::MenorQueXo);
  EXPECT_EQ(ProbExcedencia(T, r.ordinario, 0.1).rechazo, Rechazo::MenorQueXo);
  EXPECT_EQ(PeriodoRetorno(T, r.ordinario, 1e30).rechazo, Rechazo::FueraDominio);

  // Three values are enough for this distribution: (1 · 10 − 2²)/(1 + 10 − 2 · 2) = 6/7.
  EXPECT_NEAR(Ajustar(T, {1, 2, 10}).ordinario.x0, 6.0 / 7.0, 1e-12);
  EXPECT_EQ(Fallo(T, {3, 0, 5, 7}), FalloAjuste::NoPositivo);
  EXPECT_EQ(Fallo(T, {-2}), FalloAjuste::NoPositivo);
  EXPECT_EQ(Fallo(T, {}), FalloAjuste::Datos);
  EXPECT_EQ(Fallo(T, {3, 8}), FalloAjuste::Datos);
  EXPECT_EQ(Fallo(T, {4, 4, 4, 4}), FalloAjuste::Datos);
  // The median equals the smallest value, so x0 = (5 − 1)/(6 − 2) = 1 falls on the data and ln(x −
  // x0) has no value there.
  EXPECT_EQ(Fallo(T, {1, 1, 1, 5}), FalloAjuste::Datos);
  // xo above the largest value (an upper bound) is refused.
  EXPECT_EQ(Fallo(T, {1, 9, 10}), FalloAjuste::Datos);
}

TEST(AjusteLogPearson3, SerieAsimetrica) {
  const auto T = TipoDistribucion::LogPearson3;
  const std::vector<double> x = {20, 25, 30, 38, 45, 60, 85, 130, 240};
  const auto r = Ajustar(T, x);
  // These parameters belong to ln x, so x0 is in log units: e^1.6479 ≈ 5.2 is the lowest flow the
  // ordinary set can describe.
  EXPECT_NEAR(r.ordinario.x0, 1.6479228, 1e-6);
  EXPECT_NEAR(r.ordinario.forma, 8.3146298, 1e-6);
  EXPECT_NEAR(r.ordinario.escala, 0.2821522, 1e-7);
  EXPECT_NEAR(r.lineal.x0, 2.4661324, 1e-6);
  EXPECT_NEAR(r.lineal.forma, 2.9114105, 1e-6);
  EXPECT_NEAR(r.lineal.escala, 0.5247564, 1e-7);
  Columna(r.Fo, {0.0897046, 0.1673854, 0.247504, 0.3650794, 0.452286, 0.5937634, 0.736976, 0.8591069, 0.950748},
          5e-7, "G");
  Columna(r.Fl, {0.0920671, 0.1909132, 0.2840458, 0.4077496, 0.4921554, 0.6200031, 0.7426612, 0.8469546, 0.932142},
          5e-7, "GL");
  EXPECT_NEAR(r.deltaMax, 0.0591069, 5e-7);
  EXPECT_NEAR(Ajustar(T, x, MetodoAjuste::Lineal).deltaMax, 0.0469546, 5e-7);
  EXPECT_NEAR(ProbNoExcedencia(T, r.ordinario, 100).valor, 79.04803, 1e-4);
  // The inverse stops within 0.00005 of the probability.
  const double q10 = CaudalDiseno(T, r.ordinario, 10).valor;
  EXPECT_NEAR(q10, 160.4805, 0.5);
  // The tolerance 0.005 is in percent and equals 0.00005 as a fraction. The flow itself gets a
  // wide tolerance of 0.5, because a small step in probability moves it much more.
  EXPECT_NEAR(ProbExcedencia(T, r.ordinario, q10).valor, 10.0, 0.005);
  EXPECT_NEAR(CaudalDiseno(T, r.lineal, 10).valor, 180.2504, 0.5);
  // A flow below e^x0: negative reduced variable.
  EXPECT_EQ(PeriodoRetorno(T, r.ordinario, 5.0).rechazo, Rechazo::VariableNegativa);
  EXPECT_EQ(PeriodoRetorno(T, r.ordinario, 0.0).rechazo, Rechazo::FueraDominio);
  // 32 values at 0.05: critical value written 0.2404.
  std::vector<double> y;
  for (int i = 1; i <= 32; ++i) y.push_back(10 + i * i);
  const auto r32 = Ajustar(T, y);
  EXPECT_EQ(FormatoMascara(r32.deltaTabular, "###0.0###"), "0.2404");
}

// Nearly symmetric logarithms give a shape near a thousand: Γ(γ) leaves the
// double range, and the fit must still come out (no "do not fit" by overflow).
TEST(AjusteLogPearson3, FormaGrandeSeAjusta) {
  const auto T = TipoDistribucion::LogPearson3;
  const auto r = Ajustar(T, {120, 85, 230, 150, 310, 95, 180, 140, 260, 200, 110, 170});
  EXPECT_NEAR(r.ordinario.forma, 1068.97235, 1e-3);
  EXPECT_NEAR(r.ordinario.x0, -8.1162290, 1e-6);
  EXPECT_NEAR(r.lineal.forma, 479.37851, 1e-3);
  EXPECT_NEAR(r.lineal.x0, -4.3115899, 1e-6);
  EXPECT_FALSE(r.ordinario.incorrecto);
  EXPECT_FALSE(r.lineal.incorrecto);
  Columna(r.Fo, {0.0591032, 0.1005791, 0.1823761, 0.2460556, 0.3818258, 0.4487602, 0.5720188, 0.626492,
                 0.7195618, 0.8219907, 0.8888759, 0.9499566},
          5e-6, "G");
  // Row 4 sets the maximum: 4/13 = 0.3076923 against 0.2460556. A column zeroed by overflow would
  // give a far larger gap.
  EXPECT_NEAR(r.deltaMax, 0.0616367, 5e-6);
  EXPECT_TRUE(r.ajusta);
  EXPECT_NEAR(ProbNoExcedencia(T, r.ordinario, 200).valor, 71.95618, 5e-4);
  EXPECT_NEAR(CaudalDiseno(T, r.ordinario, 10).valor, 266.64, 0.6);
}

TEST(AjusteLogPearson3, IncorrectosYFallos) {
  const auto T = TipoDistribucion::LogPearson3;
  const auto r = Ajustar(T, {10, 30, 38, 41, 43, 45});
  EXPECT_TRUE(r.ordinario.incorrecto);  // negative log skew
  EXPECT_NEAR(r.ordinario.escala, -0.6134077, 1e-6);
  EXPECT_TRUE(r.seleccionIncorrecta);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(r.Fo[i], 0.0);
  EXPECT_EQ(Fallo(T, {1, 2, 3}), FalloAjuste::Datos);
  // A zero is reported as Datos by this distribution, not as NoPositivo as in the other
  // logarithmic fits.
  EXPECT_EQ(Fallo(T, {5, 0, 7, 9}), FalloAjuste::Datos);
  EXPECT_EQ(Fallo(T, {6, 6, 6, 6}), FalloAjuste::Datos);
}

// Where the fixed-point iteration does not converge the quantile is solved
// exactly (reference: scipy.special.gammaincinv(25, 0.2)).
TEST(Calculadoras, InversaGammaSinConvergenciaSeResuelveExacta) {
  // The parameters are set by hand, without a series, so that the shape is exactly 25 and, with
  // scale 1, the quantile is directly the inverse of the gamma function.
  Parametros p;
  p.forma = 25;
  p.escala = 1;
  const auto r = CaudalDiseno(TipoDistribucion::Gamma2, p, 1.25);  // p = 0.2
  ASSERT_TRUE(r);
  EXPECT_NEAR(r.valor, 20.724605336810107, 1e-9);
  EXPECT_TRUE(CaudalDiseno(TipoDistribucion::Gamma2, p, 10));
}

// A value far above the data (q/β ≈ 600): F reads 1, yet the exceedance
// probability keeps its true tiny value and the return period grows with q.
TEST(AjusteGamma2, ValorMuyAltoConservaSuProbabilidadDeExcedencia) {
  const auto T = TipoDistribucion::Gamma2;
  const auto r = Ajustar(T, {12, 15, 20, 25, 30, 40, 55});
  double anterior = 0;
  // The return period cannot come from 1/(1 − F) here, because F rounds to 1. It has to follow the
  // upper tail, and the strict increase from one q to the next shows that it does.
  for (double q : {3800.0, 4000.0, 4600.0}) {
    EXPECT_NEAR(ProbNoExcedencia(T, r.ordinario, q).valor, 100.0, 1e-9) << q;
    const auto g = ProbExcedencia(T, r.ordinario, q);
    ASSERT_TRUE(g) << q;
    EXPECT_GT(g.valor, 0.0) << q;
    EXPECT_LT(g.valor, 1e-100) << q;
    const auto t = PeriodoRetorno(T, r.ordinario, q);
    ASSERT_TRUE(t) << q;
    EXPECT_GT(t.valor, anterior) << q;
    anterior = t.valor;
  }
  // Further out the exceedance probability itself underflows: no return period.
  EXPECT_EQ(ProbExcedencia(T, r.ordinario, 1e6).valor, 0.0);
  // With the tail at exactly zero, its reciprocal is not finite, so the period is refused while
  // the probability still answers 0.
  EXPECT_EQ(PeriodoRetorno(T, r.ordinario, 1e6).rechazo, Rechazo::FueraDominio);
}
