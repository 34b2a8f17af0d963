#include "app/comun/AnchoColumnas.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>
#include <climits>

#include "app/plataforma/Twips.h"

namespace pluvi {

int AnchoConTitulo(const QTableWidget* t, int columna, int pixeles) {
  const QTableWidgetItem* h = t->horizontalHeaderItem(columna);
  if (!h || h->text().isEmpty()) return pixeles;
  // The title's text, the header's margins on both sides and its frame.
  const QFontMetrics fm(t->horizontalHeader()->font());
  const int margen = t->horizontalHeader()->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, t->horizontalHeader());
  return std::max(pixeles, fm.horizontalAdvance(h->text()) + 2 * margen + 4);
}

void AnchoMinimoTitulos(QTableWidget* t) {
  // A cell's text keeps the view's text margin on both sides and the grid line.
  const int margen = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1) + (t->showGrid() ? 1 : 0);
  int extra = 0;
  for (int c = 0; c < t->columnCount(); ++c) {
    int necesario = AnchoConTitulo(t, c, t->columnWidth(c));
    for (int r = 0; r < t->rowCount(); ++r)
      if (const QTableWidgetItem* i = t->item(r, c); i && !i->text().isEmpty() && t->columnSpan(r, c) == 1)
        necesario = std::max(necesario, QFontMetrics(i->data(Qt::FontRole).isValid() ? i->font() : t->font())
                                                .horizontalAdvance(i->text()) +
                                            margen);
    if (t->columnWidth(c) < necesario) {
      extra += necesario - t->columnWidth(c);
      t->setColumnWidth(c, necesario);
    }
  }
  CrecerTabla(t, extra);
}

void AnchoMinimoColumna(QTableWidget* t, int c, const QStringList& textos) {
  if (c < 0 || c >= t->columnCount()) return;
  const int margen = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1) + (t->showGrid() ? 1 : 0);
  const QFontMetrics fm(t->font());
  int necesario = t->columnWidth(c);
  for (const QString& x : textos) necesario = std::max(necesario, fm.horizontalAdvance(x) + margen);
  if (necesario > t->columnWidth(c)) {
    const int extra = necesario - t->columnWidth(c);
    t->setColumnWidth(c, necesario);
    CrecerTabla(t, extra);
  }
}

namespace {

// The free room, in pixels, past the right edge (or the bottom) of a control
// laid out by hand: up to the nearest control beside it (or under it), less a
// small gap, or up to its container's edge once the container is laid out.
int Holgura(const QWidget* w, bool derecha) {
  const QWidget* p = w->parentWidget();
  if (!p) return INT_MAX;
  const QRect g = w->geometry();
  const int hueco = TwipsAPixeles(60, w);
  int limite = p->isVisible() ? (derecha ? p->width() : p->height()) : INT_MAX;
  for (const QObject* o : p->children()) {
    const auto* s = qobject_cast<const QWidget*>(o);
    if (!s || s == w || s->isWindow() || s->isHidden()) continue;
    const QRect r = s->geometry();
    if (derecha) {
      // Beside it: sharing some of its height, and reaching further right.
      if (r.bottom() < g.top() || r.top() > g.bottom() || r.left() <= g.left() || r.right() <= g.right()) continue;
      limite = std::min(limite, r.left() - hueco);
    } else {
      if (r.right() < g.left() || r.left() > g.right() || r.top() <= g.top() || r.bottom() <= g.bottom()) continue;
      limite = std::min(limite, r.top() - hueco);
    }
  }
  if (limite == INT_MAX) return INT_MAX;
  return std::max(0, limite - (derecha ? g.right() + 1 : g.bottom() + 1));
}

}  // namespace

void CrecerTabla(QTableWidget* t, int extra) {
  // A width of the table's own (not a layout's) may grow into the room beside it.
  const bool anchoPropio = t->minimumWidth() == t->maximumWidth() && t->minimumWidth() > 0;
  if (extra > 0 && anchoPropio) t->setFixedWidth(t->width() + std::min(extra, Holgura(t, true)));
  // What still does not fit scrolls sideways: the bar takes the height of a
  // row from the view, which a table showing all its rows makes up for.
  const int vista = t->width() - 2 * t->frameWidth() - (t->verticalHeader()->isHidden() ? 0 : t->verticalHeader()->width());
  const bool barra = t->horizontalHeader()->length() > vista;
  const bool altoPropio = t->minimumHeight() == t->maximumHeight() && t->minimumHeight() > 0;
  if (!barra || !altoPropio || t->property("altoConBarra").toBool()) return;
  const int filas = t->verticalHeader()->length();
  const int alto = t->height() - 2 * t->frameWidth() - (t->horizontalHeader()->isHidden() ? 0 : t->horizontalHeader()->height());
  if (filas > alto) return;  // it scrolls its rows already
  const int bar = t->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, t->horizontalScrollBar());
  if (Holgura(t, false) < bar) return;
  t->setFixedHeight(t->height() + bar);
  t->setProperty("altoConBarra", true);
}

}  // namespace pluvi
