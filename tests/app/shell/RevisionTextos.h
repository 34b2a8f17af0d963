#pragma once
// The readability walk of the window tests: every visible control of a window
// against its text, by font metrics and the style's own text rectangles. A
// caption wider than its control, a control past its container or over a
// neighbour, a table showing part of a row or column, a title (the grid's
// corner title too) or a cell wider than its column, a box too narrow for its
// value: each is named with the moment it was seen.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "Ayudantes.h"
#include "EjemplosAyuda.h"
#include "app/pantalla/BotonesParametros.h"
#include "app/comun/TablasResultados.h"
#include "app/grid/GridIngreso.h"
#include "app/plataforma/Grafico.h"
#include "app/shell/Catalogo.h"
#include "app/pantalla/Pantalla.h"
#include "app/pantalla/RegistroPantallas.h"

namespace revision {

using namespace pluvi;

// A caption as drawn: "&&" is one ampersand, a single "&" marks the access key.
inline QString SinAcceso(const QString& t) {
  QString r;
  for (int i = 0; i < t.size(); ++i) {
    if (t[i] == '&' && i + 1 < t.size()) {
      ++i;
      r += t[i];
    } else if (t[i] != '&') {
      r += t[i];
    }
  }
  return r;
}

// Blanks at the end of a text show nothing: they may run past the control.
inline QString SinBlancosFinales(QString t) {
  while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
  return t;
}

// Width and height a text takes on one or more explicit lines.
inline QSize TamanoTexto(const QFontMetrics& fm, const QString& texto) {
  return fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, texto).size();
}

inline QString Nombre(const QWidget* w) {
  QString n = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
  if (const QWidget* p = w->parentWidget(); p && !p->objectName().isEmpty()) n = p->objectName() + "/" + n;
  return n;
}

// Inside a composite control (a table's viewport and bars, a list's line
// edit, a chart, a tab bar): the composite is checked as one piece.
inline bool Interno(const QWidget* w, const QWidget* ventana) {
  for (const QWidget* p = w->parentWidget(); p && p != ventana; p = p->parentWidget())
    if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QComboBox*>(p) ||
        qobject_cast<const QTabBar*>(p) || qobject_cast<const Grafico*>(p) || qobject_cast<const QStatusBar*>(p) ||
        qobject_cast<const QMenu*>(p))
      return true;
  return false;
}

class Revision {
 public:
  explicit Revision(QWidget* ventana) : ventana_(ventana) {}

  // Every visible control of the window as it stands now.
  void Revisar(const QString& momento) {
    QApplication::processEvents();
    momento_ = momento;
    for (QWidget* w : ventana_->findChildren<QWidget*>()) {
      if (!w->isVisible() || Interno(w, ventana_) || w->objectName() == "txtt") continue;
      w->ensurePolished();
      Contenido(w);
      if (auto* l = qobject_cast<QLabel*>(w)) Etiqueta(l);
      else if (auto* c = qobject_cast<QLineEdit*>(w)) Caja(c);
      else if (auto* b = qobject_cast<QPushButton*>(w)) Boton(b);
      else if (auto* o = qobject_cast<QRadioButton*>(w)) Opcion(o);
      else if (auto* k = qobject_cast<QCheckBox*>(w)) Opcion(k);
      else if (auto* g = qobject_cast<QGroupBox*>(w)) Marco(g);
      else if (auto* x = qobject_cast<QComboBox*>(w)) Lista(x);
      else if (auto* t = qobject_cast<QTableWidget*>(w)) Tabla(t);
      else if (auto* p = qobject_cast<QTabWidget*>(w)) Pestanas(p);
    }
    Solapes();
  }

  // The same on every page of the screen's tabs.
  void RevisarPaginas(const QString& momento) {
    Revisar(momento);
    for (auto* t : ventana_->findChildren<QTabWidget*>()) {
      const int actual = t->currentIndex();
      for (int i = 0; i < t->count(); ++i) {
        t->setCurrentIndex(i);
        Revisar(momento + QStringLiteral(", página %1").arg(i));
      }
      t->setCurrentIndex(actual);
    }
  }

  QStringList cortes;

 private:
  void Corte(const QWidget* w, const QString& que) {
    const QString t = ventana_->objectName() + " " + Nombre(w) + ": " + que;
    if (!vistos_.contains(t)) {
      vistos_.insert(t);
      cortes << t + " (" + momento_ + ")";
    }
  }

