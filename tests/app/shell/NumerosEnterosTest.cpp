// Every number shows whole at the magnitudes users type: calendar years as X,
// flows in the thousands with three decimals, areas in hectares, latitudes
// with four decimals, sums of forty years of large floods. No box and no cell
// is narrower than its text; an equation table that grows scrolls sideways
// instead of running under its neighbours; a box too narrow for a number past
// those magnitudes shows the number's start, marks the cut and holds the
// whole number in its tooltip; the tab screens keep their size after a load.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

#include "Ayudantes.h"
#include "EjemplosAyuda.h"
#include "RevisionTextos.h"
#include "app/comun/AnchoColumnas.h"
#include "app/comun/Cajas.h"
#include "app/comun/TablasResultados.h"
#include "app/grid/GridIngreso.h"
#include "app/pantalla/Pantalla.h"
#include "app/pantalla/RegistroPantallas.h"
#include "app/regression/frmAutoregresivo.h"

using namespace pluvi;
using namespace revision;
using ejemplos::Paso;

namespace {

Paso Datos(std::vector<std::vector<QString>> f) { return {Paso::Filas, {}, {}, std::move(f)}; }
Paso Escribir(const char* c, const QString& t) { return {Paso::Texto, c, t}; }
Paso Pulsar(const char* b) { return {Paso::Clic, b, {}}; }
Paso Pestana(int i) { return {Paso::Pestana, "SSTab1", QString::number(i)}; }
Paso Elegir(const char* l, const QString& t) { return {Paso::Combo, l, t}; }

// An even spread of n values with mean 0 and standard deviation near 1, in a
// scrambled order (i * 37 mod n runs over every residue for n prime to 37).
double Dispersion(int i, int n) { return (((i * 37) % n) - (n - 1) / 2.0) / (n / std::sqrt(12.0)); }

// n values around `media` with deviation `desv`, written with `decimales`.
Paso Serie(int n, double media, double desv, int decimales) {
  std::vector<std::vector<QString>> f;
  for (int i = 0; i < n; ++i) f.push_back({QString::number(media + desv * Dispersion(i, n), 'f', decimales)});
  return Datos(f);
}

// Rows of years from `anno` on, each with the given columns of a trend
// a + b * i with a spread of `ruido` (the regression screens' data).
Paso PorAnno(int anno, int n, int columnas, double a, double b, double ruido, int decimales) {
  std::vector<std::vector<QString>> f;
  for (int i = 0; i < n; ++i) {
    std::vector<QString> fila{QString::number(anno + i)};
    for (int c = 1; c < columnas; ++c)
      fila.push_back(QString::number(a * c + b * i + ruido * Dispersion(i + 7 * c, n), 'f', decimales));
    f.push_back(fila);
  }
  return Datos(f);
}

struct Caso {
  const char* pantalla;
  std::vector<Paso> pasos;
  const char* que;
};

QStringList Revisar(const Caso& c) {
  pruebas::PantallaAbierta<Pantalla> p(QString::fromLatin1(c.pantalla));
  // The synthetic series from a fixed source: the same numbers every run.
  auto j = std::make_shared<int>(0);
  PantallaAutoregresiva::FijarFuente([j] { return static_cast<float>(((*j)++ * 7919 % 1000 + 0.5) / 1000.0); });
  EXPECT_NE(p.w, nullptr) << c.pantalla;
  if (!p.w) return {};
  for (const Paso& paso : c.pasos) ejemplos::Ejecutar(p.w, paso);
  Revision r(p.w);
  r.RevisarPaginas(QString::fromUtf8(c.que));
  PantallaAutoregresiva::FijarFuente({});
  return r.cortes;
}

const char* const kAjustes[] = {"frmDisNormal",     "frmDisLogNormal2", "frmDisLogNormal3", "frmDisGamma2par",
                                "frmDisGamma3par",  "frmDisLogPearson3", "frmDisGumbel",    "frmDisLogGumbel"};

}  // namespace

