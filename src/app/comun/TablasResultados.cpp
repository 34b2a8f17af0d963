/*
 * Builds, lays out, fills and reads back the read-only result tables. FormatearTabla comes before
 * any writing, because it deletes the old cells and sets the row and column counts that the
 * writers check against. Cells are created when first written, and take their alignment from a
 * dynamic property "alin" plus the column number, which AlinearColumna stores on the table. Sizes
 * pass from one function to the next through the header's fixed height and the default row height.
 */
#include "app/comun/TablasResultados.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <algorithm>

#include "app/comun/AnchoColumnas.h"
#include "app/comun/TextoQt.h"
#include "app/plataforma/Twips.h"

namespace pluvi {

QTableWidget* CrearTablaResultados(QWidget* padre, const char* nombre) {
  auto* t = new QTableWidget(padre);
  t->setObjectName(nombre);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setTabKeyNavigation(false);
  t->setSelectionMode(QAbstractItemView::NoSelection);
  t->setFocusPolicy(Qt::NoFocus);
  t->verticalHeader()->hide();
  t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  t->horizontalHeader()->setHighlightSections(false);
  t->setWordWrap(false);
  t->setTextElideMode(Qt::ElideNone);
  QFont fuente(QStringLiteral("MS Sans Serif"));
  fuente.setPointSizeF(8.25);
  t->setFont(fuente);
  t->horizontalHeader()->setFont(fuente);
  // The minimum section size holds in the fixed resize mode too, so a floor of 1 keeps the style
  // from widening narrow columns or rows.
  t->horizontalHeader()->setMinimumSectionSize(1);
  t->verticalHeader()->setMinimumSectionSize(1);
  t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  const QFontMetrics fm(fuente);
  // 240 twips are 16 pixels at 96 dpi; a taller font wins, with 6 pixels to spare, so texts are
  // not cut.
  t->verticalHeader()->setDefaultSectionSize(std::max(TwipsAPixeles(240, t), fm.height() + 6));
  return t;
}

void FormatearTabla(QTableWidget* t, const QStringList& titulos, const std::vector<int>& anchos,
                    int filasDatos, int filasVisibles, bool borde) {
  // Deletes the cells but not the "alin" properties, so column alignments outlive a new layout.
  t->clearContents();
  t->setColumnCount(static_cast<int>(titulos.size()));
  t->setRowCount(filasDatos);
  t->setHorizontalHeaderLabels(titulos);
  int ancho = 0;
  for (int c = 0; c < t->columnCount(); ++c) {
    // A column with no width in `anchos` gets 1000 twips. The same px goes into the total, so the
    // table's width matches its columns.
    const int px = AnchoConTitulo(t, c, TwipsAPixeles(c < static_cast<int>(anchos.size()) ? anchos[c] : 1000, t));
    t->setColumnWidth(c, px);
    ancho += px;
    if (auto* h = t->horizontalHeaderItem(c)) h->setTextAlignment(Qt::AlignCenter);
  }
  const int altoTitulo = TwipsAPixeles(340, t);
  t->horizontalHeader()->setFixedHeight(altoTitulo);
  t->setFrameShape(borde ? QFrame::Box : QFrame::NoFrame);
  const int marco = 2 * t->frameWidth();
  const int altoFila = t->verticalHeader()->defaultSectionSize();
  const int visibles = filasVisibles > 0 ? filasVisibles : filasDatos;
  // For example, 14 visible rows of 20 pixels, a 23-pixel title and a frame of 1 pixel per side
  // give 14 * 20 + 23 + 2 = 305 pixels of height.
  t->setFixedSize(ancho + TwipsAPixeles(300, t) + marco, visibles * altoFila + altoTitulo + marco);
  t->setProperty("altoConBarra", false);
}

namespace {

// Takes the table as its child and, at each resize, gives it the full width and a height cut down
// to whole rows. The first cut is computed from the header, frame and row heights; the second
// corrects it from the real viewport once the table is visible.
class SoporteFilasEnteras : public QWidget {
 public:
  SoporteFilasEnteras(QTableWidget* t, QWidget* padre) : QWidget(padre), t_(t) {
    setSizePolicy(t->sizePolicy());
    t->setParent(this);
  }
  QSize sizeHint() const override { return t_->sizeHint(); }
  // An explicit minimum size is not part of minimumSizeHint, so it is merged in for the layout to
  // respect.
  QSize minimumSizeHint() const override { return t_->minimumSizeHint().expandedTo(t_->minimumSize()); }

 protected:
  void resizeEvent(QResizeEvent*) override {
    const QHeaderView* h = t_->horizontalHeader();
    const int fijo = (h->isHidden() ? 0 : std::max(h->minimumHeight(), h->sizeHint().height())) + 2 * t_->frameWidth();
    const int fila = std::max(1, t_->verticalHeader()->defaultSectionSize());
    // With a height of 130, 25 fixed and rows of 20, 105 / 20 gives 5 rows and a table 125 high.
    // At least one row is counted, and the min below keeps the table inside the holder.
    const int filas = std::max(1, (height() - fijo) / fila);
    t_->setGeometry(0, 0, width(), std::min(height(), fijo + filas * fila));
    // A shown table has laid out its view: what its frame, title row or a
    // scroll bar take beyond the estimate comes off whole rows too.
    if (t_->isVisible()) {
      // A viewport of 95 with rows of 20 leaves 15 over, which come off the table. A viewport of
      // one row or less is left alone, so the table never shrinks to nothing.
      const int resto = t_->viewport()->height() % fila;
      if (resto > 0 && t_->viewport()->height() > fila) t_->resize(width(), t_->height() - resto);
    }
  }

