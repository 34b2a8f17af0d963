/*
 * Runs the screen for parameters of grouped data: the entry grid is read into a series, which
 * CalcularParEstAgru turns into a table of classes and a table of parameters. Calcular and Ordenar
 * each start with a fresh reading, so edits in the grid are picked up without a separate step. The
 * series, its sorted copy and the class count live in the registry's state for this screen, while
 * the computed texts exist just in the two tables. Reporte therefore reads the tables back and
 * uses the stored count to know how many class rows to take.
 */
#include "app/statistics/frmParEstAgru.h"

#include <QLabel>

#include "app/grid/GridIngreso.h"
#include "app/plataforma/Mensajes.h"
#include "app/plataforma/Twips.h"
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
constexpr int kFilasClases = 14;
}

// Static access to the registry's object for this screen; the reference is shared, so a write here
// is seen by every later caller.
EstadoParEstAgru& frmParEstAgru::Estado() {
  return RegistroPantallas::Instancia().Estado<EstadoParEstAgru>(QStringLiteral("frmParEstAgru"));
}

frmParEstAgru::frmParEstAgru(QWidget* parent) : PantallaGrid(QStringLiteral("frmParEstAgru"), parent) {
  QWidget* z = Zona();
  z->setMinimumSize(TwipsAPixeles(11880, z), TwipsAPixeles(kAltoZona, z));

  EtiquetaPantalla(z, "lbl1", QStringLiteral("Ingreso de datos:"), 1200, 240, "color: blue; font-weight: bold;");
  EtiquetaPantalla(z, "Label2", QStringLiteral("Nota:"), 4080, 720, "color: red; font-weight: bold;");
  EtiquetaPantalla(z, "Label1", QStringLiteral("Una vez que digite el dato, presionar ENTER"), 4080, 960, "color: red;");

  grddis_ = CrearTablaResultados(z, "grddis");
  Colocar(grddis_, 840, 5160, 5500, 1900);
  grdParam_ = CrearTablaResultados(z, "grdParam");
  Colocar(grdParam_, 7320, 5160, 3975, 1935);

  vista_ = new VistaOrdenada(z, 8160, 720, 8640, 240, false);

  const BotonesParametros b = MontarBotones(this, z, false);
  FilaBotones()->hide();
  // The final callable hands over the series just read, or nullptr when it does not fit, without
  // showing a message.
  EnlazarArchivos(this, grid_,
                  {{"InicializarParam", [this] { InicializarParam(); }},
                   {"InicializarDistri", [this] { InicializarDistri(); }},
                   {"OcultarGrid", [this] { OcultarGrid(); }}},
                  [this]() -> const std::vector<double>* { return LeerSerie() ? &Estado().X : nullptr; });
  connect(b.bCalcular, &QPushButton::clicked, this, &frmParEstAgru::Calcular);
  connect(b.bOrdenar, &QPushButton::clicked, this, &frmParEstAgru::Ordenar);
  connect(b.bLimpiar, &QPushButton::clicked, this, &frmParEstAgru::Limpiar);
}

// The view is held by a raw pointer and released here, where its type is complete.
frmParEstAgru::~frmParEstAgru() { delete vista_; }

void frmParEstAgru::Cargar() {
  // A screen that opens starts from nothing, except the class count of the
  // latest calculation, which the report keeps using for the whole run.
  const int clases = Estado().NumClases;
  Estado() = EstadoParEstAgru();
  // The count has to be saved before the assignment above, which replaces the whole state, and put
  // back after it.
  Estado().NumClases = clases;
  PantallaGrid::Cargar();
  InicializarParam();
  InicializarDistri();
}

// The state changes after a successful reading; past the capacity the earlier X and n stay.
bool frmParEstAgru::LeerSerie() {
  auto x = LeerSerieGrid(*grid_);
  if (!x) return false;
  auto& e = Estado();
  e.X = std::move(*x);
  e.n = static_cast<int>(e.X.size());
  return true;
}

bool frmParEstAgru::CargarMatrices() {
  if (LeerSerie()) return true;
  AvisarCapacidad();
  return false;
}

void frmParEstAgru::InicializarDistri() {
  FormatearTabla(grddis_, {"LCI", "MCL", "LCS", "Fab"}, {1500, 1500, 1500, 700}, kFilasClases, 7,
                 true);
}

// The first column is centred while the table is empty. Calcular aligns it left once it holds the
// parameter names, and Limpiar returns it to centre through this method.
void frmParEstAgru::InicializarParam() {
  FormatearTabla(grdParam_, {QStringLiteral("Parámetros"), QStringLiteral("Resultados")},
                 {2150, 1750}, 6, 6, false);
  AlinearColumna(grdParam_, 0, Qt::AlignCenter);
}

void frmParEstAgru::MostrarGrid() { vista_->MostrarGrid(); }
void frmParEstAgru::OcultarGrid() { vista_->OcultarGrid(); }

void frmParEstAgru::Calcular() {
  if (!CargarMatrices()) return;
  auto& e = Estado();
  const ResultadoParEstAgru r = CalcularParEstAgru(e.X);
  // Stopping at a warning leaves both tables and NumClases as the previous calculation set them.
  if (MostrarAviso(r.aviso)) return;
  e.ordenada = e.X;
  OrdenarSerie(e.ordenada);
  // Limits the fill below: with NC at 6, row 6 takes clases[5] and row 7 onwards is emptied
  // without reading past the results.
  e.NumClases = r.NC;
  // Rows of an earlier calculation with more classes are blanked, so the
  // table shows only this calculation.
  for (int f = 1; f <= grddis_->rowCount(); ++f)
    for (int c = 0; c < 4; ++c)
      FijarTextoTabla(grddis_, f, c, f <= r.NC ? Q(r.clases[f - 1][c]) : QString());
  AlinearColumna(grdParam_, 0, Qt::AlignLeft);
  for (int f = 1; f <= 6; ++f)
    for (int c = 0; c < 2; ++c) FijarTextoTabla(grdParam_, f, c, Q(r.filas[f - 1][c]));
}

// Opens the view first, then reads; on a capacity failure the view keeps the rows it had.
void frmParEstAgru::Ordenar() {
  MostrarGrid();
  if (!CargarMatrices()) return;
  vista_->LlenarOrdenando(Estado().X, Estado().ordenada);
}

// NumClases is left alone, as it is when the screen opens.
void frmParEstAgru::Limpiar() {
  grid_->IniciarGrid();
  InicializarParam();
  InicializarDistri();
  OcultarGrid();
}

void frmParEstAgru::Reporte() {
  const int n = std::max(grid_->Rows() - 2, 0);
  ReportePantalla rep(windowTitle(), n);
  if (rep.Fallo()) return;
  const FilasTexto datos = FilasDatosReporte(*grid_, n);
  // Since the count outlives a clearing, it is capped by the rows the table has now. Those rows
  // are reported as they stand, empty ones included.
  const int clases = std::min(Estado().NumClases, grddis_->rowCount());
  const FilasTexto ordenados = vista_->Filas();
  const std::string cuerpo = CuerpoReporteParEstAgru(datos, FilasDeTabla(grddis_, clases, 4),
                                                     FilasDeTabla(grdParam_, 6, 2), ordenados);
  // The body is written once the row count of the sorted view has been accepted.
  if (!rep.FijarNumDatos(static_cast<int>(ordenados.size()))) return;
  rep.Texto(Q(cuerpo));
}

}  // namespace pluvi
