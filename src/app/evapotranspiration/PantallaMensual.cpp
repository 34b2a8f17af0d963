/*
 * Carries a monthly calculation from the input grid to results, graph and report, leaving the
 * formulas to derived screens. Cargar reads the latitude tables once, and PrepararCalculo later
 * picks the rows for the chosen latitude and joins them to the months read from the grid. The
 * calculado_ flag links the steps: a derived Calcular sets it, GraficarMeses refuses to draw
 * without it, and any edit of the inputs drops it. A derived constructor places its own controls
 * first and then calls MontarComunes, which measures them.
 */
#include "app/evapotranspiration/PantallaMensual.h"

#include <QGroupBox>
#include <QLineEdit>

#include "app/comun/Avisos.h"
#include "app/pantalla/BotonesParametros.h"
#include "app/comun/Colocacion.h"
#include "app/comun/TablasResultados.h"
#include "app/comun/TextoQt.h"
#include "app/comun/VigiaEntradas.h"
#include "core/statistics/PantallasParametros.h"
#include "app/datafiles/ArchivosPantalla.h"
#include "app/grid/GridIngreso.h"
#include "app/plataforma/CarpetaDatos.h"
#include "app/plataforma/Grafico.h"
#include "app/plataforma/Mensajes.h"
#include "app/plataforma/Twips.h"
#include "core/shell/Compartido.h"
#include "app/pantalla/ReportePantalla.h"

