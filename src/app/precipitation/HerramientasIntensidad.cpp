/*
 * Builds and runs the tools that use a fitted intensity equation: a design intensity for one T and
 * D, a table over fixed durations and periods, its graph, and their report text. Control starts at
 * FijarAjuste, which stores the equation and opens the way to IntensidadDiseno and CalcularTabla.
 * CalcularTabla fills the grid and keeps its result in tabla_, which Graficar then draws. The flag
 * ajusteRealizado_ and the optional tabla_ hold that order: a step taken too early shows a message
 * and changes nothing. The report methods read the boxes and the grid as they stand and calculate
 * nothing.
 */
#include "app/precipitation/HerramientasIntensidad.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "app/comun/AnchoColumnas.h"
#include "app/comun/FiltroNumerico.h"
#include "app/comun/Botones.h"
#include "app/comun/Colocacion.h"
#include "app/grid/GridIngreso.h"
#include "app/comun/LecturaCajas.h"
#include "app/comun/TablasResultados.h"
#include "app/comun/TextoQt.h"
#include "app/comun/VigiaEntradas.h"
#include "core/grid/TextoNumero.h"
#include "app/plataforma/Grafico.h"
#include "app/plataforma/Mensajes.h"
#include "app/plataforma/Twips.h"
#include "app/precipitation/PiezasIntensidad.h"
#include "app/pantalla/ReportePantalla.h"

