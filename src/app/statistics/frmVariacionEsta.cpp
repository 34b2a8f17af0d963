/*
 * Runs the seasonal-variation screen: monthly values typed in one column are split into twelve
 * month series, from which the flows for six probabilities are computed, tabulated and drawn.
 * CargarMatrices checks size and whole years before it splits the data; Calcular fills the table
 * and stores the results, and Graficar draws from the stored ones. The calculado flag links these
 * steps: Calcular sets it at its end, and an edit in the grid or a clearing drops it. Reporte
 * writes the monthly series from the state but the probability table from the cells on display.
 */
#include "app/statistics/frmVariacionEsta.h"

#include <QLineEdit>

#include "app/comun/AnchoColumnas.h"
#include "app/comun/Botones.h"
#include "app/comun/Colocacion.h"
#include "app/comun/VigiaEntradas.h"
#include "core/grid/ConfiguracionGrid.h"
#include "core/grid/TextoNumero.h"
#include "app/plataforma/Grafico.h"
#include "app/plataforma/Mensajes.h"
#include "core/shell/Compartido.h"
#include "core/shell/ConvencionReporte.h"
#include "app/pantalla/ReportePantalla.h"
#include "app/statistics/DisenoCurvas.h"
#include "core/statistics/VariacionEstacional.h"

