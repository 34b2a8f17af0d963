/*
 * Builds and places the widgets that calculation screens share, and carries their data from input
 * to report. A series is read from the input grid as texts, converted, sorted if asked, written to
 * a display-only table and read back from it as report rows. Boxes are checked before their values
 * are used, and a watcher clears the results when an input changes. Some state travels as dynamic
 * properties: a table holds its columns' alignment and a box its given name. FormatearTabla
 * empties a table and sets its row count, so it must run before the cells are written.
 */
#include "app/comun/PiezasPantalla.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLayout>
#include <QStyle>

#include "app/plataforma/Iconos.h"
#include "app/plataforma/Twips.h"

namespace pluvi {

// Both sizes must be positive to count: with only one given, the widget still takes the size of
// its own hint. Twips are converted for the widget itself, so it must exist with its parent
// already set.
void Colocar(QWidget* w, int x, int y, int ancho, int alto) {
  const int px = TwipsAPixeles(x, w), py = TwipsAPixeles(y, w);
  if (ancho > 0 && alto > 0) {
    w->setGeometry(px, py, TwipsAPixeles(ancho, w), TwipsAPixeles(alto, w));
  } else {
    w->adjustSize();
    w->move(px, py);
  }
}

QPushButton* BotonPantalla(QWidget* padre, const char* nombre, const QString& texto,
                           const QString& ayuda, const char* icono) {
  return CrearBoton(padre, nombre, texto, ayuda, icono);
}

QLabel* EtiquetaPantalla(QWidget* padre, const char* nombre, const QString& texto, int x, int y,
                         const char* estilo) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(nombre);
  l->setStyleSheet(estilo);
  // Placed last, because without a size Colocar measures the label, and the text and style sheet
  // decide how much room it needs.
  Colocar(l, x, y);
  return l;
}

void EstiloEtiqueta(QLabel* l, const char* estilo) {
  l->setStyleSheet(QString::fromUtf8(estilo));
  // The width can only grow, since it is the larger of the hint and the present one, while the
  // height follows the hint. A label that wraps keeps its size, as its hint does not tell the
  // width it was laid out for.
  if (!l->wordWrap()) l->resize(l->sizeHint().expandedTo(QSize(l->width(), 0)));
}

QLineEdit* CajaPantalla(QWidget* padre, const char* nombre, int x, int y, int ancho) {
  auto* c = new QLineEdit(padre);
  c->setObjectName(nombre);
  c->setAlignment(Qt::AlignCenter);
  Colocar(c, x, y, ancho, 315);
  return c;
}

// Measures with the application's font for QLineEdit, not that of the reference widget, which only
// supplies the style. A sample 40 pixels wide in a frame of 2 gives 40 + 4 + 4 + 2 = 50.
int AnchoCajaPara(const QWidget* referencia, const QString& muestra) {
  const QFontMetrics fm(QApplication::font("QLineEdit"));
  const int marco = referencia->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, referencia);
  // The box keeps two pixels on each side of its text, inside its frame.
  return fm.horizontalAdvance(muestra) + 2 * marco + 4 + 2;
}

// The captions must already be placed and share one parent, since their positions are relative to
// it. The last one also serves as reference for the conversion to twips, so the list needs at
// least one.
int TrasEtiquetas(std::initializer_list<const QLabel*> etiquetas, int separacion) {
  int derecha = 0;
  const QWidget* ref = nullptr;
  for (const QLabel* l : etiquetas) {
    // QRect's right() is the last pixel inside: a label at x 10 and 50 wide gives 59, and the 1
    // added makes it the edge, 60.
    derecha = std::max(derecha, l->geometry().right() + 1);
    ref = l;
  }
  return PixelesATwips(derecha, ref) + separacion;
}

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
  // Both headers drop their minimum section to one pixel; otherwise the style's own minimum would
  // override narrower columns and rows.
  t->horizontalHeader()->setMinimumSectionSize(1);
  t->verticalHeader()->setMinimumSectionSize(1);
  t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  const QFontMetrics fm(fuente);
  // Rows follow the font when 240 twips are too low for it: with 16 pixels for the twips and a
  // font 13 high, the row is 13 + 6 = 19. FormatearTabla and the whole-row holder take their row
  // height from here.
  t->verticalHeader()->setDefaultSectionSize(std::max(TwipsAPixeles(240, t), fm.height() + 6));
  return t;
}

