// Timing of the intensity and storm screens with their largest series; run by
// hand with --gtest_also_run_disabled_tests.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <cstdio>
#include <gtest/gtest.h>

#include "Ayudantes.h"
#include "PrecipitacionComun.h"
#include "app/plataforma/Grafico.h"
#include "app/precipitation/frmAnalisisTor.h"
#include "app/precipitation/frmDyckPeschkeImax.h"
#include "app/precipitation/frmIntensidadMax.h"

using namespace pluvi;

using pruebas::Buscar;

namespace {
// Runs one screen through calculation, graph and report and prints the time of each. The rows are
// loaded before the clock starts, and processEvents() brings the pending painting into the first
// two times. W must offer Grid().
template <class W>
void Medir(const char* pantalla, const std::vector<std::vector<QString>>& filas, const char* grafico) {
  pruebas::RegistroMensajes m;
  pruebas::PantallaAbierta<W> p{QString::fromLatin1(pantalla)};
  p.w->Grid()->CargarFilas(filas);
  QElapsedTimer t;
  t.start();
  p.Click("bCalcular");
  QApplication::processEvents();
  const qint64 calculo = t.restart();
  // A screen without this button goes straight to its graph; where it exists, the table's time is
  // counted with the graph's.
  if (auto* tabla = Buscar<QPushButton>(p.w, "bCalPreviosIDT")) tabla->click();
  p.Click(grafico);
  QApplication::processEvents();
  const qint64 dibujo = t.restart();
  p.Click("bReporte");
  const qint64 reporte = t.elapsed();
  // A refusal would end a step early and make its time meaningless.
  EXPECT_TRUE(m.mensajes.empty()) << m.Textos().join("|").toStdString();
  std::printf("%s, %zu filas: calculo %lld ms, grafico %lld ms, reporte %lld ms\n", pantalla, filas.size(),
              static_cast<long long>(calculo), static_cast<long long>(dibujo), static_cast<long long>(reporte));
  pruebas::CerrarReporte();
}
}  // namespace

// Values stay in fixed ranges without random numbers, so runs can be compared: trios have T from 2
// to 51, D from 10 to 119 and intensity from 40 to 136. For i = 20 the trio is 22, 40, 106.
TEST(Rendimiento, DISABLED_LargestSeries) {
  std::vector<std::vector<QString>> trios, anios, pares;
  for (int i = 0; i < 1500; ++i)
    trios.push_back({QString::number(2 + i % 50), QString::number(10 + (i * 7) % 110),
                     QString::number(40 + (i * 13) % 97)});
  for (int i = 0; i < 499; ++i) anios.push_back({QString::number(40 + (i * 37) % 101)});
  for (int i = 0; i < 198; ++i) pares.push_back({QString::number(5 + i % 3), QString::number((i * 7) % 11)});
  Medir<frmIntensidadMax>("frmIntensidadMax", trios, "bGraficar");
  Medir<frmDyckPeschkeImax>("frmDyckPeschkeImax", anios, "bGraficar");
  Medir<frmAnalisisTor>("frmAnalisisTor", pares, "bGraficar");
}