// The wide values of ordinary data, screen by screen: every box and every
// cell is as wide as its text.
TEST(NumerosEnteros, ValoresAnchosOrdinariosSeVenEnteros) {
  RegistroPantallas::Instancia().Reiniciar();
  pruebas::RegistroMensajes mensajes;
  const std::vector<Paso> penman = {Escribir("txtLatitud", "23.6258"), Escribir("txth", "500"),
                                    Escribir("txtT", "25"),            Escribir("txtHRmed", "60"),
                                    Escribir("txtHRmax", "80"),        Escribir("txtUz", "10"),
                                    Escribir("txtHz", "2"),            Escribir("txtRVdVn", "2"),
                                    Escribir("txtnp", "8"),            Pulsar("bCalcular")};
  std::vector<Caso> casos = {
      {"frmAutoregresivo", {Serie(76, 4580, 2440, 2), Escribir("txtNgen", "10"), Pulsar("bCalcular")},
       "76 caudales de miles"},
      {"frmAutoregTrans", {Serie(76, 4580, 2440, 2), Escribir("txtNgen", "10"), Pulsar("bCalcular")},
       "76 caudales de miles"},
      {"frmAutoregresivo", {Serie(76, 45800, 2440, 2), Escribir("txtNgen", "10"), Pulsar("bCalcular")},
       "caudales de cinco cifras"},
      {"frmAutoregTrans", {Serie(76, 45800, 2440, 2), Escribir("txtNgen", "10"), Pulsar("bCalcular")},
       "caudales de cinco cifras"},
      {"frmPenman", penman, "latitud de un mapa"},
      {"frmHargreaves",
       {Escribir("txtLatitud", "23.6258"), Escribir("txtTmin", "18"), Escribir("txtTmax", "30"), Pulsar("bCalcular")},
       "latitud de un mapa"},
      {"frmQmaxNash", {Serie(40, 50000, 15000, 2), Escribir("txtTdato", "50"), Pulsar("bCalcular")},
       "cuarenta crecidas de 50 000"},
      {"frmQmaxNash", {Serie(40, 150000, 50000, 2), Escribir("txtTdato", "50"), Pulsar("bCalcular")},
       "caudales de diseño de seis cifras"},
      {"frmQmaxGumbel", {Serie(40, 150000, 50000, 2), Escribir("txtTdato", "50"), Pulsar("bCalcular")},
       "caudales de diseño de seis cifras"},
      {"frmParamEsta", {Serie(30, 39400, 11700, 3), Pulsar("bCalcular")}, "caudales cerca de 40 000"},
      {"frmParEstAgru", {Serie(30, 39400, 11700, 3), Pulsar("bCalcular")}, "caudales cerca de 40 000"},
  };
  for (const char* a : kAjustes)
    casos.push_back({a,
                     {Serie(30, 39400, 11700, 3), Pulsar("bCalcular"), Escribir("txtxt", "100"), Pulsar("bQ")},
                     "caudales cerca de 40 000"});
  // The areas of the C table in hectares, on the four design-flood screens.
  for (const char* q : {"frmQmaxRacional", "frmQmaxRacDyckPeschke"})
    casos.push_back({q,
                     {Pestana(1), Escribir("txtac", "12500.75"), Escribir("txts", "3"),
                      Elegir("cboCobertura", "Terrenos cultivados"), Elegir("cboTextura", "Franco arenosa"),
                      Pulsar("bAgregar"), Escribir("txtac", "22400.25"), Escribir("txts", "3"), Pulsar("bAgregar"),
                      Escribir("txtac", "1250.75"), Escribir("txts", "3"), Pulsar("bAgregar"), Pulsar("bCponderado")},
                     "áreas en hectáreas"});
  for (const char* q : {"frmQmaxMacMath", "frmQmaxMacMathDyckPeschke"})
    casos.push_back({q,
                     {Pestana(1), Escribir("txtac", "12500.75"), Escribir("txts", "0"), Elegir("cboCobertura", "100"),
                      Elegir("cboTextura", "Arenosa"), Pulsar("bAgregar"), Escribir("txtac", "22400.25"),
                      Escribir("txts", "1"), Pulsar("bAgregar"), Escribir("txtac", "1250.75"), Escribir("txts", "1"),
                      Pulsar("bAgregar"), Pulsar("bCponderado")},
                     "áreas en hectáreas"});
  QStringList cortes;
  for (const Caso& c : casos) cortes << Revisar(c);
  EXPECT_TRUE(cortes.isEmpty()) << Lista(cortes).toStdString();
}

