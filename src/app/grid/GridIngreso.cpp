#include "app/grid/GridIngreso.h"

#include <QPointer>
#include <QPushButton>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QStyle>
#include <QStylePainter>
#include <QStyleOptionHeader>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>

#include "core/grid/CeldaVacia.h"
#include "core/grid/TextoNumero.h"
#include "app/plataforma/Mensajes.h"
#include "app/plataforma/Twips.h"
#include "app/plataforma/VentanaConEstado.h"

namespace pluvi {

namespace {

// The width a header section needs to show this title whole: its widest
// line, the header's margins on both sides and its frame.
int AnchoTitulo(const QHeaderView* h, const QString& texto) {
  if (texto.isEmpty()) return 0;
  const QFontMetrics fm(h->font());
  const int margen = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
  int ancho = 0;
  for (const QString& linea : texto.split('\n')) ancho = std::max(ancho, fm.horizontalAdvance(linea));
  return ancho + 2 * margen + 4;
}

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string S(const QString& s) { return s.toStdString(); }

// Cells are drawn on the window colour; the view's own background (the area
// past the last row and column) is light grey.
class DelegadoCelda : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    p->fillRect(o.rect, QApplication::palette().color(QPalette::Base));
    QStyledItemDelegate::paint(p, o, i);
  }
};

bool EsTeclaNavegacion(int k) {
  switch (k) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      return true;
    default:
      return false;
  }
}

bool EsEnter(int k) { return k == Qt::Key_Return || k == Qt::Key_Enter; }

// Buttons that do not read the grid: they leave an open editor to the focus
// rule (a clearing or a load replaces the grid anyway).
bool BotonSinLectura(const QObject* b) {
  static const QStringList nombres = {QStringLiteral("bLimpiar"), QStringLiteral("bAccesar"),
                                      QStringLiteral("bCargarExcel"), QStringLiteral("bMenu"),
                                      QStringLiteral("bCalculadora")};
  return nombres.contains(b->objectName());
}

constexpr const char* kPropiedadSinLectura = "pluviSinLecturaGrid";

// Buttons that read no grid: those that clear the data or print the window,
// and those a screen marks so (MarcarSinLectura: they work from their boxes
// or from results already computed). A half-typed entry row or a blank cell
// does not stop them; an open editor is still committed first.
bool BotonSinRevision(const QObject* b) {
  return BotonSinLectura(b) || b->objectName() == QLatin1String("bImprimir") ||
         b->objectName() == QLatin1String("bLimpiarDatos") || b->property(kPropiedadSinLectura).toBool();
}

// Watches the buttons of every window with a grid: a click, an access key or
// a key press that reaches a button while a grid's editor is open commits the
// editor as Enter does, before the button reads the grid; a refused text stops
// the button. A button that never takes the focus (or an access key in a
// window that is not active) would otherwise read the grid without the value
// typed. A command button that reads the grid is also stopped by a blank data
// cell, which has no value, and by a half-typed entry row, which no reading
// counts; the other buttons only commit the editor.
class VigiaBotones : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    const QEvent::Type t = evento->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick && t != QEvent::Shortcut &&
        t != QEvent::KeyPress)
      return false;
    auto* b = qobject_cast<QAbstractButton*>(objeto);
    if (!b || !b->isEnabled() || BotonSinLectura(b)) return false;
    if (t == QEvent::KeyPress) {
      const int k = static_cast<QKeyEvent*>(evento)->key();
      if (k != Qt::Key_Space && !EsEnter(k) && k != Qt::Key_Select) return false;
    } else if (t != QEvent::Shortcut && static_cast<QMouseEvent*>(evento)->button() != Qt::LeftButton) {
      return false;
    }
    QWidget* ventana = b->window();
    const bool orden = qobject_cast<QPushButton*>(b) && !BotonSinRevision(b);
    for (GridIngreso* g : ventana->findChildren<GridIngreso*>()) {
      if (g->grdt()->window() != ventana) continue;
      if (orden ? !g->ConfirmarEntrada() : (g->EditorAbierto() && !g->ConfirmarValorEditor())) return true;
    }
    return false;
  }
};

}  // namespace

