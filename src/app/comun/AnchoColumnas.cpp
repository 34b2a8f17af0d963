#include "app/comun/AnchoColumnas.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>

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
  if (extra > 0) t->setFixedWidth(t->width() + extra);
}

void AnchoMinimoColumna(QTableWidget* t, int c, const QStringList& textos) {
  if (c < 0 || c >= t->columnCount()) return;
  const int margen = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1) + (t->showGrid() ? 1 : 0);
  const QFontMetrics fm(t->font());
  int necesario = t->columnWidth(c);
  for (const QString& x : textos) necesario = std::max(necesario, fm.horizontalAdvance(x) + margen);
  if (necesario > t->columnWidth(c)) {
    t->setFixedWidth(t->width() + necesario - t->columnWidth(c));
    t->setColumnWidth(c, necesario);
  }
}

}  // namespace pluvi