// The six regression screens at their widest equations (calendar years as X,
// large and tiny Y that bring the exponent form): each equation table shows
// its cells whole, scrolling sideways where it must, and covers no control.
TEST(NumerosEnteros, TablasDeEcuacionesNoCubrenASusVecinos) {
  RegistroPantallas::Instancia().Reiniciar();
  pruebas::RegistroMensajes mensajes;
  const std::pair<const char*, int> pantallas[] = {{"frmRegreLineal", 2}, {"frmEjRegSimple", 2},
                                                   {"frmRegPoli2Gra", 2}, {"frmRegPoli3Gra", 2},
                                                   {"frmRegMul2Var", 3},  {"frmRegMul3Var", 4}};
  struct Datos_ {
    int anno, n;
    double a, b, ruido;
    int decimales;
    const char* que;
  };
  const Datos_ datos[] = {{1990, 10, 1200, 15, 250, 0, "diez lluvias por año"},
                          {1950, 76, 5200, 96, 300, 3, "caudales crecientes 1950-2025"},
                          {1950, 76, 12500, -96, 300, 3, "caudales decrecientes por año"},
                          {1900, 120, 4.0e12, -2.0e10, 3.0e11, 0, "valores de billones"},
                          {1990, 30, 2.0e-6, 1.0e-8, 5.0e-7, 9, "valores diminutos"}};
  QStringList cortes;
  int ecuacionesAnchas = 0;
  for (const auto& [pantalla, columnas] : pantallas)
    for (const Datos_& d : datos) {
      pruebas::PantallaAbierta<Pantalla> p(QString::fromLatin1(pantalla));
      ASSERT_NE(p.w, nullptr);
      ejemplos::Ejecutar(p.w, PorAnno(d.anno, d.n, columnas, d.a, d.b, d.ruido, d.decimales));
      p.Click("bCalcular");
      auto* t = p.C<QTableWidget>("grdecua");
      ASSERT_NE(t, nullptr);
      QApplication::processEvents();
      if (t->horizontalScrollBar()->isVisible()) ++ecuacionesAnchas;
      Revision r(p.w);
      r.Revisar(QString::fromLatin1(pantalla) + ", " + QString::fromUtf8(d.que));
      cortes << r.cortes;
    }
  EXPECT_TRUE(cortes.isEmpty()) << Lista(cortes).toStdString();
  // The data do bring equations wider than the room beside their tables.
  EXPECT_GT(ecuacionesAnchas, 0);
}

namespace {

// Where the window and its tab control stand, and the sizes of every page.
QString Geometria(QWidget* w) {
  QApplication::processEvents();
  QString s = QStringLiteral("ventana %1x%2").arg(w->width()).arg(w->height());
  for (auto* t : w->findChildren<QTabWidget*>()) {
    s += QStringLiteral(" pestañas %1,%2 %3x%4").arg(t->x()).arg(t->y()).arg(t->width()).arg(t->height());
    for (int i = 0; i < t->count(); ++i)
      s += QStringLiteral(" página %1x%2").arg(t->widget(i)->width()).arg(t->widget(i)->height());
  }
  return s;
}

}  // namespace