GridIngreso::GridIngreso(const QString& pantalla, QWidget* contenedor)
    : QObject(contenedor), pantalla_(pantalla) {
  cfg_ = BuscarConfiguracionGrid(S(pantalla));
  if (!cfg_) qFatal("GridIngreso: la pantalla %s no tiene grilla de ingreso", qPrintable(pantalla));

  grdt_ = new QTableWidget(contenedor);
  grdt_->setObjectName(QStringLiteral("grdt"));
  QFont fuente(QStringLiteral("MS Sans Serif"));
  fuente.setPointSizeF(8.25);
  grdt_->setFont(fuente);
  grdt_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdt_->setTabKeyNavigation(false);
  grdt_->setSelectionMode(QAbstractItemView::SingleSelection);
  grdt_->setSelectionBehavior(QAbstractItemView::SelectItems);
  grdt_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  grdt_->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  grdt_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grdt_->setCornerButtonEnabled(false);
  grdt_->setContextMenuPolicy(Qt::PreventContextMenu);
  grdt_->setWordWrap(false);
  grdt_->setFrameStyle(QFrame::Box | QFrame::Plain);
  grdt_->setLineWidth(1);
  grdt_->setItemDelegate(new DelegadoCelda(grdt_));
  QPalette pal = grdt_->palette();
  pal.setColor(QPalette::Base, QColor(192, 192, 192));
  for (auto rol : {QPalette::Highlight, QPalette::HighlightedText})
    pal.setColor(QPalette::Inactive, rol, pal.color(QPalette::Active, rol));
  grdt_->setPalette(pal);

  for (QHeaderView* h : {grdt_->horizontalHeader(), grdt_->verticalHeader()}) {
    h->setSectionsClickable(false);
    h->setHighlightSections(false);
    h->setMinimumSectionSize(1);
    h->setSectionResizeMode(QHeaderView::Fixed);
    h->setDefaultAlignment(Qt::AlignCenter);
    h->installEventFilter(this);
    h->viewport()->installEventFilter(this);
  }
  const QFontMetrics fm(fuente);
  grdt_->verticalHeader()->setDefaultSectionSize(std::max(TwipsAPixeles(240, grdt_), fm.height() + 6));
  esquina_ = grdt_->findChild<QAbstractButton*>();
  if (esquina_) esquina_->installEventFilter(this);
  grdt_->installEventFilter(this);
  grdt_->viewport()->installEventFilter(this);

  txtt_ = new QLineEdit(contenedor);
  txtt_->setObjectName(QStringLiteral("txtt"));
  txtt_->setToolTip(Q(cfg_->tooltip));
  txtt_->setFrame(false);
  txtt_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  txtt_->hide();
  txtt_->installEventFilter(this);
  // Whatever way a text comes in (keys, the editor's menu, a middle click, a
  // drop), several pasted values never stay in the editor.
  connect(txtt_, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (RevisarTextoEditor(S(t)) == TextoEditor::VariosValores) {
      txtt_->setText(textoPrevio_);
      RechazarTexto(Q(kMensajeVariosValores));
      return;
    }
    textoPrevio_ = t;
  });

  mnuEdicion_ = new QMenu(QStringLiteral("Edición"), grdt_);
  mnuEdicion_->setObjectName(QStringLiteral("mnuEdicion"));
  mnuEditInsertar_ = mnuEdicion_->addAction(QStringLiteral("Insertar Fila"));
  mnuEditInsertar_->setObjectName(QStringLiteral("mnuEditInsertar"));
  QAction* raya = mnuEdicion_->addSeparator();
  raya->setObjectName(Q(cfg_->separadorMenu));
  mnuEditEliminar_ = mnuEdicion_->addAction(QStringLiteral("Eliminar Fila"));
  mnuEditEliminar_->setObjectName(QStringLiteral("mnuEditEliminar"));
  connect(mnuEditInsertar_, &QAction::triggered, this, &GridIngreso::InsertarFila);
  connect(mnuEditEliminar_, &QAction::triggered, this, [this] {
    if (PreguntarVaciado()) EliminarFila();
  });

  connect(grdt_, &QTableWidget::currentCellChanged, this,
          [this](int f, int c, int, int) { CambioCeldaVista(f, c); });
  // A press on the current cell reselects that cell alone without a cell
  // change: the selection block shrinks to the current cell as the view shows.
  connect(grdt_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    if (sincronizando_) return;
    rowSel_ = row_;
    colSel_ = col_;
  });
  // Scrolling (wheel, bar, keys of the bar) with a value being typed: the
  // value goes in as a change of focus puts it, and the view stays where the
  // user scrolled it.
  auto alDesplazar = [this] {
    if (EditorAbierto() && !cerrando_ && !desplazando_) ConfirmarAlDesplazar();
  };
  connect(grdt_->verticalScrollBar(), &QScrollBar::valueChanged, this, alDesplazar);
  connect(grdt_->horizontalScrollBar(), &QScrollBar::valueChanged, this, alDesplazar);

  grdt_->move(TwipsAPixeles(cfg_->izquierdaTwips, grdt_), TwipsAPixeles(cfg_->arribaTwips, grdt_));
  IniciarGrid();
  if (cfg_->ocultoAlInicio) grdt_->hide();
  if (cfg_->primeroEnTab) grdt_->setFocus(Qt::OtherFocusReason);
  // The window's status bar carries the typing hint.
  if (auto* v = dynamic_cast<VentanaConEstado*>(contenedor->window())) v->StatusBar1();
}

GridIngreso::~GridIngreso() = default;

// ---- model -----------------------------------------------------------------

int GridIngreso::Rows() const { return grdt_->rowCount() + 1; }
int GridIngreso::Cols() const { return grdt_->columnCount() + 1; }
int GridIngreso::NumDatos() const { return Rows() - 2; }

QString GridIngreso::TextMatrix(int fila, int columna) const {
  if (fila < 0 || fila >= Rows() || columna < 0 || columna >= Cols()) return {};
  if (fila == 0 && columna == 0) return tituloEsquina_;
  QTableWidgetItem* it = nullptr;
  if (fila == 0)
    it = grdt_->horizontalHeaderItem(columna - 1);
  else if (columna == 0)
    it = grdt_->verticalHeaderItem(fila - 1);
  else
    it = grdt_->item(fila - 1, columna - 1);
  return it ? it->text() : QString();
}

void GridIngreso::SetTextMatrix(int fila, int columna, const QString& texto) {
  if (fila < 0 || fila >= Rows() || columna < 0 || columna >= Cols()) return;
  if (fila == 0 && columna == 0) {
    tituloEsquina_ = texto;
    if (esquina_) esquina_->update();
    return;
  }
  if (fila == 0) {
    if (auto* it = grdt_->horizontalHeaderItem(columna - 1))
      it->setText(texto);
    else
      grdt_->setHorizontalHeaderItem(columna - 1, new QTableWidgetItem(texto));
    return;
  }
  if (columna == 0) {
    if (auto* it = grdt_->verticalHeaderItem(fila - 1))
      it->setText(texto);
    else
      grdt_->setVerticalHeaderItem(fila - 1, new QTableWidgetItem(texto));
    return;
  }
  if (auto* it = grdt_->item(fila - 1, columna - 1)) {
    it->setText(texto);
    return;
  }
  if (texto.isEmpty()) return;
  auto* it = new QTableWidgetItem(texto);
  it->setTextAlignment(Qt::AlignCenter);
  it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  grdt_->setItem(fila - 1, columna - 1, it);
}

void GridIngreso::SetRows(int filas) {
  filas = std::max(filas, 2);
  const int antes = grdt_->rowCount();
  sincronizando_ = true;
  grdt_->setRowCount(filas - 1);
  for (int r = antes; r < filas - 1; ++r) grdt_->setVerticalHeaderItem(r, new QTableWidgetItem());
  sincronizando_ = false;
  grdt_->doItemsLayout();
  row_ = std::min(row_, Rows() - 1);
  SincronizarVista();
}