  // A control lies whole inside its container.
  void Contenido(QWidget* w) {
    const QWidget* p = w->parentWidget();
    if (!p || w->isWindow()) return;
    if (!p->rect().contains(w->geometry()))
      Corte(w, QStringLiteral("sale de su contenedor (%1,%2 %3x%4 en %5x%6)")
                   .arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height()).arg(p->width()).arg(p->height()));
  }

  // A control of the screen's own (not a container of the layout).
  static bool Pieza(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QGroupBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const Grafico*>(w) || w->objectName().startsWith("Picture") ||
           w->objectName().startsWith("pic");
  }

  // No two controls of one container cover each other, and two captions
  // side by side keep a gap between them ("Provincias" "Costa Rica").
  void Solapes() {
    QList<QWidget*> piezas;
    for (QWidget* w : ventana_->findChildren<QWidget*>())
      if (w->isVisible() && !Interno(w, ventana_) && w->objectName() != "txtt" && Pieza(w)) piezas << w;
    for (int i = 0; i < piezas.size(); ++i)
      for (int j = i + 1; j < piezas.size(); ++j) {
        QWidget* a = piezas[i];
        QWidget* b = piezas[j];
        if (a->parentWidget() != b->parentWidget()) continue;
        // Two names that share one place by design: the upper one paints its
        // background and covers the other whole.
        if (qobject_cast<QLabel*>(a) && qobject_cast<QLabel*>(b) && a->geometry() == b->geometry() &&
            a->autoFillBackground() && b->autoFillBackground())
          continue;
        const bool textos = qobject_cast<QLabel*>(a) || qobject_cast<QLabel*>(b);
        const QRect ra = textos ? a->geometry().adjusted(-1, 0, 1, 0) : a->geometry();
        if (ra.intersects(b->geometry()))
          Corte(a, QStringLiteral("se cruza con %1").arg(Nombre(b)));
      }
  }

  void Etiqueta(QLabel* l) {
    if (l->text().isEmpty() || !l->pixmap().isNull()) return;
    QString texto = SinBlancosFinales(l->text());
    if (Qt::mightBeRichText(texto) || l->textFormat() == Qt::RichText) return;
    if (l->buddy()) texto = SinAcceso(texto);
    const QFontMetrics fm(l->font());
    QRect area = l->contentsRect();
    const int m = l->margin();
    area.adjust(m, m, -m, -m);
    QSize necesario;
    if (l->wordWrap())
      necesario = fm.boundingRect(QRect(0, 0, area.width(), 100000), Qt::TextWordWrap | Qt::AlignLeft, texto).size();
    else
      necesario = TamanoTexto(fm, texto);
    if (necesario.width() > area.width() || necesario.height() > area.height())
      Corte(l, QStringLiteral("\"%1\" pide %2x%3, tiene %4x%5")
                   .arg(texto).arg(necesario.width()).arg(necesario.height()).arg(area.width()).arg(area.height()));
  }

  void Caja(QLineEdit* c) {
    if (c->text().isEmpty() || c->echoMode() != QLineEdit::Normal) return;
    const int marco = c->hasFrame() ? c->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, c) : 0;
    const QMargins m = c->textMargins();
    // The line edit keeps two pixels on each side of its text.
    const int disponible = c->width() - 2 * marco - m.left() - m.right() - 4;
    const int necesario = c->fontMetrics().horizontalAdvance(c->text());
    if (necesario > disponible)
      Corte(c, QStringLiteral("\"%1\" pide %2, tiene %3").arg(c->text()).arg(necesario).arg(disponible));
  }

  void Boton(QPushButton* b) {
    if (b->text().isEmpty()) return;
    if (b->property("leyendaPartida").toBool()) {
      // The frames' picture buttons break their caption between words.
      if (!LeyendaCabeEnBoton(b)) Corte(b, QStringLiteral("\"%1\" no cabe en el botón").arg(b->text()));
      return;
    }
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    o.icon = b->icon();
    o.iconSize = b->iconSize();
    const QRect area = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
    const QSize texto = TamanoTexto(b->fontMetrics(), SinAcceso(b->text()));
    const int necesario = texto.width() + (b->icon().isNull() ? 0 : b->iconSize().width() + 4);
    if (necesario > area.width() || texto.height() > area.height())
      Corte(b, QStringLiteral("\"%1\" pide %2, tiene %3").arg(b->text()).arg(necesario).arg(area.width()));
  }

  void Opcion(QAbstractButton* b) {
    if (b->text().isEmpty()) return;
    const QSize pide = b->sizeHint();
    if (pide.width() > b->width() || b->fontMetrics().height() > b->height())
      Corte(b, QStringLiteral("\"%1\" pide %2x%3, tiene %4x%5")
                   .arg(b->text()).arg(pide.width()).arg(pide.height()).arg(b->width()).arg(b->height()));
  }

  void Marco(QGroupBox* g) {
    if (g->title().isEmpty()) return;
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = g->title();
    o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    o.textAlignment = g->alignment();
    o.lineWidth = 1;
    const QRect titulo = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
    if (!g->rect().contains(titulo)) Corte(g, QStringLiteral("título \"%1\" más ancho que el marco").arg(g->title()));
  }

  void Lista(QComboBox* x) {
    const QString texto = x->currentText();
    if (texto.isEmpty()) return;
    QStyleOptionComboBox o;
    o.initFrom(x);
    o.editable = x->isEditable();
    o.currentText = texto;
    o.frame = x->hasFrame();
    const QRect area = x->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, x);
    const int necesario = x->fontMetrics().horizontalAdvance(texto) + 4;
    if (necesario > area.width())
      Corte(x, QStringLiteral("\"%1\" pide %2, tiene %3").arg(texto).arg(necesario).arg(area.width()));
  }

  void Pestanas(QTabWidget* p) {
    QTabBar* b = p->tabBar();
    for (int i = 0; i < b->count(); ++i)
      if (!b->rect().contains(b->tabRect(i)))
        Corte(p, QStringLiteral("pestaña \"%1\" fuera de la barra").arg(b->tabText(i)));
  }

  // A header title as the style lays it out in a section w x h.
  bool TituloCabe(const QHeaderView* h, const QString& texto, int ancho, int alto) {
    QStyleOptionHeader o;
    o.initFrom(h);
    o.rect = QRect(0, 0, ancho, alto);
    o.text = texto;
    o.textAlignment = Qt::AlignCenter;
    o.position = QStyleOptionHeader::OnlyOneSection;
    const QRect area = h->style()->subElementRect(QStyle::SE_HeaderLabel, &o, h);
    const QSize s = TamanoTexto(QFontMetrics(h->font()), texto);
    return s.width() <= area.width() && s.height() <= area.height();
  }

  void Tabla(QTableWidget* t) {
    QHeaderView* hh = t->horizontalHeader();
    QHeaderView* vh = t->verticalHeader();
    const int margen = t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1;
    const int rejilla = t->showGrid() ? 1 : 0;
    for (int c = 0; c < t->columnCount(); ++c) {
      if (t->isColumnHidden(c) || t->columnWidth(c) == 0) continue;
      if (hh->isVisible())
        if (const QTableWidgetItem* h = t->horizontalHeaderItem(c); h && !h->text().isEmpty())
          if (!TituloCabe(hh, h->text(), t->columnWidth(c), hh->height()))
            Corte(t, QStringLiteral("título \"%1\" más ancho que su columna (%2)").arg(h->text()).arg(t->columnWidth(c)));
      for (int r = 0; r < t->rowCount(); ++r) {
        const QTableWidgetItem* i = t->item(r, c);
        if (!i || i->text().isEmpty() || t->isRowHidden(r)) continue;
        int ancho = 0;
        for (int k = 0; k < t->columnSpan(r, c) && c + k < t->columnCount(); ++k) ancho += t->columnWidth(c + k);
        const QFont fuente = i->data(Qt::FontRole).isValid() ? i->font() : t->font();
        const int necesario = QFontMetrics(fuente).horizontalAdvance(SinBlancosFinales(i->text())) + 2 * margen + rejilla;
        if (necesario > ancho)
          Corte(t, QStringLiteral("celda \"%1\" pide %2, su columna tiene %3").arg(i->text()).arg(necesario).arg(ancho));
      }
    }
    if (vh->isVisible()) {
      for (int r = 0; r < t->rowCount(); ++r)
        if (const QTableWidgetItem* h = t->verticalHeaderItem(r); h && !h->text().isEmpty())
          if (!TituloCabe(vh, h->text(), vh->width(), t->rowHeight(r)))
            Corte(t, QStringLiteral("rótulo de fila \"%1\" más ancho que su columna (%2)").arg(h->text()).arg(vh->width()));
    }
    // The grid's corner holds the title of its row labels.
    if (GridIngreso* g = GridDe(t)) {
      const QString esquina = g->TextMatrix(0, 0);
      if (!esquina.isEmpty() && vh->isVisible() && hh->isVisible() && !TituloCabe(hh, esquina, vh->width(), hh->height()))
        Corte(t, QStringLiteral("título de la esquina \"%1\" más ancho que su columna (%2)").arg(esquina).arg(vh->width()));
    }
    // No row and no column shows in part: what does not fit scrolls whole.
    const int altoFilas = vh->length(), altoVista = t->viewport()->height();
    if (altoFilas > altoVista) {
      const bool barra = t->verticalScrollBar()->isVisible();
      const int r = t->rowAt(altoVista - 1);
      if (!barra || r < 0 || t->rowViewportPosition(r) + t->rowHeight(r) != altoVista)
        Corte(t, QStringLiteral("muestra parte de una fila (filas %1 px, vista %2 px)").arg(altoFilas).arg(altoVista));
    }
    if (hh->length() > t->viewport()->width() && !t->horizontalScrollBar()->isVisible())
      Corte(t, QStringLiteral("muestra parte de una columna (columnas %1 px, vista %2 px)")
                   .arg(hh->length()).arg(t->viewport()->width()));
  }

  GridIngreso* GridDe(QTableWidget* t) {
    for (GridIngreso* g : ventana_->findChildren<GridIngreso*>())
      if (g->grdt() == t) return g;
    return nullptr;
  }

  QWidget* ventana_;
  QString momento_;
  QSet<QString> vistos_;
};

inline void PulsarSiHay(QWidget* w, const char* nombre) {
  for (auto* b : w->findChildren<QAbstractButton*>(QString::fromLatin1(nombre)))
    if (b->isEnabled()) b->click();
}

inline QString Lista(const QStringList& l) { return l.join("\n"); }

}  // namespace revision
