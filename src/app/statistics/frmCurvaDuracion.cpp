/*
 * Runs the flow-duration screen: flows typed in the data grid become a sorted table, a curve and a
 * design flow for a given probability. Calcular reads the grid through CargarMatrices, fills the
 * result grid and stores the curve in the state held by the screen registry. DibujarCurva and
 * CaudalDiseno work from that stored curve and refuse while its calculado flag is off, so a
 * calculation has to come first. A change in the entries clears the table, the graph and the flag
 * together. Reporte prints the text shown in the two grids, and the design flow only while it
 * still belongs to the P shown.
 */
#include "app/statistics/frmCurvaDuracion.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include "app/comun/Avisos.h"
#include "core/comun/SeriePantalla.h"
#include "app/comun/Botones.h"
#include "app/comun/Cajas.h"
#include "app/comun/Colocacion.h"
#include "app/grid/GridIngreso.h"
#include "app/comun/EnlaceEvaluados.h"
#include "app/comun/LecturaCajas.h"
#include "app/comun/TablasResultados.h"
#include "app/comun/VigiaEntradas.h"
#include "core/grid/TextoNumero.h"
#include "app/plataforma/Grafico.h"
#include "app/plataforma/Mensajes.h"
#include "core/shell/Compartido.h"
#include "app/pantalla/ReportePantalla.h"
#include "core/statistics/CurvaDuracion.h"
#include "app/statistics/DisenoCurvas.h"