namespace pluvi {

namespace {
const char* kTituloEjeMeses = "Eje de Meses: 0 = Ene, 1 = Feb, ... ,11= Dic";
}

// mensajeMeses is kept as a bare pointer, so the caller must pass text that outlives the screen,
// such as a string literal. The frame, result table and graph are created here but positioned
// later, when the derived screen has laid out its controls.
PantallaMensual::PantallaMensual(const QString& nombre, const QStringList& latitudes,
                                 std::vector<TablaLatitudId> tablas, const char* mensajeMeses, bool conPrecipitacion,
                                 int colorGrafico, QWidget* parent)
    : PantallaGrid(nombre, parent),
      idTablas_(std::move(tablas)),
      mensajeMeses_(mensajeMeses),
      conPrecipitacion_(conPrecipitacion),
      colorGrafico_(colorGrafico) {
  QWidget* z = Zona();
  Frame1_ = new QGroupBox(QStringLiteral("Ingreso del dato de la  latitud:"), z);
  Frame1_->setObjectName(QStringLiteral("Frame1"));
  Frame1_->setStyleSheet(QStringLiteral("QGroupBox { color: blue; }"));
  auto* l5 = new QLabel(QStringLiteral("Latitud:"), Frame1_);
  l5->setObjectName(QStringLiteral("Label5"));
  l5->setStyleSheet(QStringLiteral("color: black;"));
  Colocar(l5, 120, 420);
  cobLatitud_ = new QComboBox(Frame1_);
  cobLatitud_->setObjectName(QStringLiteral("cobLatitud"));
  cobLatitud_->setEditable(true);
  cobLatitud_->addItems(latitudes);
  cobLatitud_->setCurrentText(QStringLiteral("10"));
  Colocar(cobLatitud_, 960, 360, 855, 315);
  cobLatitudNS_ = new QComboBox(Frame1_);
  cobLatitudNS_->setObjectName(QStringLiteral("cobLatitudNS"));
  cobLatitudNS_->setEditable(true);
  cobLatitudNS_->addItems({QStringLiteral("N"), QStringLiteral("S")});
  cobLatitudNS_->setCurrentText(QStringLiteral("N"));
  Colocar(cobLatitudNS_, 1920, 360, 735, 315);

  grddis_ = CrearTablaResultados(z, "grddis");
  Graph1_ = new Grafico(z);
  Graph1_->setObjectName(QStringLiteral("Graph1"));
  Graph1_->FijarTituloEjeX(QString::fromLatin1(kTituloEjeMeses));
  Graph1_->Restablecer(colorGrafico_);
}

// A positive ancho gives a word-wrapped label in a box 480 twips high; zero or less places the
// label without an explicit size.
QLabel* PantallaMensual::EtiquetaAzul(const char* nombre, const QString& texto, int x, int y, int ancho) {
  auto* l = new QLabel(texto, Zona());
  l->setObjectName(QString::fromLatin1(nombre));
  l->setStyleSheet(QStringLiteral("color: blue;"));
  if (ancho > 0) {
    l->setWordWrap(true);
    Colocar(l, x, y, ancho, 480);
  } else {
    Colocar(l, x, y);
  }
  return l;
}

void PantallaMensual::MontarComunes(int anchoZona) {
  QWidget* z = Zona();
  // The latitude frame right under the data grid.
  const QRect g = grid_->grdt()->geometry();
  // The frame is positioned before the loop below so that its bottom edge counts when the button
  // row is placed.
  Frame1_->setGeometry(g.left(), g.bottom() + TwipsAPixeles(120, z), TwipsAPixeles(2800, z),
                       TwipsAPixeles(840, z));
  // The button frames go under everything the screen placed.
  int abajo = 0;
  // Direct children only, because the geometry of nested widgets is relative to their own parent
  // and could not be compared. Anything placed after this point is not measured and could end up
  // under the buttons.
  for (QWidget* w : z->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    abajo = std::max(abajo, w->geometry().bottom());
  // The row stays at kFilaBotones unless the content reaches lower. With a lowest edge at 7000
  // twips, the row goes to at least 7120, and the minimum zone height is that row plus 1300.
  const int fila = std::max(kFilaBotones, PixelesATwips(abajo, z) + 120);
  z->setMinimumSize(TwipsAPixeles(anchoZona, z), TwipsAPixeles(fila + 1300, z));
  const BotonesParametros b = MontarBotones(this, z, true, false, fila);
  FilaBotones()->hide();
  connect(b.bCalcular, &QPushButton::clicked, this, [this] { Calcular(); });
  connect(b.bGraficar, &QPushButton::clicked, this, [this] { Graficar(); });
  connect(b.bLimpiar, &QPushButton::clicked, this, [this] { Limpiar(); });

  EnlaceArchivos e;
  e.pantalla = this;
  e.grid = grid_;
  e.procedimientos = {{"InicializarDistri", [this] { InicializarDistri(); }},
                      {"LimpiarGrafico", [this] { LimpiarGrafico(); }},
                      {"LimpiarDatos", [this] { LimpiarDatos(); }},
                      {"LimpiarCalculado", [this] { calculado_ = false; }}};
  // Rechazo means CargarMatrices has already shown its message; Falla is returned for other bad
  // data, for which nothing has been shown yet. With precipitation the values are interleaved as
  // t0, p0, t1, p1 and so on, otherwise they are the temperatures alone.
  e.prepararGuardado = [this](std::vector<double>& valores) {
    const DatosMensuales d = CargarMatrices();
    if (d.estado == DatosMensuales::Estado::Pocos) return Preparacion::Rechazo;
    if (!d.Bien()) return Preparacion::Falla;
    valores.clear();
    for (int m = 0; m < kMeses; ++m) {
      valores.push_back(d.t[m]);
      if (conPrecipitacion_) valores.push_back(d.p[m]);
    }
    return Preparacion::Bien;
  };
  ConectarArchivos(e);
  // Results, graph and flag belong to the inputs shown: any change of the
  // months, the latitude or the screen's options clears them.
  (new VigiaEntradas(this, [this] {
    InicializarDistri();
    LimpiarGrafico();
    for (QLineEdit* c : Zona()->findChildren<QLineEdit*>())
      if (c->isReadOnly()) c->clear();  // the result boxes (I, a)
    calculado_ = false;
  }))->Vigilar(z).Vigilar(grid_);
}

// tablas_ is emptied first so that loading again does not duplicate entries. A table that failed
// to load is still stored with its aviso, which lets ElegirFilas show the notice again and refuse
// the calculation.
void PantallaMensual::Cargar() {
  PantallaGrid::Cargar();
  InicializarDistri();
  LimpiarDatos();
  LimpiarGrafico();
  calculado_ = false;
  tablas_.clear();
  for (TablaLatitudId id : idTablas_) {
    tablas_.push_back(LeerTablaLatitud(id, S(CarpetaDatos())));
    MostrarAviso(tablas_.back().aviso);
  }
}

// Returns a pointer into tablas_, which the next Cargar invalidates, or null when the screen has
// no table with that id.
const TablaLatitud* PantallaMensual::Tabla(TablaLatitudId id) const {
  for (const auto& t : tablas_)
    if (t.id == id) return &t;
  return nullptr;
}

void PantallaMensual::LimpiarGrafico() { Graph1_->Restablecer(colorGrafico_); }

void PantallaMensual::Limpiar() {
  grid_->IniciarGrid();
  InicializarDistri();
  LimpiarDatos();
  LimpiarGrafico();
  calculado_ = false;
}

DatosMensuales PantallaMensual::CargarMatrices() {
  // Commits the cell being edited; otherwise its text would be missing from the values read below.
  grid_->ConfirmarEditor();
  // The heading row and the last row are not counted: a grid of 14 rows gives 12 months, and one
  // of 2 rows or fewer gives 0.
  const int n = std::max(grid_->Rows() - 2, 0);
  // Capped before narrowing, since a larger count would not fit in 16 bits.
  NumDatos = static_cast<std::int16_t>(std::min(n, 32767));
  FilasTexto filas;
  const int columnas = conPrecipitacion_ ? 3 : 2;
  // Rows past the thirteenth change nothing: the thirteenth already fails.
  for (int r = 1; r <= std::min(n, kMeses + 1); ++r) {
    std::vector<std::string> fila;
    for (int c = 0; c < columnas; ++c) fila.push_back(S(grid_->TextMatrix(r, c)));
    filas.push_back(std::move(fila));
  }
  DatosMensuales d = LeerDatosMensuales(filas, conPrecipitacion_);
  // The reader saw at most kMeses + 1 rows, so the real count is put back. With 40 data rows, 13
  // are read and d.n becomes 40.
  d.n = n;
  if (d.estado == DatosMensuales::Estado::Pocos) {
    MostrarMensaje(QString::fromUtf8(mensajeMeses_), QStringLiteral("Mensaje de error"), QMessageBox::Information);
    if (conPrecipitacion_) grid_->grdt()->setFocus();
  }
  return d;
}

QString PantallaMensual::TextoLatitud() const { return cobLatitud_->currentText() + cobLatitudNS_->currentText(); }

// Stops at the first table with a load notice or without values for the latitude, so a returned
// map holds a row for every table of the screen. The lookup key is the degrees followed by the
// hemisphere, for example "10N".
std::optional<std::map<TablaLatitudId, ValoresMes>> PantallaMensual::ElegirFilas() {
  std::map<TablaLatitudId, ValoresMes> filas;
  for (const auto& t : tablas_) {
    if (MostrarAviso(t.aviso)) return std::nullopt;
    const auto v = ValoresLatitud(t, S(TextoLatitud()));
    if (!v) {
      MostrarAviso(AvisoLatitud());
      cobLatitud_->setFocus();
      return std::nullopt;
    }
    filas[t.id] = *v;
  }
  return filas;
}

std::optional<PantallaMensual::Entrada> PantallaMensual::PrepararCalculo() {
  auto filas = ElegirFilas();
  if (!filas) return std::nullopt;
  Entrada e;
  e.filas = std::move(*filas);
  e.datos = CargarMatrices();
  // No message here, because CargarMatrices has already explained the shortage of months; the
  // other failures are reported below.
  if (e.datos.estado == DatosMensuales::Estado::Pocos) return std::nullopt;
  if (!e.datos.Bien()) {
    MostrarMensaje(QString::fromUtf8(kFallaCalculo), QString::fromUtf8(kTituloError), QMessageBox::Information);
    return std::nullopt;
  }
  return e;
}

// Series and legends are numbered from 1 in the graph, hence the s + 1. An empty name leaves that
// series without a legend.
void PantallaMensual::GraficarMeses(const std::vector<std::pair<QString, std::array<double, 12>>>& series) {
  if (!calculado_) {
    MostrarMensaje(QStringLiteral("Efectuar cálculos antes de graficar"), QStringLiteral("Mensaje de Error"),
                   QMessageBox::Critical);
    return;
  }
  Grafico* g = Graph1_;
  g->Limpiar();
  g->FijarTipo(Grafico::Tipo::Linea);
  g->FijarColorFondo(colorGrafico_);
  g->FijarBorde(true);
  g->FijarDimensiones(static_cast<int>(series.size()), kMeses);
  for (std::size_t s = 0; s < series.size(); ++s) {
    if (!series[s].first.isEmpty()) g->FijarLeyenda(static_cast<int>(s) + 1, series[s].first);
    g->FijarSerie(static_cast<int>(s) + 1, std::vector<double>(series[s].second.begin(), series[s].second.end()));
  }
  g->show();
  g->Dibujar();
}

void PantallaMensual::EscribirReporte(const std::function<std::string()>& cuerpo) {
  // The graph's copy action: a drawn graph goes to the clipboard.
  if (Graph1_->Dibujado() && Graph1_->isVisible()) Graph1_->CopiarAlPortapapeles();
  // The commit comes before the row count and before cuerpo runs, so both see the text just typed.
  // When the report cannot be opened, cuerpo is not called at all.
  grid_->ConfirmarEditor();
  ReportePantalla r(windowTitle(), grid_->Rows() - 2);
  if (r.Fallo()) return;
  r.Texto(Q(cuerpo()));
}

FilasTexto PantallaMensual::DatosReporte(int columnas) const {
  FilasTexto f;
  // Rows beyond the twelfth month are left out, and a grid without data rows gives an empty
  // result.
  const int n = std::min(std::max(grid_->Rows() - 2, 0), kMeses);
  for (int r = 1; r <= n; ++r) {
    std::vector<std::string> fila;
    for (int c = 0; c < columnas; ++c) fila.push_back(S(grid_->TextMatrix(r, c)));
    f.push_back(std::move(fila));
  }
  return f;
}

}  // namespace pluvi
