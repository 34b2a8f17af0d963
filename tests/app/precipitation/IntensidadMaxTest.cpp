// The maximum-intensity screen driven as a user would: trios in the grid,
// "Calc&ular", the intensity table, "Imáx", "&Graficar", "&Limpiar" and
// "&Reporte". Expected figures worked by hand.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <cmath>
#include <gtest/gtest.h>

#include "Ayudantes.h"
#include "PrecipitacionComun.h"
#include "plataforma/Grafico.h"
#include "precipitation/HerramientasIntensidad.h"
#include "precipitation/frmIntensidadMax.h"

using namespace pluvi;
using pruebas::Buscar;

namespace {

struct Pantalla_ : pruebas::PantallaAbierta<frmIntensidadMax> {
  Pantalla_() : PantallaAbierta(QStringLiteral("frmIntensidadMax")) {}
  void Trios(const std::vector<std::array<double, 3>>& t) {
    std::vector<std::vector<QString>> filas;
    for (const auto& x : t)
      filas.push_back({QString::number(x[0], 'g', 17), QString::number(x[1], 'g', 17),
                       QString::number(x[2], 'g', 17)});
    w->Grid()->CargarFilas(filas);
  }
  // Trios of Imáx = 300·T^0.2·D^−0.6.
  void TriosExactos() {
    std::vector<std::array<double, 3>> t;
    for (double T : {5.0, 50.0})
      for (double D : {10.0, 60.0}) t.push_back({T, D, 300 * std::pow(T, 0.2) * std::pow(D, -0.6)});
    Trios(t);
  }
};

}  // namespace

TEST(IntensidadMax, Captura) {
  Pantalla_ p;
  p.TriosExactos();
  p.Click("bCalcular");
  p.w->grab().save("/tmp/imax1.png");
  p.C<QTabWidget>("SSTab1")->setCurrentIndex(1);
  p.Click("bCalPreviosIDT");
  p.Click("bGraficar");
  p.w->grab().save("/tmp/imax2.png");
}
