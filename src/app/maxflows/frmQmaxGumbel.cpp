/*
 * Estimates a design flow for a return period T from the flows in the grid, by Gumbel or by Nash;
 * nash_, fixed at construction, picks the widgets, the column titles, the calculation and the
 * report body. Calcular checks T, has CargarMatrices copy the grid's flows into the screen's
 * Estado, runs the method on that series and writes one result row, plus the ranked table and five
 * sums on Nash. A change in the watched inputs empties those results, so the numbers shown belong
 * to the data beside them. Reporte copies the result row back from the screen and calculates
 * nothing, so Calcular has to run first for the row to hold figures.
 */
#include "app/maxflows/frmQmaxGumbel.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "app/comun/AnchoColumnas.h"
#include "app/comun/Avisos.h"
#include "app/pantalla/BotonesParametros.h"
#include "app/comun/Cajas.h"
#include "app/comun/Colocacion.h"
#include "app/comun/LecturaCajas.h"
#include "app/comun/SerieGrid.h"
#include "app/comun/TablasResultados.h"
#include "app/comun/TextoQt.h"
#include "app/comun/VigiaEntradas.h"
#include "core/statistics/PantallasParametros.h"
#include "app/grid/GridIngreso.h"
#include "core/grid/TextoNumero.h"
#include "core/maxflows/CrecidaDiseno.h"
#include "app/comun/FiltroNumerico.h"
#include "app/plataforma/Mensajes.h"
#include "app/plataforma/Twips.h"
#include "core/shell/Compartido.h"
#include "app/pantalla/ReportePantalla.h"

namespace pluvi {

namespace {
// The columns of the ranked table under which the five sums stand.
constexpr int kColumnasSumas[5] = {1, 3, 4, 5, 6};
}  // namespace

namespace {

// Nash's ranked table shows this many ranks at a time.
constexpr int kFilasVisiblesTablaQX = 16;
// The fewest rows the ranked table has, filled or not. Calcular adds rows for a longer series: 350
// ranks give 350 rows, while 40 ranks still leave 299.
constexpr int kFilasTablaQX = 299;

// The style goes on before Colocar, so that the label is measured with its final font and a bold
// text is not cut.
QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto, const char* estilo, int x, int y) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(QString::fromLatin1(nombre));
  l->setStyleSheet(QString::fromLatin1(estilo));
  Colocar(l, x, y);
  return l;
}

// For refusals already decided by the caller: the answer of MostrarAviso is dropped here, whereas
// Calcular tests it after each method to know whether to stop.
void Rehusar(const AvisoCalculo& a) { MostrarAviso(a); }

// The decorative picture of the Gumbel screen: a river valley between hills.
QPixmap Paisaje(QSize tam) {
  // A new QPixmap of a given size has undefined contents, so the sky must fill the whole rectangle
  // first. The rest is painted from back to front, each shape covering the one before; positions
  // are fractions of the size, so the picture scales with its label.
  QPixmap px(tam);
  const double w = tam.width(), h = tam.height();
  QPainter p(&px);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient cielo(0, 0, 0, h * 0.6);
  cielo.setColorAt(0, QColor(70, 120, 190));
  cielo.setColorAt(1, QColor(200, 225, 245));
  p.fillRect(px.rect(), cielo);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 200));
  for (const QPointF c : {QPointF(w * 0.2, h * 0.15), QPointF(w * 0.65, h * 0.1)}) {
    p.drawEllipse(c, w * 0.08, h * 0.04);
    p.drawEllipse(c + QPointF(w * 0.06, h * 0.01), w * 0.07, h * 0.035);
  }
  p.setBrush(QColor(95, 120, 105));
  p.drawPolygon(QPolygonF{{0, h * 0.62}, {w * 0.25, h * 0.3}, {w * 0.5, h * 0.58}, {w * 0.72, h * 0.25},
                          {w, h * 0.55}, {w, h}, {0, h}});
  p.setBrush(QColor(80, 150, 80));
  p.drawPolygon(QPolygonF{{0, h * 0.7}, {w * 0.35, h * 0.6}, {w * 0.7, h * 0.68}, {w, h * 0.62}, {w, h}, {0, h}});
  QPainterPath rio;
  rio.moveTo(w * 0.48, h * 0.66);
  rio.cubicTo(w * 0.4, h * 0.78, w * 0.7, h * 0.82, w * 0.45, h);
  rio.lineTo(w * 0.7, h);
  rio.cubicTo(w * 0.9, h * 0.82, w * 0.5, h * 0.78, w * 0.52, h * 0.66);
  rio.closeSubpath();
  p.setBrush(QColor(60, 130, 210));
  p.drawPath(rio);
  return px;
}

}  // namespace

