/*
 * Runs the frequency-distribution screen: the numbers of the entry grid become a series, are
 * grouped into classes, listed in a table and drawn as a density or cumulative line. Calcular
 * reads the grid anew, gets the classes from CalcularDistriFre and stores them in the state that
 * RegistroPantallas holds under the screen's name. DibujarFuncion draws from that stored state, so
 * a calculation has to come before a graph. Ordenar takes its own reading and fills a separate
 * sorted view. Reporte builds its text from the grid, the table and the sorted view as they stand,
 * and takes just the class count from the state.
 */
#include "app/statistics/frmDistriFre.h"

#include <algorithm>

#include "app/grid/GridIngreso.h"
#include "app/plataforma/Grafico.h"
#include "app/plataforma/Mensajes.h"
#include "app/plataforma/Twips.h"
#include "core/shell/Compartido.h"
#include "app/pantalla/ReportePantalla.h"
#include "core/statistics/Estadistica.h"
#include "app/comun/Avisos.h"
#include "app/pantalla/BotonesParametros.h"
#include "app/comun/Colocacion.h"
#include "app/comun/Etiquetas.h"
#include "app/comun/SerieGrid.h"
#include "app/comun/TablasResultados.h"
#include "app/comun/TextoQt.h"
#include "app/comun/VistaOrdenada.h"
#include "core/statistics/PantallasParametros.h"

