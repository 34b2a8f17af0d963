/*
 * Lays out a regression screen from a DisenoRegresion: data grid, equation table, evaluation frame
 * and, if asked for, a graph. CargarMatrices moves the grid's columns into the EstadoRegresion
 * that the registry keeps under the screen's name; results return through MostrarEcuaciones and
 * MostrarEvaluado. Cargar must run before the screen is used, as it renews that state and starts
 * the watch that resets the results when the data changes. LeerEntrada accepts a value to evaluate
 * only while the state is marked as calculated.
 */
#include "app/regression/PantallaRegresion.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include "app/datafiles/ArchivosPantalla.h"
#include "app/grid/GridIngreso.h"
#include "core/grid/TextoNumero.h"
#include "app/plataforma/Grafico.h"
#include "app/plataforma/Mensajes.h"
#include "app/plataforma/Twips.h"
#include "core/regression/RegresionPantallas.h"
#include "app/pantalla/ReportePantalla.h"
#include "app/comun/Botones.h"
#include "app/comun/AnchoColumnas.h"
#include "app/comun/Avisos.h"
#include "app/pantalla/BotonesParametros.h"
#include "app/comun/Colocacion.h"
#include "app/comun/EnlaceEvaluados.h"
#include "app/comun/Etiquetas.h"
#include "app/comun/LecturaCajas.h"
#include "app/comun/SerieGrid.h"
#include "app/comun/TablasResultados.h"
#include "app/comun/TextoQt.h"
#include "app/comun/VigiaEntradas.h"
#include "core/statistics/PantallasParametros.h"

