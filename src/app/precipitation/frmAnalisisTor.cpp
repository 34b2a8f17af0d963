/*
 * Turns the storm typed in the grid into a result table, a maximum intensity with its duration,
 * and either a histogram or a mass curve. LeerPares copies the grid's two columns into tiempo_ and
 * lluvia_; Calcular and Dibujar both start from it and each runs AnalizarTormenta on the fresh
 * copy. The flag calculado_ ties them together: a successful Calcular sets it, Dibujar refuses
 * without it, and a grid change, a load or a clear resets it. Reporte calculates nothing and
 * prints the texts standing in the grid, the table and the boxes.
 */
#include "app/precipitation/frmAnalisisTor.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include "app/comun/Avisos.h"
#include "app/pantalla/BotonesParametros.h"
#include "app/comun/Colocacion.h"
#include "app/comun/TablasResultados.h"
#include "app/comun/TextoQt.h"
#include "app/comun/VigiaEntradas.h"
#include "core/statistics/PantallasParametros.h"
#include "app/plataforma/Grafico.h"
#include "app/plataforma/Mensajes.h"
#include "app/plataforma/Twips.h"
#include "core/precipitation/DyckPeschke.h"
#include "app/precipitation/PiezasIntensidad.h"
#include "core/precipitation/Tormenta.h"
#include "app/pantalla/ReportePantalla.h"

