// Every screen reads whole: at opening, and after its help example has been
// typed, calculated and graphed, no text a user sees is cut by its control.
// Font metrics and the style's own text rectangles decide, never guessed
// pixels: a caption wider than its control, a control past its container, a
// table showing part of a row or column, a title (the grid's corner title
// too) or a cell wider than its column, a box too narrow for its value.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "Ayudantes.h"
#include "EjemplosAyuda.h"
#include "RevisionTextos.h"
#include "app/comun/TablasResultados.h"
#include "app/grid/GridIngreso.h"
#include "app/shell/Catalogo.h"
#include "app/pantalla/Pantalla.h"
#include "app/pantalla/RegistroPantallas.h"

using namespace pluvi;
using namespace revision;

TEST(TextosEnteros, CadaPantallaAlAbrir) {
  RegistroPantallas::Instancia().Reiniciar();
  pruebas::RegistroMensajes mensajes;
  QStringList cortes;
  int vistas = 0;
  for (const EntradaCatalogo& e : CatalogoPantallas()) {
    pruebas::PantallaAbierta<Pantalla> p(QString::fromUtf8(e.nombre));
    ASSERT_NE(p.w, nullptr) << e.nombre;
    Revision r(p.w);
    r.RevisarPaginas(QStringLiteral("al abrir"));
    cortes << r.cortes;
    ++vistas;
  }
  EXPECT_EQ(vistas, static_cast<int>(CatalogoPantallas().size()));
  EXPECT_TRUE(cortes.isEmpty()) << Lista(cortes).toStdString();
}

TEST(TextosEnteros, CadaPantallaConSuEjemploCalculadoYGraficado) {
  RegistroPantallas::Instancia().Reiniciar();
  pruebas::RegistroMensajes mensajes;
  QStringList cortes;
  QSet<QString> pantallas;
  for (const ejemplos::Ejemplo& e : ejemplos::Ejemplos()) {
    pruebas::PantallaAbierta<Pantalla> p(QString::fromLatin1(e.pantalla));
    ASSERT_NE(p.w, nullptr) << e.pantalla;
    for (const ejemplos::Paso& paso : e.pasos) ejemplos::Ejecutar(p.w, paso);
    Revision r(p.w);
    r.Revisar(QStringLiteral("tras su ejemplo"));
    PulsarSiHay(p.w, "bGraficar");
    r.RevisarPaginas(QStringLiteral("tras graficar"));
    cortes << r.cortes;
    pantallas.insert(QString::fromLatin1(e.pantalla));
  }
  // Every screen of the catalogue is seen with its example.
  QStringList sinEjemplo;
  for (const EntradaCatalogo& e : CatalogoPantallas())
    if (!pantallas.contains(QString::fromUtf8(e.nombre))) sinEjemplo << QString::fromUtf8(e.nombre);
  EXPECT_TRUE(sinEjemplo.isEmpty()) << Lista(sinEjemplo).toStdString();
  EXPECT_EQ(pantallas.size(), static_cast<qsizetype>(CatalogoPantallas().size()));
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  EXPECT_TRUE(cortes.isEmpty()) << Lista(cortes).toStdString();
}

// Nash's sums grow with the series: forty years of floods give sums of seven
// digits and more, and their boxes still show them whole.
TEST(TextosEnteros, SumasDeNashConUnaSerieLarga) {
  RegistroPantallas::Instancia().Reiniciar();
  pruebas::RegistroMensajes mensajes;
  pruebas::PantallaAbierta<Pantalla> p(QStringLiteral("frmQmaxNash"));
  ASSERT_NE(p.w, nullptr);
  std::vector<std::vector<QString>> filas;
  for (int i = 0; i < 40; ++i) filas.push_back({QString::number(150 + (i * 37) % 131) + ".35"});
  p.w->findChild<GridIngreso*>()->CargarFilas(filas);
  p.C<QLineEdit>("txtTdato")->setText("50");
  p.Click("bCalcular");
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  EXPECT_GT(p.C<QLineEdit>("txtSQ2")->text().toDouble(), 1e6) << p.C<QLineEdit>("txtSQ2")->text().toStdString();
  EXPECT_TRUE(p.C<QLineEdit>("txtSQX")->text().startsWith('-'));
  Revision r(p.w);
  r.Revisar(QStringLiteral("serie de cuarenta años"));
  EXPECT_TRUE(r.cortes.isEmpty()) << Lista(r.cortes).toStdString();
}

