/*
 * Puts a data grid and a tools page on two tabs and turns the grid's single column of 24-hour
 * rainfalls into three tables and a fitted equation. Calcular has CargarMatrices copy the grid
 * into P24_, passes that series to the calculation and, when no notice comes back, fills the
 * tables and hands the fit to herr_, which looks after the equation, design and graph pieces. An
 * edit in the grid resets the tables and those results, so they don't outlive their data. Reporte
 * recalculates nothing: it prints the text that the grid and the tables hold at that moment.
 */
#include "app/precipitation/frmDyckPeschkeImax.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

#include "app/comun/Avisos.h"
#include "app/comun/Colocacion.h"
#include "app/comun/TablasResultados.h"
#include "app/comun/VigiaEntradas.h"
#include "app/plataforma/Mensajes.h"
#include "app/plataforma/Twips.h"
#include "core/precipitation/DyckPeschke.h"
#include "app/precipitation/HerramientasIntensidad.h"
#include "app/precipitation/PiezasIntensidad.h"
#include "core/shell/Compartido.h"
#include "app/pantalla/ReportePantalla.h"

namespace pluvi {

namespace {
constexpr int kCapacidad = 1500;
constexpr int kFilasVisibles = 4;

// The three tables share their six duration columns; only the first title differs, so a change of
// durations here must also reach the report titles in TituloA.
QStringList TitulosDuracion(const QString& primero) {
  return {primero, QStringLiteral("20 min"), QStringLiteral("30 min"), QStringLiteral("60 min"),
          QStringLiteral("120 min"), QStringLiteral("180 min"), QStringLiteral("240 min")};
}

void TituloA(ReportePantalla& r, const QString& primero) {
  r.Linea(primero + QStringLiteral("\t      20 min  \t    30 min        60 min          120 min "
                                   "       180 min        240 min    "));
}
}  // namespace

frmDyckPeschkeImax::frmDyckPeschkeImax(QWidget* parent)
    : PantallaGrid(QStringLiteral("frmDyckPeschkeImax"), parent) {
  QWidget* z = Zona();
  const PaginasIntensidad p = MontarPaginas(this, z, SSTab1_, true, 15480);
  FilaBotones()->hide();
  QWidget* p1 = p.pagina1;

  EtiquetaIntensidad(p1, "lblIngreso", QStringLiteral("Ingreso de datos:"), "color: blue; font-weight: bold;",
                     240, 120);
  EtiquetaIntensidad(p1, "lblNota", QStringLiteral("Nota:"), "color: red; font-weight: bold;", 240, 420);
  EtiquetaIntensidad(p1, "lblNota1", QStringLiteral("Una vez que digite el dato, presionar ENTER"),
                     "color: red;", 840, 420, 2280, 600);

  OpcionesIntensidad o;
  o.altoTituloEcua = 250;
  o.limpiarDeshabilitaGraficar = false;
  herr_ = new HerramientasIntensidad(p1, p.pagina2, p.botones.bGraficar, o);

  int y = 120;
  QTableWidget** grids[] = {&grdDuracion_, &grdImax_, &grdImaxOrdT_};
  const char* nombres[] = {"grdDuracion", "grdImax", "grdImaxOrdT"};
  for (int i = 0; i < 3; ++i) {
    *grids[i] = CrearTablaResultados(p1, nombres[i]);
    // Formats the table just created before its bottom edge is read, because the next one starts
    // 120 twips below that edge (8 pixels at 96 dpi). On the first pass the other two pointers are
    // still null, and InicializarDistri skips them.
    InicializarDistri();
    Colocar(*grids[i], 3360, y);
    y = PixelesATwips((*grids[i])->geometry().bottom(), z) + 120;
  }
  auto* lblAjuste = EtiquetaIntensidad(p1, "lblAjuste", QStringLiteral("Ajuste:"),
                                       "color: blue; font-weight: bold;", 3360, y + 60);
  (void)lblAjuste;
  Colocar(herr_->grdecua(), 4200, y);
  Colocar(herr_->MarcoDiseno(), 11040, 120);
  ColocarPagina2(herr_);

  connect(p.botones.bCalcular, &QPushButton::clicked, this, &frmDyckPeschkeImax::Calcular);
  connect(p.botones.bLimpiar, &QPushButton::clicked, this, &frmDyckPeschkeImax::Limpiar);
  // The tables, the fit and all that comes from it belong to the data shown.
  (new VigiaEntradas(this, [this] {
    InicializarDistri();
    herr_->LimpiarResultados();
  }))->Vigilar(grid_);
}

void frmDyckPeschkeImax::Cargar() {
  PantallaGrid::Cargar();
  InicializarDistri();
  InicializarEcua();
  InicializarImaxTD();
  LimpiarGrafico();
  LimpiarDatos();
  P24_.clear();
}

// Sets the three tables back to their titles and four visible rows. The constructor calls it while
// some tables don't exist yet, hence the null checks.
void frmDyckPeschkeImax::InicializarDistri() {
  const std::vector<int> anchos = {900, 1000, 1000, 1000, 1000, 1000, 1000};
  if (grdDuracion_) FormatearTabla(grdDuracion_, TitulosDuracion(QStringLiteral("P24h")), anchos, kFilasVisibles, kFilasVisibles, true);
  if (grdImax_) FormatearTabla(grdImax_, TitulosDuracion(QStringLiteral("Año")), anchos, kFilasVisibles, kFilasVisibles, true);
  if (grdImaxOrdT_) FormatearTabla(grdImaxOrdT_, TitulosDuracion(QStringLiteral("T año")), anchos, kFilasVisibles, kFilasVisibles, true);
  for (QTableWidget* t : {grdDuracion_, grdImax_, grdImaxOrdT_}) {
    if (!t) continue;
    FijarAltoTitulos(t, 250);
    for (int c = 0; c < 7; ++c) AlinearColumna(t, c, Qt::AlignCenter);
  }
}

void frmDyckPeschkeImax::InicializarEcua() { herr_->InicializarEcua(); }
void frmDyckPeschkeImax::InicializarImaxTD() { herr_->InicializarImaxTD(); }
void frmDyckPeschkeImax::LimpiarGrafico() { herr_->LimpiarGrafico(); }
void frmDyckPeschkeImax::LimpiarDatos() { herr_->LimpiarDatos(); }

// NumDatos changes even when the read is then refused, while P24_ keeps its former series until
// the whole column has been read. 1500 values are accepted and 1501 refused.
bool frmDyckPeschkeImax::CargarMatrices() {
  grid_->ConfirmarEditor();
  const int n = grid_->NumDatos();
  // Clamped first because the field has 16 bits: a count of 40000 is stored as 32767 instead of
  // wrapping to a negative number. The capacity test uses the unclamped n.
  NumDatos = static_cast<std::int16_t>(std::clamp(n, -32768, 32767));
  if (n > kCapacidad) return false;
  auto x = grid_->ColumnaLeida(1);
  if (!x) return false;
  P24_ = std::move(*x);
  return true;
}

void frmDyckPeschkeImax::Calcular() {
  if (!CargarMatrices()) {
    MostrarAviso(AvisoDatosInadecuados());
    return;
  }
  const ResultadoDyckPeschke r = CalcularDyckPeschkeImax(P24_);
  // A notice ends the run here, before any table or the fit has been touched.
  if (MostrarAviso(r.aviso)) return;
  LlenarTablaResultados(grdDuracion_, r.lluvia, kFilasVisibles);
  LlenarTablaResultados(grdImax_, r.intensidad, kFilasVisibles);
  LlenarTablaResultados(grdImaxOrdT_, r.ordenada, kFilasVisibles);
  herr_->FijarAjuste(r.ajuste.ecuacion, r.filaEcuacion);
}

// P24_ is left as it is, since Calcular reads the grid again before using it.
void frmDyckPeschkeImax::Limpiar() {
  grid_->IniciarGrid();
  InicializarDistri();
  LimpiarDatos();
  LimpiarGrafico();
  InicializarEcua();
  InicializarImaxTD();
}

void frmDyckPeschkeImax::Reporte() {
  grid_->ConfirmarEditor();
  // Row 0 holds the titles and the last row is left out too: a grid of 12 rows gives n = 10, and
  // rows 1 to 10 are printed.
  const int n = grid_->Rows() - 2;
  ReportePantalla r(windowTitle(), n);
  const QString tt = QStringLiteral("\t\t");
  r.Linea(QStringLiteral("Serie de datos X:"));
  r.Linea();
  r.Regla(40);
  r.Linea(QStringLiteral(" N°") + tt + QStringLiteral(" X") + tt);
  r.Regla(40);
  for (int f = 1; f <= n && !r.Fallo(); ++f)
    r.Linea(grid_->TextMatrix(f, 0) + tt + grid_->TextMatrix(f, 1) + tt);
  r.Regla(40);
  r.Linea();
  // The result tables print the series' rows, at most as many as they can
  // hold.
  const int filas = std::min(n, kMaxAniosDyckPeschke);
  struct Tabla {
    QString titulo, primero;
    QTableWidget* t;
  };
  const Tabla tablas[] = {
      {QStringLiteral("Lluvia máxima para diferentes duraciones:"), QStringLiteral("      P24h  "), grdDuracion_},
      {QStringLiteral("Intensidades máximas para diferentes duraciones:"), QStringLiteral("       Año  "), grdImax_},
      {QStringLiteral("Intensidades máximas para diferentes duraciones y periodos de retorno:"),
       QStringLiteral("    T (años)  "), grdImaxOrdT_},
  };
  for (const Tabla& t : tablas) {
    r.Linea(t.titulo);
    r.Linea();
    r.Linea(QString(49, QLatin1Char(' ')) + QStringLiteral("Duración"));
    r.Regla(140);
    TituloA(r, t.primero);
    r.Regla(140);
    // Rows come from the table's text, seven columns each, and the loop stops as soon as the
    // report fails.
    for (int f = 1; f <= filas && !r.Fallo(); ++f) r.Linea(HerramientasIntensidad::FilaCentrada(t.t, f, 7));
    r.Regla(140);
    r.Linea();
  }
  r.Regla(50);
  r.Linea(QStringLiteral("Ecuación de ajuste para I - D - T:"));
  r.Regla(50);
  r.Linea();
  QTableWidget* e = herr_->grdecua();
  // The fit stands in row 1 of the equation table, with the equation, R, R² and Se in columns 0 to
  // 3.
  r.Linea(QStringLiteral("Ecuación : ") + TextoTabla(e, 1, 0));
  r.Linea(QStringLiteral("R : ") + TextoTabla(e, 1, 1));
  r.Linea(QStringLiteral("R^2 : ") + TextoTabla(e, 1, 2));
  r.Linea(QStringLiteral("Se : ") + TextoTabla(e, 1, 3));
  r.Linea();
  herr_->ReporteDisenoYTabla(r);
}

}  // namespace pluvi