void FormatearTabla(QTableWidget* t, const QStringList& titulos, const std::vector<int>& anchos,
                    int filasDatos, int filasVisibles, bool borde) {
  // Deletes the old items first; a table that keeps its row count would otherwise go on showing
  // the previous results.
  t->clearContents();
  t->setColumnCount(static_cast<int>(titulos.size()));
  t->setRowCount(filasDatos);
  t->setHorizontalHeaderLabels(titulos);
  int ancho = 0;
  for (int c = 0; c < t->columnCount(); ++c) {
    // The titles must be set by now, as AnchoConTitulo reads them from the header. A column with
    // no width in the list starts from 1000 twips.
    const int px = AnchoConTitulo(t, c, TwipsAPixeles(c < static_cast<int>(anchos.size()) ? anchos[c] : 1000, t));
    t->setColumnWidth(c, px);
    ancho += px;
    if (auto* h = t->horizontalHeaderItem(c)) h->setTextAlignment(Qt::AlignCenter);
  }
  const int altoTitulo = TwipsAPixeles(340, t);
  t->horizontalHeader()->setFixedHeight(altoTitulo);
  t->setFrameShape(borde ? QFrame::Box : QFrame::NoFrame);
  // Read after the frame shape is set, because the shape decides the frame's width.
  const int marco = 2 * t->frameWidth();
  const int altoFila = t->verticalHeader()->defaultSectionSize();
  const int visibles = filasVisibles > 0 ? filasVisibles : filasDatos;
  // With 14 visible rows of 19 pixels, a title row of 23 and a frame of 1 on each side, the height
  // is 266 + 23 + 2 = 291. The size is fixed, so the minimum height equals the height, which
  // FijarAltoTitulos relies on.
  t->setFixedSize(ancho + TwipsAPixeles(300, t) + marco, visibles * altoFila + altoTitulo + marco);
}

namespace {

// Stands between a layout and a table: the layout sizes this widget, using the table's own policy
// and hints, and each resize gives the table a height rounded down to whole rows. It becomes the
// table's parent and so its owner.
class SoporteFilasEnteras : public QWidget {
 public:
  SoporteFilasEnteras(QTableWidget* t, QWidget* padre) : QWidget(padre), t_(t) {
    setSizePolicy(t->sizePolicy());
    t->setParent(this);
  }
  QSize sizeHint() const override { return t_->sizeHint(); }
  QSize minimumSizeHint() const override { return t_->minimumSizeHint().expandedTo(t_->minimumSize()); }

 protected:
  void resizeEvent(QResizeEvent*) override {
    const QHeaderView* h = t_->horizontalHeader();
    const int fijo = (h->isHidden() ? 0 : std::max(h->minimumHeight(), h->sizeHint().height())) + 2 * t_->frameWidth();
    const int fila = std::max(1, t_->verticalHeader()->defaultSectionSize());
    // With 200 pixels, 25 of them fixed and rows of 19, 175 / 19 gives 9 rows and a table of 25 +
    // 171 = 196. At least one row is counted, and the height given below still never passes the
    // holder's.
    const int filas = std::max(1, (height() - fijo) / fila);
    t_->setGeometry(0, 0, width(), std::min(height(), fijo + filas * fila));
    // A shown table has laid out its view: what its frame, title row or a
    // scroll bar take beyond the estimate comes off whole rows too.
    if (t_->isVisible()) {
      // A viewport of 165 pixels with rows of 19 leaves 13 over, so the table loses 13. One no
      // taller than a row is left alone, so that its only row does not vanish.
      const int resto = t_->viewport()->height() % fila;
      if (resto > 0 && t_->viewport()->height() > fila) t_->resize(width(), t_->height() - resto);
    }
  }

 private:
  QTableWidget* t_;
};

}  // namespace

// The table's present parent is read before the constructor moves the table into the holder, so
// the holder takes its place under the same parent.
QWidget* EnFilasEnteras(QTableWidget* t) { return new SoporteFilasEnteras(t, t->parentWidget()); }

void FijarAltoTitulos(QTableWidget* t, int twips) {
  QHeaderView* h = t->horizontalHeader();
  // The old height must be read before the new one is set, since only the difference moves the
  // table: a title row going from 23 to 40 takes a table of 291 to 308.
  const int antes = h->minimumHeight();
  const int ahora = TwipsAPixeles(twips, t);
  h->setFixedHeight(ahora);
  t->setFixedHeight(t->minimumHeight() + ahora - antes);
}

// Only computes the width; the caller applies it. A column without a title keeps the width given.
// With 47 pixels given, a title 60 wide and a margin of 4, the result is 60 + 8 + 4 = 72.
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
    // Starts from the present width, so a column is never narrowed and a second call with the same
    // texts changes nothing.
    int necesario = AnchoConTitulo(t, c, t->columnWidth(c));
    // A cell that spans several columns is passed over, because its text has more room than this
    // column. A cell with a font of its own is measured in that font, so bold results get their
    // full width.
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
  // The growth of the columns is added up and applied once, which keeps whatever width the table
  // had beyond its columns.
  if (extra > 0) t->setFixedWidth(t->width() + extra);
}

