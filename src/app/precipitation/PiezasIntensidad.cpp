/*
 * Lays out the pieces the maximum-intensity screens have in common and fills their result tables.
 * MontarPaginas sizes the zone, supplies the two-page tab and adds the buttons; ColocarPagina2
 * then arranges the tools on the second page, measuring the tab that holds them, so the tab has to
 * be in place first.
 */
#include "app/precipitation/PiezasIntensidad.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QLabel>
#include <QLayout>
#include <QTabWidget>
#include <QTableWidget>
#include <vector>

#include "app/plataforma/Grafico.h"
#include "app/plataforma/Twips.h"
#include "app/precipitation/HerramientasIntensidad.h"
#include "app/pantalla/Pantalla.h"
#include "app/pantalla/BotonesParametros.h"
#include "app/comun/Colocacion.h"
#include "app/comun/TablasResultados.h"
#include "app/comun/TextoQt.h"
#include "core/statistics/PantallasParametros.h"

namespace pluvi {

BotonesParametros MontarBotonesCalculo(Pantalla* p, QWidget* z, bool conArchivos) {
  BotonesParametros b = MontarBotones(p, z, true, false);
  if (!conArchivos) {
    delete b.bCrear;
    delete b.bAccesar;
    delete b.bCargarExcel;
    // The returned struct must not carry pointers to the deleted buttons; callers can test for
    // null before connecting.
    b.bCrear = b.bAccesar = b.bCargarExcel = nullptr;
    auto* frame7 = qobject_cast<QGroupBox*>(p->bReporte()->parentWidget());
    if (frame7) {
      frame7->setTitle(QStringLiteral("Resultados:"));
      Colocar(frame7, 7200, kFilaBotones, 1270, 1215);
    }
    Colocar(p->bReporte(), 120, 240, 1030, 855);
  }
  return b;
}

PaginasIntensidad MontarPaginas(Pantalla* p, QWidget* z, QTabWidget*& tab, bool conArchivos,
                                int anchoTwips) {
  PaginasIntensidad r;
  z->setMinimumSize(TwipsAPixeles(anchoTwips, z), TwipsAPixeles(kAltoZona, z));
  // A tab passed in is used as it is and must already have two pages, since widget(0) and
  // widget(1) are handed out below. One built here is also returned through the reference.
  if (!tab) {
    tab = new QTabWidget(z);
    tab->setObjectName(QStringLiteral("SSTab1"));
    tab->addTab(new QWidget, QStringLiteral("Ingreso de datos y cálculo ecuación Imax"));
    tab->addTab(new QWidget, QStringLiteral("Resultados y gráfico Imax-D-T"));
  }
  Colocar(tab, 120, 60, anchoTwips - 240, kFilaBotones - 120);
  r.tab = tab;
  r.pagina1 = tab->widget(0);
  r.pagina2 = tab->widget(1);
  r.botones = MontarBotonesCalculo(p, z, conArchivos);
  return r;
}

void ColocarPagina2(HerramientasIntensidad* h) {
  Colocar(h->lblTabla(), 240, 240, 5400, 480);
  Colocar(h->grdImaxTD(), 240, 840);
  const int bajoTabla = PixelesATwips(h->grdImaxTD()->geometry().bottom(), h->grdImaxTD());
  Colocar(h->bCalPreviosIDT(), 240, bajoTabla + 240, 2400, 480);
  // The graph takes the rest of the page's width.
  const QWidget* tab = h->Graph1()->parentWidget();
  while (tab && !qobject_cast<const QTabWidget*>(tab)) tab = tab->parentWidget();
  const int anchoPagina = tab ? PixelesATwips(tab->width(), tab) : 0;
  // The 6120 twips are the graph's left edge, 5760, plus a margin of 360. A tab 11640 wide would
  // leave 5520, so the minimum of 5640 applies; one 13000 wide gives 6880.
  Colocar(h->Graph1(), 5760, 240, std::max(5640, anchoPagina - 6120), 6600);
}

void LlenarTablaResultados(QTableWidget* t, const FilasTexto& filas, int minimoFilas) {
  t->setUpdatesEnabled(false);
  t->clearContents();
  const int n = static_cast<int>(filas.size());
  // With 3 rows and a minimum of 12 the table keeps 12, the last nine blank.
  t->setRowCount(std::max(n, minimoFilas));
  if (n > 0) {
    // One change notice for the whole table instead of one per cell.
    const QSignalBlocker bloqueo(t->model());
    const int columnas = t->columnCount();
    // One pattern item per column carries the alignment, and cells are cloned from it.
    // FijarTextoTabla counts data rows from 1, so its row 1 is item(0, c) here.
    std::vector<QTableWidgetItem> modelo(static_cast<std::size_t>(columnas));
    for (int c = 0; c < columnas; ++c) {
      // The column's alignment, as FijarTextoTabla gives it.
      FijarTextoTabla(t, 1, c, QString());
      modelo[c].setTextAlignment(Qt::Alignment(t->item(0, c)->textAlignment()));
    }
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < std::min(columnas, static_cast<int>(filas[r].size())); ++c) {
        auto* i = modelo[c].clone();
        i->setText(Q(filas[r][c]));
        t->setItem(r, c, i);
      }
  }
  // Must stay outside the block above: while the blocker lives, this notice would be swallowed too
  // and the view would not learn of the new cells.
  if (n > 0 && t->columnCount() > 0)
    emit t->model()->dataChanged(t->model()->index(0, 0), t->model()->index(n - 1, t->columnCount() - 1));
  t->setUpdatesEnabled(true);
}

QLabel* EtiquetaIntensidad(QWidget* padre, const char* nombre, const QString& texto,
                           const char* estilo, int x, int y, int ancho, int alto) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(QString::fromLatin1(nombre));
  l->setStyleSheet(QString::fromLatin1(estilo));
  if (ancho > 0) l->setWordWrap(true);
  Colocar(l, x, y, ancho, alto);
  return l;
}

}  // namespace pluvi