// The tab screens stand the same after Accesar of 112 rows as after typing
// them.
TEST(NumerosEnteros, PantallasConPestanasIgualesTrasAccesarQueTrasTeclear) {
  RegistroPantallas::Instancia().Reiniciar();
  pruebas::RegistroMensajes mensajes;
  QTemporaryDir dir;
  const std::pair<const char*, const char*> pantallas[] = {{"frmIntensidadMax", "TDI"},
                                                           {"frmDyckPeschkeImax", "X"},
                                                           {"frmAutoregresivo", "X"},
                                                           {"frmAutoregTrans", "X"}};
  for (const auto& [nombre, extension] : pantallas) {
    const QString ruta = dir.filePath(QStringLiteral("datos_%1.%2").arg(nombre, extension));
    QString tecleada;
    {
      pruebas::PantallaAbierta<Pantalla> p(QString::fromLatin1(nombre));
      auto* g = p.w->findChild<GridIngreso*>();
      ASSERT_NE(g, nullptr);
      QApplication::processEvents();
      g->grdt()->setFocus();
      // Trios (or single values) typed cell by cell, each closed by Enter.
      for (int i = 0; i < 112; ++i)
        for (int c = 1; c < g->Cols(); ++c) {
          // The first key opens the cell's editor, which takes the rest.
          const QString v = QString::number(10 + 3 * i + c);
          QTest::keyClicks(g->grdt(), v.left(1));
          QTest::keyClicks(g->txtt(), v.mid(1));
          QTest::keyClick(g->txtt(), Qt::Key_Return);
        }
      ASSERT_EQ(g->NumDatos(), 112) << nombre;
      tecleada = Geometria(p.w);
      pruebas::RespuestasDialogo d({ruta});
      p.Click("bCrear");
    }
    RegistroPantallas::Instancia().Reiniciar();
    pruebas::PantallaAbierta<Pantalla> p(QString::fromLatin1(nombre));
    const QString abierta = Geometria(p.w);
    {
      pruebas::RespuestasDialogo d({ruta});
      p.Click("bAccesar");
    }
    ASSERT_EQ(p.w->findChild<GridIngreso*>()->NumDatos(), 112) << nombre << mensajes.Textos().join("|").toStdString();
    EXPECT_EQ(Geometria(p.w).toStdString(), tecleada.toStdString()) << nombre;
    EXPECT_EQ(Geometria(p.w).toStdString(), abierta.toStdString()) << nombre;
  }
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
}

// A number past the ordinary magnitudes: its box shows the start, marks the
// cut and holds the whole number in its tooltip; a number that fits shows
// as before. While the user edits the box it scrolls freely.
TEST(NumerosEnteros, CajaDemasiadoEstrechaMuestraElInicioYMarcaElCorte) {
  QWidget ventana;
  ventana.resize(300, 100);
  auto* caja = new QLineEdit(&ventana);
  caja->setGeometry(10, 10, 60, 24);
  caja->setAlignment(Qt::AlignCenter);
  caja->setToolTip(QStringLiteral("Media"));
  auto* otra = new QLineEdit(&ventana);
  otra->setGeometry(10, 50, 60, 24);
  MostrarInicioEnCajas(&ventana);
  ventana.show();
  QApplication::processEvents();
  QLabel* marca = caja->findChild<QLabel*>(QStringLiteral("marcaCorte"));
  ASSERT_NE(marca, nullptr);

  otra->setFocus();
  caja->setText(QStringLiteral("5952553.4651"));
  EXPECT_EQ(caja->cursorPosition(), 0);
  EXPECT_TRUE(marca->isVisible());
  EXPECT_EQ(caja->toolTip(), QStringLiteral("5952553.4651"));
  // The mark stands inside the box, at its right edge, over no text.
  EXPECT_TRUE(caja->rect().contains(marca->geometry()));
  EXPECT_GE(caja->textMargins().right(), marca->width());

  caja->setText(QStringLiteral("12.5"));
  EXPECT_FALSE(marca->isVisible());
  EXPECT_EQ(caja->toolTip(), QStringLiteral("Media"));
  EXPECT_EQ(caja->textMargins().right(), 0);

  // Typing: the box is the user's while it has the focus.
  caja->setText(QStringLiteral("5952553.4651"));
  caja->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(marca->isVisible());
  QTest::keyClick(caja, Qt::Key_End);
  EXPECT_EQ(caja->cursorPosition(), caja->text().size());
  otra->setFocus();
  QApplication::processEvents();
  EXPECT_TRUE(marca->isVisible());
  EXPECT_EQ(caja->cursorPosition(), 0);
}