void AnchoMinimoColumna(QTableWidget* t, int c, const QStringList& textos) {
  if (c < 0 || c >= t->columnCount()) return;
  const int margen = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1) + (t->showGrid() ? 1 : 0);
  const QFontMetrics fm(t->font());
  int necesario = t->columnWidth(c);
  for (const QString& x : textos) necesario = std::max(necesario, fm.horizontalAdvance(x) + margen);
  if (necesario > t->columnWidth(c)) {
    // The table grows before the column does: the difference is taken from the column's old width,
    // and would be 0 once the next line had run.
    t->setFixedWidth(t->width() + necesario - t->columnWidth(c));
    t->setColumnWidth(c, necesario);
  }
}

// Rows count from 1 and columns from 0. Positions outside the table read as empty instead of
// failing, which lets FilasDeTabla ask for more rows than there are.
QString TextoTabla(const QTableWidget* t, int r, int c) {
  if (r < 1 || r > t->rowCount() || c < 0 || c >= t->columnCount()) return {};
  const QTableWidgetItem* i = t->item(r - 1, c);
  return i ? i->text() : QString();
}

void FijarTextoTabla(QTableWidget* t, int r, int c, const QString& texto) {
  // A write outside the table is dropped without notice, so the row count must be set before the
  // cells are filled.
  if (r < 1 || r > t->rowCount() || c < 0 || c >= t->columnCount()) return;
  QTableWidgetItem* i = t->item(r - 1, c);
  if (!i) {
    i = new QTableWidgetItem();
    // A new item takes the alignment that AlinearColumna stored for its column, or the centre if
    // none was stored. An existing item keeps its own and only changes its text.
    i->setTextAlignment(t->property("alin" + QByteArray::number(c)).isValid()
                            ? Qt::Alignment(t->property("alin" + QByteArray::number(c)).toInt())
                            : Qt::AlignCenter);
    t->setItem(r - 1, c, i);
  }
  i->setText(texto);
}

void LlenarColumnas(QTableWidget* t, int primeraColumna, const std::vector<QStringList>& columnas) {
  const int filas = t->rowCount();
  // The last row and column written, kept to announce the changed block in one notice; -1 means
  // that nothing was written.
  int ultimaFila = -1, ultimaColumna = -1;
  const bool conUpdates = t->updatesEnabled();
  t->setUpdatesEnabled(false);
  QAbstractItemModel* modelo = t->model();
  // The earlier blocked state is kept and put back afterwards, so a caller that had already
  // blocked the model finds it still blocked.
  const bool bloqueado = modelo->blockSignals(true);
  for (std::size_t j = 0; j < columnas.size(); ++j) {
    const int c = primeraColumna + static_cast<int>(j);
    if (c < 0 || c >= t->columnCount()) continue;
    const QVariant a = t->property("alin" + QByteArray::number(c));
    const int alineacion = a.isValid() ? a.toInt() : static_cast<int>(Qt::AlignCenter);
    const QStringList& textos = columnas[j];
    // Columns may differ in length: a shorter one leaves the cells below its last text as they
    // were.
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
  // Sent after the signals are restored, or the view would never hear of it. Columns of 3 and 5
  // texts written from column 1 announce rows 0 to 4 and columns 1 to 2.
  if (ultimaFila >= 0)
    emit modelo->dataChanged(modelo->index(0, std::max(primeraColumna, 0)), modelo->index(ultimaFila, ultimaColumna));
  t->setUpdatesEnabled(conUpdates);
}

void AlinearColumna(QTableWidget* t, int c, Qt::Alignment a) {
  // Stored on the table as well as applied to its items: FormatearTabla deletes the items but not
  // the property, so cells created later still take this alignment. The call may come before or
  // after the filling.
  t->setProperty("alin" + QByteArray::number(c), static_cast<int>(a | Qt::AlignVCenter));
  for (int r = 0; r < t->rowCount(); ++r)
    if (auto* i = t->item(r, c)) i->setTextAlignment(a | Qt::AlignVCenter);
}

FilasTexto FilasDeTabla(const QTableWidget* t, int filas, int columnas) {
  FilasTexto f;
  // A negative count is raised to 0 here, since cast to an unsigned size it would ask for an
  // enormous reserve.
  f.reserve(static_cast<std::size_t>(std::max(filas, 0)));
  for (int r = 1; r <= filas; ++r) {
    std::vector<std::string> fila;
    for (int c = 0; c < columnas; ++c) fila.push_back(S(TextoTabla(t, r, c)));
    f.push_back(std::move(fila));
  }
  return f;
}

// ------------------------------------------------------------ sorted view

VistaOrdenada::VistaOrdenada(QWidget* padre, int xGrid, int yGrid, int xEtiqueta, int yEtiqueta,
                             bool etiquetaNegrita) {
  lblOrdenado_ = new QLabel(QStringLiteral("Datos ordenados:"), padre);
  lblOrdenado_->setObjectName("lblOrdenado");
  lblOrdenado_->setStyleSheet(etiquetaNegrita ? "color: blue; font-weight: bold;" : "color: blue;");
  Colocar(lblOrdenado_, xEtiqueta, yEtiqueta);
  grdorden_ = CrearTablaResultados(padre, "grdorden");
  Colocar(grdorden_, xGrid, yGrid, 2415, 3615);
  // Lays out an empty table and fixes its size, which replaces the one just given and leaves the
  // position as it was.
  IniciarGridOrdenado(0);
  // Hidden explicitly so that showing the parent does not bring them up; MostrarGrid does that.
  lblOrdenado_->hide();
  grdorden_->hide();
}

void VistaOrdenada::MostrarGrid() {
  lblOrdenado_->show();
  grdorden_->show();
}

void VistaOrdenada::OcultarGrid() {
  lblOrdenado_->hide();
  grdorden_->hide();
}

void VistaOrdenada::IniciarGridOrdenado(int n) {
  // Room is fixed at 14 rows however many there are, so a longer series scrolls inside the same
  // area.
  FormatearTabla(grdorden_, {QString::fromUtf8("N°"), "X"}, {700, 1800}, n, 14, true);
}

void VistaOrdenada::Llenar(const std::vector<double>& ordenada) {
  const auto filas = FilasOrdenadas(ordenada);
  grdorden_->setUpdatesEnabled(false);
  // The row count is set before any cell is written, as FijarTextoTabla ignores rows the table
  // does not have. It also removes the texts of the previous series.
  IniciarGridOrdenado(static_cast<int>(filas.size()));
  for (int r = 1; r <= static_cast<int>(filas.size()); ++r) {
    FijarTextoTabla(grdorden_, r, 0, Q(filas[r - 1][0]));
    FijarTextoTabla(grdorden_, r, 1, Q(filas[r - 1][1]));
  }
  grdorden_->setUpdatesEnabled(true);
}

// Read back from the table and not from the series, so the report repeats the texts on display.
FilasTexto VistaOrdenada::Filas() const { return FilasDeTabla(grdorden_, grdorden_->rowCount(), 2); }

}  // namespace pluvi

