/*
 * Runs the screen for parameters of ungrouped data: it reads one series from the entry grid and
 * shows sample, population and linear-moment results in a table, with four coefficients in boxes
 * beside it. Calcular passes the series to CalcularParamEsta and spreads the returned texts over
 * the widgets. The registry's state keeps the series and its sorted copy but not the results, so
 * Reporte collects these from the table and the boxes. Ordenar works independently of Calcular,
 * with its own reading and its own view.
 */
#include "app/statistics/frmParamEsta.h"

#include <QGroupBox>
#include <QLabel>

#include "app/grid/GridIngreso.h"
#include "app/plataforma/Mensajes.h"
#include "app/plataforma/Twips.h"
#include "app/pantalla/ReportePantalla.h"
#include "core/statistics/Estadistica.h"
#include "app/comun/Cajas.h"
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

// The registry finds the state by this name, which is also the one the constructor gives to
// PantallaGrid.
EstadoParamEsta& frmParamEsta::Estado() {
  return RegistroPantallas::Instancia().Estado<EstadoParamEsta>(QStringLiteral("frmParamEsta"));
}

frmParamEsta::frmParamEsta(QWidget* parent) : PantallaGrid(QStringLiteral("frmParamEsta"), parent) {
  QWidget* z = Zona();
  z->setMinimumSize(TwipsAPixeles(11880, z), TwipsAPixeles(kAltoZona, z));

  EtiquetaPantalla(z, "lbl1", QStringLiteral("Ingreso de datos:"), 1200, 240, "color: blue; font-weight: bold;");
  EtiquetaPantalla(z, "Label2", QStringLiteral("Nota:"), 3840, 720, "color: red; font-weight: bold;");
  QLabel* nota = EtiquetaPantalla(z, "Label1", QStringLiteral("Una vez que digite el dato, presionar ENTER"), 3840, 960, "color: red;");
  nota->setWordWrap(true);
  Colocar(nota, 3840, 960, 1400, 960);

  grdParam_ = CrearTablaResultados(z, "grdParam");
  Colocar(grdParam_, 720, 5160, 7935, 2055);

  auto* frame8 = new QGroupBox(QStringLiteral("Coeficientes Lineales:"), z);
  frame8->setObjectName("Frame8");
  frame8->setStyleSheet("QGroupBox { color: blue; }");
  Colocar(frame8, 9000, 4800, 2055, 2295);
  // The position in this array ties a box to its coefficient: txtL_[0] is L1, and Calcular fills
  // the boxes in the same order.
  const char* nombres[4] = {"txtL1", "txtL2", "txtL3", "txtL4"};
  for (int i = 0; i < 4; ++i) {
    auto* l = new QLabel(QStringLiteral("L%1:").arg(i + 1), frame8);
    l->setStyleSheet("color: black;");
    // Rows are 480 apart, and the label sits 40 lower than its box to line up with the text. For
    // the fourth row the box starts at 240 + 480 * 3 = 1680 and ends at 1965, inside the frame's
    // height of 2295.
    Colocar(l, 120, 240 + 480 * i + 40);
    txtL_[i] = new QLineEdit(frame8);
    txtL_[i]->setObjectName(nombres[i]);
    txtL_[i]->setStyleSheet("color: black;");
    Colocar(txtL_[i], 480, 240 + 480 * i, 1095, 285);
    // L1 is the mean: a flow of seven digits shows whole.
    AnchoParaMuestra(txtL_[i], kMuestraCaudal);
  }

  vista_ = new VistaOrdenada(z, 5280, 720, 5640, 240, true);

  const BotonesParametros b = MontarBotones(this, z, false);
  FilaBotones()->hide();
  // The named procedures let file handling reset this screen's results. The last callable supplies
  // the series after a silent reading, or nullptr if it is too long.
  EnlazarArchivos(this, grid_,
                  {{"InicializarParam", [this] { InicializarParam(); }},
                   {"InciarCoefiLineal", [this] { InciarCoefiLineal(); }},
                   {"OcultarGrid", [this] { OcultarGrid(); }}},
                  [this]() -> const std::vector<double>* { return LeerSerie() ? &Estado().X : nullptr; });

  connect(b.bCalcular, &QPushButton::clicked, this, &frmParamEsta::Calcular);
  connect(b.bOrdenar, &QPushButton::clicked, this, &frmParamEsta::Ordenar);
  connect(b.bLimpiar, &QPushButton::clicked, this, &frmParamEsta::Limpiar);
}