void GridIngreso::AddItem(const QString& etiqueta) {
  SetRows(Rows() + 1);
  SetTextMatrix(Rows() - 1, 0, etiqueta);
}

void GridIngreso::RemoveItem(int fila) {
  if (fila < 1 || fila >= Rows() || Rows() <= 2) return;
  sincronizando_ = true;  // Qt moves its current index itself: not a cell change of ours
  grdt_->removeRow(fila - 1);
  sincronizando_ = false;
  grdt_->doItemsLayout();
  row_ = std::min(row_, Rows() - 1);
  SincronizarVista();
}

void GridIngreso::Clear() {
  sincronizando_ = true;
  grdt_->clearContents();
  for (int c = 0; c < grdt_->columnCount(); ++c)
    if (auto* it = grdt_->horizontalHeaderItem(c)) it->setText(QString());
  for (int r = 0; r < grdt_->rowCount(); ++r)
    if (auto* it = grdt_->verticalHeaderItem(r)) it->setText(QString());
  sincronizando_ = false;
  SetTextMatrix(0, 0, QString());
}

// ---- current cell ---------------------------------------------------------

void GridIngreso::SincronizarVista() {
  if (Rows() < 2 || Cols() < 2) return;
  row_ = std::clamp(row_, 1, Rows() - 1);
  col_ = std::clamp(col_, 1, Cols() - 1);
  rowSel_ = row_;
  colSel_ = col_;
  sincronizando_ = true;
  grdt_->setCurrentCell(row_ - 1, col_ - 1, QItemSelectionModel::ClearAndSelect);
  sincronizando_ = false;
}

void GridIngreso::CambioCelda(int fila, int columna) {
  CerrarEditor(Cierre::Descartar);  // leaving the cell drops an open editor's text
  row_ = fila;
  col_ = columna;
  SincronizarVista();
  RowColChange();
}

void GridIngreso::CambioCeldaVista(int fila, int columna) {
  if (sincronizando_ || fila < 0 || columna < 0) return;
  if (fila + 1 == row_ && columna + 1 == col_) return;
  CerrarEditor(Cierre::Descartar);
  row_ = fila + 1;
  col_ = columna + 1;
  rowSel_ = row_;
  colSel_ = col_;
  RowColChange();
}

void GridIngreso::SetRow(int fila) {
  fila = std::clamp(fila, 1, Rows() - 1);
  if (fila == row_) {
    SincronizarVista();
    return;
  }
  CambioCelda(fila, col_);
}

void GridIngreso::SetCol(int columna) {
  columna = std::clamp(columna, 1, Cols() - 1);
  if (columna == col_) {
    SincronizarVista();
    return;
  }
  CambioCelda(row_, columna);
}

void GridIngreso::SetRowSel(int fila) {
  rowSel_ = std::clamp(fila, 1, Rows() - 1);
  SeleccionarBloque();
}

void GridIngreso::SetColSel(int columna) {
  colSel_ = std::clamp(columna, 1, Cols() - 1);
  SeleccionarBloque();
}

void GridIngreso::SeleccionarBloque() {
  sincronizando_ = true;
  grdt_->clearSelection();
  grdt_->setRangeSelected(QTableWidgetSelectionRange(std::min(row_, rowSel_) - 1, std::min(col_, colSel_) - 1,
                                                     std::max(row_, rowSel_) - 1, std::max(col_, colSel_) - 1),
                          true);
  sincronizando_ = false;
}

int GridIngreso::TopRow() const { return grdt_->verticalScrollBar()->value() + 1; }

bool GridIngreso::SetTopRow(int fila) {
  if (fila < 1 || fila >= Rows()) return false;
  grdt_->doItemsLayout();
  grdt_->verticalScrollBar()->setValue(fila - 1);
  return true;
}

// The current cell changed: the entry row shows whether the cursor is on it,
// and a half-typed entry row is dropped when the cursor leaves it.
void GridIngreso::RowColChange() {
  const int ultima = Rows() - 1;
  if (row_ == ultima) {
    SetTextMatrix(ultima, 0, Q(kMarcadorActual));
    return;
  }
  SetTextMatrix(ultima, 0, Q(kMarcadorFuera));
  const int cols = Cols();
  for (int c = 1; c < cols; ++c) SetTextMatrix(ultima, c, QString());
}

// ---- set-up, labels, rows ---------------------------------------------------

void GridIngreso::IniciarGrid() {
  CerrarEditor(Cierre::Descartar);
  const int C = cfg_->columnas;
  sincronizando_ = true;
  grdt_->clearContents();
  grdt_->setRowCount(1);
  grdt_->setColumnCount(C - 1);
  sincronizando_ = false;
  // Every title shows whole: a column whose title is wider than the record's
  // width is widened to it, the label column too for the corner's title.
  auto titulo = [this](int c) { return Q(cfg_->titulos[static_cast<size_t>(c)]); };
  grdt_->verticalHeader()->setFixedWidth(
      std::max(TwipsAPixeles(kAnchoEtiquetaTwips, grdt_), AnchoTitulo(grdt_->horizontalHeader(), titulo(0))));
  for (int c = 1; c < C; ++c)
    grdt_->setColumnWidth(c - 1, std::max(TwipsAPixeles(cfg_->anchoDatoTwips, grdt_),
                                          AnchoTitulo(grdt_->horizontalHeader(), titulo(c))));
  grdt_->horizontalHeader()->setFixedHeight(TwipsAPixeles(kAltoTitulosTwips, grdt_));
  for (int c = 0; c < C; ++c) SetTextMatrix(0, c, Q(cfg_->titulos[static_cast<size_t>(c)]));
  SetTextMatrix(1, 0, Q(kMarcadorFuera));
  // Every set-up leaves the cursor on column 1 of the entry row, wherever a
  // refusal or a click had put it: the next value typed is column 1's.
  row_ = 1;
  col_ = 1;
  grdt_->doItemsLayout();
  SincronizarVista();
  if (grdt_->isVisible()) grdt_->setFocus(Qt::OtherFocusReason);

  // Outer size from the real sizes: every column, the border allowance, and
  // exactly K rows of the grid's row height under the title row.
  int ancho = std::max(grdt_->verticalHeader()->minimumWidth(), grdt_->verticalHeader()->sizeHint().width());
  for (int c = 0; c < grdt_->columnCount(); ++c) ancho += grdt_->columnWidth(c);
  ancho += TwipsAPixeles(kMargenAnchoTwips, grdt_);
  const int titulos =
      std::max(grdt_->horizontalHeader()->minimumHeight(), grdt_->horizontalHeader()->sizeHint().height());
  const int alto = cfg_->filasVisibles * grdt_->rowHeight(0) + titulos + 2 * grdt_->frameWidth();
  grdt_->setFixedSize(ancho, alto);
  AjustarContenedores();
  txtt_->hide();
}