#include <algorithm>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPainter>
#include <QRadioButton>
#include <QProxyStyle>
#include <QStyleOptionButton>

#include "app/datafiles/ArchivosPantalla.h"
#include "app/grid/GridIngreso.h"
#include "core/grid/TextoNumero.h"
#include "core/statistics/Estadistica.h"
#include "app/plataforma/Mensajes.h"
#include "app/pantalla/Pantalla.h"

namespace pluvi {

namespace {

// The command buttons of these frames are narrow: like graphical buttons they
// show their picture above the caption, and a caption too long for one line
// breaks between its words ("Menú" over "Principal").
class EstiloBotonGrafico : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawControl(ControlElement elemento, const QStyleOption* opcion, QPainter* pintor,
                   const QWidget* widget) const override {
    const auto* b = qstyleoption_cast<const QStyleOptionButton*>(opcion);
    // Only the label of a push button is drawn here; the button's frame and the other controls go
    // to the base style, as does an option of another type.
    if (elemento != CE_PushButtonLabel || !b) {
      QProxyStyle::drawControl(elemento, opcion, pintor, widget);
      return;
    }
    const AreasBoton a = Areas(*b);
    if (!b->icon.isNull()) {
      const QPixmap px = b->icon.pixmap(
          b->iconSize, (b->state & State_Enabled) ? QIcon::Normal : QIcon::Disabled);
      drawItemPixmap(pintor, a.icono, Qt::AlignCenter, px);
    }
    int banderas = kBanderasLeyenda;
    // When the style asks for no underline, the mnemonic is hidden instead of drawn, so the "&" of
    // the caption does not show as a character.
    if (!proxy()->styleHint(SH_UnderlineShortcut, b, widget)) banderas |= Qt::TextHideMnemonic;
    drawItemText(pintor, a.leyenda, banderas, b->palette, (b->state & State_Enabled) != 0, b->text,
                 QPalette::ButtonText);
  }

  // Used both to measure and to draw. A flag changed in only one of the two places would make the
  // wrapping differ from the space reserved for it.
  static constexpr int kBanderasLeyenda =
      Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;