// Needs the full definition of VistaOrdenada, which the header does not include.
frmParamEsta::~frmParamEsta() { delete vista_; }

void frmParamEsta::Cargar() {
  // A screen that opens starts from nothing: its series and results went with
  // the window that was closed.
  Estado() = EstadoParamEsta();
  PantallaGrid::Cargar();
  InicializarParam();
}

// Moves the values read into the state; on failure X and n are still those of the last good
// reading.
bool frmParamEsta::LeerSerie() {
  auto x = LeerSerieGrid(*grid_);
  if (!x) return false;
  auto& e = Estado();
  e.X = std::move(*x);
  e.n = static_cast<int>(e.X.size());
  return true;
}

bool frmParamEsta::CargarMatrices() {
  if (LeerSerie()) return true;
  AvisarCapacidad();
  return false;
}

// Leaves the headings with six rows for results. The centred first column is a starting state,
// since Calcular aligns it left for the parameter names.
void frmParamEsta::InicializarParam() {
  FormatearTabla(grdParam_,
                 {QStringLiteral("Parámetros"), QStringLiteral("Muestrales"),
                  QStringLiteral("Poblacionales"), QStringLiteral("Momentos Lineales")},
                 {2150, 1750, 1750, 1750}, 6, 6, false);
  for (int c = 0; c < 4; ++c) AlinearColumna(grdParam_, c, Qt::AlignCenter);
}

// The boxes are separate from the table, so InicializarParam does not empty them and a full
// clearing has to call both.
void frmParamEsta::InciarCoefiLineal() {
  for (auto* t : txtL_) t->clear();
}

void frmParamEsta::MostrarGrid() { vista_->MostrarGrid(); }
void frmParamEsta::OcultarGrid() { vista_->OcultarGrid(); }

void frmParamEsta::Calcular() {
  if (!CargarMatrices()) return;
  auto& e = Estado();
  const ResultadoParamEsta r = CalcularParamEsta(e.X);
  // Nothing on the screen has been changed at this point, so after a warning the earlier results
  // stay visible.
  if (MostrarAviso(r.aviso)) return;
  // The copy is sorted so that X keeps the order of entry.
  e.ordenada = e.X;
  OrdenarSerie(e.ordenada);
  for (int i = 0; i < 4; ++i) txtL_[i]->setText(Q(r.coeficientes[i]));
  AlinearColumna(grdParam_, 0, Qt::AlignLeft);
  // Table rows count from 1 and r.filas from 0, so row 1 shows filas[0] and row 6 filas[5].
  for (int f = 1; f <= 6; ++f)
    for (int c = 0; c < 4; ++c) FijarTextoTabla(grdParam_, f, c, Q(r.filas[f - 1][c]));
}

// Showing the view does not depend on the reading; filling it does.
void frmParamEsta::Ordenar() {
  MostrarGrid();
  if (!CargarMatrices()) return;
  vista_->LlenarOrdenando(Estado().X, Estado().ordenada);
}

void frmParamEsta::Limpiar() {
  grid_->IniciarGrid();
  InicializarParam();
  InciarCoefiLineal();
  OcultarGrid();
}

void frmParamEsta::Reporte() {
  // Leaves out two grid rows that are not data: 22 rows mean 20 values, and the lower bound of 0
  // covers a grid with fewer than two.
  const int n = std::max(grid_->Rows() - 2, 0);
  ReportePantalla rep(windowTitle(), n);
  if (rep.Fallo()) return;
  const FilasTexto datos = FilasDatosReporte(*grid_, n);
  // Taken from the boxes as text, so the report repeats what is displayed, and a cleared box gives
  // an empty coefficient.
  const std::array<std::string, 4> coef = {S(txtL_[0]->text()), S(txtL_[1]->text()),
                                           S(txtL_[2]->text()), S(txtL_[3]->text())};
  const FilasTexto ordenados = vista_->Filas();
  const std::string cuerpo = CuerpoReporteParamEsta(datos, FilasDeTabla(grdParam_, 6, 4), coef, ordenados);
  // The sorted section counts the rows of the sorted view.
  if (!rep.FijarNumDatos(static_cast<int>(ordenados.size()))) return;
  rep.Texto(Q(cuerpo));
}

}  // namespace pluvi