QString GridIngreso::EtiquetaFila(int fila) const {
  return Q(pluvi::EtiquetaFila(cfg_->esquema, fila, annoInicio_));
}

void GridIngreso::RotularFilas(const QString& marcador) {
  const int R = Rows();
  for (int n = 1; n <= R - 2; ++n) SetTextMatrix(n, 0, EtiquetaFila(n));
  SetTextMatrix(R - 1, 0, marcador);
}

void GridIngreso::InsertarFila() {
  if (row_ != Rows() - 1) {
    AddItem(QString::number(row_));
    const int R = Rows();
    const int C = Cols();
    for (int r = R - 1; r > row_; --r)
      for (int c = 1; c < C; ++c) SetTextMatrix(r, c, TextMatrix(r - 1, c));
    for (int c = 1; c < C; ++c) SetTextMatrix(row_, c, QString());
    RotularFilas(Q(kMarcadorFuera));
  }
  SetCol(1);
  SetRow(row_);
  emit DatosCambiados();
}

void GridIngreso::EliminarFila() {
  if (row_ == Rows() - 1 || Rows() < 3) {
    IniciarGrid();
  } else {
    RemoveItem(row_);
    RotularFilas(Q(kMarcadorFuera));
  }
  SetCol(1);
  SetRow(row_);
  emit DatosCambiados();
}

void GridIngreso::CargarFilas(const std::vector<std::vector<QString>>& celdas) {
  IniciarGrid();
  const int n = static_cast<int>(celdas.size());
  grdt_->setUpdatesEnabled(false);
  SetRows(n + 2);
  const int C = Cols();
  for (int i = 0; i < n; ++i) {
    const auto& fila = celdas[static_cast<size_t>(i)];
    for (int c = 1; c < C; ++c)
      if (static_cast<size_t>(c - 1) < fila.size()) SetTextMatrix(i + 1, c, fila[static_cast<size_t>(c - 1)]);
  }
  RotularFilas(Q(kMarcadorActual));
  grdt_->setUpdatesEnabled(true);
  SetCol(1);
  SetRow(Rows() - 1);
  SetTextMatrix(Rows() - 1, 0, Q(kMarcadorActual));
  emit DatosCambiados();
}

std::vector<double> GridIngreso::Columna(int columna) const {
  std::vector<double> v;
  const int n = std::max(NumDatos(), 0);
  v.reserve(static_cast<size_t>(n));
  for (int r = 1; r <= n; ++r) v.push_back(ValorCelda(S(TextMatrix(r, columna))));
  return v;
}

std::optional<std::vector<double>> GridIngreso::ColumnaLeida(int columna, int* filaFallida) const {
  std::vector<double> v;
  const int n = std::max(NumDatos(), 0);
  v.reserve(static_cast<size_t>(n));
  for (int r = 1; r <= n; ++r) {
    std::optional<double> x = LeerNumero(S(TextMatrix(r, columna)));
    if (!x) {
      if (filaFallida) *filaFallida = r;
      return std::nullopt;
    }
    v.push_back(*x);
  }
  return v;
}

void GridIngreso::MenorQueNCeldas(int n) {
  DarFocoGrid();
  SetCol(1);
  SetRow(std::min(Rows() - 1, n));
}

void GridIngreso::MenorQueCeldas() {
  if (cfg_->minimoDatos > 0) MenorQueNCeldas(cfg_->minimoDatos);
}

void GridIngreso::EnfocarCelda(int fila, int columna) {
  DarFocoGrid();
  SetCol(std::clamp(columna, 1, std::max(Cols() - 1, 1)));
  SetRow(std::clamp(fila, 1, std::max(Rows() - 1, 1)));
}

// Gives the grid the focus, bringing its tab page forward; the grid's focus
// rule writes an editor left open into its cell.
void GridIngreso::DarFocoGrid() {
  if (grdt_->isHidden()) return;
  for (QWidget* a = grdt_; a && !a->isWindow(); a = a->parentWidget()) {
    QWidget* p = a->parentWidget();
    if (p && qobject_cast<QStackedWidget*>(p))
      if (auto* tab = qobject_cast<QTabWidget*>(p->parentWidget())) tab->setCurrentWidget(a);
  }
  grdt_->setFocus(Qt::OtherFocusReason);
  if (EditorAbierto()) AlRecibirFocoGrid();  // the window is not active: no focus event came
}

// ---- editing ------------------------------------------------------------------

bool GridIngreso::EditorAbierto() const { return !txtt_->isHidden(); }

void GridIngreso::MostrarPista(bool mostrar) {
  if (auto* v = dynamic_cast<VentanaConEstado*>(grdt_->window()))
    v->MensajeEstado(mostrar ? Q(kPistaEdicion) : QString());
}

void GridIngreso::CerrarEditor(Cierre modo) {
  if (!EditorAbierto()) return;
  const bool cambia = modo == Cierre::Escribir && TextMatrix(row_, col_) != txtt_->text();
  if (modo == Cierre::Escribir) SetTextMatrix(row_, col_, txtt_->text());
  cerrando_ = true;
  const bool conFoco = txtt_->hasFocus() || txtt_->window()->focusWidget() == txtt_;
  if (conFoco && !grdt_->isHidden()) grdt_->setFocus(Qt::OtherFocusReason);  // focus first, then hide
  txtt_->hide();
  cerrando_ = false;
  MostrarPista(false);
  if (cambia) emit DatosCambiados();
}