  // Picture and caption areas of a button: the two stacked and centred as a
  // block inside the button's margins.
  struct AreasBoton {
    QRect icono, leyenda;
  };
  static AreasBoton Areas(const QStyleOptionButton& b) {
    const QRect r = b.rect.adjusted(3, 3, -3, -3);
    // The height of 10000 leaves the text free to wrap at the button's inner width and tells how
    // tall it gets.
    const QRect texto =
        b.fontMetrics.boundingRect(QRect(0, 0, r.width(), 10000), kBanderasLeyenda, b.text);
    const int altoIcono = b.icon.isNull() ? 0 : b.iconSize.height();
    const int separacion = b.icon.isNull() || b.text.isEmpty() ? 0 : 2;
    const int bloque = altoIcono + separacion + texto.height();
    // For a button 57 high the inner area starts at 3 and is 51 high. A picture of 24, a gap of 2
    // and a text of 13 make 39, so the block starts at 3 + 6 = 9 and the caption at 35, with 19
    // pixels left. A block that is too tall starts at the top, and the caption gets less room.
    const int y = r.top() + std::max(0, (r.height() - bloque) / 2);
    AreasBoton a;
    a.icono = QRect(r.left(), y, r.width(), altoIcono);
    a.leyenda = QRect(r.left(), y + altoIcono + separacion, r.width(), r.bottom() + 1 - (y + altoIcono + separacion));
    return a;
  }
};

}  // namespace

// Rebuilds the drawing option from the button and runs it through the same areas and flags as the
// painting, without painting. The width is checked too, since wrapping does not split a word wider
// than the button.
bool LeyendaCabeEnBoton(const QPushButton* b) {
  QStyleOptionButton o;
  o.initFrom(b);
  o.text = b->text();
  o.icon = b->icon();
  o.iconSize = b->iconSize();
  const auto a = EstiloBotonGrafico::Areas(o);
  const QRect necesaria =
      o.fontMetrics.boundingRect(QRect(0, 0, a.leyenda.width(), 10000),
                                 EstiloBotonGrafico::kBanderasLeyenda, o.text);
  return necesaria.width() <= a.leyenda.width() && necesaria.height() <= a.leyenda.height() &&
         a.icono.top() >= o.rect.top();
}

BotonesParametros MontarBotones(Pantalla* p, QWidget* z, bool conGraficar, bool conOrdenar, int fila) {
  BotonesParametros b;
  if (p->layout()) p->layout()->setContentsMargins(0, 0, 0, 0);
  auto* frame6 = new QGroupBox(z);
  frame6->setObjectName("Frame6");
  Colocar(frame6, 120, fila, 6255, 1215);
  b.bCalcular = BotonPantalla(frame6, "bCalcular", QStringLiteral("Calc&ular"),
                              QStringLiteral("Efectuar cálculos"), "calcular");
  if (conOrdenar)
    b.bOrdenar = BotonPantalla(frame6, "bOrdenar", QStringLiteral("&Ordenar"),
                               QStringLiteral("Mostrar serie ordenada"));
  if (conGraficar)
    b.bGraficar = BotonPantalla(frame6, "bGraficar", QStringLiteral("&Graficar"),
                                QStringLiteral("Mostrar gráfico"), "graficar");
  b.bLimpiar = BotonPantalla(frame6, "bLimpiar", QStringLiteral("&Limpiar"),
                             QStringLiteral("Limpiar pantalla"), "limpiar");
  // A change of parent hides a widget, so the screen's own buttons moved here and below are shown
  // again further down.
  p->bImprimir()->setParent(frame6);
  p->bImprimir()->setToolTip(QStringLiteral("Imprimir pantalla"));
  p->bMenu()->setParent(frame6);
  // The order of this list is the order from left to right. Buttons that were not created are left
  // out, so the row closes up without gaps.
  std::vector<QPushButton*> fila6{b.bCalcular};
  if (b.bOrdenar) fila6.push_back(b.bOrdenar);
  if (b.bGraficar) fila6.push_back(b.bGraficar);
  for (QPushButton* c : {b.bLimpiar, p->bImprimir(), p->bMenu()}) fila6.push_back(c);
  // The inner width is shared equally: six buttons get 6015 / 6 = 1002 twips each, of which 40 are
  // the gap, and five get 1203. Fewer buttons are therefore wider.
  const int ancho = (6255 - 240) / static_cast<int>(fila6.size());
  for (std::size_t i = 0; i < fila6.size(); ++i)
    Colocar(fila6[i], 120 + ancho * static_cast<int>(i), 240, ancho - 40, 855);

  auto* frame7 = new QGroupBox(QStringLiteral("Archivos y resultados:"), z);
  frame7->setObjectName("Frame7");
  frame7->setStyleSheet("QGroupBox { color: blue; }");
  Colocar(frame7, 7200, fila, 4455, 1215);
  const BotonesArchivo archivos = CrearBotonesArchivo(frame7);
  b.bCrear = archivos.bCrear;
  b.bAccesar = archivos.bAccesar;
  b.bCargarExcel = archivos.bCargarExcel;
  b.bCrear->setIcon(IconoDibujado("crear"));
  b.bAccesar->setIcon(IconoDibujado("accesar"));
  b.bCargarExcel->setIcon(IconoDibujado("excel"));
  // Without this, pressing Enter in a dialog could trigger one of these buttons while it has the
  // focus or comes first.
  for (QPushButton* a : {b.bCrear, b.bAccesar, b.bCargarExcel}) a->setAutoDefault(false);
  p->bReporte()->setParent(frame7);
  QPushButton* fila7[] = {b.bCrear, b.bAccesar, b.bCargarExcel, p->bReporte()};
  // The four start at 120, 1190, 2260 and 3330 twips, and the last ends at 4360, inside the
  // frame's 4455.
  for (int i = 0; i < 4; ++i) Colocar(fila7[i], 120 + 1070 * i, 240, 1030, 855);

  p->bCalculadora()->setParent(z);
  // Sits in the gap between the frames: the first ends at 6375 and the second starts at 7200,
  // while this button runs from 6480 to 7080.
  Colocar(p->bCalculadora(), 6480, fila + 240, 600, 600);
  for (QPushButton* c : {p->bImprimir(), p->bMenu(), p->bReporte(), p->bCalculadora()}) c->show();

  auto* estilo = new EstiloBotonGrafico();
  // setStyle does not take ownership, so the one style that all these buttons share is given to
  // the zone, which deletes it.
  estilo->setParent(z);
  for (QPushButton* c : fila6) c->setStyle(estilo);
  for (QPushButton* c : fila7) c->setStyle(estilo);
  // Marks the buttons whose caption may break between words.
  for (QPushButton* c : fila6) c->setProperty("leyendaPartida", true);
  for (QPushButton* c : fila7) c->setProperty("leyendaPartida", true);
  return b;
}

}  // namespace pluvi