namespace pluvi {

// The lists of titles, widths and samples go by column position, so a new column needs its place
// in each. The argument is the number of equation rows.
DisenoRegresion DisenoPares(int ecuaciones) {
  DisenoRegresion d;
  d.ingreso = QStringLiteral("Ingreso de los pares de datos:");
  d.capacidad = kCapacidadPares;
  d.conGraficar = true;
  d.titulosEcuacion = {QStringLiteral("Correlación"), QStringLiteral("Ecuación"), QStringLiteral("R"),
                       QStringLiteral("R2")};
  d.anchosEcuacion = {1200, 3400, 1050, 1050};
  // The straight line, the exponential and the potential curve over calendar
  // years; R with its sign.
  d.muestrasEcuacion = {{},
                        {QStringLiteral("Y = -0000000.0000000 + 00000.0000000 * X"),
                         QStringLiteral("Y = 0.000000E-000 * ( 0.0000000 )  ^ X"),
                         QStringLiteral("Y = 0.000000E-000 *  X ^ (-000.0000000)")},
                        {QStringLiteral("-0.00000")},
                        {QStringLiteral("0.00000")}};
  d.filasEcuacion = ecuaciones;
  return d;
}

// Replaces titles and samples together, because InicializarEcua pairs them by position and Se adds
// a fifth column. The empty first sample list belongs to the names column.
void EcuacionesConSe(DisenoRegresion& d, const QStringList& muestras) {
  d.titulosEcuacion = {QStringLiteral("Correlación"), QStringLiteral("Ecuación"), QStringLiteral("R"),
                       QStringLiteral("R^2"), QStringLiteral("Se")};
  d.muestrasEcuacion = {{}, muestras, {QStringLiteral("0.0000")}, {QStringLiteral("0.0000")},
                        {QStringLiteral("00000.0000")}};
}

PantallaRegresion::PantallaRegresion(const QString& nombre, const DisenoRegresion& d, QWidget* parent)
    : PantallaGrid(nombre, parent), diseno_(d), nombre_(nombre) {
  QWidget* z = Zona();
  // The evaluation frame keeps clear of the data grid, which is as wide as
  // its titles ask ("Cuarteto").
  const int arriba = TwipsAPixeles(d.marco.y, z), abajo = TwipsAPixeles(d.marco.y + d.marco.alto, z);
  // True when a rectangle shares some height with the evaluation frame. For a frame from pixel 100
  // to 300, one ending at 120 counts and one ending at 99 does not, so only real neighbours push
  // the frame aside.
  auto alLado = [&](const QRect& r) { return arriba <= r.bottom() && r.top() <= abajo; };
  const QRect g = grid_->grdt()->geometry();
  // QRect::right() is the last pixel inside, hence the + 1. At 96 dpi a grid whose right() is 399
  // ends at 6000 twips, so a frame asked for at 5000 moves to 6120; one asked for further right
  // stays.
  if (alLado(g)) diseno_.marco.x = std::max(d.marco.x, PixelesATwips(g.right() + 1, z) + 120);

  grdecua_ = CrearTablaResultados(z, "grdecua");
  Colocar(grdecua_, d.xEcuacion, d.yEcuacion);
  // The equation grid as wide as ordinary equations ask; the evaluation frame
  // beside it stands past it.
  InicializarEcua();
  const QRect ec = grdecua_->geometry();
  // Starts from the position already shifted by the data grid, so the frame ends up clear of both
  // tables.
  if (alLado(ec)) diseno_.marco.x = std::max(diseno_.marco.x, PixelesATwips(ec.right() + 1, z) + 120);
  // The window takes in the evaluation frame and the equation grid.
  z->setMinimumSize(std::max(TwipsAPixeles(std::max(11880, diseno_.marco.x + d.marco.ancho + 120), z),
                             ec.right() + 1 + TwipsAPixeles(120, z)),
                    TwipsAPixeles(kAltoZona, z));

  EtiquetaPantalla(z, "lblIngreso", d.ingreso, 360, 240, "color: blue; font-weight: bold;");
  EtiquetaPantalla(z, "lblNota", QStringLiteral("Nota:"), 360, 600, "color: red; font-weight: bold;");
  EtiquetaPantalla(z, "lblNota1", QStringLiteral("Una vez que digite el dato, presionar ENTER"), 960, 600, "color: red;");

  if (d.conGraficar) {
    Graph1_ = new Grafico(z);
    Graph1_->setObjectName(QStringLiteral("Graph1"));
    Colocar(Graph1_, d.grafico.x, d.grafico.y, d.grafico.ancho, d.grafico.alto);
    Graph1_->Restablecer(11);
  }

  marco_ = new QGroupBox(d.tituloMarco, z);
  marco_->setObjectName(QStringLiteral("Frame4"));
  marco_->setStyleSheet(QStringLiteral("QGroupBox { color: blue; } QLabel { color: black; }"));
  // Only x comes from the adjusted diseno_; the other measures stay as the design gave them.
  Colocar(marco_, diseno_.marco.x, d.marco.y, d.marco.ancho, d.marco.alto);
  lblCalculoY_ = new QLabel(marco_);
  lblCalculoY_->setObjectName(QStringLiteral("lblCalculoY"));
  Colocar(lblCalculoY_, 120, 280, d.marco.ancho - 240, 260);

  botones_ = MontarBotones(this, z, d.conGraficar, false);
  botones_.bLimpiar->setText(d.textoLimpiar);
  if (botones_.bGraficar) botones_.bGraficar->setToolTip(QStringLiteral("Graficar pares datos"));
  FilaBotones()->hide();

  connect(botones_.bLimpiar, &QPushButton::clicked, this, [this] { Limpiar(); });

  EnlaceArchivos e;
  e.pantalla = this;
  e.grid = grid_;
  e.procedimientos = {{"InicializarEcua", [this] { InicializarEcua(); }},
                      {"IniciarResto", [this] { IniciarResto(); }},
                      {"LimpiarCalculado", [this] { LimpiarCalculado(); }},
                      {"CargarMatrices", [this] { CargarMatrices(); }}};
  ConectarArchivos(e);
}

// Returns a reference into the registry, so changes made through it last beyond the call even
// though the method is const. Screens created with the same name would share one state.
EstadoRegresion& PantallaRegresion::Estado() const {
  return RegistroPantallas::Instancia().Estado<EstadoRegresion>(nombre_);
}

void PantallaRegresion::Cargar() {
  // A screen that opens starts from nothing.
  Estado() = EstadoRegresion();
  PantallaGrid::Cargar();
  InicializarEcua();
  VigilarEntradas();
}

// Runs from Cargar and not from the constructor because findChildren sees only the boxes and
// options already inside the frame. The flag keeps a second Cargar from adding watchers that would
// repeat each reset.
void PantallaRegresion::VigilarEntradas() {
  if (vigilando_) return;
  vigilando_ = true;
  // Called for its effect: the first call creates the link to the evaluated boxes.
  Evaluados();
  // Other data: what was evaluated goes too, as after a load.
  (new VigiaEntradas(this, [this] {
    InicializarEcua();
    LimpiarCalculado();
    OcultarGrafico();
    IniciarResto();
  }))->Vigilar(grid_);
  // The options of the frame choose the equation the evaluation uses.
  auto* ecuacion = new VigiaEntradas(this, [this] { Evaluados().VaciarEvaluados(); });
  for (QRadioButton* o : marco_->findChildren<QRadioButton*>()) ecuacion->Vigilar(o);
}

// The list of boxes is taken once, at the first call. A box added to the frame later would not be
// in it.
EnlaceEvaluados& PantallaRegresion::Evaluados() {
  if (!evaluados_) {
    const auto cajas = marco_->findChildren<QLineEdit*>();
    evaluados_ = new EnlaceEvaluados(this, std::vector<QLineEdit*>(cajas.begin(), cajas.end()));
  }
  return *evaluados_;
}

void PantallaRegresion::InicializarEcua() {
  FormatearTabla(grdecua_, diseno_.titulosEcuacion, diseno_.anchosEcuacion, diseno_.filasEcuacion,
                 diseno_.filasEcuacion, false);
  AnchoMinimoTitulos(grdecua_);
  for (int c = 0; c < grdecua_->columnCount(); ++c) AlinearColumna(grdecua_, c, Qt::AlignCenter);
  // Samples of the longest ordinary texts set a minimum width per column, so the layout can be
  // measured before there are results.
  for (int c = 0; c < static_cast<int>(diseno_.muestrasEcuacion.size()); ++c)
    AnchoMinimoColumna(grdecua_, c, diseno_.muestrasEcuacion[static_cast<std::size_t>(c)]);
}

void PantallaRegresion::Limpiar() {
  grid_->IniciarGrid();
  InicializarEcua();
  IniciarResto();
  LimpiarCalculado();
  // The whole screen: the values typed too.
  for (QLineEdit* c : marco_->findChildren<QLineEdit*>()) c->clear();
}

// Checks in order that a calculation exists and that the entry has text. The old result is cleared
// between the two, so an empty entry doesn't leave a value that no longer matches it; without a
// calculation, the output box is not touched. The output may be null.
std::optional<double> PantallaRegresion::LeerEntrada(const QString& sinCalculo, QLineEdit* entrada,
                                                     QLineEdit* salida, const QString& sinValor) {
  if (!Estado().calculado) {
    MensajeSimple(sinCalculo);
    return std::nullopt;
  }
  if (salida) salida->clear();
  if (entrada->text().isEmpty()) {
    MensajeSimple(sinValor);
    entrada->setFocus();
    return std::nullopt;
  }
  return LeerCaja(entrada);
}

// Without a value the box is emptied before the notice, so an earlier result can't pass for the
// new one.
void PantallaRegresion::MostrarEvaluado(QLineEdit* salida, const std::optional<Evaluado>& valor) {
  if (!valor) {
    salida->clear();
    MostrarAviso(AvisoSinValor());
    return;
  }
  salida->setText(Q(valor->texto));
}

void PantallaRegresion::MensajeSimple(const QString& texto) {
  MostrarMensaje(Mensaje{texto, QStringLiteral("Pluvinora"), QMessageBox::NoIcon, QMessageBox::Ok});
}

// The body is a function so that its text is built only once the report has started without
// failing.
void PantallaRegresion::EscribirReporte(const std::function<std::string()>& cuerpo) {
  ReportePantalla rep(windowTitle(), std::max(grid_->Rows() - 2, 0));
  if (rep.Fallo()) return;
  rep.Texto(Q(cuerpo()));
}

// Grid column 1 becomes columnas[0], since column 0 holds row labels. The columns gather in a
// local list and reach the state only when all have been read, so a refused read leaves the
// previous data whole.
bool PantallaRegresion::CargarMatrices() {
  // A value typed and not yet committed belongs to the data.
  grid_->ConfirmarEditor();
  std::vector<std::vector<double>> columnas;
  for (int c = 1; c < grid_->Cols(); ++c) {
    auto serie = LeerSerieGrid(*grid_, diseno_.capacidad, c);
    if (!serie) return false;
    columnas.push_back(std::move(*serie));
  }
  Estado().columnas = std::move(columnas);
  return true;
}

// On false the user has already been told, so callers just return.
bool PantallaRegresion::LeerDatos() {
  if (CargarMatrices()) return true;
  AvisarCapacidad(diseno_.capacidad);
  return false;
}

// Empties the evaluated values first, because they came from the equations being replaced. Data
// row r - 1 goes to table row r, and its texts start at column 1: filas[1][2] lands in row 2,
// column 3.
void PantallaRegresion::MostrarEcuaciones(const QStringList& nombres,
                                          const std::vector<std::vector<std::string>>& filas) {
  Evaluados().VaciarEvaluados();
  // Painting is held back while the cells change; nothing may return before it is turned on again
  // below.
  grdecua_->setUpdatesEnabled(false);
  AlinearColumna(grdecua_, 0, Qt::AlignLeft);
  for (int r = 1; r <= static_cast<int>(filas.size()); ++r) {
    // QStringList::value gives an empty text past the end, so fewer names than rows is allowed.
    FijarTextoTabla(grdecua_, r, 0, nombres.value(r - 1));
    const auto& f = filas[static_cast<std::size_t>(r - 1)];
    for (int c = 0; c < static_cast<int>(f.size()); ++c) FijarTextoTabla(grdecua_, r, c + 1, Q(f[c]));
  }
  AnchoMinimoTitulos(grdecua_);
  grdecua_->setUpdatesEnabled(true);
}

// Gives the text as typed and includes column 0, unlike CargarMatrices, which reads numbers from
// column 1. A grid with fewer than three rows gives an empty list.
FilasTexto PantallaRegresion::FilasDatos() const {
  grid_->ConfirmarEditor();
  FilasTexto f;
  const int n = std::max(grid_->Rows() - 2, 0);
  for (int r = 1; r <= n; ++r) {
    std::vector<std::string> fila;
    for (int c = 0; c < grid_->Cols(); ++c) fila.push_back(S(grid_->TextMatrix(r, c)));
    f.push_back(std::move(fila));
  }
  return f;
}

FilasTexto PantallaRegresion::FilasEcuaciones() const {
  return FilasDeTabla(grdecua_, grdecua_->rowCount(), grdecua_->columnCount());
}

// Label and box each have their own position in twips within the frame. The frame must be the
// parent, since Limpiar and Evaluados find the boxes by searching its children.
QLineEdit* PantallaRegresion::CajaMarco(const char* nombre, const QString& etiqueta, int x, int y, int xCaja,
                                        int yCaja, int ancho) {
  auto* l = new QLabel(etiqueta, marco_);
  Colocar(l, x, y);
  auto* c = new QLineEdit(marco_);
  c->setObjectName(QString::fromLatin1(nombre));
  Colocar(c, xCaja, yCaja, ancho, 300);
  return c;
}

QPushButton* PantallaRegresion::BotonMarco(const char* nombre, const QString& ayuda, int x, int y) {
  QPushButton* b = BotonPantalla(marco_, nombre, QString(), ayuda, "calcular");
  Colocar(b, x, y, 480, 360);
  return b;
}

QRadioButton* PantallaRegresion::OpcionMarco(const char* nombre, const QString& texto, int x, int y) {
  auto* o = new QRadioButton(texto, marco_);
  o->setObjectName(QString::fromLatin1(nombre));
  Colocar(o, x, y);
  return o;
}

// Qt ignores setChecked(false) on the checked button of an exclusive group, so exclusivity is
// lifted from all the options first and restored only after every one is unchecked.
void PantallaRegresion::Deseleccionar(const std::vector<QRadioButton*>& opciones) {
  for (QRadioButton* o : opciones) o->setAutoExclusive(false);
  for (QRadioButton* o : opciones) o->setChecked(false);
  for (QRadioButton* o : opciones) o->setAutoExclusive(true);
}

void PantallaRegresion::GraficarPares() {
  if (!LeerDatos()) return;
  const EstadoRegresion& e = Estado();
  // One point makes no line, so two pairs are the least accepted.
  if (e.N() <= 1) {
    MostrarMensaje(QStringLiteral("Para graficar se requiere por lo menos dos puntos"), QStringLiteral("Error"),
                   QMessageBox::Critical);
    grid_->MenorQueCeldas();
    return;
  }
  // The first data column is X and the second Y, so the screen's grid needs both.
  DibujarContraX(e.columnas[0], {e.columnas[1]}, {});
}

// The x values serve only as point labels, in the order given, and their count sets the number of
// points; each series should hold as many values. Nothing is drawn without a graph or with an
// empty x.
void PantallaRegresion::DibujarContraX(const std::vector<double>& x,
                                       const std::vector<std::vector<double>>& series,
                                       const QStringList& leyendas) {
  if (!Graph1_ || x.empty()) return;
  Grafico* g = Graph1_;
  g->Limpiar();
  g->FijarTipo(Grafico::Tipo::Linea);
  g->FijarBorde(true);
  g->FijarColorFondo(11);
  g->FijarDimensiones(static_cast<int>(series.size()), static_cast<int>(x.size()));
  QStringList etiquetas;
  etiquetas.reserve(static_cast<int>(x.size()));
  for (double v : x) etiquetas << Q(TextoNumero(v));
  g->FijarEtiquetas(etiquetas);
  // The graph numbers its series from 1 and the lists from 0. Legends may be fewer than the
  // series, and GraficarPares passes none.
  for (int s = 1; s <= static_cast<int>(series.size()); ++s) {
    if (s <= leyendas.size()) g->FijarLeyenda(s, leyendas[s - 1]);
    g->FijarSerie(s, series[static_cast<std::size_t>(s - 1)]);
  }
  g->show();
  g->Dibujar();
}

// Designs without a graph leave the pointer null, and the data watcher calls this for them too.
void PantallaRegresion::OcultarGrafico() {
  if (Graph1_) Graph1_->Restablecer(11);
}

}  // namespace pluvi