namespace pluvi {

using namespace curvas;

namespace {
// One name serves the window, its grid and the registry entry that holds the state.
const QString kNombre = QStringLiteral("frmVariacionEsta");
const QColor kAzul(0, 0, 0xC0);
const QColor kRojo(0xC0, 0, 0);

QString Q8(const std::string& s) { return QString::fromStdString(s); }
QString Mes(int k) { return Q8(std::string(NombreMes(k))); }

// Covers two cases in Calcular: a reading flagged as over capacity and a calculation that fails
// for a reason other than a non-positive value.
void FallaCalculo() {
  MostrarMensaje(QStringLiteral("Ingresar datos adecuadamente "), QStringLiteral("Mensaje de error"),
                 QMessageBox::Information);
}
}  // namespace

frmVariacionEsta::frmVariacionEsta(QWidget* parent) : Pantalla(kNombre, parent) {
  QWidget* z = Zona();
  z->setMinimumSize(TwipsAPixeles(11760, z), TwipsAPixeles(8220, z));

  grid_ = new GridIngreso(kNombre, z);

  Etiqueta(z, "lbl1", QStringLiteral("Ingreso de datos:"), 360, 0, kAzul, true);
  Etiqueta(z, "Label2", QStringLiteral("Nota:"), 360, 360, kRojo, true);
  Etiqueta(z, "Label1", QStringLiteral("Una vez que digite el dato, presionar ENTER"), 960, 360, kRojo, false,
           2340, 480);

  Graph1_ = new Grafico(z);
  Graph1_->setObjectName(QStringLiteral("Graph1"));
  Colocar(Graph1_, 3360, 120, 8175, 4455);
  Graph1_->FijarColorFondo(7);
  Graph1_->hide();

  Etiqueta(z, "Label3", QStringLiteral("Probabilidad de ocurrencia de eventos mensuales"), 3480, 4680, kAzul,
           false, 1620, 1095);
  QStringList titulos = {QStringLiteral("Meses"), QStringLiteral(" 70 %"), QStringLiteral(" 75 %"),
                         QStringLiteral("80 %"),  QStringLiteral("85 %"),  QStringLiteral("90 %"),
                         QStringLiteral("95 %")};
  grddis_ = GridResultados(z, "grddis", titulos, {700, 900, 900, 900, 900, 900, 900}, 5160, 4680);
  // Each probability column holds a flow to six whole digits from the start
  // (monthly flows of a large river, or in l/s); the window takes the table in.
  grddis_->setFixedSize(grddis_->size());
  for (int c = 1; c <= 6; ++c) AnchoMinimoColumna(grddis_, c, {QStringLiteral("000000.00")});
  // expandedTo takes the larger value in each dimension, so the height of 0 leaves the height
  // alone and just the width can grow to take in the table and its margin.
  z->setMinimumSize(z->minimumSize().expandedTo(QSize(grddis_->geometry().right() + 1 + TwipsAPixeles(120, z), 0)));
  Etiqueta(z, "Label4", QStringLiteral("Nº años:"), 3960, 6000, kAzul);
  txtnanos_ = new QLineEdit(z);
  txtnanos_->setObjectName(QStringLiteral("txtnanos"));
  txtnanos_->setAlignment(Qt::AlignCenter);
  txtnanos_->setReadOnly(true);
  Colocar(txtnanos_, 3840, 6240, 855, 375);

  auto* bCalcular = BotonPantalla(z, "bCalcular", QStringLiteral("Calc&ular"), QStringLiteral("Efectuar cálculos"), "calcular");
  auto* bGraficar = BotonPantalla(z, "bGraficar", QStringLiteral("&Graficar"), QStringLiteral("Mostrar gráfico"), "graficar");
  auto* bLimpiar = BotonPantalla(z, "bLimpiar", QStringLiteral("&Limpiar"), QStringLiteral("Limpiar pantalla"), "limpiar");
  QGroupBox* Frame6 = Marco(z, "Frame6", QString(), 120, 6960, 6255, 1215, false);
  FilaEnMarco(Frame6, {bCalcular, bGraficar, bLimpiar, bImprimir(), bMenu()});
  auto* bCrear = BotonPantalla(z, "bCrear", QStringLiteral("&Crear"), QStringLiteral("Crear archivo"), "crear");
  auto* bAccesar = BotonPantalla(z, "bAccesar", QStringLiteral("&Accesar"), QStringLiteral("Cargar archivo"), "accesar");
  auto* bCargarExcel = BotonPantalla(z, "bCargarExcel", QStringLiteral("&Excel"), QStringLiteral("Cargar archivo desde Excel"), "excel");
  QGroupBox* Frame7 = Marco(z, "Frame7", QStringLiteral("Archivos y resultados:"), 7200, 6960, 4455, 1215);
  FilaEnMarco(Frame7, {bCrear, bAccesar, bCargarExcel, bReporte()});
  bCalculadora()->setParent(z);
  bCalculadora()->resize(TwipsAPixeles(600, z), TwipsAPixeles(600, z));
  // Qt hides a widget when setParent() is called on it, so it has to be shown again.
  bCalculadora()->show();
  BarraInferior(z, Frame6, bCalculadora(), Frame7, 6960,
                std::max(grid_->grdt()->geometry().bottom(), grddis_->geometry().bottom()));
  FilaBotones()->hide();

  connect(bCalcular, &QPushButton::clicked, this, &frmVariacionEsta::Calcular);
  // The results belong to the series shown.
  (new VigiaEntradas(this, [this] {
    // The same clearing as the bLimpiar button does, but without IniciarGrid, which would erase
    // the value just typed.
    InicializarDistri();
    LimpiarGrafico();
    LimpiarDatos();
  }))->Vigilar(grid_);
  connect(bGraficar, &QPushButton::clicked, this, &frmVariacionEsta::Graficar);
  connect(bLimpiar, &QPushButton::clicked, this, [this] {
    IniciarGrid();
    InicializarDistri();
    LimpiarDatos();
    LimpiarGrafico();
  });
}

// A const method can return a modifiable reference because the state belongs to the registry and
// not to this object.
EstadoVariacionEsta& frmVariacionEsta::Estado() const {
  return RegistroPantallas::Instancia().Estado<EstadoVariacionEsta>(kNombre);
}

void frmVariacionEsta::Cargar() {
  // A screen that opens starts from nothing: no years, no results.
  Estado() = EstadoVariacionEsta();
  IniciarGrid();
  InicializarDistri();
}

void frmVariacionEsta::IniciarGrid() { grid_->IniciarGrid(); }

// clearContents() deletes the cells but keeps the column titles; the twelve rows are one per
// month.
void frmVariacionEsta::InicializarDistri() {
  grddis_->clearContents();
  grddis_->setRowCount(12);
}

void frmVariacionEsta::LimpiarGrafico() { Graph1_->Restablecer(7); }

// X, C, N and Q stay in the state; the flag alone tells Graficar that they no longer count as
// current results.
void frmVariacionEsta::LimpiarDatos() {
  txtnanos_->clear();
  Estado().calculado = false;
}

// fila counts from 1 and columna from 0. A cell that was never filled has no item, and reads as
// empty text.
QString frmVariacionEsta::TextoCelda(int fila, int columna) const {
  const QTableWidgetItem* it = grddis_->item(fila - 1, columna);
  return it ? it->text() : QString();
}

// Failure has two forms, told apart by capacidadExcedida_: when it is true no message has been
// shown and the caller must give one; when it is false the user has already been told that the
// years are incomplete.
bool frmVariacionEsta::CargarMatrices() {
  EstadoVariacionEsta& e = Estado();
  const int n = grid_->NumDatos();
  e.n = n;
  // Held to the 16-bit range before the cast, so 40000 is stored as 32767 instead of wrapping to a
  // negative number.
  NumDatos = static_cast<std::int16_t>(std::clamp(n, -32768, 32767));
  capacidadExcedida_ = false;
  int filaFallida = 0;
  std::optional<std::vector<double>> x = grid_->ColumnaLeida(1, &filaFallida);
  // A column that could not be read is handled like one that is too long. In the first case X
  // keeps its old values; in the second it receives the part that fits.
  if (!x || n > kMaxValoresMensuales) {
    // The series holds 1500 values; reading stops there.
    if (x) x->resize(kMaxValoresMensuales);
    if (x) e.X = std::move(*x);
    capacidadExcedida_ = true;
    return false;
  }
  e.X = std::move(*x);
  if (!AniosCompletos(n)) {
    MostrarMensaje(QStringLiteral("Ingresar los datos de años completos"), QStringLiteral("Datos mensuales incompletos"),
                   QMessageBox::Information);
    return false;
  }
  // Exact because incomplete years were turned away above: 36 values give 3 years. N, the box and
  // the month series change together from here on.
  e.N = n / 12;
  txtnanos_->setText(QString::number(e.N));
  e.C = SeriesMensuales(e.X);
  return true;
}

void frmVariacionEsta::Calcular() {
  if (!CargarMatrices()) {
    // Avoids a second message when the reading has already reported incomplete years.
    if (capacidadExcedida_) FallaCalculo();
    return;
  }
  EstadoVariacionEsta& e = Estado();
  const VariacionEstacional v = CalcularVariacionEstacional(e.C);
  // Tested before the general check so that the user gets the precise reason; either way the table
  // is untouched.
  if (v.fallo == FalloVariacion::ValorNoPositivo) {
    MostrarMensaje(QStringLiteral("Los valores de la serie no pueden ser iguales a 0, ¡Revisar y corregir valores¡"),
                   QStringLiteral("Mensaje de error"), QMessageBox::Information);
    return;
  }
  if (!v.Correcta()) {
    FallaCalculo();
    return;
  }
  // The results are indexed by probability and then month, and the table is the other way round.
  // Q[2][0], the 80 % value of the first month, lands in row 0, column 3, since column 0 holds the
  // month name.
  for (int k = 1; k <= 12; ++k) {
    auto celda = [&](int c, const QString& t) {
      auto* it = new QTableWidgetItem(t);
      it->setTextAlignment(Qt::AlignCenter);
      // The table takes ownership of the new item and deletes the one it replaces, so repeated
      // calculations do not pile up cells.
      grddis_->setItem(k - 1, c, it);
    };
    celda(0, Mes(k));
    for (int f = 0; f < 6; ++f) celda(f + 1, Q8(FormatoMascara(v.Q[f][k - 1], "#####0.0#")));
  }
  // A wider value widens its column, and the table with it as far as the
  // window allows; past that it scrolls.
  AnchoMinimoTitulos(grddis_);
  // Stored after the table is filled, so the flag is raised with both table and Q complete.
  e.Q = v.Q;
  e.calculado = true;
}

void frmVariacionEsta::Graficar() {
  const EstadoVariacionEsta& e = Estado();
  if (!e.calculado) {
    MostrarMensaje(QStringLiteral("Efectuar cálculos antes de graficar"), QStringLiteral("Mensaje de Error"),
                   QMessageBox::Critical);
    return;
  }
  Grafico* g = Graph1_;
  g->FijarTipo(Grafico::Tipo::Linea);
  g->FijarColorFondo(7);
  g->FijarBorde(true);
  g->show();
  // Six probability series of twelve monthly points, the same shape as Q.
  g->FijarDimensiones(6, 12);
  const char* leyendas[6] = {"70%", "75%", "80%", "85%", "90%", "95%"};
  std::vector<double> meses;
  QStringList nombres;
  for (int k = 1; k <= 12; ++k) {
    meses.push_back(k);
    nombres << Mes(k);  // the points read "Ene" ... "Dic", not month numbers
  }
  g->FijarPosicionesX(meses);
  g->FijarEtiquetas(nombres);
  // The legends must follow the row order of Q, because f picks both. Series are numbered from 1
  // in the graph, so Q[0] becomes series 1, the 70% line.
  for (int f = 0; f < 6; ++f) {
    g->FijarLeyenda(f + 1, QString::fromLatin1(leyendas[f]));
    g->FijarSerie(f + 1, std::vector<double>(e.Q[f].begin(), e.Q[f].end()));
  }
  g->Dibujar();
}

void frmVariacionEsta::Reporte() {
  // The graph's copy action: a drawn graph goes to the clipboard, ready to be
  // pasted into the report document.
  if (Graph1_->Dibujado() && Graph1_->isVisible()) Graph1_->CopiarAlPortapapeles();

  const EstadoVariacionEsta& e = Estado();
  ReportePantalla r(windowTitle(), grid_->Rows() - 2);
  // The writer's opening ends with the left-aligned empty line.
  r.Linea(QStringLiteral("Serie de datos mensuales"));
  r.Linea();
  r.Regla(140);
  QString cabeza = QStringLiteral("Año  ");
  for (int k = 1; k <= 12; ++k) cabeza += QStringLiteral("  ") + Mes(k) + QStringLiteral("   ");
  r.Linea(cabeza + QStringLiteral("   "));
  r.Regla(140);
  // Years are capped by the length of the first month's series, which keeps i - 1 in range there.
  // A newly opened screen has N at 0 and writes no year lines.
  const int N = std::min<int>(e.N, static_cast<int>(e.C[0].size()));
  // A writer failure ends the loop early instead of formatting the remaining years.
  for (int i = 1; i <= N && !r.Fallo(); ++i) {
    QString linea = Q8(TextoEtiqueta(static_cast<long long>(i))) + QString(8, QLatin1Char(' '));
    // C holds one vector per month, so a report line takes the same position from all twelve: year
    // 3 reads C[0][2] to C[11][2].
    for (int k = 0; k < 12; ++k) linea += Q8(TextoNumeroReporte(e.C[k][i - 1])) + QString(6, QLatin1Char(' '));
    r.Linea(linea);
  }
  r.Regla(140);
  r.Linea();
  r.Linea(QStringLiteral("Probabilidad de que los eventos mensuales sean igualados o superados"));
  r.Linea();
  r.Regla(130);
  QString cabeza2 = QStringLiteral("Meses  ");
  for (const char* p : {"70%", "75%", "80%", "85%", "90%", "95%"})
    cabeza2 += QStringLiteral("          ") + QString::fromLatin1(p) + QStringLiteral("   ");
  r.Linea(cabeza2 + QStringLiteral("   "));
  r.Regla(130);
  for (int f = 1; f <= 12 && !r.Fallo(); ++f) {
    QString linea;
    for (int c = 0; c <= 6; ++c) {
      // Reading the cells repeats the figures exactly as displayed; after a clearing they come
      // back empty and the rows are written blank.
      const QString t = TextoCelda(f, c);
      if (c == 0) {
        // The month name goes first, its blanks after it.
        linea += t + QString(RellenoCentrado(static_cast<int>(t.size()), 18), QLatin1Char(' '));
      } else {
        linea += ReportePantalla::Centrar(t, 18);
      }
    }
    r.Linea(linea);
  }
  r.Regla(130);
  r.Linea();
}

}  // namespace pluvi