namespace pluvi {

void EnlazarArchivos(Pantalla* pantalla, GridIngreso* grid,
                     std::map<QString, std::function<void()>> procedimientos,
                     std::function<const std::vector<double>*()> leerSerie) {
  // These screens' clearing procedures clear results only: a change of the
  // series clears them as a load does.
  (new VigiaEntradas(pantalla, [procedimientos] {
    // Runs every procedure in the order of the names in the map, so none may depend on another
    // having run first unless the names sort that way. Each must hold a callable function.
    for (const auto& [nombre, p] : procedimientos) p();
  }))->Vigilar(grid);
  EnlaceArchivos e;
  e.pantalla = pantalla;
  e.grid = grid;
  // Moved only now because the watcher above needed its own copy; moving earlier would leave it an
  // empty map.
  e.procedimientos = std::move(procedimientos);
  e.prepararGuardado = [leerSerie](std::vector<double>& valores) {
    // More rows than the series can hold: the save fails and writes nothing.
    const std::vector<double>* serie = leerSerie();
    if (!serie) return Preparacion::Falla;
    valores = *serie;
    return Preparacion::Bien;
  };
  ConectarArchivos(e);
}

std::optional<std::vector<double>> LeerSerieGrid(const GridIngreso& grid, int capacidad, int columna) {
  // Row 0 and the last row are left out: a grid with 12 rows gives 10 texts. A grid with fewer
  // than 3 rows gives none.
  const int n = std::max(grid.Rows() - 2, 0);
  std::vector<std::string> celdas;
  celdas.reserve(static_cast<std::size_t>(std::min(n, capacidad + 1)));
  // Stops one row past the capacity, enough for CargarSerie to see that there are too many: with a
  // capacity of 100 and 5000 rows, 101 texts are read.
  for (int r = 1; r <= n && r <= capacidad + 1; ++r) celdas.push_back(S(grid.TextMatrix(r, columna)));
  return CargarSerie(celdas, capacidad);
}

std::vector<std::vector<std::string>> TextosDatosGrid(GridIngreso& grid, int columnas, int maximo) {
  // Committed before the rows are counted, so that a value still being typed is part of the data.
  grid.ConfirmarEditor();
  const int n = std::min(grid.NumDatos(), maximo);
  std::vector<std::vector<std::string>> filas(static_cast<std::size_t>(std::max(n, 0)));
  // Grid row r goes to element r - 1, and column 0 is not copied.
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= columnas; ++c) filas[static_cast<std::size_t>(r - 1)].push_back(S(grid.TextMatrix(r, c)));
  return filas;
}

FilasTexto RecorrerFilasReporte(GridIngreso& grid, int n) {
  grid.ConfirmarEditor();
  const int columnas = grid.Cols();
  FilasTexto filas;
  filas.reserve(static_cast<std::size_t>(std::max(n, 0)));
  for (int r = 1; r <= n; ++r) {
    std::vector<std::string> fila;
    for (int c = 0; c < columnas; ++c) fila.push_back(S(grid.TextMatrix(r, c)));
    filas.push_back(std::move(fila));
  }
  // The cursor moves only if something was read; with no rows it stays where the user left it. The
  // caller must keep n within the grid's rows.
  if (n > 0) {
    grid.SetRow(n);
    grid.SetCol(columnas - 1);
  }
  return filas;
}