// On a screen: the Normal fit of flows of ten digits shows each parameter's
// start, never its end alone.
TEST(NumerosEnteros, AjusteDeCaudalesEnormesMuestraElInicioDeCadaParametro) {
  RegistroPantallas::Instancia().Reiniciar();
  pruebas::RegistroMensajes mensajes;
  pruebas::PantallaAbierta<Pantalla> p(QStringLiteral("frmDisNormal"));
  ejemplos::Ejecutar(p.w, Serie(30, 3.94e9, 1.17e9, 3));
  p.Click("bCalcular");
  QApplication::processEvents();
  int cortadas = 0;
  for (const char* nombre : {"txtux", "txtsx", "txtmedial", "txtsl"}) {
    auto* c = p.C<QLineEdit>(nombre);
    ASSERT_NE(c, nullptr);
    ASSERT_FALSE(c->text().isEmpty()) << nombre;
    auto* marca = c->findChild<QLabel*>(QStringLiteral("marcaCorte"));
    ASSERT_NE(marca, nullptr) << nombre;
    if (!marca->isVisible()) continue;
    ++cortadas;
    EXPECT_EQ(c->cursorPosition(), 0) << nombre;
    EXPECT_EQ(c->toolTip(), c->text()) << nombre;
  }
  EXPECT_GT(cortadas, 0);
}

// A result table whose columns outgrow the room beside it stops at its
// neighbour and scrolls sideways; showing all its rows, it grows by the
// scroll bar when the room below allows.
TEST(NumerosEnteros, TablaQueCreceSeDetieneAnteSuVecinoYSeDesplaza) {
  QWidget ventana;
  ventana.resize(700, 300);
  auto* t = CrearTablaResultados(&ventana, "grdecua");
  FormatearTabla(t, {QStringLiteral("Ecuación"), "R", "R^2", "Se"}, {3400, 1050, 1050, 1050}, 1, 1, false);
  t->move(10, 10);
  auto* vecino = new QWidget(&ventana);
  vecino->setGeometry(t->geometry().right() + 40, 0, 100, 200);
  ventana.show();
  QApplication::processEvents();
  const int alto = t->height();
  FijarTextoTabla(t, 1, 0,
                  QStringLiteral("Y = 2272629136.0176 -3423801.1120 * X +1719.3457 * X ^2-0.2878 * X ^3"));
  FijarTextoTabla(t, 1, 3, QStringLiteral("271.3373"));
  AnchoMinimoTitulos(t);
  QApplication::processEvents();
  EXPECT_FALSE(t->geometry().intersects(vecino->geometry()));
  EXPECT_GT(t->geometry().right(), vecino->x() - 10);  // it took the room there was
  EXPECT_TRUE(t->horizontalScrollBar()->isVisible());
  EXPECT_GT(t->height(), alto);
  // The whole row shows above the bar.
  EXPECT_GE(t->viewport()->height(), t->rowHeight(0));
  // Without a neighbour, within its container, it simply widens.
  vecino->hide();
  FormatearTabla(t, {QStringLiteral("Ecuación"), "R", "R^2", "Se"}, {3400, 1050, 1050, 1050}, 1, 1, false);
  FijarTextoTabla(t, 1, 0, QStringLiteral("Y = 3597698700.0909 -5415818.4848 * X"));
  AnchoMinimoTitulos(t);
  QApplication::processEvents();
  EXPECT_FALSE(t->horizontalScrollBar()->isVisible());
  EXPECT_EQ(t->height(), alto);
}