namespace pluvi {

namespace {
// Shared by InicializarEcua and Calcular, so the blank table and the filled one are laid out with
// the same row figure.
constexpr int kFilasVisibles = 12;
}

frmAnalisisTor::frmAnalisisTor(QWidget* parent) : PantallaGrid(QStringLiteral("frmAnalisisTor"), parent) {
  QWidget* z = Zona();
  // Twips run 1440 to the inch, so at 96 dpi these 18000 make 1200 pixels. This width is only a
  // floor, raised further down once the graph has its final place.
  z->setMinimumSize(TwipsAPixeles(18000, z), TwipsAPixeles(kAltoZona, z));
  const BotonesParametros b = MontarBotonesCalculo(this, z, true);
  FilaBotones()->hide();
  b.bGraficar->setToolTip(QStringLiteral("Graficar pares datos"));

  EtiquetaIntensidad(z, "lblIngreso", QStringLiteral("Ingreso de los pares de datos tiempo y lluvia parcial:"),
                     "color: blue; font-weight: bold;", 360, 60, 4200, 480);
  EtiquetaIntensidad(z, "lblNota", QStringLiteral("Nota:"), "color: red; font-weight: bold;", 360, 600);
  EtiquetaIntensidad(z, "lblNota1", QStringLiteral("Una vez que digite el dato, presionar ENTER"), "color: red;",
                     960, 600);

  grdecua_ = CrearTablaResultados(z, "grdecua");
  // Must run before the table is placed and measured: it sets the table's height, and the two
  // frames below are positioned from its bottom edge.
  InicializarEcua();
  Colocar(grdecua_, 5100, 120);
  const int bajoTabla = PixelesATwips(grdecua_->geometry().bottom(), z);

  auto* fraImax = new QGroupBox(QStringLiteral("Intensidad máxima:"), z);
  fraImax->setObjectName(QStringLiteral("fraImax"));
  fraImax->setStyleSheet(QStringLiteral("QGroupBox { color: blue; font-weight: bold; }"));
  Colocar(fraImax, 5100, bajoTabla + 240, 3600, 1200);
  EtiquetaIntensidad(fraImax, "lblvi", QStringLiteral("I máxima:"), "color: black; font-weight: normal;", 120, 340);
  txtvi_ = new QLineEdit(fraImax);
  txtvi_->setObjectName(QStringLiteral("txtvi"));
  txtvi_->setAlignment(Qt::AlignCenter);
  // Read-only because the value is a result: Calcular writes it and VaciarIntensidad empties it,
  // as with the duration box below.
  txtvi_->setReadOnly(true);
  Colocar(txtvi_, 1320, 300, 1200, 315);
  EtiquetaIntensidad(fraImax, "lblvi2", QStringLiteral("mm/hr"), "color: black; font-weight: normal;", 2640, 340);
  EtiquetaIntensidad(fraImax, "lblvd", QStringLiteral("Duración:"), "color: black; font-weight: normal;", 120, 760);
  txtvd_ = new QLineEdit(fraImax);
  txtvd_->setObjectName(QStringLiteral("txtvd"));
  txtvd_->setAlignment(Qt::AlignCenter);
  txtvd_->setReadOnly(true);
  Colocar(txtvd_, 1320, 720, 1200, 315);
  EtiquetaIntensidad(fraImax, "lblvd2", QStringLiteral("min"), "color: black; font-weight: normal;", 2640, 760);

  fraTipoGra_ = new QGroupBox(QStringLiteral("Tipo de gráfico:"), z);
  fraTipoGra_->setObjectName(QStringLiteral("fraTipoGra"));
  fraTipoGra_->setStyleSheet(QStringLiteral("QGroupBox { color: blue; font-weight: bold; }"));
  Colocar(fraTipoGra_, 8940, bajoTabla + 240, 2160, 1200);
  optHistograma_ = new QRadioButton(QStringLiteral("Histograma"), fraTipoGra_);
  optHistograma_->setObjectName(QStringLiteral("optHistograma"));
  optHistograma_->setStyleSheet(QStringLiteral("color: black; font-weight: normal;"));
  Colocar(optHistograma_, 120, 340);
  optCurvamasa_ = new QRadioButton(QStringLiteral("Curva masa"), fraTipoGra_);
  optCurvamasa_->setObjectName(QStringLiteral("optCurvamasa"));
  optCurvamasa_->setStyleSheet(QStringLiteral("color: black; font-weight: normal;"));
  Colocar(optCurvamasa_, 120, 740);

  Graph1_ = new Grafico(z);
  Graph1_->setObjectName(QStringLiteral("Graph1"));
  Colocar(Graph1_, 12180, 120, 5640, 6600);
  // This title and the next get the same starting place because Dibujar shows one and hides the
  // other.
  lblIntensidad_ = EtiquetaIntensidad(z, "lblIntensidad", QStringLiteral("Intensidad\n(mm/hr)"), "color: black;",
                                      11040, 3000);
  lblPrecipitacion_ = EtiquetaIntensidad(z, "lblPrecipitacion", QStringLiteral("Precipitación\n(mm)"),
                                         "color: black;", 11040, 3000);
  lblTiempo_ = EtiquetaIntensidad(z, "lblTiempo", QStringLiteral("Tiempo acumulado (min)"), "color: black;",
                                  13740, 6840);
  for (QLabel* l : {lblIntensidad_, lblPrecipitacion_}) l->setAlignment(Qt::AlignCenter);
  // The vertical axis titles stand between the result table and the graph,
  // clear of both; the time title centred under the graph.
  {
    const int hueco = TwipsAPixeles(120, z);
    const int ancho = std::max(lblIntensidad_->width(), lblPrecipitacion_->width());
    // QRect's right() is the last pixel inside the table, hence the + 1. With right() = 720, a gap
    // of 8 and a widest title of 70, the titles start at 729 and the graph needs x >= 807, so one
    // already at 812 stays; a title 90 wide would push it to 827.
    const int xTitulo = grdecua_->geometry().right() + 1 + hueco;
    const int xGrafico = std::max(Graph1_->x(), xTitulo + ancho + hueco);
    Graph1_->move(xGrafico, Graph1_->y());
    // The narrower title is centred within the width of the wider one, and both are centred on the
    // graph's height. This has to follow the graph's move, as does the time title below.
    for (QLabel* l : {lblIntensidad_, lblPrecipitacion_})
      l->move(xTitulo + (ancho - l->width()) / 2, Graph1_->geometry().center().y() - l->height() / 2);
    lblTiempo_->move(Graph1_->geometry().center().x() - lblTiempo_->width() / 2, lblTiempo_->y());
    // The graph may have been pushed right, so the zone grows to keep it and a gap inside; max()
    // keeps the earlier floor if that is already wider.
    z->setMinimumWidth(std::max(z->minimumWidth(), Graph1_->geometry().right() + 1 + hueco));
  }
  Graph1_->hide();
  OcultarEtiGra();

  connect(b.bCalcular, &QPushButton::clicked, this, &frmAnalisisTor::Calcular);
  connect(b.bGraficar, &QPushButton::clicked, this, &frmAnalisisTor::Graficar);
  connect(b.bLimpiar, &QPushButton::clicked, this, &frmAnalisisTor::Limpiar);
  // The clicked signal comes from the user and not from setChecked, so marking or unmarking these
  // buttons in code never draws by itself.
  connect(optHistograma_, &QRadioButton::clicked, this, [this] { Dibujar(true); });
  connect(optCurvamasa_, &QRadioButton::clicked, this, [this] { Dibujar(false); });
  // The table, the intensity and the graph belong to the data shown.
  (new VigiaEntradas(this, [this] {
    InicializarEcua();
    // From here Dibujar refuses until Calcular has run on the changed pairs. The pairs in tiempo_
    // and lluvia_ may stay, since each use reads the grid again.
    calculado_ = false;
    DesmarcarTipoGrafico();
    IniciarResto();
    OcultarEtiGra();
  }))->Vigilar(grid_);
}

// Brings the screen to the state of nothing calculated, after the base class has done its own
// load. The stored pairs are emptied too, so none survive from an earlier use of the screen.
void frmAnalisisTor::Cargar() {
  PantallaGrid::Cargar();
  InicializarEcua();
  calculado_ = false;
  DesmarcarTipoGrafico();
  IniciarResto();
  OcultarEtiGra();
  tiempo_.clear();
  lluvia_.clear();
}

// Serves both to build the table and to blank it: the constructor, the load, the clear button and
// the grid watcher all call it.
void frmAnalisisTor::InicializarEcua() {
  FormatearTabla(grdecua_,
                 {QStringLiteral("N°"), QStringLiteral("T parcial\n(min)"), QStringLiteral("T acum.\n(min)"),
                  QStringLiteral("P parcial\n(mm)"), QStringLiteral("P acum.\n(mm)"), QStringLiteral("I\n(mm/hr)")},
                 {700, 1000, 1000, 1000, 1000, 1000}, kFilasVisibles, kFilasVisibles, false);
  const int titulo = TwipsAPixeles(580, grdecua_);
  grdecua_->horizontalHeader()->setFixedHeight(titulo);
  // The two-line titles need 580 twips in place of 340, so the table grows by 240 twips, 16 pixels
  // at 96 dpi, and the rows keep their room. The change is relative to the current height, so it
  // belongs once after each FormatearTabla; repeated alone it would add the 240 again.
  grdecua_->setFixedHeight(grdecua_->height() - TwipsAPixeles(340, grdecua_) + titulo);
  for (int c = 0; c < 6; ++c) AlinearColumna(grdecua_, c, Qt::AlignCenter);
}

// Covers only the two intensity boxes and the graph. The result table, the axis titles, the
// graph-type frame and calculado_ are left to the caller.
void frmAnalisisTor::IniciarResto() {
  VaciarIntensidad();
  OcultarGrafico();
}

void frmAnalisisTor::VaciarIntensidad() {
  txtvi_->clear();
  txtvd_->clear();
}

void frmAnalisisTor::OcultarGrafico() { Graph1_->hide(); }

// Hides what surrounds the graph but not the graph itself, which OcultarGrafico handles.
void frmAnalisisTor::OcultarEtiGra() {
  lblTiempo_->hide();
  lblPrecipitacion_->hide();
  lblIntensidad_->hide();
  fraTipoGra_->hide();
}

void frmAnalisisTor::DesmarcarTipoGrafico() {
  for (QRadioButton* o : {optHistograma_, optCurvamasa_}) {
    // An auto-exclusive group does not let its checked button be unchecked, so exclusivity is
    // lifted for the moment and then restored for the user's clicks.
    o->setAutoExclusive(false);
    o->setChecked(false);
    o->setAutoExclusive(true);
  }
}

// Commits the open editor first, so that a value still being typed counts as data. The count is
// checked before the columns are read, and false can mean too many pairs or an unreadable number;
// RehusarLectura tells the two apart.
bool frmAnalisisTor::LeerPares() {
  grid_->ConfirmarEditor();
  if (grid_->NumDatos() > kCapacidadTormenta) return false;
  // Both columns are read before either member is assigned, so a failed reading leaves the
  // previous pairs whole instead of mixing new times with old rainfall.
  auto t = grid_->ColumnaLeida(1), p = grid_->ColumnaLeida(2);
  if (!t || !p) return false;
  tiempo_ = std::move(*t);
  lluvia_ = std::move(*p);
  return true;
}

// LeerPares gives no reason for its failure, so the count is compared again here to choose the
// notice. The caller supplies the limit that the notice quotes.
void frmAnalisisTor::RehusarLectura(int capacidad) {
  // Too many pairs, or a number past the range of a double.
  MostrarAviso(grid_->NumDatos() > capacidad ? AvisoCapacidad(capacidad) : AvisoDatosInadecuados());
}

// Shows no notice: the caller gets only the result. When a time is refused, tiempo_ and lluvia_
// already hold the pairs just read.
bool frmAnalisisTor::CargarMatrices() {
  if (!LeerPares()) return false;
  // The negated comparison refuses 0, negative times and NaN alike; a test for t <= 0 would let
  // NaN through.
  for (double t : tiempo_)
    if (!(t > 0)) return false;
  return true;
}

void frmAnalisisTor::Calcular() {
  if (!LeerPares()) {
    RehusarLectura(kMaxParesTormenta);
    return;
  }
  const ResultadoTormenta r = AnalizarTormenta(tiempo_, lluvia_, UsoTormenta::Calculo);
  // A notice ends the calculation before anything is written, so the table, the boxes and
  // calculado_ keep their state. With one pair or none the grid deals with the shortage; otherwise
  // the cursor goes to the offending cell, if the analysis named one.
  if (MostrarAviso(r.aviso)) {
    if (tiempo_.size() <= 1) grid_->MenorQue2Celdas();
    else if (r.par > 0) grid_->EnfocarCelda(r.par, r.columna);
    return;
  }
  LlenarTablaResultados(grdecua_, r.filas, kFilasVisibles);
  txtvi_->setText(Q(r.imax));
  txtvd_->setText(Q(r.duracion));
  // Set last, once the table and both boxes hold the results, because it is what allows Dibujar to
  // work.
  calculado_ = true;
}

void frmAnalisisTor::Graficar() {
  DesmarcarTipoGrafico();
  // Each press starts again from the histogram, whatever type was chosen before. Marking the
  // button emits no click, so the drawing is called explicitly.
  optHistograma_->setChecked(true);
  Dibujar(true);
  fraTipoGra_->show();
  lblTiempo_->show();
}

void frmAnalisisTor::Dibujar(bool histograma) {
  if (!calculado_) {
    MostrarMensaje(QStringLiteral("Efectuar cálculos antes de graficar"), QStringLiteral("Mensaje de Error"),
                   QMessageBox::Critical);
    return;
  }
  (histograma ? lblIntensidad_ : lblPrecipitacion_)->show();
  (histograma ? lblPrecipitacion_ : lblIntensidad_)->hide();
  // The graph shows the grid's pairs as they stand now.
  if (!LeerPares()) {
    RehusarLectura(kCapacidadTormenta);
    return;
  }
  // The analysis runs again in its graph mode instead of reusing the table, whose cells hold text.
  // It can therefore raise a notice of its own, handled as in Calcular.
  const ResultadoTormenta r = AnalizarTormenta(tiempo_, lluvia_, UsoTormenta::Grafico);
  if (MostrarAviso(r.aviso)) {
    if (tiempo_.size() <= 1) grid_->MenorQue2Celdas();
    else if (r.par > 0) grid_->EnfocarCelda(r.par, r.columna);
    return;
  }
  const AnalisisTormenta& a = r.analisis;
  const int n = static_cast<int>(a.intensidad.size());
  Grafico* g = Graph1_;
  g->Limpiar();
  g->FijarColorFondo(11);
  g->FijarBorde(true);
  std::vector<double> x, y;
  if (histograma) {
    // One bar per interval, traced on the time axis.
    g->FijarTipo(Grafico::Tipo::Area);
    // Each interval adds four points that rise from zero and return to it. Intervals ending at 10
    // and 30 min with 12 and 6 mm/hr give (0,0) (0,12) (10,12) (10,0), then (10,0) (10,6) (30,6)
    // (30,0); bar widths thus follow the real durations.
    double anterior = 0;
    for (int k = 0; k < n; ++k) {
      const double I = a.intensidad[k], t = a.tiempoAcum[k];
      x.insert(x.end(), {anterior, anterior, t, t});
      y.insert(y.end(), {0, I, I, 0});
      anterior = t;
    }
  } else {
    g->FijarTipo(Grafico::Tipo::Linea);
    // The mass curve starts at the origin, no rain at time zero, so n intervals give n + 1 points.
    x.push_back(0);
    y.push_back(0);
    x.insert(x.end(), a.tiempoAcum.begin(), a.tiempoAcum.end());
    y.insert(y.end(), a.lluviaAcum.begin(), a.lluviaAcum.end());
  }
  // One series, with the point count taken from x after it is built: 4n for the histogram, n + 1
  // for the curve. y always grows together with x, so the same count fits both.
  g->FijarDimensiones(1, static_cast<int>(x.size()));
  g->FijarPosicionesX(x);
  g->FijarSerie(1, y);
  g->show();
  g->Dibujar();
}

// Unlike the watcher's reset, this also empties the typed pairs.
void frmAnalisisTor::Limpiar() {
  grid_->IniciarGrid();
  InicializarEcua();
  VaciarIntensidad();
  calculado_ = false;
  Graph1_->hide();
  OcultarEtiGra();
}

void frmAnalisisTor::Reporte() {
  grid_->ConfirmarEditor();
  // Two grid rows are left out of the count: with 8 rows, n is 6 and the loop prints rows 1 to 6,
  // row 0 being the titles.
  const int n = grid_->Rows() - 2;
  ReportePantalla r(windowTitle(), n);
  const QString t1 = QStringLiteral("\t"), tt = QStringLiteral("\t\t");
  r.Linea(QStringLiteral("Pares de datos duración, precipitación:"));
  r.Linea();
  r.Regla(65);
  r.Linea(QStringLiteral(" Par") + tt + QStringLiteral(" Tiempo") + tt + QStringLiteral(" Precipitación ") + tt);
  r.Linea(QStringLiteral(" ") + tt + QStringLiteral(" (min)") + tt + QStringLiteral(" (mm)") + tt);
  r.Regla(65);
  // A failed write ends the loop at once, here and in the results below.
  for (int f = 1; f <= n && !r.Fallo(); ++f)
    r.Linea(grid_->TextMatrix(f, 0) + tt + grid_->TextMatrix(f, 1) + tt + grid_->TextMatrix(f, 2) + tt);
  r.Regla(65);
  r.Linea();
  r.Linea(QStringLiteral("Resultados parciales e intensidades:"));
  r.Linea();
  r.Regla(130);
  r.Linea(QStringLiteral(" N°") + tt + QStringLiteral(" T parcial") + t1 + QStringLiteral(" T acum ") + t1 +
          QStringLiteral(" P parcial") + t1 + QStringLiteral(" P acum") + t1 + QStringLiteral(" I  ") + tt);
  r.Linea(QStringLiteral("     ") + tt + QStringLiteral(" (min)") + tt + QStringLiteral(" (min) ") + tt +
          QStringLiteral(" (mm)") + tt + QStringLiteral(" (mm) ") + tt + QStringLiteral(" (mm/hr)") + t1);
  r.Regla(130);
  // The result rows of the grid, never more than the table can hold.
  const int filas = std::min(n, kMaxParesTormenta);
  for (int f = 1; f <= filas && !r.Fallo(); ++f) {
    QString linea;
    // The cells are copied as text, so the report shows the same figures as the screen.
    for (int c = 0; c < 6; ++c) linea += TextoTabla(grdecua_, f, c) + tt;
    r.Linea(linea);
  }
  r.Regla(130);
  r.Linea();
  r.Linea(QStringLiteral("I máximo:"));
  r.Linea();
  r.Linea(QStringLiteral("El Imáx para una duración de ") + txtvd_->text() + QStringLiteral(" min, es ") +
          txtvi_->text() + QStringLiteral(" mm/hr"));
}

}  // namespace pluvi