void AvisarCapacidad(int capacidad) {
  const AvisoCalculo a = AvisoCapacidad(capacidad);
  MostrarMensaje(Q(a.texto), Q(a.titulo), QMessageBox::Critical);
}

bool MostrarAviso(const std::optional<AvisoCalculo>& aviso) {
  if (!aviso) return false;
  // The request for no icon goes before the critical flag, so a notice with both set shows none.
  MostrarMensaje(Q(aviso->texto), Q(aviso->titulo),
                 aviso->sinIcono ? QMessageBox::NoIcon
                 : aviso->critico ? QMessageBox::Critical
                                  : QMessageBox::Information);
  return true;
}

FilasTexto FilasDatosReporte(const GridIngreso& grid, int n) {
  FilasTexto datos;
  // Takes the cells as they stand: unlike RecorrerFilasReporte, it neither commits an open editor
  // nor moves the cursor.
  for (int r = 1; r <= n; ++r) datos.push_back({S(grid.TextMatrix(r, 0)), S(grid.TextMatrix(r, 1))});
  return datos;
}

void VistaOrdenada::LlenarOrdenando(const std::vector<double>& serie, std::vector<double>& ordenada) {
  // The caller's series keeps its order, because the sort works on the copy; that copy stays with
  // the caller for later use.
  ordenada = serie;
  OrdenarSerie(ordenada);
  Llenar(ordenada);
}

}  // namespace pluvi