namespace pluvi {

using namespace curvas;

namespace {
const QString kNombre = QStringLiteral("frmCurvaDuracion");
const QColor kAzul(0, 0, 0xC0);
const QColor kRojo(0xC0, 0, 0);
// Least number of rows in the result grid. GridResultados sizes its height for eight rows as well,
// so the two have to change together.
constexpr int kFilasVisibles = 8;

QString Q8(const std::string& s) { return QString::fromStdString(s); }

void FallaCalculo() {
  MostrarMensaje(QStringLiteral("Ingresar datos adecuadamente "), QStringLiteral("Mensaje de error"),
                 QMessageBox::Information);
}

void RehusarProbabilidad() {
  MostrarMensaje(QStringLiteral("Ingresar un valor adecuado para la probabilidad"),
                 QStringLiteral("Error de ingreso de dato"), QMessageBox::Information);
}
}  // namespace

// Builds the controls in dependency order: the grids and frames need their final geometry before
// the bottom bar is placed under them, and the signals are connected last, when every control they
// use exists.
frmCurvaDuracion::frmCurvaDuracion(QWidget* parent) : Pantalla(kNombre, parent) {
  QWidget* z = Zona();
  z->setMinimumSize(TwipsAPixeles(11760, z), TwipsAPixeles(8220, z));

  grid_ = new GridIngreso(kNombre, z);

  Etiqueta(z, "lblIngreso", QStringLiteral("Ingreso de caudales:"), 120, 120, kAzul, true);
  Etiqueta(z, "lblNota", QStringLiteral("Nota:"), 120, 420, kRojo, true);
  auto* nota1 = Etiqueta(z, "lblNota1", QStringLiteral("Una vez que digite"), 720, 420, kRojo);
  auto* nota2 = Etiqueta(z, "lblNota2", QStringLiteral("el dato, presionar ENTER"), 720, 620, kRojo);
  nota2->move(nota2->x(), std::max(nota2->y(), nota1->geometry().bottom() + 1));

  Graph1_ = new Grafico(z);
  Graph1_->setObjectName(QStringLiteral("Graph1"));
  // The graph leaves room on its left for the name of its vertical axis.
  Colocar(Graph1_, 3810, 120, 4965, 4215);
  Graph1_->FijarColorFondo(11);
  Graph1_->hide();

  lblQ_ = Etiqueta(z, "lblQ", QStringLiteral("Q (m3/s)"), 2900, 960, Qt::black, true, 900, 700);
  lblQ_->setAlignment(Qt::AlignCenter);
  lblQQm_ = Etiqueta(z, "lblQQm", QStringLiteral("Q/Qm"), 2900, 960, Qt::black, true, 900, 700);
  lblQQm_->setAlignment(Qt::AlignCenter);
  // The two vertical-axis names share one place and both stand at load:
  // each paints its own background, so the upper one covers the other
  // instead of the two texts running into each other.
  lblQ_->setAutoFillBackground(true);
  lblQQm_->setAutoFillBackground(true);
  lblQQm_->raise();
  lblPorcentaje_ = Etiqueta(z, "lblPorcentaje",
                            QStringLiteral("% de días en que Q es mayor o igual al límite inferior"), 4320, 4360,
                            Qt::black, true);

  // Calcular fills these five columns and Reporte reads them by index, 0 to 4, so their order is
  // shared by all three places.
  grddis_ = GridResultados(z, "grddis",
                           {QStringLiteral("Nº"), QStringLiteral("Q ordenado (m3/s)"), QStringLiteral("Q considerado"),
                            QStringLiteral("Q adimensional"), QStringLiteral("Probabilidad Q >=")},
                           {800, 1450, 1450, 1450, 1450}, 3120, 4680);

  // Design flow.
  QGroupBox* Frame8 = Marco(z, "Frame8", QStringLiteral("Caudal de diseño:"), 8880, 240, 2880, 2400);
  auto* lblP = Etiqueta(Frame8, "lblxp", QStringLiteral("Probabilidad de ser excedido o igualado (P):"), 120, 300,
                        Qt::black, false, 2640, 480);
  (void)lblP;
  txtxp_ = new QLineEdit(Frame8);
  txtxp_->setObjectName(QStringLiteral("txtxp"));
  Colocar(txtxp_, 120, 840, 1200, 315);
  Etiqueta(Frame8, "lblUnidadP", QStringLiteral("%"), 1400, 880);
  bQ_ = BotonPantalla(Frame8, "bQ", QStringLiteral("Q=f(P)"), QStringLiteral("Caudal de diseño"));
  Colocar(bQ_, 1800, 800, 960, 400);
  GridIngreso::MarcarSinLectura(bQ_);  // evaluates the curve already calculated
  Etiqueta(Frame8, "lblxq", QStringLiteral("Caudal (Q):"), 120, 1400);
  txtxq_ = new QLineEdit(Frame8);
  txtxq_->setObjectName(QStringLiteral("txtxq"));
  Colocar(txtxq_, 120, 1680, 1800, 315);
  // The flow shows every digit of the mask: the box is as wide as fifteen.
  txtxq_->resize(std::max(txtxq_->width(), AnchoCajaPara(txtxq_, QStringLiteral("0.00000000000000"))),
                 txtxq_->height());
  auto* unidadQ = Etiqueta(Frame8, "lblUnidadQ", QStringLiteral("m3/s"), 2000, 1720);
  // The box may have grown past its design width above, so the unit keeps at least 80 twips from
  // its right edge.
  unidadQ->move(std::max(unidadQ->x(), txtxq_->geometry().right() + 1 + TwipsAPixeles(80, Frame8)), unidadQ->y());
  // Key presses meant for the P box now go through eventFilter before the box sees them.
  txtxp_->installEventFilter(this);
  Frame8->resize(Frame8->size().expandedTo(Frame8->childrenRect().size() + QSize(8, 8)));

  // Graph type.
  fraTipoGrafico_ = Marco(z, "fraTipoGrafico", QStringLiteral("Gráfico curva duración:"), 8880, 2760, 2880, 1100);
  OptNormal_ = new QRadioButton(QStringLiteral("Curva duración normal"), fraTipoGrafico_);
  OptNormal_->setObjectName(QStringLiteral("OptNormal"));
  Colocar(OptNormal_, 120, 300);
  OptAdimensional_ = new QRadioButton(QStringLiteral("Curva duración adimensional"), fraTipoGrafico_);
  OptAdimensional_->setObjectName(QStringLiteral("OptAdimensional"));
  Colocar(OptAdimensional_, 120, 660);
  fraTipoGrafico_->resize(fraTipoGrafico_->size().expandedTo(fraTipoGrafico_->childrenRect().size() + QSize(16, 8)));
  // Both frames may have grown to fit their contents; the zone widens until each has 120 twips
  // free on its right.
  for (QWidget* w : {static_cast<QWidget*>(Frame8), static_cast<QWidget*>(fraTipoGrafico_)})
    z->setMinimumWidth(std::max(z->minimumWidth(), w->geometry().right() + 1 + TwipsAPixeles(120, z)));

  // Buttons along the bottom, below the data grid.
  auto* bCalcular = BotonPantalla(z, "bCalcular", QStringLiteral("Calc&ular"), QStringLiteral("Efectuar cálculos"), "calcular");
  auto* bGraficar = BotonPantalla(z, "bGraficar", QStringLiteral("&Graficar"), QStringLiteral("Mostrar gráfico"), "graficar");
  auto* bLimpiar = BotonPantalla(z, "bLimpiar", QStringLiteral("&Limpiar"), QStringLiteral("Limpiar pantalla"), "limpiar");
  QGroupBox* Frame6 = Marco(z, "Frame6", QString(), 120, 7080, 6255, 1095, false);
  // The frames get their buttons before BarraInferior runs, because it widens each frame to the
  // size hint its layout gives.
  FilaEnMarco(Frame6, {bCalcular, bGraficar, bLimpiar, bImprimir(), bMenu()});
  auto* bCrear = BotonPantalla(z, "bCrear", QStringLiteral("&Crear"), QStringLiteral("Crear archivo"), "crear");
  auto* bAccesar = BotonPantalla(z, "bAccesar", QStringLiteral("&Accesar"), QStringLiteral("Cargar archivo"), "accesar");
  auto* bCargarExcel = BotonPantalla(z, "bCargarExcel", QStringLiteral("&Excel"), QStringLiteral("Cargar archivo desde Excel"), "excel");
  QGroupBox* Frame7 = Marco(z, "Frame7", QStringLiteral("Archivos y resultados:"), 7200, 7080, 4455, 1095);
  FilaEnMarco(Frame7, {bCrear, bAccesar, bCargarExcel, bReporte()});
  // setParent hides a widget, hence the show() that follows.
  bCalculadora()->setParent(z);
  bCalculadora()->resize(TwipsAPixeles(600, z), TwipsAPixeles(600, z));
  bCalculadora()->show();
  // The bar starts below the lower of the two grids, or at 7080 twips if that is further down.
  BarraInferior(z, Frame6, bCalculadora(), Frame7, 7080,
                std::max(grid_->grdt()->geometry().bottom(), grddis_->geometry().bottom()));
  // The print, menu, report and calculator buttons have other parents by now, so hiding this row
  // leaves them visible.
  FilaBotones()->hide();

  connect(bCalcular, &QPushButton::clicked, this, &frmCurvaDuracion::Calcular);
  // The design flow belongs to the P shown and to the curve that evaluated
  // it; the curve belongs to the series shown. Other flows keep a typed P.
  evaluados_ = new EnlaceEvaluados(this, {txtxp_, txtxq_});
  (new VigiaEntradas(this, [this] {
    // The stored curve no longer matches the entries, so table, graph and flag go together.
    // LimpiarCalculo is used rather than LimpiarDatos because the latter would also erase the
    // typed P.
    InicializarDistri();
    LimpiarGrafico();
    LimpiarCalculo();
  }))->Vigilar(grid_);
  connect(bGraficar, &QPushButton::clicked, this, &frmCurvaDuracion::Graficar);
  // A full clear: unlike the watcher above, it also empties the data grid and the typed P.
  connect(bLimpiar, &QPushButton::clicked, this, [this] {
    IniciarGrid();
    InicializarDistri();
    LimpiarDatos();
    LimpiarGrafico();
  });
  // The clicked signal comes only from the user, not from setChecked, so Graficar can set the
  // options without drawing twice and has to call DibujarCurva itself.
  connect(OptNormal_, &QRadioButton::clicked, this, [this] { DibujarCurva(false); });
  connect(OptAdimensional_, &QRadioButton::clicked, this, [this] { DibujarCurva(true); });
  connect(bQ_, &QPushButton::clicked, this, &frmCurvaDuracion::CaudalDiseno);
}

// The state lives in the registry under the screen's name, not in this widget. The reference is
// writable even though the method is const.
EstadoCurvaDuracion& frmCurvaDuracion::Estado() const {
  return RegistroPantallas::Instancia().Estado<EstadoCurvaDuracion>(kNombre);
}

void frmCurvaDuracion::Cargar() {
  // A screen that opens starts from nothing: no results, no calculation.
  Estado() = EstadoCurvaDuracion();
  IniciarGrid();
  InicializarDistri();
}

void frmCurvaDuracion::IniciarGrid() { grid_->IniciarGrid(); }

// ---- result grid -----------------------------------------------------------

void frmCurvaDuracion::FijarFilasResultado(int filas) {
  // Short series still show a full grid: 5 flows give 8 rows, 365 flows give 365.
  grddis_->setRowCount(std::max(filas, kFilasVisibles));
}

void frmCurvaDuracion::Celda(int fila, int columna, const QString& texto) {
  // Rows count from 1 under the title row.
  QTableWidgetItem* it = grddis_->item(fila - 1, columna);
  if (!it) {
    it = new QTableWidgetItem;
    it->setTextAlignment(Qt::AlignCenter);
    grddis_->setItem(fila - 1, columna, it);
  }
  it->setText(texto);
}

// Rows count from 1 here, so row 1 is the grid's row 0. A cell that was never filled gives an
// empty text, which lets callers read blank rows without checking.
QString frmCurvaDuracion::TextoCelda(int fila, int columna) const {
  const QTableWidgetItem* it = grddis_->item(fila - 1, columna);
  return it ? it->text() : QString();
}

void frmCurvaDuracion::InicializarDistri() {
  // All rows go, with their cells, before the eight empty ones come back, so nothing of a longer
  // table remains.
  grddis_->clearContents();
  grddis_->setRowCount(0);
  FijarFilasResultado(kFilasVisibles);
}

// ---- clearing ----------------------------------------------------------------

void frmCurvaDuracion::LimpiarGrafico() { Graph1_->Restablecer(11); }

void frmCurvaDuracion::LimpiarEtiqueta() {
  lblPorcentaje_->hide();
  lblQ_->hide();
  lblQQm_->hide();
}

// Only the flag marks the curve as gone; the vectors in the state keep their old values.
// DibujarCurva and CaudalDiseno therefore test calculado before they read them.
void frmCurvaDuracion::LimpiarCalculo() {
  evaluados_->VaciarEvaluados();
  fraTipoGrafico_->hide();
  Estado().calculado = false;
  LimpiarEtiqueta();
}

// Both boxes are emptied outright, whether or not the flow had been evaluated from the P shown.
void frmCurvaDuracion::LimpiarDatos() {
  LimpiarCalculo();
  txtxq_->clear();
  txtxp_->clear();
}

// ---- calculation -------------------------------------------------------------

bool frmCurvaDuracion::CargarMatrices() {
  EstadoCurvaDuracion& e = Estado();
  // The count is stored before the flows are read, so that Calcular can tell too many flows from
  // an unreadable number after a failure.
  e.n = grid_->NumDatos();
  // NumDatos is 16 bits wide. Clamping turns 40000 into 32767, where a plain cast would wrap it to
  // -25536.
  NumDatos = static_cast<std::int16_t>(std::clamp(e.n, -32768, 32767));
  int filaFallida = 0;
  // If a number cannot be read, the state keeps its former Q although n is already the new count.
  std::optional<std::vector<double>> q = grid_->ColumnaLeida(1, &filaFallida);
  if (!q) return false;
  e.Q = std::move(*q);
  // Too many flows also gives false, but by then Q holds them all.
  return e.n <= kMaxCaudalesDuracion;
}

void frmCurvaDuracion::Calcular() {
  // More flows than the screen holds: refused naming its capacity, before
  // anything is written.
  if (!CargarMatrices()) {
    // Capacity is tested first, so a series that is both too long and unreadable gets the capacity
    // message.
    if (Estado().n > kMaxCaudalesDuracion)
      AvisarCapacidad(kMaxCaudalesDuracion);
    else
      FallaCalculo();
    return;
  }
  EstadoCurvaDuracion& e = Estado();
  CurvaDuracion c = CalcularCurvaDuracion(e.Q);

  // The sorted series is written as soon as it exists (also when the mean
  // flow of 0 then stops the calculation); the whole grid fills in one pass.
  const int n = static_cast<int>(c.Qs.size());
  if (n > 0) {
    // A correct result rebuilds the table from nothing. A failed one only adds rows when the
    // series needs more than there are, and then writes just the first two columns.
    if (c.Correcta()) {
      grddis_->clearContents();
      FijarFilasResultado(n);
    } else if (grddis_->rowCount() < n) {
      FijarFilasResultado(n);
    }
    // Formats the first filas values of v with the given mask; filas must not exceed the size of
    // v, as the index is not checked.
    auto columna = [](const std::vector<double>& v, int filas, const char* mascara) {
      QStringList l;
      l.reserve(filas);
      for (int i = 0; i < filas; ++i) l << Q8(FormatoMascara(v[static_cast<std::size_t>(i)], mascara));
      return l;
    };
    std::vector<QStringList> columnas(2);
    columnas[0].reserve(n);
    for (int i = 1; i <= n; ++i) columnas[0] << QString::number(i);
    columnas[1] = columna(c.Qs, n, "#####0.0###");
    // M counts distinct flows, so these columns can be shorter than the first two. By the
    // definitions in the state, flows 5, 3, 3, 1 give four sorted rows but M = 3: considered 5, 3,
    // 1, over a mean of 3 about 1.667, 1, 0.333, and probabilities 25, 75, 100.
    if (c.Correcta()) {
      const int M = c.M();
      columnas.push_back(columna(c.QC, M, "#####0.0###"));
      columnas.push_back(columna(c.QA, M, "#####0.0###"));
      columnas.push_back(columna(c.P, M, "#####0.0#"));
    }
    LlenarColumnas(grddis_, 0, columnas);
  }
  // Leaving here means that nothing of the failed result c reaches the stored curve.
  if (!c.Correcta()) {
    FallaCalculo();
    return;
  }
  // The vectors are moved out of c, so everything that reads c, the table above included, has to
  // come before this point.
  e.Qm = c.Qm;
  e.Qs = std::move(c.Qs);
  e.QC = std::move(c.QC);
  e.QA = std::move(c.QA);
  e.P = std::move(c.P);
  e.calculado = true;
  // A new curve: what the former one evaluated goes.
  evaluados_->VaciarEvaluados();
}

// ---- graph -------------------------------------------------------------------

void frmCurvaDuracion::Graficar() {
  // Both options off, then the normal one on, which draws it.
  OptNormal_->setAutoExclusive(false);
  // An exclusive radio button cannot be unchecked by code while it is the one selected, so
  // exclusivity is lifted on both, the marks are cleared, and it is put back.
  OptAdimensional_->setAutoExclusive(false);
  OptNormal_->setChecked(false);
  OptAdimensional_->setChecked(false);
  OptNormal_->setAutoExclusive(true);
  OptAdimensional_->setAutoExclusive(true);
  OptNormal_->setChecked(true);
  // setChecked does not emit clicked, so the curve has to be drawn explicitly.
  DibujarCurva(false);
  fraTipoGrafico_->show();
  LimpiarEtiqueta();
  lblPorcentaje_->show();
  lblQ_->show();
}

// Draws the stored curve with P along the horizontal axis and either the flows or the flows over
// their mean on the vertical one. It calculates nothing, so switching between the two forms only
// redraws.
void frmCurvaDuracion::DibujarCurva(bool adimensional) {
  const EstadoCurvaDuracion& e = Estado();
  if (!e.calculado) {
    MostrarMensaje(QStringLiteral("Efectuar cálculos antes de graficar"), QStringLiteral("Mensaje de Error"),
                   QMessageBox::Information);
    return;
  }
  // The axis names share one place, so both are hidden before the one for the chosen form is
  // shown.
  LimpiarEtiqueta();
  lblPorcentaje_->show();
  (adimensional ? lblQQm_ : lblQ_)->show();
  const int M = e.M();
  // Equal flows count as one point: a series of 4, 4, 4 has a single distinct flow and no line to
  // draw.
  if (M <= 1) {
    MostrarMensaje(QStringLiteral("Para graficar se requiere por lo menos dos puntos"),
                   QStringLiteral("Mensaje de Error"), QMessageBox::Information);
    return;
  }
  Grafico* g = Graph1_;
  g->FijarTipo(Grafico::Tipo::Linea);
  g->FijarBorde(true);
  g->FijarColorFondo(11);
  g->show();
  g->FijarTitulo(adimensional ? QStringLiteral("Curva de duración adimencional")
                              : QStringLiteral("Curva de duración"));
  g->FijarDimensiones(1, M);
  // P, QC and QA run in parallel: index i in each belongs to the same distinct flow, and M is
  // their common length.
  g->FijarPosicionesX(e.P);
  g->FijarSerie(1, adimensional ? e.QA : e.QC);
  g->Dibujar();
}

// ---- design flow -------------------------------------------------------------

void frmCurvaDuracion::CaudalDiseno() {
  const EstadoCurvaDuracion& e = Estado();
  // No curve of the flows shown (none calculated, or the flows changed
  // since): the user is asked for the calculation, not for another P.
  if (!e.calculado) {
    MostrarMensaje(QString::fromUtf8(kSinCalculoCaudal),
                   QStringLiteral("Mensaje de Error"), QMessageBox::Information);
    return;
  }
  // An empty box is caught before LeerCaja, so it gets the probability message and the focus.
  if (txtxp_->text().isEmpty()) {
    RehusarProbabilidad();
    txtxp_->setFocus();
    return;
  }
  // With no value from LeerCaja the method ends here and the flow box is left as it was.
  const std::optional<double> p = LeerCaja(txtxp_);
  if (!p) return;
  const std::optional<double> q = CaudalDeProbabilidad(e.QC, e.P, *p);
  if (!q) {
    // Outside 0 < P <= 100, or below the probability of the largest flow.
    // Refused: the typed P stays, selected, for the user to correct.
    RehusarProbabilidad();
    txtxp_->setFocus();
    txtxp_->selectAll();
    return;
  }
  // The flow is written inside Evaluar so that it is tied to the P it came from; Reporte later
  // asks for that tie with EvaluadoDe.
  evaluados_->Evaluar(txtxp_, txtxq_, [&] {
    txtxq_->setText(Q8(TextoNumero(*q)));
    return true;
  });
}

// Returns true to swallow the key and false to let the box handle it. What gets through is the
// digits 0 to 9, one decimal point and the editing and movement keys.
bool frmCurvaDuracion::FiltrarTeclaProbabilidad(QKeyEvent* k) {
  if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
    // Enter only moves the focus to the Q=f(P) button; the flow is not evaluated until that button
    // is pressed.
    bQ_->setFocus();
    return true;
  }
  // Tab and Shift+Tab move between controls and Delete edits: none of them
  // types a character, so none is filtered.
  if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Delete) return false;
  const QString t = k->text();
  if (t.isEmpty()) return false;  // movement keys type nothing
  const QChar c = t.at(0);
  if (c == QChar(8) || k->key() == Qt::Key_Backspace) return false;
  // isDigit also accepts digits of other scripts, such as the Arabic-Indic ones; the limit of 128
  // keeps only ASCII digits.
  if (c.isDigit() && c.unicode() < 128) return false;
  // A second point is dropped: after "12.5" another one does nothing. A comma is not accepted as
  // the decimal sign.
  if (c == QLatin1Char('.') && !txtxp_->text().contains(QLatin1Char('.'))) return false;
  return true;  // discarded
}

