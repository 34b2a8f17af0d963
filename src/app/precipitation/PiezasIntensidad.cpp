#include "precipitation/PiezasIntensidad.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QTabWidget>
#include <QTableWidget>

#include "plataforma/Grafico.h"
#include "plataforma/Twips.h"
#include "precipitation/HerramientasIntensidad.h"
#include "shell/Pantalla.h"

namespace pluvi {

BotonesParametros MontarBotonesCalculo(Pantalla* p, QWidget* z, bool conArchivos) {
  BotonesParametros b = MontarBotones(p, z, true);
  // These screens sort nothing: the action buttons share the frame.
  delete b.bOrdenar;
  b.bOrdenar = nullptr;
  QPushButton* fila6[] = {b.bCalcular, b.bGraficar, b.bLimpiar, p->bImprimir(), p->bMenu()};
  const int ancho = (6255 - 240) / 5;
  for (int i = 0; i < 5; ++i) Colocar(fila6[i], 120 + ancho * i, 240, ancho - 40, 855);
  if (!conArchivos) {
    delete b.bCrear;
    delete b.bAccesar;
    delete b.bCargarExcel;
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

PaginasIntensidad MontarPaginas(Pantalla* p, QWidget* z, QTabWidget*& tab, bool conArchivos) {
  PaginasIntensidad r;
  z->setMinimumSize(TwipsAPixeles(11880, z), TwipsAPixeles(kAltoZona, z));
  if (!tab) {
    tab = new QTabWidget(z);
    tab->setObjectName(QStringLiteral("SSTab1"));
    tab->addTab(new QWidget, QStringLiteral("Ingreso de datos y cálculo ecuación Imax"));
    tab->addTab(new QWidget, QStringLiteral("Resultados y gráfico Imax-D-T"));
  }
  Colocar(tab, 120, 60, 11640, kFilaBotones - 120);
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
  Colocar(h->Graph1(), 5760, 240, 5640, 6600);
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
