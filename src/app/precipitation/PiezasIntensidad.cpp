#include "precipitation/PiezasIntensidad.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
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

PaginasIntensidad MontarPaginas(Pantalla* p, QWidget* z, QTabWidget*& tab, bool conArchivos,
                                int anchoTwips) {
  PaginasIntensidad r;
  z->setMinimumSize(TwipsAPixeles(anchoTwips, z), TwipsAPixeles(kAltoZona, z));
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
  Colocar(h->Graph1(), 5760, 240, 5640, 6600);
}

namespace {

class FiltroNumerico : public QObject {
 public:
  FiltroNumerico(QLineEdit* caja, QWidget* siguiente) : QObject(caja), caja_(caja), siguiente_(siguiente) {}

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto != caja_ || evento->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      if (siguiente_) siguiente_->setFocus();
      return true;
    }
    // Keys that type nothing (movement, Tab, Delete, Backspace, shortcuts)
    // keep their usual work.
    if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete ||
        (k->modifiers() & Qt::ControlModifier))
      return false;
    const QString t = k->text();
    if (t.isEmpty() || !t.at(0).isPrint()) return false;
    const QChar c = t.at(0);
    if (c.unicode() < 128 && c.isDigit()) return false;
    if (c == QLatin1Char('.') && !caja_->text().contains(QLatin1Char('.'))) return false;
    return true;
  }

 private:
  QLineEdit* caja_;
  QWidget* siguiente_;
};

}  // namespace

void FiltrarTeclasNumericas(QLineEdit* caja, QWidget* siguiente) {
  caja->installEventFilter(new FiltroNumerico(caja, siguiente));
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