namespace pluvi {

// ---------------------------------------------------------------- box reading

namespace {

// The key that NombrarCaja writes and EtiquetaDeCaja reads; both must use this constant, or a
// given name would be missed.
constexpr const char* kPropiedadEtiqueta = "pluviEtiqueta";

QString LimpiarEtiqueta(QString t) {
  t.remove(QLatin1Char('&'));
  t = t.simplified();
  while (t.endsWith(QLatin1Char(':')) || t.endsWith(QLatin1Char('='))) t = t.chopped(1).trimmed();
  return t;
}

// The caption nearest the box: on its row to its left, else right above it.
QString EtiquetaVecina(const QLineEdit* caja) {
  // Labels and box can have different parents, so both are brought to the window's coordinates
  // before they are compared.
  QWidget* ventana = caja->window();
  const QRect r(caja->mapTo(ventana, QPoint(0, 0)), caja->size());
  const QLabel* izquierda = nullptr;
  const QLabel* arriba = nullptr;
  int mejorIzq = 0, mejorArriba = 0;
  for (const QLabel* l : ventana->findChildren<QLabel*>()) {
    if (!l->isVisibleTo(ventana) || LimpiarEtiqueta(l->text()).isEmpty() || !l->pixmap().isNull()) continue;
    const QRect e(l->mapTo(ventana, QPoint(0, 0)), l->size());
    const int centro = e.center().y();
    // For a box at left 200, top 100 and 21 high, a caption on its row has its centre between 96
    // and 124 and ends at 204 or before. One above it must end between 37 and 104 and overlap the
    // box sideways.
    if (centro >= r.top() - 4 && centro <= r.bottom() + 4 && e.right() <= r.left() + 4) {
      if (!izquierda || e.right() > mejorIzq) {
        izquierda = l;
        mejorIzq = e.right();
      }
    } else if (e.bottom() <= r.top() + 4 && r.top() - e.bottom() <= 3 * r.height() && e.left() < r.right() &&
               e.right() > r.left()) {
      if (!arriba || e.bottom() > mejorArriba) {
        arriba = l;
        mejorArriba = e.bottom();
      }
    }
  }
  // A caption on the row wins even if one above is closer.
  if (izquierda) return LimpiarEtiqueta(izquierda->text());
  if (arriba) return LimpiarEtiqueta(arriba->text());
  return {};
}

}  // namespace

void NombrarCaja(QLineEdit* caja, const QString& etiqueta) { caja->setProperty(kPropiedadEtiqueta, etiqueta); }

QString EtiquetaDeCaja(const QLineEdit* caja) {
  const QVariant dada = caja->property(kPropiedadEtiqueta);
  // A name given as an empty text is still valid and is returned as it is; the search for a
  // caption starts only when no name was given.
  if (dada.isValid()) return dada.toString();
  const QString vecina = EtiquetaVecina(caja);
  return vecina.isEmpty() ? caja->objectName() : vecina;
}

bool CajasLegibles(std::initializer_list<QLineEdit*> cajas) {
  for (QLineEdit* c : cajas) {
    if (!c) continue;
    const std::string texto = S(c->text());
    // A text of blanks alone counts as an empty box, so it passes without a message.
    if (texto.find_first_not_of(" \t\r\n") == std::string::npos) continue;
    if (EsNumeroCompleto(texto)) continue;
    MostrarMensaje(EtiquetaDeCaja(c) + QStringLiteral(": ") + Q(std::string(kMensajeNoNumero)),
                   QStringLiteral("Pluvinora"), QMessageBox::Information);
    // The focus and the selection let the user type over the refused text at once. The return
    // leaves later boxes unchecked, so one call shows at most one message.
    c->setFocus(Qt::OtherFocusReason);
    c->selectAll();
    return false;
  }
  return true;
}

double ValorCaja(const QLineEdit* caja) { return caja ? ValorCelda(S(caja->text())) : 0.0; }

std::optional<double> LeerCaja(QLineEdit* caja) {
  // The check must come first, since ValorCaja gives a plain number and has no way to report a
  // refusal.
  if (!CajasLegibles({caja})) return std::nullopt;
  return ValorCaja(caja);
}

// ------------------------------------------------------------ input watcher

VigiaEntradas::VigiaEntradas(QObject* padre, std::function<void()> limpiar)
    : QObject(padre), limpiar_(std::move(limpiar)) {}

void VigiaEntradas::Cambio(QObject* origen) {
  // Clearing may itself write in watched controls; the flag makes those changes return here
  // instead of starting another clearing inside the first.
  if (limpiando_ || !limpiar_) return;
  // A change without an origin, as the grid sends, skips this test and the next and clears.
  if (origen && std::find(ignorados_.begin(), ignorados_.end(), origen) != ignorados_.end()) return;
  if (auto* caja = qobject_cast<QLineEdit*>(origen); caja && caja->isReadOnly()) return;
  limpiando_ = true;
  limpiar_();
  limpiando_ = false;
}

VigiaEntradas& VigiaEntradas::Ignorar(QWidget* control) {
  // The list is consulted at each change, so this may be called before or after Vigilar. It covers
  // the control itself, not those inside it.
  ignorados_.push_back(control);
  return *this;
}

void VigiaEntradas::VigilarUno(QWidget* w) {
  if (auto* caja = qobject_cast<QLineEdit*>(w)) {
    // The grid's floating editor and a list's own line are watched through
    // their owner.
    if (caja->objectName() == QLatin1String("txtt") || qobject_cast<QComboBox*>(caja->parentWidget())) return;
    connect(caja, &QLineEdit::textChanged, this, [this, caja] { Cambio(caja); });
  } else if (auto* lista = qobject_cast<QComboBox*>(w)) {
    connect(lista, &QComboBox::currentIndexChanged, this, [this, lista] { Cambio(lista); });
    // An editable list can send both signals for a single choice, so the clearing procedure must
    // bear running twice in a row.
    if (lista->isEditable()) connect(lista, &QComboBox::editTextChanged, this, [this, lista] { Cambio(lista); });
  } else if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
    auto* b = static_cast<QAbstractButton*>(w);
    // Switching between two radio buttons toggles both, one off and one on, and each of them calls
    // Cambio.
    connect(b, &QAbstractButton::toggled, this, [this, b] { Cambio(b); });
  }
}

VigiaEntradas& VigiaEntradas::Vigilar(QWidget* control) {
  // A null control is skipped, so a screen can pass buttons or boxes it did not create.
  if (!control) return *this;
  if (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control) ||
      qobject_cast<QRadioButton*>(control) || qobject_cast<QCheckBox*>(control)) {
    VigilarUno(control);
    return *this;
  }
  // Searches at every depth, but finds only the controls that exist now: the container must be
  // filled before it is watched. Each call connects again, so a control watched twice clears
  // twice.
  for (QLineEdit* c : control->findChildren<QLineEdit*>()) VigilarUno(c);
  for (QComboBox* c : control->findChildren<QComboBox*>()) VigilarUno(c);
  for (QRadioButton* c : control->findChildren<QRadioButton*>()) VigilarUno(c);
  for (QCheckBox* c : control->findChildren<QCheckBox*>()) VigilarUno(c);
  return *this;
}

VigiaEntradas& VigiaEntradas::Vigilar(std::initializer_list<QWidget*> controles) {
  for (QWidget* c : controles) Vigilar(c);
  return *this;
}

VigiaEntradas& VigiaEntradas::Vigilar(GridIngreso* grid) {
  // The grid reports through its own signal and without an origin, so Ignorar has no effect on it.
  if (grid) connect(grid, &GridIngreso::DatosCambiados, this, [this] { Cambio(); });
  return *this;
}

}  // namespace pluvi