// The walk sees each kind of cut it looks for: a window with one control cut
// each way, and one control of each kind that shows whole.
TEST(TextosEnteros, LaRevisionVeCadaCorte) {
  QWidget ventana;
  ventana.setObjectName("prueba");
  ventana.resize(700, 400);
  auto* nota = new QLabel(QStringLiteral("Nota:"), &ventana);
  nota->setObjectName("lblNota");
  nota->setStyleSheet("font-weight: bold;");
  nota->setGeometry(10, 10, nota->fontMetrics().horizontalAdvance("Nota") - 4, 20);
  auto* bien = new QLabel(QStringLiteral("Nota:"), &ventana);
  bien->setObjectName("lblBien");
  bien->move(10, 40);
  bien->adjustSize();
  auto* caja = new QLineEdit(QStringLiteral("1364494.35"), &ventana);
  caja->setObjectName("txtSQ2");
  caja->setGeometry(10, 70, 50, 22);
  auto* provincias = new QRadioButton(QStringLiteral("Provincias"), &ventana);
  provincias->setObjectName("optProvincias");
  provincias->move(10, 100);
  provincias->adjustSize();
  auto* costa = new QLabel(QStringLiteral("Costa Rica"), &ventana);
  costa->setObjectName("lblCosta");
  costa->move(provincias->geometry().right() + 1, 100);
  costa->adjustSize();
  auto* boton = new QPushButton(QStringLiteral("Cálculo valores I,D,T"), &ventana);
  boton->setObjectName("bLargo");
  boton->setGeometry(10, 130, 60, 26);
  auto* afuera = new QLabel(QStringLiteral("x"), &ventana);
  afuera->setObjectName("lblAfuera");
  afuera->setGeometry(690, 380, 30, 30);
  auto* tabla = CrearTablaResultados(&ventana, "grdCorta");
  FormatearTabla(tabla, {QStringLiteral("Tiempo parcial (min)"), "I"}, {600, 600}, 10, 3, true);
  tabla->setColumnWidth(0, 30);
  FijarTextoTabla(tabla, 1, 1, QStringLiteral("Polinomio 3er grado"));
  tabla->setFixedHeight(tabla->height() + tabla->verticalHeader()->defaultSectionSize() / 2);
  tabla->move(200, 10);
  auto* contenedor = new QWidget(&ventana);
  contenedor->setGeometry(200, 200, 480, 190);
  GridIngreso grid(QStringLiteral("frmRegMul3Var"), contenedor);
  grid.grdt()->verticalHeader()->setFixedWidth(20);
  ventana.show();
  Revision r(&ventana);
  r.Revisar(QStringLiteral("prueba"));
  const QString todo = r.cortes.join("\n");
  for (const char* esperado : {"lblNota: \"Nota:\"", "txtSQ2: \"1364494.35\"", "optProvincias: se cruza con",
                               "bLargo: \"Cálculo valores I,D,T\"", "lblAfuera: sale de su contenedor",
                               "título \"Tiempo parcial (min)\"", "celda \"Polinomio 3er grado\"",
                               "grdCorta: muestra parte de una fila", "título de la esquina \"Cuarteto\""})
    EXPECT_TRUE(todo.contains(QString::fromUtf8(esperado))) << esperado << "\n" << todo.toStdString();
  EXPECT_FALSE(todo.contains("lblBien")) << todo.toStdString();
}