void GridIngreso::ConfirmarEditor() {
  if (!EditorAbierto() || grdt_->isHidden()) return;
  // On the entry row, where no reading looks, the value goes in as Enter
  // puts it (a text that is not one number is refused there).
  if (EnFilaEntrada()) {
    AceptarSinEnter();
    return;
  }
  CerrarEditor(Cierre::Escribir);
}

bool GridIngreso::ConfirmarValorEditor() {
  if (!EditorAbierto() || grdt_->isHidden()) return true;
  return AceptarSinEnter();
}

// A commit that is not Enter (a button, the focus leaving the editor): a text
// goes in as Enter puts it, but an emptied editor is no value (only Enter on
// it writes 0.0): a data cell is left empty, as typed, and on the entry row
// nothing is written.
bool GridIngreso::AceptarSinEnter() {
  if (!CeldaVacia(S(txtt_->text()))) return AceptarEditor();
  CerrarEditor(EnFilaEntrada() ? Cierre::Descartar : Cierre::Escribir);
  return true;
}

bool GridIngreso::ConfirmarEntrada() {
  if (!ConfirmarValorEditor()) return false;
  if (grdt_->isHidden()) return true;
  // A data cell with no text (a row inserted and not filled, a value
  // erased) has no value: it is named, and the cursor goes to it.
  const int datos = NumDatos();
  for (int r = 1; r <= datos; ++r)
    for (int c = 1; c < Cols(); ++c) {
      if (!CeldaVacia(S(TextMatrix(r, c)))) continue;
      MostrarMensaje(Q(MensajeCeldaVacia(r, S(TextMatrix(0, c)), c)), QStringLiteral("Pluvinora"),
                     QMessageBox::Information);
      EnfocarCelda(r, c);
      return false;
    }
  // What is left on the entry row is a row typed in part: shown, and read by
  // nothing. It is named, and the cursor goes to its first empty cell.
  const int fila = Rows() - 1;
  int vacia = 0, escritas = 0;
  for (int c = 1; c < Cols(); ++c) {
    if (TextMatrix(fila, c).trimmed().isEmpty()) {
      if (vacia == 0) vacia = c;
    } else {
      ++escritas;
    }
  }
  if (escritas == 0) return true;
  MostrarMensaje(QStringLiteral("Fila %1: la fila de ingreso tiene valores que todavía no son datos. Complete la fila "
                                "con ENTER en cada columna, o pase a otra fila para descartarla")
                     .arg(fila),
                 QStringLiteral("Pluvinora"), QMessageBox::Information);
  EnfocarCelda(fila, vacia == 0 ? Cols() - 1 : vacia);
  return false;
}

void GridIngreso::MarcarSinLectura(QAbstractButton* boton) {
  if (boton) boton->setProperty(kPropiedadSinLectura, true);
}

void GridIngreso::InstalarConfirmacionBotones() {
  static QPointer<QObject> instalado;
  if (instalado || !qApp) return;
  instalado = new VigiaBotones(qApp);
  qApp->installEventFilter(instalado);
}

bool GridIngreso::ConfirmarEntradas(QWidget* ventana) {
  if (!ventana) return true;
  for (GridIngreso* g : ventana->findChildren<GridIngreso*>())
    if (!g->ConfirmarEntrada()) return false;
  return true;
}

// Enter in the editor: one number (or nothing) goes into the cell through
// the mask and the cursor advances; anything else is refused.
bool GridIngreso::AceptarEditor() {
  const std::string texto = S(txtt_->text());
  if (RevisarTextoEditor(texto) != TextoEditor::Valido) {
    // Not one number, or one past the range of a double: nothing is
    // written, the user corrects it.
    RechazarTexto(MensajeRechazo(texto));
    return false;
  }
  std::optional<double> v = LeerNumero(texto);
  if (!v) return false;
  txtt_->setText(Q(FormatoMascara(*v, kMascaraCelda)));
  CerrarEditor(Cierre::Escribir);
  MoverCelda();
  return true;
}

QString GridIngreso::MensajeRechazo(const std::string& texto) const {
  switch (RevisarTextoEditor(texto)) {
    case TextoEditor::VariosValores: return Q(kMensajeVariosValores);
    case TextoEditor::FueraDeRango: {
      // "Fila 3, columna X: ..." (the grid row, from 1).
      QString titulo = TextMatrix(0, col_).trimmed();
      if (titulo.isEmpty()) titulo = QString::number(col_);
      return QStringLiteral("Fila %1, columna %2: ").arg(row_).arg(titulo) + Q(kMensajeFueraDeRango);
    }
    case TextoEditor::NoNumero:
    case TextoEditor::Valido: break;
  }
  return Q(kMensajeNoNumero);
}

// The text stays in the open editor, all of it selected, for the user to
// correct; nothing is written.
void GridIngreso::RechazarTexto(const QString& mensaje) {
  MostrarMensaje(mensaje, QStringLiteral("Pluvinora"), QMessageBox::Information);
  if (!EditorAbierto()) return;
  txtt_->setFocus(Qt::OtherFocusReason);
  txtt_->selectAll();
}

bool GridIngreso::PegadoRechazado(const QString& pegado) {
  if (RevisarTextoEditor(S(pegado)) != TextoEditor::VariosValores) return false;
  RechazarTexto(Q(kMensajeVariosValores));
  return true;
}

// The grid got the focus: an open editor's text goes into the current cell as
// typed, and the editor closes.
void GridIngreso::AlRecibirFocoGrid() {
  if (cerrando_ || !EditorAbierto()) return;
  if (RevisarTextoEditor(S(txtt_->text())) != TextoEditor::Valido) {
    // A text that is not one number never reaches a cell.
    RechazarTexto(MensajeRechazo(S(txtt_->text())));
    return;
  }
  if (EnFilaEntrada()) {
    AceptarSinEnter();  // an emptied editor adds no row: only Enter writes 0.0
    return;
  }
  SetTextMatrix(row_, col_, txtt_->text());
  cerrando_ = true;
  txtt_->hide();
  cerrando_ = false;
  MostrarPista(false);
}