// The state is looked up by object name, so screens with different names keep separate series. The
// reference leads into the registry: writing through it changes the stored state.
EstadoCrecida& PantallaCrecida::Estado() const {
  return RegistroPantallas::Instancia().Estado<EstadoCrecida>(objectName());
}

// The layout runs from top to bottom, each block placed from the real geometry of the one above,
// so the order of the steps matters: moving a block up would make it read a position not yet set.
PantallaCrecida::PantallaCrecida(const QString& nombre, bool nash, QWidget* parent)
    : PantallaGrid(nombre, parent), nash_(nash) {
  QWidget* z = Zona();
  Etiqueta(z, "lbl1", QStringLiteral("Ingreso de datos:"), "color: blue; font-weight: bold;", 960, 120);
  Etiqueta(z, "Label2", QStringLiteral("Nota:"), "color: red; font-weight: bold;", 960, 960);
  Etiqueta(z, "Label1", QStringLiteral("Una vez que digite el dato,"), "color: red;", 1680, 960);
  Etiqueta(z, "Label1b", QStringLiteral("presionar ENTER"), "color: red;", 1680, 1200);
  // The start-year box stands clear of its caption.
  if (Label5_ && txtanno_)
    txtanno_->move(std::max(txtanno_->x(), Label5_->geometry().right() + TwipsAPixeles(90, z)), txtanno_->y());
  grid_->IniciarGrid();
  // Lowest edge used so far; the T row hangs from it. On Nash the sums' frame may push it further
  // down.
  int abajo = grid_->grdt()->geometry().bottom();

  // On Gumbel the ranked table and the sums' boxes are not created and their pointers stay null,
  // which is why the shared clearing code tests them.
  if (!nash_) {
    auto* picture1 = new QLabel(z);
    picture1->setObjectName(QStringLiteral("Picture1"));
    Colocar(picture1, 4920, 600, 6150, 4545);
    picture1->setPixmap(Paisaje(picture1->size()));
  } else {
    grdTablaQX_ = CrearTablaResultados(z, "grdTablaQX");
    // Formatted before the frame and its boxes are placed, because both take their positions from
    // the final column widths.
    InicializarTablaQX();
    Colocar(grdTablaQX_, 4680, 240);
    auto* frame1 = new QGroupBox(QStringLiteral("Sumatorias:"), z);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setStyleSheet(QStringLiteral("QGroupBox { color: blue; }"));
    frame1->setGeometry(TwipsAPixeles(4800, z), grdTablaQX_->geometry().bottom() + TwipsAPixeles(60, z),
                        std::max(TwipsAPixeles(6375, z), grdTablaQX_->geometry().right() + 1 - TwipsAPixeles(4800, z)),
                        TwipsAPixeles(735, z));
    const char* nombres[5] = {"txtSQ", "txtSX", "txtSQX", "txtSQ2", "txtSX2"};
    // Each box stands under the table column of its quantity.
    const int* columna = kColumnasSumas;
    for (int i = 0; i < 5; ++i) {
      auto* t = new QLineEdit(frame1);
      t->setObjectName(QString::fromLatin1(nombres[i]));
      t->setAlignment(Qt::AlignCenter);
      t->setReadOnly(true);
      // Table and frame are siblings, so the difference of their x turns the table's left edge
      // into frame coordinates. The widths of the columns to the left are then added: txtSX, under
      // column 3, adds columns 0, 1 and 2.
      int x = grdTablaQX_->x() - frame1->x() + grdTablaQX_->frameWidth();
      for (int c = 0; c < columna[i]; ++c) x += grdTablaQX_->columnWidth(c);
      t->setGeometry(x, TwipsAPixeles(300, z), grdTablaQX_->columnWidth(columna[i]) - 2, TwipsAPixeles(315, z));
      sumas_[static_cast<std::size_t>(i)] = t;
    }
    abajo = std::max(abajo, frame1->geometry().bottom());
  }

  // Design return period.
  const int yT = abajo + TwipsAPixeles(150, z);
  auto* label9 = new QLabel(QStringLiteral("Período de retorno de cálculo del caudal de diseño (T):"), z);
  label9->setObjectName(QStringLiteral("Label9"));
  label9->adjustSize();
  label9->move(TwipsAPixeles(nash_ ? 600 : 960, z), yT + TwipsAPixeles(40, z));
  txtTdato_ = new QLineEdit(z);
  txtTdato_->setObjectName(QStringLiteral("txtTdato"));
  txtTdato_->setAlignment(Qt::AlignCenter);
  txtTdato_->setGeometry(label9->geometry().right() + TwipsAPixeles(120, z), yT, TwipsAPixeles(1000, z),
                         TwipsAPixeles(315, z));
  auto* label10 = new QLabel(QStringLiteral("años"), z);
  label10->setObjectName(QStringLiteral("Label10"));
  label10->adjustSize();
  label10->move(txtTdato_->geometry().right() + TwipsAPixeles(120, z), yT + TwipsAPixeles(40, z));

  // Results.
  auto* label3 = new QLabel(QStringLiteral("Resultados:"), z);
  label3->setObjectName(QStringLiteral("Label3"));
  label3->setStyleSheet(QStringLiteral("color: blue;"));
  label3->adjustSize();
  label3->move(TwipsAPixeles(nash_ ? 600 : 840, z), txtTdato_->geometry().bottom() + TwipsAPixeles(120, z));
  grddis_ = CrearTablaResultados(z, "grddis");
  InicializarDistri();
  grddis_->move(TwipsAPixeles(600, z), label3->geometry().bottom() + TwipsAPixeles(60, z));

  // Buttons.
  const int yBotones = PixelesATwips(grddis_->geometry().bottom(), z) + 150;
  const BotonesParametros b = MontarBotones(this, z, false, false, yBotones);
  FilaBotones()->hide();
  // The window takes in its rightmost control (on Nash, the ranked table).
  int derecha = grddis_->geometry().right();
  for (QWidget* w : z->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    derecha = std::max(derecha, w->geometry().right());
  z->setMinimumSize(std::max(TwipsAPixeles(11880, z), derecha + TwipsAPixeles(120, z)),
                    TwipsAPixeles(yBotones + 1215 + 120, z));

  FiltroNumerico::Instalar(txtTdato_, b.bCalcular);
  connect(b.bCalcular, &QPushButton::clicked, this, &PantallaCrecida::Calcular);
  connect(b.bLimpiar, &QPushButton::clicked, this, &PantallaCrecida::Limpiar);
  // The results belong to the flows, the start year and the T shown.
  (new VigiaEntradas(this, [this] {
    // Runs when a watched input changes. The inputs themselves are left as they are, and on Gumbel
    // the table call returns at once.
    InicializarDistri();
    InicializarTablaQX();
    for (auto* t : sumas_)
      if (t) t->clear();
  }))->Vigilar(z).Vigilar(grid_);
}

void PantallaCrecida::Cargar() {
  Estado() = EstadoCrecida();
  PantallaGrid::Cargar();
  InicializarDistri();
  InicializarTablaQX();
}

// ---- clearing ------------------------------------------------------------------

void PantallaCrecida::InicializarDistri() {
  // Both methods have nine columns and differ only in 2, 3 and 4, so Calcular and Reporte can
  // treat the row alike. The order must match that of FilaCrecida, which is copied by index.
  const QStringList titulos =
      nash_ ? QStringList{QString::fromUtf8("N° años disponibles"), "Qm", "Xm", "a", "b", QString::fromUtf8("Qmáx"),
                          "DeltaQ", "IntervaloQ", QString::fromUtf8("Qdiseño")}
            : QStringList{QString::fromUtf8("N° años disponibles"), "Qm", "SQ", "YN", "SN", QString::fromUtf8("Qmáx"),
                          "DeltaQ", "IntervaloQ", QString::fromUtf8("Qdiseño")};
  FormatearTabla(grddis_, titulos, {1500, 1200, 1200, 1000, 1000, 1000, 1000, 1800, 1000}, 1, 1, true);
  grddis_->horizontalHeader()->setFixedHeight(TwipsAPixeles(350, grddis_));
  grddis_->setRowHeight(0, TwipsAPixeles(350, grddis_));
  AnchoMinimoTitulos(grddis_);
  // The flows' columns show a flow of seven digits whole, the interval two.
  for (int c : nash_ ? std::vector<int>{1, 2, 3, 4, 5, 6, 8} : std::vector<int>{1, 2, 5, 6, 8})
    AnchoMinimoColumna(grddis_, c, {kMuestraCaudal});
  AnchoMinimoColumna(grddis_, 7, {kMuestraCaudal + QStringLiteral(" - ") + kMuestraCaudal});
  // Exactly as wide as its columns.
  int ancho = 2 * grddis_->frameWidth();
  // Summed only after every minimum width has been applied; earlier, the fixed width would fall
  // short of the widened columns.
  for (int c = 0; c < grddis_->columnCount(); ++c) ancho += grddis_->columnWidth(c);
  grddis_->setFixedWidth(ancho);
  // Two bands of 350 twips: the titles and the single result row.
  grddis_->setFixedHeight(2 * TwipsAPixeles(350, grddis_) + 2 * grddis_->frameWidth());
}

void PantallaCrecida::InicializarTablaQX() {
  // Lets the callers reset the results without asking which method the screen runs.
  if (!grdTablaQX_) return;
  grdTablaQX_->setUpdatesEnabled(false);
  FormatearTabla(grdTablaQX_, {"m", "Q", "T", "X", "Q*X", "Q^2", "X^2"}, {700, 900, 900, 900, 900, 1200, 900},
                 kFilasTablaQX, kFilasVisiblesTablaQX, true);
  AnchoMinimoTitulos(grdTablaQX_);
  // The sums' boxes stand under their columns: those columns are as wide as
  // a box showing a sum of twelve digits with its sign and two decimals.
  const int caja = AnchoCajaPara(grdTablaQX_, kMuestraSuma) + 2;
  int extra = 0;
  for (int c : kColumnasSumas)
    if (grdTablaQX_->columnWidth(c) < caja) {
      extra += caja - grdTablaQX_->columnWidth(c);
      grdTablaQX_->setColumnWidth(c, caja);
    }
  // The table grows by exactly what its columns gained. With boxes of 100 pixels, columns of 80
  // and 90 add 20 and 10, so the table becomes 30 wider.
  if (extra > 0) grdTablaQX_->setFixedWidth(grdTablaQX_->width() + extra);
  grdTablaQX_->setUpdatesEnabled(true);
}

void PantallaCrecida::LimpiarDatos() {
  if (txtanno_) txtanno_->clear();
  txtTdato_->clear();
  for (auto* t : sumas_)
    if (t) t->clear();
  if (txtanno_) txtanno_->setFocus();
}

void PantallaCrecida::Limpiar() {
  grid_->IniciarGrid();
  InicializarDistri();
  LimpiarDatos();
  InicializarTablaQX();
}

// ---- calculation ------------------------------------------------------------

bool PantallaCrecida::CargarMatrices() {
  // A cell still being edited is confirmed first, so that its value counts in the series.
  if (grid_->EditorAbierto()) grid_->ConfirmarEditor();
  EstadoCrecida& e = Estado();
  e.n = grid_->NumDatos();
  // The 16-bit count is clamped, so 40000 becomes 32767 instead of wrapping to a negative. The
  // capacity test below uses the full count in e.n.
  NumDatos = static_cast<std::int16_t>(std::clamp(e.n, -32768, 32767));
  // On this or the next refusal e.n is already new while e.Q still holds the earlier series, so a
  // caller must not calculate after false.
  if (e.n > kCapacidadCrecida) return false;
  auto q = grid_->ColumnaLeida(1);
  if (!q) return false;
  e.Q = std::move(*q);
  return true;
}

void PantallaCrecida::Calcular() {
  if (txtTdato_->text().isEmpty()) {
    MostrarMensaje(QStringLiteral("Ingresar el valor correspondiente del período de retorno"),
                   QStringLiteral("Error por no ingresar T"), QMessageBox::Information);
    txtTdato_->setFocus();
    return;
  }
  const std::optional<double> T = LeerCaja(txtTdato_);
  if (!T) return;
  // A return period of a year or less (or past any number) is refused before
  // the grid is read.
  if (!(*T > 1)) {
    // The negated test also catches NaN, for which every comparison is false. T = 1 is refused
    // because the yearly probability of not being exceeded, 1 - 1/T, would be zero; 1.01 passes.
    Rehusar(AvisoFallaCrecida());
    return;
  }
  if (!CargarMatrices()) {
    Rehusar(AvisoFallaCrecida());
    return;
  }
  const EstadoCrecida& e = Estado();
  FilaCrecida fila;
  if (!nash_) {
    const ResultadoGumbel r = CalcularGumbel(e.Q, *T);
    if (MostrarAviso(r.aviso)) return;
    fila = r.fila;
  } else {
    const ResultadoNash r = CalcularNash(e.Q, *T);
    if (MostrarAviso(r.aviso)) return;
    fila = r.fila;
    // The sums are matched to the boxes by index, so they must come as Q, X, Q*X, Q^2 and X^2.
    for (std::size_t i = 0; i < 5; ++i) sumas_[i]->setText(Q(r.sumas[i]));
    // The table lists every rank; ranks of an earlier, longer series go.
    const int n = static_cast<int>(r.tabla.size());
    grdTablaQX_->setUpdatesEnabled(false);
    grdTablaQX_->clearContents();
    grdTablaQX_->setRowCount(std::max(n, kFilasTablaQX));
    // One repaint for the whole table, not one change signal per cell.
    const bool bloqueado = grdTablaQX_->model()->blockSignals(true);
    for (int m = 1; m <= n; ++m)
      for (int c = 0; c < 7; ++c)
        FijarTextoTabla(grdTablaQX_, m, c, Q(r.tabla[static_cast<std::size_t>(m - 1)][static_cast<std::size_t>(c)]));
    // Puts back the earlier blocking state rather than plain false, in case signals were already
    // blocked.
    grdTablaQX_->model()->blockSignals(bloqueado);
    grdTablaQX_->setUpdatesEnabled(true);
    // With the model's signals blocked the view was not told of the new texts, so the repaint has
    // to be asked for.
    grdTablaQX_->viewport()->update();
  }
  for (int c = 0; c < 9; ++c) FijarTextoTabla(grddis_, 1, c, Q(fila[static_cast<std::size_t>(c)]));
  AnchoMinimoTitulos(grddis_);
}

// ---- report -------------------------------------------------------------------

void PantallaCrecida::Reporte() {
  if (grid_->EditorAbierto()) grid_->ConfirmarEditor();
  // Two of the grid's rows are not counted as data: 12 rows give 10, and a grid with fewer than
  // two gives 0 rather than a negative.
  const int n = std::max(grid_->Rows() - 2, 0);
  ReportePantalla rep(windowTitle(), n);
  if (rep.Fallo()) return;
  FilaCrecida fila;
  // Read from the table as displayed, so the report carries the same rounding as the screen.
  for (int c = 0; c < 9; ++c) fila[static_cast<std::size_t>(c)] = S(TextoTabla(grddis_, 1, c));
  const FilasTexto datos = FilasDatosReporte(*grid_, n);
  const std::string textoT = S(txtTdato_->text());
  rep.Texto(Q(nash_ ? CuerpoReporteNash(datos, fila, textoT) : CuerpoReporteGumbel(datos, fila, textoT)));
}

}  // namespace pluvi