namespace pluvi {

namespace {
// Goes to FormatearTabla for the class table. The loops that fill and report the table go by
// rowCount() instead, so they follow a change made here.
constexpr int kFilasClases = 14;
// Shared by the reset and the drawing, so the graph keeps one background in both.
constexpr int kFondoGrafico = 11;
}  // namespace

// The state lives in the registry, not in the widget, and the method is static, so it can be
// reached without a window. Callers get a reference and change the shared object directly.
EstadoDistriFre& frmDistriFre::Estado() {
  return RegistroPantallas::Instancia().Estado<EstadoDistriFre>(QStringLiteral("frmDistriFre"));
}

frmDistriFre::frmDistriFre(QWidget* parent) : PantallaGrid(QStringLiteral("frmDistriFre"), parent) {
  QWidget* z = Zona();
  z->setMinimumSize(TwipsAPixeles(11880, z), TwipsAPixeles(kAltoZona, z));

  EtiquetaPantalla(z, "lbl1", QStringLiteral("Ingreso de datos:"), 1200, 240, "color: blue; font-weight: bold;");
  EtiquetaPantalla(z, "Label2", QStringLiteral("Nota:"), 360, 480, "color: red; font-weight: bold;");
  EtiquetaPantalla(z, "Label1", QStringLiteral("Una vez que digite el dato, presionar ENTER"), 1000, 480, "color: red;");

  grddis_ = CrearTablaResultados(z, "grddis");
  Colocar(grddis_, 480, 5160, 10870, 2000);

  Graph1_ = new Grafico(z);
  Graph1_->setObjectName("Graph1");
  Colocar(Graph1_, 3720, 720, 4695, 3615);
  Graph1_->hide();

  fraTipoGrafico_ = new QGroupBox(QStringLiteral("Tipo de gráfico:"), z);
  fraTipoGrafico_->setObjectName("fraTipoGrafico");
  fraTipoGrafico_->setStyleSheet("QGroupBox { color: blue; }");
  Colocar(fraTipoGrafico_, 5280, 0, 3135, 615);
  optAcumulada_ = new QRadioButton(QStringLiteral("F. Acumulada"), fraTipoGrafico_);
  optAcumulada_->setObjectName("optAcumulada");
  optAcumulada_->setStyleSheet("color: black;");
  optDensidad_ = new QRadioButton(QStringLiteral("F. Densidad"), fraTipoGrafico_);
  optDensidad_->setObjectName("optDensidad");
  optDensidad_->setStyleSheet("color: black;");
  // Each option as wide as its caption needs: the cumulative one at the left
  // of the frame, the density one against its right edge.
  Colocar(optAcumulada_, 120, 260);
  Colocar(optDensidad_, 120, 260);
  {
    // The density button is pushed right but never over the cumulative one. With a right limit of
    // 205 and a button 80 wide, x is 125; if the cumulative button's last pixel is 130, x becomes
    // 131. QRect::right() is the last pixel inside, hence the + 1.
    const int derecha = fraTipoGrafico_->width() - TwipsAPixeles(60, fraTipoGrafico_);
    const int x = std::max(optAcumulada_->geometry().right() + 1, derecha - optDensidad_->width());
    optDensidad_->move(x, optAcumulada_->y());
  }
  fraTipoGrafico_->hide();

  lblFuncion_ = EtiquetaPantalla(z, "lblFuncion", QStringLiteral("fx"), 3480, 1800, "");
  lblPorcentaje_ = EtiquetaPantalla(z, "lblPorcentaje", QStringLiteral("(%)"), 3480, 2160, "");
  // The axis names stand left of the graph, right-aligned against it, each
  // wide enough for either of its texts ("fx", "Fx").
  for (QLabel* l : {lblFuncion_, lblPorcentaje_}) {
    const QString texto = l->text();
    // sizeHint() measures the text the label holds at that moment, so the other text is put in
    // briefly and the real one restored before the second measurement.
    l->setText(QStringLiteral("Fx"));
    const int otro = l->sizeHint().width();
    l->setText(texto);
    const int ancho = std::max(otro, l->sizeHint().width());
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setGeometry(Graph1_->x() - ancho - TwipsAPixeles(45, z), l->y(), ancho, l->height());
  }
  lblMarcaClase_ = EtiquetaPantalla(z, "lblMarcaClase", QStringLiteral("Marca de clase"), 5280, 4440, "");
  lblFuncion_->hide();
  lblPorcentaje_->hide();
  lblMarcaClase_->hide();

  vista_ = new VistaOrdenada(z, 8640, 720, 8640, 240, false);

  const BotonesParametros b = MontarBotones(this, z, true);
  FilaBotones()->hide();
  // The last callable reads the grid again through LeerSerie, so no message appears, and gives
  // nullptr past the capacity. Its pointer leads into the shared state, whose contents change with
  // the next reading.
  EnlazarArchivos(this, grid_,
                  {{"InicializarDistri", [this] { InicializarDistri(); }},
                   {"OcultarGrid", [this] { OcultarGrid(); }},
                   {"LimpiarGrafico", [this] { LimpiarGrafico(); }},
                   {"LimpiarOtros", [this] { LimpiarOtros(); }}},
                  [this]() -> const std::vector<double>* { return LeerSerie() ? &Estado().x : nullptr; });
  connect(b.bCalcular, &QPushButton::clicked, this, &frmDistriFre::Calcular);
  connect(b.bOrdenar, &QPushButton::clicked, this, &frmDistriFre::Ordenar);
  connect(b.bGraficar, &QPushButton::clicked, this, &frmDistriFre::Graficar);
  connect(b.bLimpiar, &QPushButton::clicked, this, &frmDistriFre::Limpiar);
  // QRadioButton emits clicked for a user's click, not for setChecked(), which is why Graficar
  // calls DibujarFuncion itself.
  connect(optAcumulada_, &QRadioButton::clicked, this, [this] { DibujarFuncion(true); });
  connect(optDensidad_, &QRadioButton::clicked, this, [this] { DibujarFuncion(false); });
}

// Defined here because the header just forward-declares VistaOrdenada, and delete needs the
// complete type.
frmDistriFre::~frmDistriFre() { delete vista_; }

void frmDistriFre::Cargar() {
  // A screen that opens starts from nothing: no series, no classes, no graph.
  Estado() = EstadoDistriFre();
  PantallaGrid::Cargar();
  InicializarDistri();
}

// A failed reading returns before the state is touched, so the previous series and its count
// remain. On success the vector is moved in, not copied.
bool frmDistriFre::LeerSerie() {
  auto x = LeerSerieGrid(*grid_);
  if (!x) return false;
  auto& e = Estado();
  e.x = std::move(*x);
  e.n = static_cast<int>(e.x.size());
  NumDatos = static_cast<std::int16_t>(e.n);
  return true;
}

bool frmDistriFre::CargarMatrices() {
  if (LeerSerie()) return true;
  AvisarCapacidad();
  return false;
}

// Seven columns of 1510 add up to 10570, within the 10870 given to grddis_ in the constructor.
void frmDistriFre::InicializarDistri() {
  FormatearTabla(grddis_,
                 {"LCI", "MCL", "LCS", "FreAbsoluta", "FreRelativa", "FunDensidad", "FunAcumulada"},
                 std::vector<int>(7, 1510), kFilasClases, 7, true);
}

void frmDistriFre::LimpiarGrafico() { Graph1_->Restablecer(kFondoGrafico); }

// Dropping calculado is what stops a later graph; NC and the class vectors keep their values.
void frmDistriFre::LimpiarOtros() {
  fraTipoGrafico_->hide();
  lblFuncion_->hide();
  lblPorcentaje_->hide();
  lblMarcaClase_->hide();
  Estado().calculado = false;
}

void frmDistriFre::MostrarGrid() { vista_->MostrarGrid(); }
void frmDistriFre::OcultarGrid() { vista_->OcultarGrid(); }

// Classes are numbered from 1 in the table and from 0 in r.filas: with NC at 5, row 5 shows
// filas[4] and the rows from 6 on become empty.
void frmDistriFre::Calcular() {
  if (!CargarMatrices()) return;
  auto& e = Estado();
  const ResultadoDistriFre r = CalcularDistriFre(e.x);
  // Leaving here keeps the classes, the table and the flag of the previous calculation, although
  // e.x already holds the new series.
  if (MostrarAviso(r.aviso)) return;
  // Sorting works on a copy because x has to stay in entry order.
  e.xs = e.x;
  OrdenarSerie(e.xs);
  e.NC = r.NC;
  e.LCI = r.LCI;
  e.MCL = r.MCL;
  e.LCS = r.LCS;
  e.Fab = r.Fab;
  e.Fr = r.Fr;
  e.fd = r.fd;
  e.Fa = r.Fa;
  // Rows left from an earlier calculation with more classes are blanked.
  for (int f = 1; f <= grddis_->rowCount(); ++f)
    for (int c = 0; c < 7; ++c)
      FijarTextoTabla(grddis_, f, c, f <= r.NC ? Q(r.filas[f - 1][c]) : QString());
  e.calculado = true;
}

// The view is opened before the reading, so it is on display even when the series exceeds the
// capacity and nothing new is filled in.
void frmDistriFre::Ordenar() {
  MostrarGrid();
  if (!CargarMatrices()) return;
  vista_->LlenarOrdenando(Estado().x, Estado().xs);
}

void frmDistriFre::Graficar() {
  fraTipoGrafico_->show();
  // Qt ignores setChecked(false) on the selected button of an auto-exclusive set, so exclusivity
  // is lifted while this one is cleared. It has to be back on before the final setChecked(true),
  // which then deselects the density button.
  optAcumulada_->setAutoExclusive(false);
  optAcumulada_->setChecked(false);
  optDensidad_->setChecked(false);
  optAcumulada_->setAutoExclusive(true);
  optAcumulada_->setChecked(true);
  DibujarFuncion(true);
  lblMarcaClase_->show();
  lblPorcentaje_->show();
  lblFuncion_->show();
  lblFuncion_->setText(QStringLiteral("Fx"));
}

void frmDistriFre::DibujarFuncion(bool acumulada) {
  lblFuncion_->setText(acumulada ? QStringLiteral("Fx") : QStringLiteral("fx"));
  const auto& e = Estado();
  // The class count is tested before the flag, which decides the message: a newly opened screen
  // has NC 0 and gets this one, while a cleared screen that kept NC 5 gets the request to
  // calculate first.
  if (e.NC <= 1) {
    MostrarMensaje(QStringLiteral("Para graficar se requiere por lo menos dos puntos"),
                   QStringLiteral("Error"), QMessageBox::Critical);
    return;
  }
  if (!e.calculado) {
    MostrarMensaje(QStringLiteral("Ejecutar cálculos antes de graficar"), QStringLiteral("Pluvinora"),
                   QMessageBox::NoIcon);
    return;
  }
  // Both functions share the class marks as abscissas; just the ordinates change. The graph takes
  // positions and values separately, so the points are split into two vectors.
  const auto puntos = PuntosDistriFre(e.MCL, acumulada ? e.Fa : e.fd);
  std::vector<double> xs, ys;
  for (const auto& p : puntos) {
    xs.push_back(p.x);
    ys.push_back(p.y);
  }
  Graph1_->Limpiar();
  Graph1_->FijarTipo(Grafico::Tipo::Linea);
  Graph1_->FijarColorFondo(kFondoGrafico);
  Graph1_->FijarBorde(true);
  Graph1_->FijarDimensiones(1, static_cast<int>(puntos.size()));
  Graph1_->FijarPosicionesX(xs);
  Graph1_->FijarSerie(1, ys);
  Graph1_->show();
  Graph1_->Dibujar();
}

void frmDistriFre::Limpiar() {
  grid_->IniciarGrid();
  InicializarDistri();
  OcultarGrid();
  LimpiarGrafico();
  LimpiarOtros();
}

void frmDistriFre::Reporte() {
  // Two of the grid's rows are not counted as data: 12 rows give 10, and a grid with fewer than
  // two gives 0 instead of a negative count.
  const int n = std::max(grid_->Rows() - 2, 0);
  ReportePantalla rep(windowTitle(), n);
  if (rep.Fallo()) return;
  const FilasTexto datos = FilasDatosReporte(*grid_, n);
  // The stored count may exceed the rows of the table, so the smaller of the two limits what is
  // read from it.
  const int clases = std::min(Estado().NC, grddis_->rowCount());
  const FilasTexto ordenados = vista_->Filas();
  const std::string cuerpo = CuerpoReporteDistriFre(datos, FilasDeTabla(grddis_, clases, 7), ordenados);
  // The count passed on is that of the sorted view's rows, which can differ from n; a refusal
  // leaves the body unwritten.
  if (!rep.FijarNumDatos(static_cast<int>(ordenados.size()))) return;
  rep.Texto(Q(cuerpo));
}

}  // namespace pluvi