// Opens the editor over the current cell: on the typed character, or (for a
// control character or the space) on the cell's value through the mask, all
// of it selected.
void GridIngreso::GridEdit(int codigo, const QString& caracter) {
  if (grdt_->isHidden() || Rows() < 2) return;
  QFont f = txtt_->font();
  f.setFamily(grdt_->font().family());
  f.setPointSizeF(grdt_->font().pointSizeF());
  txtt_->setFont(f);
  if (codigo > 32 || codigo < 0) {
    txtt_->setText(caracter);
    txtt_->deselect();
    txtt_->setCursorPosition(static_cast<int>(caracter.size()));
  } else {
    const QString t = Q(FormatoMascaraTexto(S(TextMatrix(row_, col_)), kMascaraCelda));
    qsizetype i = 0, j = t.size();
    while (i < j && t[i] == u' ') ++i;
    while (j > i && t[j - 1] == u' ') --j;
    txtt_->setText(t);
    txtt_->setSelection(0, static_cast<int>(j - i));
  }
  textoPrevio_ = txtt_->text();
  // The edited cell is always in view.
  const QModelIndex celda = grdt_->model()->index(row_ - 1, col_ - 1);
  grdt_->scrollTo(celda);
  vistaEditor_ = VistaActual();
  const QRect r = grdt_->visualRect(celda);
  txtt_->setGeometry(QRect(grdt_->pos() + grdt_->viewport()->mapTo(grdt_, r.topLeft()), r.size()));
  txtt_->show();
  txtt_->raise();
  txtt_->setFocus(Qt::OtherFocusReason);
  if (!txtt_->hasFocus()) MostrarPista(true);  // the window is not active: no focus event
}

void GridIngreso::MoverCelda() {
  const int R = Rows();
  if (row_ == R - 1) {
    if (col_ < cfg_->columnas - 1) {
      SetCol(col_ + 1);
    } else {
      // Growth: the completed row is normalised; a cell past the double
      // range stops it there and nothing grows.
      const int C = Cols();
      for (int c = 1; c < C; ++c) {
        std::optional<double> v = LeerNumero(S(TextMatrix(row_, c)));
        if (!v) return;
        SetTextMatrix(row_, c, Q(FormatoMascara(*v, kMascaraCelda2)));
      }
      SetRows(R + 1);
      SetCol(1);
      SetRow(Rows() - 1);
      RotularFilas(Q(kMarcadorActual));
    }
  } else if (row_ < R - 1) {
    SetRow(row_ + 1);
  }
  if (cfg_->entregaLatitud && row_ == kFilaLatitud)
    if (auto* lat = grdt_->window()->findChild<QWidget*>(QStringLiteral("cobLatitud")))
      lat->setFocus(Qt::OtherFocusReason);
}

// ---- start year ----------------------------------------------------------------

void GridIngreso::VincularCajaAnno(QLineEdit* txtanno) {
  txtanno_ = txtanno;
  if (txtanno_) txtanno_->installEventFilter(this);
}

bool GridIngreso::CargarannoInicio() {
  if (!txtanno_) return true;
  std::optional<std::int16_t> a = AnnoInicioDeTexto(S(txtanno_->text()));
  if (!a) {
    MostrarMensaje(QStringLiteral("El año de inicio debe ser un número entre -32768 y 32767"),
                   QStringLiteral("Mensaje de error"), QMessageBox::Information);
    return false;
  }
  annoInicio_ = *a;
  return true;
}

// ---- events ---------------------------------------------------------------------

bool GridIngreso::eventFilter(QObject* objeto, QEvent* evento) {
  const QEvent::Type tipo = evento->type();
  if (objeto == grdt_) {
    if (tipo == QEvent::KeyPress) return TeclaGrid(evento);
    if (tipo == QEvent::FocusIn) {
      // The window coming back to the front (after a message box, say) with
      // a refused text in the editor: the focus goes back to the editor,
      // without a second message.
      const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
      if (EditorAbierto() && !cerrando_ && RevisarTextoEditor(S(txtt_->text())) != TextoEditor::Valido &&
          (razon == Qt::ActiveWindowFocusReason || razon == Qt::PopupFocusReason))
        txtt_->setFocus(Qt::OtherFocusReason);
      else if (razon == Qt::MouseFocusReason)
        ConfirmarPorRaton();  // a press on the grid: the view stays under the pointer
      else
        AlRecibirFocoGrid();
    }
    if (tipo == QEvent::InputMethod) {
      // A composed character (dead keys, input methods) opens the editor
      // like any other character, instead of the view's keyboard search.
      const QString t = static_cast<QInputMethodEvent*>(evento)->commitString();
      if (!t.isEmpty()) GridEdit(33, t);
      return true;
    }
    return false;
  }
  if (objeto == txtt_) {
    if (tipo == QEvent::KeyPress) return TeclaEditor(evento);
    if (tipo == QEvent::FocusIn) {
      MostrarPista(true);
    } else if (tipo == QEvent::FocusOut) {
      MostrarPista(false);
      // The focus goes to another control of this window: the text is
      // committed as typed, so whatever reads the grid sees what the user
      // sees. Deactivating the window or opening a menu commits nothing.
      const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
      QWidget* nuevo = QApplication::focusWidget();
      if (!cerrando_ && EditorAbierto() && razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason &&
          nuevo && nuevo != grdt_ && nuevo->window() == txtt_->window()) {
        // A text that is not one number stays in the open editor, unwritten:
        // the next procedure that reads the grid refuses it.
        if (RevisarTextoEditor(S(txtt_->text())) != TextoEditor::Valido) return false;
        // The focus goes to a button that reads the grid (a click gives it
        // the focus before the button sees the click), or leaves the entry
        // row, where no reading looks: the value goes in as Enter puts it,
        // so that a value typed in the entry row is a data row.
        auto* boton = qobject_cast<QAbstractButton*>(nuevo);
        if (!grdt_->isHidden() && ((boton && !BotonSinLectura(boton)) || EnFilaEntrada())) {
          AceptarSinEnter();
          return false;
        }
        const bool cambia = !grdt_->isHidden() && TextMatrix(row_, col_) != txtt_->text();
        if (!grdt_->isHidden()) SetTextMatrix(row_, col_, txtt_->text());
        cerrando_ = true;
        txtt_->hide();
        cerrando_ = false;
        if (cambia) emit DatosCambiados();
      }
    }
    return false;
  }
  if (txtanno_ && objeto == txtanno_) {
    if (tipo == QEvent::KeyPress) return TeclaCajaAnno(evento);
    if (tipo == QEvent::FocusOut) {
      const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
      if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason) CargarannoInicio();
    }
    return false;
  }
  if (esquina_ && objeto == esquina_ && tipo == QEvent::Paint) {
    // The corner holds the title of the label column.
    QStylePainter p(esquina_);
    QStyleOptionHeader o;
    o.initFrom(esquina_);
    o.state = QStyle::State_Enabled | QStyle::State_Raised;  // the button itself is disabled
    o.palette = grdt_->palette();
    o.rect = esquina_->rect();
    o.text = tituloEsquina_;
    o.textAlignment = Qt::AlignCenter;
    o.position = QStyleOptionHeader::OnlyOneSection;
    p.drawControl(QStyle::CE_Header, o);
    return true;
  }
  // The table's area, its two headers and the corner.
  if (tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonDblClick) return PresionRaton(objeto, evento);
  if (tipo == QEvent::ContextMenu) return true;
  return false;
}

