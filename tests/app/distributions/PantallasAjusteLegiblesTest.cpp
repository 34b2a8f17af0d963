// The eight fitting screens as the user reads them: whole column titles, and
// log-Pearson refusing to answer from a series that no longer fits.
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "Ayudantes.h"
#include "app/comun/Cajas.h"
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

// Each fitting screen opens at the size its longest captions need, and keeps
// it: the verdict's caption grows from "Ajuste:" to "Ajuste con momentos
// ordinarios:" on Calcular, the graph shows on Graficar, Limpiar takes both
// back. With both methods, and with a flow of seven digits evaluated.
TEST(PantallasAjusteLegibles, EachScreenKeepsItsSizeThroughCalcularGraficarAndLimpiar) {
  RegistroPantallas::Instancia().Reiniciar();
  pruebas::RegistroMensajes mensajes;
  std::vector<std::vector<QString>> filas;
  for (const char* x : {"1250.5", "1830.2", "960.4", "2210.9", "1475.0", "3120.6", "1688.3", "2540.1", "1105.7",
                        "1999.9", "2875.4", "1340.8"})
    filas.push_back({QString::fromLatin1(x)});
  int vistas = 0;
  for (const char* nombre : {"frmDisNormal", "frmDisLogNormal2", "frmDisLogNormal3", "frmDisGamma2par",
                             "frmDisGamma3par", "frmDisLogPearson3", "frmDisGumbel", "frmDisLogGumbel"}) {
    pruebas::PantallaAbierta<AjusteDistribucion> p(QString::fromLatin1(nombre));
    ASSERT_NE(p.w, nullptr) << nombre;
    QApplication::processEvents();
    const QSize alAbrir = p.w->size();
    QStringList cambios;
    auto revisar = [&](const char* momento) {
      QApplication::processEvents();
      if (p.w->size() != alAbrir)
        cambios << QStringLiteral("%1: %2x%3").arg(momento).arg(p.w->width()).arg(p.w->height());
    };
    auto* lineal = p.w->findChild<QRadioButton*>(QStringLiteral("optMomentoLi"));
    for (bool conLineales : {false, true}) {
      if (conLineales && !lineal) continue;
      if (conLineales) lineal->setChecked(true);
      p.w->Grid()->CargarFilas(filas);
      p.Click("bCalcular");
      ASSERT_TRUE(p.w->Estado().calculado) << nombre << " " << mensajes.Textos().join("|").toStdString();
      revisar(conLineales ? "calcular con momentos lineales" : "calcular");
      p.Click("bGraficar");
      revisar("graficar");
      p.C<QLineEdit>("txtxt")->setText("10000");
      p.Click("bQ");
      revisar("caudal de diseño");
      p.Click("bLimpiar");
      revisar("limpiar");
    }
    EXPECT_TRUE(cambios.isEmpty()) << nombre << " abre con " << alAbrir.width() << "x" << alAbrir.height() << "\n"
                                   << cambios.join("\n").toStdString();
    ++vistas;
  }
  EXPECT_EQ(vistas, 8);
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
}

// The design flow box shows a flow of seven whole digits and four decimals,
// as the parameter boxes do: the width a layout never takes from it holds one.
TEST(PantallasAjusteLegibles, DesignFlowBoxHoldsASevenDigitFlow) {
  RegistroPantallas::Instancia().Reiniciar();
  pruebas::PantallaAbierta<AjusteDistribucion> p(QStringLiteral("frmDisGumbel"));
  ASSERT_NE(p.w, nullptr);
  QApplication::processEvents();
  for (const char* nombre : {"txtxq", "txtxt", "txtxp"}) {
    auto* c = p.C<QLineEdit>(nombre);
    const int marco = c->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, c);
    const int minimo = std::max(c->minimumWidth(), c->minimumSizeHint().width());
    EXPECT_GE(minimo - 2 * marco - 4, c->fontMetrics().horizontalAdvance(kMuestraCaudal)) << nombre;
    EXPECT_GE(c->width(), minimo) << nombre;
  }
}

// Timings of the eight fitting screens with their largest series (1500
// values): the calculation with its grid fill (the best of three), the graph,
// the report.
TEST(PantallasAjusteLegibles, DISABLED_MilQuinientosValores) {
  RegistroPantallas::Instancia().Reiniciar();
  pruebas::RegistroMensajes mensajes;
  std::vector<std::vector<QString>> filas;
  unsigned semilla = 54321;
  for (int i = 0; i < 1500; ++i) {
    semilla = semilla * 1103515245u + 12345u;
    filas.push_back({QString::number(50 + (semilla >> 8) % 100000 / 100.0, 'f', 2)});
  }
  for (const char* nombre : {"frmDisNormal", "frmDisLogNormal2", "frmDisLogNormal3", "frmDisGamma2par",
                             "frmDisGamma3par", "frmDisLogPearson3", "frmDisGumbel", "frmDisLogGumbel"}) {
    pruebas::PantallaAbierta<AjusteDistribucion> p(QString::fromLatin1(nombre));
    p.w->Grid()->CargarFilas(filas);
    QElapsedTimer t;
    qint64 calculo = -1;
    for (int k = 0; k < 3; ++k) {
      t.start();
      p.Click("bCalcular");
      calculo = calculo < 0 ? t.elapsed() : std::min(calculo, t.elapsed());
    }
    t.start();
    p.Click("bGraficar");
    QApplication::processEvents();
    const qint64 grafico = t.restart();
    p.Click("bReporte");
    const qint64 reporte = t.elapsed();
    EXPECT_TRUE(mensajes.mensajes.empty()) << nombre;
    EXPECT_TRUE(p.w->Estado().calculado) << nombre;
    std::printf("1500 valores (%s): calculo %lld ms, grafico %lld ms, reporte %lld ms\n", nombre,
                static_cast<long long>(calculo), static_cast<long long>(grafico), static_cast<long long>(reporte));
  }
  if (QWidget* padre = QApplication::activeWindow(); padre && padre->objectName() == "frmPadre") padre->close();
}