namespace pluvi {

namespace {

QLabel* Texto(QWidget* padre, const QString& texto, int x, int y, const char* estilo = "") {
  auto* l = new QLabel(texto, padre);
  l->setStyleSheet(QString::fromLatin1(estilo));
  Colocar(l, x, y);
  return l;
}

QLineEdit* Caja(QWidget* padre, const char* nombre, int x, int y, bool soloLectura = false) {
  auto* c = new QLineEdit(padre);
  c->setObjectName(QString::fromLatin1(nombre));
  c->setAlignment(Qt::AlignRight);
  c->setReadOnly(soloLectura);
  Colocar(c, x, y, 1095, 315);
  return c;
}

const QString kSinAjuste = QStringLiteral("Efectuar cálculos antes de realizar cálculos previos");

}  // namespace

HerramientasIntensidad::HerramientasIntensidad(QWidget* pagina1, QWidget* pagina2,
                                               QPushButton* bGraficar, OpcionesIntensidad opciones)
    : QObject(pagina1), opciones_(opciones), bGraficar_(bGraficar) {
  // Design intensity.
  fraDiseno_ = new QGroupBox(QStringLiteral("Calcular Imáx de diseño:"), pagina1);
  // The widgets are children of the two pages and this object is a child of pagina1, so Qt's
  // parent ownership deletes them and no destructor code is needed here.
  fraDiseno_->setObjectName(QStringLiteral("fraDiseno"));
  fraDiseno_->setStyleSheet(QStringLiteral("QGroupBox { color: blue; font-weight: bold; }"));
  Colocar(fraDiseno_, 0, 0, 4080, 2040);
  Texto(fraDiseno_, QStringLiteral("Período de retorno (T):"), 120, 340);
  txtvT_ = Caja(fraDiseno_, "txtvT", 2280, 300);
  Texto(fraDiseno_, QStringLiteral("años"), 3420, 340);
  Texto(fraDiseno_, QStringLiteral("Duración (D):"), 120, 760);
  txtvD_ = Caja(fraDiseno_, "txtvD", 2280, 720);
  Texto(fraDiseno_, QStringLiteral("min"), 3420, 760);
  auto* linea = new QFrame(fraDiseno_);
  linea->setFrameShape(QFrame::HLine);
  linea->setStyleSheet(QStringLiteral("color: gray;"));
  Colocar(linea, 120, 1140, 3840, 60);
  bImax_ = BotonPantalla(fraDiseno_, "bImax", QStringLiteral("Imáx"), QStringLiteral("Calcular Imáx"));
  Colocar(bImax_, 840, 1380, 1095, 375);
  GridIngreso::MarcarSinLectura(bImax_);  // evaluates the equation already fitted
  // Read-only: its text comes from IntensidadDiseno, and it is cleared whenever the inputs no
  // longer match it.
  txtvI_ = Caja(fraDiseno_, "txtvI", 2280, 1410, true);
  Texto(fraDiseno_, QStringLiteral("mm/hr"), 3420, 1450);
  FiltroNumerico::Instalar(txtvT_, txtvD_);
  FiltroNumerico::Instalar(txtvD_, bImax_);

  grdecua_ = CrearTablaResultados(pagina1, "grdecua");

  // Intensity table and graph.
  lblTabla_ = new QLabel(
      QStringLiteral("Valores de Imax, para diferentes D en min, y para T = 5, 10, 20 y 50 años"),
      pagina2);
  lblTabla_->setObjectName(QStringLiteral("lblTabla"));
  lblTabla_->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
  lblTabla_->setWordWrap(true);
  grdImaxTD_ = CrearTablaResultados(pagina2, "grdImaxTD");
  bCalPreviosIDT_ = BotonPantalla(pagina2, "bCalPreviosIDT", QStringLiteral("Cálculo valores I,D,T"),
                                  QStringLiteral("Calcular la tabla de intensidades"));
  GridIngreso::MarcarSinLectura(bCalPreviosIDT_);
  Graph1_ = new Grafico(pagina2);
  Graph1_->setObjectName(QStringLiteral("Graph1"));
  Graph1_->FijarTitulo(QStringLiteral("Curvas I-D-T"));
  Graph1_->FijarTituloEjeX(QStringLiteral("Duración (min)"));
  Graph1_->FijarTituloEjeY(QStringLiteral("Imáx (mm/hr)"));
  Graph1_->FijarColorFondo(11);
  // Hidden until Graficar has a table to draw.
  Graph1_->hide();

  connect(bImax_, &QPushButton::clicked, this, &HerramientasIntensidad::IntensidadDiseno);
  connect(bCalPreviosIDT_, &QPushButton::clicked, this, &HerramientasIntensidad::CalcularTabla);
  // The graph button belongs to the caller and may be null, so each use of it is guarded. It
  // starts disabled because there is no table yet; CalcularTabla enables it.
  if (bGraficar_) {
    bGraficar_->setEnabled(false);
    connect(bGraficar_, &QPushButton::clicked, this, &HerramientasIntensidad::Graficar);
  }
  InicializarEcua();
  InicializarImaxTD();
  // The design intensity belongs to the T and D shown.
  (new VigiaEntradas(this, [this] { txtvI_->clear(); }))->Vigilar({txtvT_, txtvD_});
}

// Drops the fit and all that was derived from it, and formats both grids anew. The typed T and D
// stay; IniciarResto is what clears those.
void HerramientasIntensidad::LimpiarResultados() {
  InicializarEcua();
  InicializarImaxTD();
  txtvI_->clear();
  ajusteRealizado_ = false;
  tabla_.reset();
  Graph1_->Restablecer(11);
  if (bGraficar_) bGraficar_->setEnabled(false);
}

void HerramientasIntensidad::InicializarEcua() {
  FormatearTabla(grdecua_, {QStringLiteral("Ecuación"), QStringLiteral("R"), QStringLiteral("R^2"),
                            QStringLiteral("Se")},
                 {4200, 1050, 1050, 1050}, 1, 1, false);
  // The title height is set after FormatearTabla, and comes from the screen's options.
  FijarAltoTitulos(grdecua_, opciones_.altoTituloEcua);
  for (int c = 0; c < 4; ++c) AlinearColumna(grdecua_, c, Qt::AlignCenter);
}

// The period titles are written out here, while Graficar names its curves from kPeriodosTablaIDT.
// A change of periods must reach both, as well as the label above the grid and the headings in
// ReporteTabla.
void HerramientasIntensidad::InicializarImaxTD() {
  const int a = opciones_.anchoColumnaT;
  FormatearTabla(grdImaxTD_,
                 {QStringLiteral("Duración D"), QStringLiteral("T = 5"), QStringLiteral("T = 10"),
                  QStringLiteral("T = 20"), QStringLiteral("T = 50")},
                 {1100, a, a, a, a}, kFilasTablaIDT, 0, true);
  for (int c = 0; c < 5; ++c) AlinearColumna(grdImaxTD_, c, Qt::AlignCenter);
}

// Leaves tabla_ in place, so the same table can be drawn again without recalculating it. Where the
// option disables the button, CalcularTabla has to run again to enable it.
void HerramientasIntensidad::LimpiarGrafico() {
  Graph1_->Restablecer(11);
  if (opciones_.limpiarGraficoDeshabilitaGraficar && bGraficar_) bGraficar_->setEnabled(false);
}

void HerramientasIntensidad::IniciarResto() {
  txtvT_->clear();
  txtvD_->clear();
  txtvI_->clear();
}

// Clears the boxes and forgets the fit and the table, but does not touch the grids or the graph.
// If the option leaves the button enabled, a click reaches Graficar with no table and gets its
// message.
void HerramientasIntensidad::LimpiarDatos() {
  IniciarResto();
  ajusteRealizado_ = false;
  tabla_.reset();
  if (opciones_.limpiarDeshabilitaGraficar && bGraficar_) bGraficar_->setEnabled(false);
}

void HerramientasIntensidad::FijarAjuste(const EcuacionIDT& e,
                                         const std::array<std::string, 4>& filaEcuacion) {
  ecuacion_ = e;
  ajusteRealizado_ = true;
  // Row 0 holds the titles, so the equation and its three statistics go in row 1.
  for (int c = 0; c < 4; ++c) FijarTextoTabla(grdecua_, 1, c, Q(filaEcuacion[c]));
  // An equation longer than its column widens the column (and the grid).
  AnchoMinimoTitulos(grdecua_);
  txtvT_->setFocus();
}

void HerramientasIntensidad::CalcularTabla() {
  if (!ajusteRealizado_) {
    MostrarMensaje(kSinAjuste, QStringLiteral("Mensaje de Error"), QMessageBox::Critical);
    return;
  }
  // Calculated in full before the grid is touched: when the result is empty, the grid and tabla_
  // keep what they had.
  auto t = CalcularTablaIDT(ecuacion_);
  if (!t) {
    MostrarMensaje(QStringLiteral("Las intensidades de la ecuación exceden el rango de cálculo"),
                   QStringLiteral("Mensaje de error"), QMessageBox::Information);
    return;
  }
  // Painting is held back while the cells are filled, and must be turned on again afterwards or
  // the grid would stay frozen.
  grdImaxTD_->setUpdatesEnabled(false);
  for (int i = 0; i < kFilasTablaIDT; ++i) {
    // The title row and the duration column shift the indices by one: i = 0, s = 0 lands in row 1,
    // column 1, under "T = 5".
    FijarTextoTabla(grdImaxTD_, i + 1, 0, Q(std::to_string(t->duraciones[i])));
    for (int s = 0; s < 4; ++s) FijarTextoTabla(grdImaxTD_, i + 1, s + 1, Q(t->textos[i][s]));
  }
  grdImaxTD_->setUpdatesEnabled(true);
  // Moved only after the loop, which still reads from t.
  tabla_ = std::move(*t);
  if (bGraficar_) bGraficar_->setEnabled(true);
}

void HerramientasIntensidad::IntensidadDiseno() {
  if (!ajusteRealizado_) {
    MostrarMensaje(QStringLiteral("Para calcular I, se deben realizar los cálculos previos"),
                   QStringLiteral("Error"), QMessageBox::Question);
    return;
  }
  // Both boxes must be readable before ValorCaja turns them into numbers; otherwise the previous
  // state is left as it is.
  if (!CajasLegibles({txtvT_, txtvD_})) return;
  const double T = ValorCaja(txtvT_);
  const double D = ValorCaja(txtvD_);
  // An empty result means the equation gives no acceptable intensity for this T and D.
  const auto texto = TextoIntensidadDiseno(ecuacion_, T, D);
  if (!texto) {
    // Refused: what was typed stays, for the user to correct.
    MostrarMensaje(QStringLiteral("Ingresar valores en forma adecuada"), QStringLiteral("Pluvinora"),
                   QMessageBox::NoIcon);
    txtvT_->setFocus();
    txtvT_->selectAll();
    return;
  }
  txtvI_->setText(Q(*texto));
}

void HerramientasIntensidad::Graficar() {
  // Tested here as well as through the button's state, since the button can be enabled with no
  // table behind it.
  if (!tabla_) {
    MostrarMensaje(QStringLiteral("Efectuar cálculos antes de graficar"),
                   QStringLiteral("Mensaje de Error"), QMessageBox::Critical);
    return;
  }
  Grafico* g = Graph1_;
  g->FijarTipo(Grafico::Tipo::Linea);
  g->FijarColorFondo(11);
  g->FijarBorde(true);
  g->show();
  g->FijarDimensiones(4, kFilasTablaIDT);
  // The durations on a numeric axis: every point in its place, no label
  // ever cut short.
  std::vector<double> duraciones(tabla_->duraciones.begin(), tabla_->duraciones.end());
  g->FijarPosicionesX(duraciones);
  // Series are numbered from 1 and the table's columns from 0, so s = 0 becomes series 1.
  for (int s = 0; s < 4; ++s) {
    g->FijarLeyenda(s + 1, QStringLiteral("T = %1 años").arg(kPeriodosTablaIDT[s]));
    std::vector<double> valores;
    // The values are read back from the table's texts, the same ones written to the grid, so the
    // curves plot the figures shown with their rounding.
    for (int i = 0; i < kFilasTablaIDT; ++i) valores.push_back(ValorCelda(tabla_->textos[i][s]));
    g->FijarSerie(s + 1, valores);
  }
  g->Dibujar();
}

QString HerramientasIntensidad::FilaCentrada(const QTableWidget* t, int fila, int columnas) {
  QString linea;
  // Each cell is centred in a field of 18, so the five columns of the table ask for 90 characters,
  // within the rule of 110.
  for (int c = 0; c < columnas; ++c) linea += ReportePantalla::Centrar(TextoTabla(t, fila, c), 18);
  return linea;
}

// T, D and the intensity are copied as text from the boxes; an intensity not yet calculated prints
// as a blank.
void HerramientasIntensidad::ReporteDisenoYTabla(ReportePantalla& r) const {
  r.Regla(72);
  r.Linea(QStringLiteral("Imax de diseño para los valores de T y D dados:"));
  r.Regla(72);
  r.Linea();
  r.Linea(QStringLiteral("Para T: ") + txtvT_->text() + QStringLiteral(" años"));
  r.Linea(QStringLiteral("Para D : ") + txtvD_->text() + QStringLiteral(" min"));
  r.Linea(QStringLiteral("Imax : ") + txtvI_->text() + QStringLiteral(" mm/hr"));
  r.Linea();
  ReporteTabla(r);
}

void HerramientasIntensidad::ReporteTabla(ReportePantalla& r) const {
  r.Linea(QStringLiteral(
      "Valores de Imax, para diferentes D en min y para T = 5, 10, 20 y 50 años"));
  r.Linea();
  r.Regla(110);
  r.Linea(QStringLiteral("    Duración D    T = 5 años    T = 10 años     T = 20 años     T = 50 años "));
  r.Regla(110);
  // Starts at row 1, past the grid's titles, since the heading is printed above. It stops at the
  // first failure the report signals instead of sending the remaining rows.
  for (int i = 1; i <= kFilasTablaIDT && !r.Fallo(); ++i) r.Linea(FilaCentrada(grdImaxTD_, i, 5));
  r.Regla(110);
}

}  // namespace pluvi