// Keys reach the grid here before the table sees them: Enter advances, every
// character opens the editor, the navigation keys and Tab keep their usual
// work, and nothing else (keyboard search, Space selection, select-all) acts.
bool GridIngreso::TeclaGrid(QEvent* evento) {
  auto* k = static_cast<QKeyEvent*>(evento);
  const int tecla = k->key();
  const Qt::KeyboardModifiers mod = k->modifiers();
  if (EsEnter(tecla)) {
    MoverCelda();
    SetTopRow(row_ - kFilasSobreActual);  // refused near the top: the view stays
    return true;
  }
  if (tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab) return false;
  if (EsTeclaNavegacion(tecla)) return false;
  const bool ctrl = mod.testFlag(Qt::ControlModifier);
  const bool alt = mod.testFlag(Qt::AltModifier);
  int codigo = -1;
  QString caracter;
  if (ctrl && !alt && tecla >= Qt::Key_A && tecla <= Qt::Key_Z) {
    codigo = tecla - Qt::Key_A + 1;
  } else if (tecla == Qt::Key_Backspace) {
    codigo = 8;
  } else if (tecla == Qt::Key_Escape) {
    codigo = 27;
  } else if (tecla == Qt::Key_Delete || tecla == Qt::Key_Insert || (alt && !ctrl)) {
    return true;  // no character
  } else {
    caracter = k->text();
    if (caracter.isEmpty()) return true;
    if (caracter == QStringLiteral(",")) caracter = QStringLiteral(".");  // the decimal comma types the point
    const char16_t u = caracter[0].unicode();
    if (u == 127) return true;
    codigo = (caracter.size() == 1 && u <= 32) ? static_cast<int>(u) : 33;
  }
  GridEdit(codigo, caracter);
  return true;
}

bool GridIngreso::TeclaEditor(QEvent* evento) {
  if (static_cast<QKeyEvent*>(evento)->matches(QKeySequence::Paste))
    return PegadoRechazado(QGuiApplication::clipboard()->text());
  if (static_cast<QKeyEvent*>(evento)->text() == QStringLiteral(",")) {
    txtt_->insert(QStringLiteral("."));  // the decimal comma types the point
    return true;
  }
  const int tecla = static_cast<QKeyEvent*>(evento)->key();
  const bool enter = EsEnter(tecla);
  const bool tab = tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab;
  if (!enter && !tab && tecla != Qt::Key_Escape && tecla != Qt::Key_Up && tecla != Qt::Key_Down) return false;
  if (tab) {
    // Tab commits the value as Enter does (a text that is not one number is
    // refused and stays), then moves the focus on from the grid.
    if (grdt_->isHidden()) return false;
    if (!AceptarEditor()) return true;
    return QApplication::focusWidget() != grdt_;  // the latitude hand-over already moved it
  }
  if (grdt_->isHidden()) {
    // The grid was hidden under the open editor: close it, write nothing.
    CerrarEditor(Cierre::Descartar);
    return true;
  }
  if (tecla == Qt::Key_Escape) {
    CerrarEditor(Cierre::Descartar);
    return true;
  }
  if (enter) {
    AceptarEditor();
    return true;
  }
  if (RevisarTextoEditor(S(txtt_->text())) != TextoEditor::Valido) {
    AceptarEditor();  // refused: the arrows do not leave a text that is not a number
    return true;
  }
  if (EnFilaEntrada()) {
    // The entry row is never read: the value goes in as Enter puts it (a
    // completed row joins the data, the cursor going to the new entry row),
    // and Up then moves to the row above, where the value now is. A row
    // still incomplete keeps the cursor on it, as leaving would drop it.
    const int filas = Rows();
    AceptarEditor();
    if (tecla == Qt::Key_Up && Rows() > filas) SetRow(row_ - 1);
    return true;
  }
  CerrarEditor(Cierre::Escribir);  // on a data row the arrows commit the text as typed
  if (tecla == Qt::Key_Down) {
    if (row_ < Rows() - 1) SetRow(row_ + 1);
  } else if (row_ > 1) {
    SetRow(row_ - 1);
  }
  return true;
}