bool frmCurvaDuracion::eventFilter(QObject* objeto, QEvent* evento) {
  // Only key presses in the P box are filtered; every other event goes on to the base class.
  if (objeto == txtxp_ && evento->type() == QEvent::KeyPress)
    return FiltrarTeclaProbabilidad(static_cast<QKeyEvent*>(evento));
  return Pantalla::eventFilter(objeto, evento);
}

// ---- report ------------------------------------------------------------------

void frmCurvaDuracion::Reporte() {
  const EstadoCurvaDuracion& e = Estado();
  // The title row and one further row are not counted: 12 grid rows give 10 flows, read from rows
  // 1 to 10.
  const int numDatos = grid_->Rows() - 2;
  ReportePantalla r(windowTitle(), numDatos);
  const QString tt = QStringLiteral("\t\t");
  // The writer's opening ends with the left-aligned empty line.
  r.Linea(QStringLiteral("Serie de caudales Q:"));
  r.Linea();
  r.Regla(50);
  r.Texto(QStringLiteral(" Día") + tt + QStringLiteral(" Caudal (m3/s)") + tt + QStringLiteral("\n"));
  r.Regla(50);
  // Each loop of the report stops as soon as the writer reports a failure.
  for (int f = 1; f <= numDatos && !r.Fallo(); ++f)
    r.Texto(grid_->TextMatrix(f, 0) + tt + grid_->TextMatrix(f, 1) + tt + QStringLiteral("\n"));
  r.Regla(50);
  r.Linea();
  r.Linea(QStringLiteral("Caudales ordenados descendentemente:"));
  r.Linea();
  r.Regla(50);
  r.Linea();
  r.Texto(QStringLiteral(" Nº") + tt + QStringLiteral(" Caudal (m3/s)") + tt + QStringLiteral("\n"));
  r.Linea();
  r.Regla(50);
  // The values come from the table as text, so the report shows the same rounded digits as the
  // screen.
  for (int f = 1; f <= numDatos && !r.Fallo(); ++f)
    r.Texto(TextoCelda(f, 0) + tt + TextoCelda(f, 1) + tt + QStringLiteral("\n"));
  r.Regla(50);
  r.Linea();
  r.Linea(QStringLiteral("Resultados de los cálculos de la curva de duración:"));
  r.Linea();
  r.Regla(80);
  r.Linea(QStringLiteral("Q considerado     Q adimensional     Probabilidad Q >=      "));
  r.Regla(80);
  // This table has one line for each distinct flow, so it can be shorter than the two lists above.
  for (int f = 1; f <= e.M() && !r.Fallo(); ++f) {
    QString linea;
    // Columns 2 to 4 are the considered flow, the dimensionless flow and the probability, each
    // centred in 18 characters under the heading.
    for (int c = 2; c <= 4; ++c) {
      if (f == 1) linea += QLatin1Char(' ');
      linea += ReportePantalla::Centrar(TextoCelda(f, c), 18);
    }
    r.Linea(linea);
  }
  r.Regla(80);
  r.Linea();
  r.Regla(30);
  r.Linea(QStringLiteral("Caudal de diseño:"));
  r.Regla(30);
  // Q and P are stated only as a pair the curve shown evaluated.
  const bool par = evaluados_->EvaluadoDe(txtxq_, {txtxp_});
  // Without a valid pair the sentence is still printed, with both numbers left blank.
  r.Linea(QStringLiteral("El caudal de diseño: Q = ") + (par ? txtxq_->text() : QString()) +
          QStringLiteral(" m3/s, tiene una probalidad del ") + (par ? txtxp_->text() : QString()) +
          QStringLiteral(" % de ser igualado o excedido"));
}

}  // namespace pluvi
