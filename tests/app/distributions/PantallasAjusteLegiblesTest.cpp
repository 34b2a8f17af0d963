// The eight fitting screens as the user reads them: whole column titles, and
// log-Pearson refusing to answer from a series that no longer fits.
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "Ayudantes.h"
#include "app/distributions/AjusteDistribucion.h"
#include "app/grid/GridIngreso.h"
#include "app/pantalla/RegistroPantallas.h"

using namespace pluvi;
using pruebas::Buscar;

TEST(PantallasAjusteLegibles, NoResultColumnTitleIsCut) {
  RegistroPantallas::Instancia().Reiniciar();
  int columnas = 0;
  for (const char* nombre : {"frmDisNormal", "frmDisLogNormal2", "frmDisLogNormal3", "frmDisGamma2par",
                             "frmDisGamma3par", "frmDisLogPearson3", "frmDisGumbel", "frmDisLogGumbel"}) {
    pruebas::PantallaAbierta<AjusteDistribucion> p(QString::fromLatin1(nombre));
    ASSERT_NE(p.w, nullptr) << nombre;
    auto* t = p.C<QTableWidget>("grddis");
    QHeaderView* h = t->horizontalHeader();
    const QFontMetrics fm(h->font());
    const int margen = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    for (int c = 0; c < t->columnCount(); ++c, ++columnas) {
      const QString titulo = t->horizontalHeaderItem(c)->text();
      EXPECT_GE(h->sectionSize(c), fm.horizontalAdvance(titulo) + 2 * margen) << nombre << " " << titulo.toStdString();
    }
  }
  EXPECT_EQ(columnas, 48);
}

TEST(PantallasAjusteLegibles, LogPearsonRefusesAfterAFailedFit) {
  RegistroPantallas::Instancia().Reiniciar();
  pruebas::RegistroMensajes mensajes;
  pruebas::PantallaAbierta<AjusteDistribucion> p(QStringLiteral("frmDisLogPearson3"));
  ASSERT_NE(p.w, nullptr);
  auto filas = [](std::initializer_list<const char*> v) {
    std::vector<std::vector<QString>> f;
    for (const char* x : v) f.push_back({QString::fromLatin1(x)});
    return f;
  };
  p.w->Grid()->CargarFilas(filas({"10", "12", "15", "11", "19", "14", "13"}));
  p.Click("bCalcular");
  ASSERT_TRUE(p.w->Estado().calculado) << mensajes.Textos().join("|").toStdString();
  // A value that is not positive: the fit fails...
  p.w->Grid()->CargarFilas(filas({"10", "-12", "15", "11"}));
  p.Click("bCalcular");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_FALSE(p.w->Estado().calculado);
  // ...and the calculators and the graph refuse instead of answering from
  // the previous series.
  mensajes.mensajes.clear();
  p.C<QLineEdit>("txtxt")->setText("100");
  p.Click("bQ");
  p.Click("bGraficar");
  EXPECT_EQ(mensajes.Textos(), (QStringList{QString::fromUtf8("Efectuar cálculos antes de evaluar caudal de diseño"),
                                            QString::fromUtf8("Efectuar cálculos antes de graficar")}));
  EXPECT_TRUE(p.C<QLineEdit>("txtxq")->text().isEmpty());
}

// Timings of a fitting screen with its largest series (1500 values): the
// calculation with its grid fill, the graph, the report.
TEST(PantallasAjusteLegibles, DISABLED_MilQuinientosValores) {
  RegistroPantallas::Instancia().Reiniciar();
  pruebas::RegistroMensajes mensajes;
  pruebas::PantallaAbierta<AjusteDistribucion> p(QStringLiteral("frmDisGumbel"));
  std::vector<std::vector<QString>> filas;
  unsigned semilla = 54321;
  for (int i = 0; i < 1500; ++i) {
    semilla = semilla * 1103515245u + 12345u;
    filas.push_back({QString::number(50 + (semilla >> 8) % 100000 / 100.0, 'f', 2)});
  }
  p.w->Grid()->CargarFilas(filas);
  QElapsedTimer t;
  t.start();
  p.Click("bCalcular");
  const qint64 calculo = t.restart();
  p.Click("bGraficar");
  QApplication::processEvents();
  const qint64 grafico = t.restart();
  p.Click("bReporte");
  const qint64 reporte = t.elapsed();
  EXPECT_TRUE(mensajes.mensajes.empty());
  EXPECT_TRUE(p.w->Estado().calculado);
  std::printf("1500 valores (Gumbel): calculo %lld ms, grafico %lld ms, reporte %lld ms\n",
              static_cast<long long>(calculo), static_cast<long long>(grafico), static_cast<long long>(reporte));
  if (QWidget* padre = QApplication::activeWindow(); padre && padre->objectName() == "frmPadre") padre->close();
}