// A press anywhere on the grid re-enables "Insertar Fila"; a right press
// makes the row under the pointer current and selects it (every row, from
// the entry row), then opens the popup, whose commands act on that row. A
// right press on no row (the titles, the area past the last row) opens
// nothing.
bool GridIngreso::PresionRaton(QObject* objeto, QEvent* evento) {
  mnuEditInsertar_->setEnabled(true);
  auto* m = static_cast<QMouseEvent*>(evento);
  if (EditorAbierto() && !grdt_->isHidden()) {
    // A text refused when the press gave the grid the focus stays in its
    // editor for the user to correct: the press goes no further.
    if (RevisarTextoEditor(S(txtt_->text())) != TextoEditor::Valido) {
      txtt_->setFocus(Qt::OtherFocusReason);
      return true;
    }
    ConfirmarPorRaton();  // a press that gave no focus (the grid had it)
  }
  if (m->button() != Qt::RightButton) return false;
  const int y = m->position().toPoint().y();
  int fila = 0;
  if (objeto == grdt_->viewport())
    fila = grdt_->rowAt(y) + 1;
  else if (objeto == grdt_->verticalHeader()->viewport() || objeto == grdt_->verticalHeader())
    fila = grdt_->verticalHeader()->logicalIndexAt(y) + 1;
  if (fila < 1 || fila >= Rows()) return true;
  SetCol(1);
  SetRow(fila);
  if (row_ == Rows() - 1) {
    mnuEditInsertar_->setEnabled(false);
    SetRowSel(1);
  } else {
    SetRowSel(row_);
  }
  SetColSel(Cols() - 1);
  if (evento->type() == QEvent::MouseButtonPress) mnuEdicion_->popup(m->globalPosition().toPoint());
  return true;
}

// "Eliminar Fila" on the entry row empties the whole grid: asked first when
// the grid holds anything typed.
bool GridIngreso::PreguntarVaciado() {
  if (row_ != Rows() - 1) return true;
  bool datos = NumDatos() > 0;
  for (int c = 1; c < Cols() && !datos; ++c) datos = !TextMatrix(Rows() - 1, c).trimmed().isEmpty();
  if (!datos) return true;
  Mensaje m;
  m.texto = QString::fromUtf8("¿Eliminar todos los datos?");
  m.titulo = QStringLiteral("Pluvinora");
  m.icono = QMessageBox::Question;
  m.botones = QMessageBox::Yes | QMessageBox::No;
  return MostrarMensaje(m) == QMessageBox::Yes;
}

GridIngreso::Vista GridIngreso::VistaActual() const {
  return {grdt_->verticalScrollBar()->value(), grdt_->horizontalScrollBar()->value()};
}

void GridIngreso::RestaurarVista(Vista v) {
  desplazando_ = true;
  grdt_->verticalScrollBar()->setValue(v.vertical);
  grdt_->horizontalScrollBar()->setValue(v.horizontal);
  desplazando_ = false;
}

// The grid took the focus from a press of the pointer: an open value goes
// in as the focus rule puts it, and whatever the commit does to the rows
// (the entry row grows and the view follows the new entry row), the view
// goes back to where it was, so that the press lands on the cell that was
// under the pointer.
void GridIngreso::ConfirmarPorRaton() {
  const Vista v = VistaActual();
  AlRecibirFocoGrid();
  RestaurarVista(v);
  // The click was on the grid: the focus stays there, even where Enter on
  // the twelfth month hands it over to the latitude.
  QWidget* foco = QApplication::focusWidget();
  if (foco && foco != grdt_ && foco != txtt_ && foco->window() == grdt_->window() && grdt_->isVisible())
    grdt_->setFocus(Qt::MouseFocusReason);
}

// The view was scrolled with the editor open: the value goes in as a change
// of focus puts it (on the entry row as Enter does, on a data row as typed)
// and the view stays where the user scrolled it. A text that is not one
// number is refused: the view goes back under the editor, which keeps it.
void GridIngreso::ConfirmarAlDesplazar() {
  if (grdt_->isHidden()) {
    CerrarEditor(Cierre::Descartar);  // a grid hidden under its editor takes nothing
    return;
  }
  const Vista pedida = VistaActual();
  if (RevisarTextoEditor(S(txtt_->text())) != TextoEditor::Valido) {
    RestaurarVista(vistaEditor_);
    RechazarTexto(MensajeRechazo(S(txtt_->text())));
    return;
  }
  desplazando_ = true;
  if (EnFilaEntrada())
    AceptarSinEnter();
  else
    CerrarEditor(Cierre::Escribir);
  desplazando_ = false;
  RestaurarVista(pedida);
}

// Start-year box: digits, '.' and Backspace go in; Enter gives the grid the
// focus; every other character is dropped.
bool GridIngreso::TeclaCajaAnno(QEvent* evento) {
  auto* k = static_cast<QKeyEvent*>(evento);
  const int tecla = k->key();
  if (EsEnter(tecla)) {
    if (!grdt_->isHidden()) grdt_->setFocus(Qt::OtherFocusReason);
    return true;
  }
  if (tecla == Qt::Key_Backspace || tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab) return false;
  const QString t = k->text();
  if (t.isEmpty()) return false;  // caret keys, Delete
  if (t.size() == 1 && ((t[0] >= u'0' && t[0] <= u'9') || t[0] == u'.')) return false;
  return true;
}

void GridIngreso::AjustarContenedores() {
  const int margen = TwipsAPixeles(120, grdt_);
  for (QWidget* w = grdt_; w && !w->isWindow(); w = w->parentWidget()) {
    QWidget* p = w->parentWidget();
    if (!p || p->isWindow() || p->layout()) continue;
    if (w != grdt_) w->resize(w->size().expandedTo(w->minimumSizeHint()).expandedTo(w->minimumSize()));
    const QRect g = w->geometry();
    // A tab control's frame already surrounds its pages: no margin past them,
    // or the control would grow each time the grid is set up again.
    const int m = qobject_cast<QTabWidget*>(p) ? 0 : margen;
    p->setMinimumSize(p->minimumSize().expandedTo(QSize(g.right() + 1 + m, g.bottom() + 1 + m)));
    if (!p->parentWidget() || !p->parentWidget()->layout()) p->resize(p->size().expandedTo(p->minimumSize()));
  }
}

}  // namespace pluvi