 private:
  QTableWidget* t_;
};

}  // namespace

// The table's parent is read before the constructor moves the table, so the holder takes its old
// place in the widget tree.
QWidget* EnFilasEnteras(QTableWidget* t) { return new SoporteFilasEnteras(t, t->parentWidget()); }

void FijarAltoTitulos(QTableWidget* t, int twips) {
  QHeaderView* h = t->horizontalHeader();
  // setFixedHeight also sets the minimum height, so the minimums of header and table hold the
  // heights FormatearTabla fixed. A table of 305 whose title goes from 23 to 40 becomes 322.
  const int antes = h->minimumHeight();
  const int ahora = TwipsAPixeles(twips, t);
  h->setFixedHeight(ahora);
  t->setFixedHeight(t->minimumHeight() + ahora - antes);
}

QString TextoTabla(const QTableWidget* t, int r, int c) {
  if (r < 1 || r > t->rowCount() || c < 0 || c >= t->columnCount()) return {};
  const QTableWidgetItem* i = t->item(r - 1, c);
  return i ? i->text() : QString();
}

void FijarTextoTabla(QTableWidget* t, int r, int c, const QString& texto) {
  if (r < 1 || r > t->rowCount() || c < 0 || c >= t->columnCount()) return;
  QTableWidgetItem* i = t->item(r - 1, c);
  if (!i) {
    i = new QTableWidgetItem();
    // Alignment is applied only when the cell is created; an existing cell keeps its own. A column
    // without the property is centred.
    i->setTextAlignment(t->property("alin" + QByteArray::number(c)).isValid()
                            ? Qt::Alignment(t->property("alin" + QByteArray::number(c)).toInt())
                            : Qt::AlignCenter);
    t->setItem(r - 1, c, i);
  }
  i->setText(texto);
}

void LlenarColumnas(QTableWidget* t, int primeraColumna, const std::vector<QStringList>& columnas) {
  const int filas = t->rowCount();
  int ultimaFila = -1, ultimaColumna = -1;
  const bool conUpdates = t->updatesEnabled();
  t->setUpdatesEnabled(false);
  QAbstractItemModel* modelo = t->model();
  // While blocked, the model tells nobody about new or changed cells, so the single dataChanged
  // below is what makes the view notice them. The earlier state is kept and restored.
  const bool bloqueado = modelo->blockSignals(true);
  for (std::size_t j = 0; j < columnas.size(); ++j) {
    const int c = primeraColumna + static_cast<int>(j);
    if (c < 0 || c >= t->columnCount()) continue;
    const QVariant a = t->property("alin" + QByteArray::number(c));
    const int alineacion = a.isValid() ? a.toInt() : static_cast<int>(Qt::AlignCenter);
    const QStringList& textos = columnas[j];
    // A column with fewer texts than rows leaves its remaining cells as they were.
    const int n = std::min(filas, static_cast<int>(textos.size()));
    for (int r = 0; r < n; ++r) {
      if (QTableWidgetItem* i = t->item(r, c)) {
        i->setText(textos[r]);
        continue;
      }
      auto* i = new QTableWidgetItem(textos[r]);
      i->setTextAlignment(alineacion);
      t->setItem(r, c, i);
    }
    if (n > 0) {
      ultimaFila = std::max(ultimaFila, n - 1);
      ultimaColumna = std::max(ultimaColumna, c);
    }
  }
  modelo->blockSignals(bloqueado);
  // One rectangle covers everything written: columns of 5 and 3 texts starting at column 1 give
  // rows 0 to 4, columns 1 to 2. Nothing is sent if no text was written.
  if (ultimaFila >= 0)
    emit modelo->dataChanged(modelo->index(0, std::max(primeraColumna, 0)), modelo->index(ultimaFila, ultimaColumna));
  t->setUpdatesEnabled(conUpdates);
}

void AlinearColumna(QTableWidget* t, int c, Qt::Alignment a) {
  // Kept on the table for cells not yet created; the loop below realigns those that exist.
  t->setProperty("alin" + QByteArray::number(c), static_cast<int>(a | Qt::AlignVCenter));
  for (int r = 0; r < t->rowCount(); ++r)
    if (auto* i = t->item(r, c)) i->setTextAlignment(a | Qt::AlignVCenter);
}

FilasTexto FilasDeTabla(const QTableWidget* t, int filas, int columnas) {
  FilasTexto f;
  f.reserve(static_cast<std::size_t>(std::max(filas, 0)));
  for (int r = 1; r <= filas; ++r) {
    std::vector<std::string> fila;
    // TextoTabla returns an empty text outside the table, so asking for more rows or columns than
    // it has pads the result.
    for (int c = 0; c < columnas; ++c) fila.push_back(S(TextoTabla(t, r, c)));
    f.push_back(std::move(fila));
  }
  return f;
}

}  // namespace pluvi
