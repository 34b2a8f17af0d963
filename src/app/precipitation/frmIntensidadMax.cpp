/*
 * Fits a power equation to trios of T, D and Imáx typed in the grid and shows it through the
 * intensity tools in herr_. Calcular reads the three columns with CargarMatrices, asks for at
 * least four trios, runs the fit and gives the equation and its table row to herr_, from which the
 * design value, the table and the graph follow. An edit in the grid clears those results. Reporte
 * prints the text on the screen and fits nothing again.
 */
#include "app/precipitation/frmIntensidadMax.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

#include "app/comun/Ilustraciones.h"
#include "app/comun/Avisos.h"
#include "app/comun/Colocacion.h"
#include "app/comun/TablasResultados.h"
#include "app/comun/VigiaEntradas.h"
#include "app/plataforma/Mensajes.h"
#include "app/plataforma/Twips.h"
#include "core/precipitation/AjusteIDT.h"
#include "core/precipitation/DyckPeschke.h"
#include "app/precipitation/HerramientasIntensidad.h"
#include "app/precipitation/PiezasIntensidad.h"
#include "app/pantalla/ReportePantalla.h"

namespace pluvi {

namespace {
constexpr int kCapacidad = 1500;
// The fit and the row shown for it take the same mask, so both write their numbers alike.
constexpr const char* kMascara = "#####0.##00";

void FallaAjuste() {
  MostrarMensaje(QStringLiteral("Ingresó valores para T, D ó Imax iguales a 0 ó negativos. Estos "
                                "valores no permiten la correlación potencial. ¡Hacer la "
                                "corrección correspondiente!"),
                 QStringLiteral("Pluvinora"), QMessageBox::NoIcon);
}
}  // namespace

frmIntensidadMax::frmIntensidadMax(QWidget* parent)
    : PantallaGrid(QStringLiteral("frmIntensidadMax"), parent) {
  QWidget* z = Zona();
  const PaginasIntensidad p = MontarPaginas(this, z, SSTab1_, true, 13200);
  QWidget* p1 = p.pagina1;
  FilaBotones()->hide();

  EtiquetaIntensidad(p1, "lblIngreso", QStringLiteral("Ingreso de los tríos de datos T, D, Imáx:"),
                     "color: blue; font-weight: bold;", 600, 240);
  EtiquetaIntensidad(p1, "lblNota", QStringLiteral("Nota:"), "color: red; font-weight: bold;", 600, 720);
  EtiquetaIntensidad(p1, "lblNota1", QStringLiteral("Una vez que digite el dato, presionar ENTER"),
                     "color: red;", 1200, 720);

  herr_ = new HerramientasIntensidad(p1, p.pagina2, p.botones.bGraficar);
  // Positions are given in twips but Qt geometry is in pixels, so the grid's bottom edge is
  // converted before the label and the equation table are placed under it.
  const int bajoGrid = PixelesATwips(grid_->grdt()->geometry().bottom(), z);
  EtiquetaIntensidad(p1, "lblAjuste", QStringLiteral("Ecuación de ajuste de Imáx:"),
                     "color: blue; font-weight: bold;", 600, bajoGrid + 180);
  Colocar(herr_->grdecua(), 600, bajoGrid + 480);
  Colocar(herr_->MarcoDiseno(), 7320, 1320);
  // An intensity-duration family under the design frame.
  const int bajoMarco = PixelesATwips(herr_->MarcoDiseno()->geometry().bottom(), z);
  Colocar(CrearIlustracion(p1, "Picture1", Dibujo::FamiliaIntensidades), 7320, bajoMarco + 240, 4200, 2400);
  ColocarPagina2(herr_);

  connect(p.botones.bCalcular, &QPushButton::clicked, this, &frmIntensidadMax::Calcular);
  connect(p.botones.bLimpiar, &QPushButton::clicked, this, &frmIntensidadMax::Limpiar);
  // The fit and all that comes from it belong to the data shown.
  (new VigiaEntradas(this, [this] { herr_->LimpiarResultados(); }))->Vigilar(grid_);
}

void frmIntensidadMax::Cargar() {
  PantallaGrid::Cargar();
  InicializarEcua();
  InicializarImaxTD();
  LimpiarGrafico();
  LimpiarDatos();
  T_.clear();
  D_.clear();
  I_.clear();
}

// The screen keeps these names for its callers and herr_ does the work, so none of them may run
// before the constructor has created it.
void frmIntensidadMax::InicializarEcua() { herr_->InicializarEcua(); }
void frmIntensidadMax::InicializarImaxTD() { herr_->InicializarImaxTD(); }
void frmIntensidadMax::LimpiarGrafico() { herr_->LimpiarGrafico(); }
void frmIntensidadMax::LimpiarDatos() { herr_->LimpiarDatos(); }
void frmIntensidadMax::IniciarResto() { herr_->IniciarResto(); }
void frmIntensidadMax::LimpiarCalculado() { herr_->LimpiarAjuste(); }

bool frmIntensidadMax::CargarMatrices() {
  grid_->ConfirmarEditor();
  if (grid_->NumDatos() > kCapacidad) return false;
  // All three columns are read before any is stored. If one fails, T_, D_ and I_ keep their former
  // values together and never mix two sets of trios.
  auto t = grid_->ColumnaLeida(1), d = grid_->ColumnaLeida(2), i = grid_->ColumnaLeida(3);
  if (!t || !d || !i) return false;
  T_ = std::move(*t);
  D_ = std::move(*d);
  I_ = std::move(*i);
  return true;
}

void frmIntensidadMax::Calcular() {
  const bool leido = CargarMatrices();
  // The equation has three constants, K, m and n, so three trios would leave no degree of freedom
  // to judge the fit; four is the least accepted. The count is tested only after a good read,
  // since T_ otherwise still holds the earlier data.
  if (leido && T_.size() <= 3) {
    MostrarMensaje(QStringLiteral("Para el ajuste a la ecuación se requiere por lo menos cuatro tríos de datos"),
                   QStringLiteral("Error: número inadecuado de datos"), QMessageBox::Information);
    grid_->MenorQue4Celdas();
    return;
  }
  if (!leido) {
    FallaAjuste();
    return;
  }
  const ResultadoIDT r = AjustarEcuacionIDT(T_, D_, I_, kMascara);
  // The reason in fallo is consulted only when there is no fit. Infinitely many solutions have
  // their own notice, and other failures share the message about values that are zero or negative.
  if (!r.ajuste) {
    if (r.fallo == FalloIDT::InfinitasSoluciones) MostrarAviso(AvisoInfinitasSoluciones());
    else FallaAjuste();
    return;
  }
  herr_->FijarAjuste(r.ajuste->ecuacion, FilaEcuacionIDT(*r.ajuste, kMascara));
}

void frmIntensidadMax::Limpiar() {
  grid_->IniciarGrid();
  InicializarEcua();
  InicializarImaxTD();
  LimpiarGrafico();
  LimpiarDatos();
}

void frmIntensidadMax::Reporte() {
  grid_->ConfirmarEditor();
  // The title row and the last row are not data: with 7 rows, n is 5 and trios 1 to 5 are printed.
  const int n = grid_->Rows() - 2;
  ReportePantalla r(windowTitle(), n);
  const QString tab = QStringLiteral("\t"), tt = QStringLiteral("\t\t");
  r.Linea(QStringLiteral("Trios de valores T, D e Imax:"));
  r.Linea();
  r.Regla(90);
  r.Linea(QStringLiteral(" Trío") + tt + QStringLiteral(" T (años)") + tab + QStringLiteral(" Duración (min)") +
          tab + QStringLiteral(" Imáx (mm/hr)") + tab);
  r.Regla(90);
  for (int f = 1; f <= n && !r.Fallo(); ++f) {
    QString linea;
    // Column 0 is the trio's label; columns 1 to 3 are T, D and Imáx, in the order CargarMatrices
    // reads them.
    for (int c = 0; c <= 3; ++c) linea += grid_->TextMatrix(f, c) + tt;
    r.Linea(linea);
  }
  r.Regla(90);
  r.Linea();
  r.Linea(QStringLiteral("Ecuación de ajuste de correlación potencial múltiple:"));
  r.Linea();
  r.Regla(110);
  r.Linea(QStringLiteral(" Ecuación           ") + tt + tt + QStringLiteral(" R   ") + tab +
          QStringLiteral(" R^2 ") + tab + QStringLiteral(" Se  ") + tt);
  r.Regla(110);
  QString ecuacion;
  for (int c = 0; c <= 3; ++c) ecuacion += TextoTabla(herr_->grdecua(), 1, c) + QStringLiteral("  ") + tab;
  r.Linea(ecuacion);
  r.Regla(110);
  r.Linea();
  r.Linea(QStringLiteral("Cálculo de Imáx para un valor de T y D:"));
  r.Linea();
  // The design lines repeat the boxes as they stand, so an empty box leaves its place blank.
  r.Linea(QStringLiteral("Para T = ") + herr_->txtvT()->text() + QStringLiteral(" años  y"));
  r.Linea(QStringLiteral("Para D = ") + herr_->txtvD()->text() + QStringLiteral(" min"));
  r.Linea(QStringLiteral("El valor de Imáx es: Imáx = ") + herr_->txtvI()->text() + QStringLiteral(" mm/hr"));
  r.Linea();
  herr_->ReporteTabla(r);
}

}  // namespace pluvi
