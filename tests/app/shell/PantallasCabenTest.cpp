// Every screen of the catalogue fits a 1366x768 laptop screen: its window,
// frame included, is at most 1340x700 when it opens and after its graph is
// drawn, and never asks for more as its minimum.
#include <QAbstractButton>
#include <QApplication>
#include <QLayout>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "Ayudantes.h"
#include "app/grid/GridIngreso.h"
#include "app/plataforma/Grafico.h"
#include "app/shell/Catalogo.h"
#include "app/pantalla/Pantalla.h"
#include "app/pantalla/RegistroPantallas.h"

using namespace pluvi;

namespace {

constexpr int kAnchoMaximo = 1340;
constexpr int kAltoMaximo = 700;

// A plausible positive series in every data column of the screen's grid.
void LlenarGrid(GridIngreso* g) {
  std::vector<std::vector<QString>> filas;
  for (int i = 0; i < 30; ++i) {
    std::vector<QString> fila;
    for (int c = 1; c < g->Cols(); ++c) fila.push_back(QString::number(100 + ((i * 37 + c * 11) % 53) * 3.5));
    filas.push_back(fila);
  }
  g->CargarFilas(filas);
}

void Pulsar(QWidget* w, const char* nombre) {
  for (auto* b : w->findChildren<QAbstractButton*>(QString::fromLatin1(nombre)))
    if (b->isEnabled()) b->click();
}

void ComprobarTamano(QWidget* w, const QString& momento) {
  QApplication::processEvents();
  if (w->layout()) w->layout()->activate();
  const QSize marco = w->frameGeometry().size();
  EXPECT_LE(marco.width(), kAnchoMaximo) << w->objectName().toStdString() << " " << momento.toStdString();
  EXPECT_LE(marco.height(), kAltoMaximo) << w->objectName().toStdString() << " " << momento.toStdString();
  const QSize minimo = w->minimumSizeHint().expandedTo(w->minimumSize());
  EXPECT_LE(minimo.width(), kAnchoMaximo) << w->objectName().toStdString() << " minimum " << momento.toStdString();
  EXPECT_LE(minimo.height(), kAltoMaximo) << w->objectName().toStdString() << " minimum " << momento.toStdString();
}

TEST(PantallasCaben, CadaPantallaDelCatalogoCabeAntesYDespuesDeGraficar) {
  RegistroPantallas::Instancia().Reiniciar();
  pruebas::RegistroMensajes mensajes;
  int vistas = 0;
  for (const EntradaCatalogo& e : CatalogoPantallas()) {
    const QString nombre = QString::fromUtf8(e.nombre);
    pruebas::PantallaAbierta<Pantalla> p(nombre);
    ASSERT_NE(p.w, nullptr) << e.nombre;
    ComprobarTamano(p.w, QStringLiteral("al abrir"));
    if (auto* g = p.w->findChild<GridIngreso*>()) LlenarGrid(g);
    Pulsar(p.w, "bCalcular");
    Pulsar(p.w, "bGraficar");
    ComprobarTamano(p.w, QStringLiteral("tras graficar"));
    // Whatever graph the screen has, shown, on every page of its tabs.
    for (auto* g : p.w->findChildren<Grafico*>()) g->show();
    for (auto* t : p.w->findChildren<QTabWidget*>())
      for (int i = 0; i < t->count(); ++i) {
        t->setCurrentIndex(i);
        ComprobarTamano(p.w, QStringLiteral("pagina %1 con grafico").arg(i));
      }
    ComprobarTamano(p.w, QStringLiteral("con grafico visible"));
    ++vistas;
  }
  EXPECT_EQ(vistas, static_cast<int>(CatalogoPantallas().size()));
  EXPECT_EQ(vistas, 40);
}

}  // namespace
