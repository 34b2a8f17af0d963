#pragma once
// Layout shared by the maximum-intensity screens and the storm screen: the
// tab control with its two pages over the button frames, labels placed in
// twips, the action frame without a sort button, and the one-pass filling of
// the result tables.
#include <QString>

#include "app/pantalla/BotonesParametros.h"
#include "core/statistics/PantallasParametros.h"

class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;
class QWidget;

namespace pluvi {

class Pantalla;
class HerramientasIntensidad;

// The two frames along the bottom: Calc&ular, &Graficar, &Limpiar, &Imprimir,
// &Menú Principal; "Archivos y resultados:" with the file buttons (when the
// screen has a data file) and &Reporte; the calculator between them.
BotonesParametros MontarBotonesCalculo(Pantalla* p, QWidget* zona, bool conArchivos);

struct PaginasIntensidad {
  QTabWidget* tab = nullptr;
  QWidget* pagina1 = nullptr;
  QWidget* pagina2 = nullptr;
  BotonesParametros botones;
};

// Sizes the screen's zone, places the tab control SSTab1 (built here when
// `tab` is null, with the pages "Ingreso de datos y cálculo ecuación Imax"
// and "Resultados y gráfico Imax-D-T") and the button frames below it.
PaginasIntensidad MontarPaginas(Pantalla* p, QWidget* zona, QTabWidget*& tab,
                                bool conArchivos = true, int anchoTwips = 11880);

// Places the second page's pieces: the table's title, the table, its
// button and the graph.
void ColocarPagina2(HerramientasIntensidad* h);

// Writes the rows of a result table in one pass; the table then holds
// exactly these rows (at least `minimoFilas`), so nothing of a longer earlier
// result stays.
void LlenarTablaResultados(QTableWidget* t, const FilasTexto& filas, int minimoFilas);

QLabel* EtiquetaIntensidad(QWidget* padre, const char* nombre, const QString& texto,
                           const char* estilo, int x, int y, int ancho = 0, int alto = 0);

}  // namespace pluvi
