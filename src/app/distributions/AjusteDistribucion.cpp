/*
 * Fits a probability distribution to the flows typed in a grid, shows the Smirnov-Kolmogorov
 * table, verdict, parameters and graph, and evaluates design values from the fit. The
 * configuration supplies the distribution type, texts, masks and parameter boxes. Calcular copies
 * the grid into state held by the screen registry, runs the core calculation and stores its result
 * there. The calculators and the graph read that stored result, not the grid, and refuse to run
 * until there is one. A change of data or of significance level discards the fit and clears what
 * was shown from it.
 */
#include "app/distributions/AjusteDistribucion.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/grid/GridIngreso.h"
#include "core/comun/SeriePantalla.h"
#include "core/grid/TextoNumero.h"
#include "app/comun/EnlaceEvaluados.h"
#include "app/comun/AnchoColumnas.h"
#include "app/comun/Botones.h"
#include "app/comun/Cajas.h"
#include "app/comun/LecturaCajas.h"
#include "app/comun/TablasResultados.h"
#include "app/comun/VigiaEntradas.h"
#include "app/plataforma/Grafico.h"
#include "app/plataforma/Iconos.h"
#include "app/plataforma/Mensajes.h"
#include "app/plataforma/Twips.h"
#include "core/shell/Compartido.h"
#include "app/pantalla/ReportePantalla.h"

namespace pluvi {
namespace {

const QString kTituloError = QStringLiteral("Mensaje de Error");
// The caption over the verdict, before and after a fit names its method.
const QString kAjuste = QStringLiteral("Ajuste:");
const QString kAjusteOrdinario = QStringLiteral("Ajuste con momentos ordinarios:");
const QString kAjusteLineal = QStringLiteral("Ajuste con momentos lineales:");

QString Texto(const std::string& s) { return QString::fromStdString(s); }
QString Formato(double v, const QString& mascara) { return Texto(FormatoMascara(v, mascara.toStdString())); }

// The message carries a single OK button, so there is no answer to read: callers show it and
// return.
void Avisar(const QString& texto, const QString& titulo, QMessageBox::Icon icono) {
  MostrarMensaje(Mensaje{texto, titulo, icono, QMessageBox::Ok});
}

// The object name is set along with the caption so that the option can be found by name among the
// window's children. Radio buttons under one parent exclude each other, so each group box passed
// as the parent makes an independent choice.
QRadioButton* Opcion(QWidget* padre, const char* nombre, const QString& texto, QLayout* capa) {
  auto* o = new QRadioButton(texto, padre);
  o->setObjectName(nombre);
  capa->addWidget(o);
  return o;
}

// The zone is as tall, with the graph hidden, as it is with the graph shown:
// the window keeps its height when the graph shows and goes.
void ReservarAltoGrafico(QWidget* zona, QWidget* grafico) {
  // A hidden widget normally takes no room in a layout. Retaining its size for a moment makes the
  // layout count the graph even while it is hidden, which gives the height the zone needs with
  // everything shown.
  QSizePolicy p = grafico->sizePolicy();
  p.setRetainSizeWhenHidden(true);
  grafico->setSizePolicy(p);
  // The layout caches its size hints, so without this the measurement below could return the
  // height from before the policy changed.
  zona->layout()->invalidate();
  const int alto = zona->minimumSizeHint().height();
  // Retention goes off again so that a hidden graph leaves its space to the results table. Only
  // the measured minimum height stays on the zone.
  p.setRetainSizeWhenHidden(false);
  grafico->setSizePolicy(p);
  zona->setMinimumHeight(alto);
}

QLineEdit* CajaTexto(QWidget* padre, const QString& nombre) {
  auto* c = new QLineEdit(padre);
  c->setObjectName(nombre);
  return c;
}

}  // namespace

// The members are set before Construir runs, because it reads config_ for the titles, boxes and
// distribution type, and nombre_ for the grid.
AjusteDistribucion::AjusteDistribucion(const QString& nombre, const ConfiguracionAjuste& config, QWidget* parent)
    : Pantalla(nombre, parent), nombre_(nombre), config_(config) {
  Construir();
}

// The state is looked up by screen name at each call instead of being held as a member. The
// reference is writable although the method is const, so a change made through it is seen by every
// later caller of Estado.
EstadoAjuste& AjusteDistribucion::Estado() const {
  return RegistroPantallas::Instancia().Estado<EstadoAjuste>(nombre_);
}

void AjusteDistribucion::Construir() {
  resize(TwipsAPixeles(11880, this), TwipsAPixeles(8610, this));
  auto* capa = new QHBoxLayout(Zona());

  // Data entry.
  auto* ingreso = new QGroupBox(QStringLiteral("Ingreso de datos:"), Zona());
  auto* capaIngreso = new QVBoxLayout(ingreso);
  auto* contenedor = new QWidget(ingreso);
  capaIngreso->addWidget(contenedor, 1);
  capaIngreso->addWidget(new QLabel(QStringLiteral("Nota:"), ingreso));
  auto* nota = new QLabel(QStringLiteral("Una vez que digite el dato, presionar ENTER"), ingreso);
  nota->setWordWrap(true);
  capaIngreso->addWidget(nota);
  // The grid is built with the same screen name that keys the stored state, and it fills a
  // container of its own inside the group box, above the note about ENTER.
  grid_ = new GridIngreso(nombre_, contenedor);
  capa->addWidget(ingreso);

  // Results: grid, graph, verdict and the design calculators.
  auto* centro = new QVBoxLayout;
  grddis_ = new QTableWidget(Zona());
  grddis_->setObjectName(QStringLiteral("grddis"));
  grddis_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grddis_->verticalHeader()->hide();
  centro->addWidget(EnFilasEnteras(grddis_), 1);
  graph_ = new Grafico(Zona());
  graph_->setObjectName(QStringLiteral("Graph1"));
  graph_->FijarTitulo(config_.tituloGrafico);
  graph_->setMinimumHeight(TwipsAPixeles(2400));
  graph_->hide();
  centro->addWidget(graph_, 1);

  // The verdict beside the design calculators, under the grid and the
  // graph: with the graph shown the window still fits a laptop screen.
  auto* pie = new QHBoxLayout;
  auto* veredicto = new QVBoxLayout;
  if (config_.tipo == TipoDistribucion::LogNormal3) {
    // The static caption at the lower left of the graph area.
    auto* labSm = new QLabel(QStringLiteral("Sm"), Zona());
    labSm->setObjectName(QStringLiteral("labSm"));
    veredicto->addWidget(labSm, 0, Qt::AlignLeft);
  }
  lblAjuste_ = new QLabel(kAjuste, Zona());
  lblAjuste_->setObjectName(QStringLiteral("lblAjuste"));
  // Room for the longest caption it shows, from the start: the window keeps
  // its width when a fit names its method.
  {
    int ancho = 0;
    // The neutral caption comes last in the list, so the loop leaves the label showing it as well
    // as measuring it. Changing the order would open the screen with the name of a method before
    // any fit is made.
    for (const QString& t : {kAjusteOrdinario, kAjusteLineal, kAjuste}) {
      lblAjuste_->setText(t);
      ancho = std::max(ancho, lblAjuste_->sizeHint().width());
    }
    lblAjuste_->setMinimumWidth(ancho);
  }
  veredicto->addWidget(lblAjuste_);
  lblmensaje_ = new QLabel(Zona());
  lblmensaje_->setObjectName(QStringLiteral("lblmensaje"));
  lblmensaje_->setFrameShape(QFrame::Box);
  lblmensaje_->setWordWrap(true);
  lblmensaje_->setMinimumHeight(TwipsAPixeles(700));
  lblmensaje_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  veredicto->addWidget(lblmensaje_, 1);
  pie->addLayout(veredicto, 1);

  auto* diseno = new QGroupBox(QStringLiteral("Caudal de diseño:"), Zona());
  auto* capaDiseno = new QGridLayout(diseno);
  // Builds one row of label, box and unit, and returns the box so that the caller can keep it.
  // Column 3 is left free for the buttons placed further down, which use rows 0 to 3; the last of
  // these rows has a button but no box.
  auto fila = [&](int f, const QString& etiqueta, const QString& nombre, const QString& unidad) {
    capaDiseno->addWidget(new QLabel(etiqueta, diseno), f, 0);
    auto* c = CajaTexto(diseno, nombre);
    capaDiseno->addWidget(c, f, 1);
    // A flow of seven digits shows whole, as in the parameter boxes.
    AnchoParaMuestra(c, kMuestraCaudal);
    capaDiseno->addWidget(new QLabel(unidad, diseno), f, 2);
    return c;
  };
  txtxq_ = fila(0, QStringLiteral("Caudal (Q):"), QStringLiteral("txtxq"), QStringLiteral("m3/s"));
  txtxt_ = fila(1, QStringLiteral("Período de retorno (T):"), QStringLiteral("txtxt"), QStringLiteral("años"));
  txtxp_ = fila(2, QStringLiteral("Probabilidad (P):"), QStringLiteral("txtxp"), QStringLiteral("%"));
  auto* bQ = BotonPantalla(diseno, "bQ", QStringLiteral("Q=f(T)"), QStringLiteral("Caudal de diseño"));
  auto* bT = BotonPantalla(diseno, "bT", QStringLiteral("T=f(Q)"), QStringLiteral("Periodo de retorno"));
  auto* bPmenor = BotonPantalla(diseno, "bPmenor", QStringLiteral("P(Q<q)"), QStringLiteral("Probabilidad de no excedencia"));
  auto* bPmayor = BotonPantalla(diseno, "bPmayor", QStringLiteral("P(Q>q)"), QStringLiteral("Probabilidad de excedencia"));
  // The design values evaluate the fit already made: they read no grid.
  for (QPushButton* b : {bQ, bT, bPmenor, bPmayor}) GridIngreso::MarcarSinLectura(b);
  capaDiseno->addWidget(bQ, 0, 3);
  capaDiseno->addWidget(bT, 1, 3);
  capaDiseno->addWidget(bPmenor, 2, 3);
  capaDiseno->addWidget(bPmayor, 3, 3);
  pie->addWidget(diseno);
  centro->addLayout(pie);
  capa->addLayout(centro, 1);

  // Parameters and options.
  auto* derecha = new QVBoxLayout;
  auto* grupo = new QGroupBox(config_.grupoParametros, Zona());
  auto* capaGrupo = new QGridLayout(grupo);
  int f = 0;
  const bool dosMetodos = !SoloOrdinario(config_.tipo);
  // Two passes over the configured boxes put the ordinary parameters above the linear ones. cajas_
  // is filled in this order, while MostrarResultado pairs cajas_[k] with config_.cajas[k], so the
  // configuration must list all its ordinary boxes before the linear ones or values would land in
  // the wrong boxes.
  for (MetodoAjuste m : {MetodoAjuste::Ordinario, MetodoAjuste::Lineal}) {
    bool encabezado = false;
    for (const auto& c : config_.cajas) {
      if (c.metodo != m) continue;
      if (!encabezado && dosMetodos) {
        // A heading appears only when there are two methods to tell apart, and only if the method
        // has a box. It takes a row of its own across both columns: with three ordinary boxes, the
        // heading is on row 0, the boxes on rows 1 to 3, and the linear heading on row 4.
        capaGrupo->addWidget(new QLabel(m == MetodoAjuste::Ordinario ? config_.encabezadoOrdinario
                                                                     : config_.encabezadoLineal, grupo),
                             f++, 0, 1, 2);
        encabezado = true;
      }
      capaGrupo->addWidget(new QLabel(c.etiqueta, grupo), f, 0);
      auto* caja = CajaTexto(grupo, c.nombre);
      cajas_.push_back(caja);
      capaGrupo->addWidget(caja, f++, 1);
      // A parameter of flows of seven digits shows whole.
      AnchoParaMuestra(caja, kMuestraCaudal);
    }
  }
  derecha->addWidget(grupo);

  // With a single method these options are never created and their pointers stay null, which
  // MetodoSeleccionado allows for. Other code should ask that method instead of reading the
  // buttons.
  if (dosMetodos) {
    auto* tipo = new QGroupBox(QStringLiteral("Tipo de ajuste:"), Zona());
    auto* capaTipo = new QVBoxLayout(tipo);
    optOrdinario_ = Opcion(tipo, "optOrdinario", QStringLiteral("Parámetros ordinarios"), capaTipo);
    optMomentoLi_ = Opcion(tipo, "optMomentoLi", QStringLiteral("Momentos lineales"), capaTipo);
    optOrdinario_->setChecked(true);
    derecha->addWidget(tipo);
  }
  auto* nivel = new QGroupBox(QStringLiteral("Nivel significación:"), Zona());
  auto* capaNivel = new QVBoxLayout(nivel);
  opt020_ = Opcion(nivel, "opt020", QStringLiteral("0.20"), capaNivel);
  opt010_ = Opcion(nivel, "opt010", QStringLiteral("0.10"), capaNivel);
  opt005_ = Opcion(nivel, "opt005", QStringLiteral("0.05"), capaNivel);
  opt001_ = Opcion(nivel, "opt001", QStringLiteral("0.01"), capaNivel);
  // One level is checked from the start, so a calculation has a level even if the user never
  // touches the group. NivelSeleccionado falls back to this same one.
  opt005_->setChecked(true);
  derecha->addWidget(nivel);
  derecha->addStretch(1);
  capa->addLayout(derecha);

  // Command buttons beside the common ones; the data-file buttons with the
  // report button in their own group.
  auto* bCalcular = BotonPantalla(FilaBotones(), "bCalcular", QStringLiteral("Calc&ular"), QStringLiteral("Efectuar cálculos"), "calcular");
  auto* bGraficar = BotonPantalla(FilaBotones(), "bGraficar", QStringLiteral("&Graficar"), QStringLiteral("Mostrar gráfico"), "graficar");
  auto* bLimpiar = BotonPantalla(FilaBotones(), "bLimpiar", QStringLiteral("&Limpiar"), QStringLiteral("Limpiar pantalla"), "limpiar");
  MarcoDeBotones("Frame6", QString(), {bCalcular, bGraficar, bLimpiar, bImprimir(), bMenu()}, 0);
  // The three file buttons get no connection in this class. They are found by these exact object
  // names when the screen is linked to the data-file procedures, so renaming one would leave it
  // without effect.
  MarcoDeBotones("Frame7", QStringLiteral("Archivos y resultados:"),
                 {BotonPantalla(FilaBotones(), "bCrear", QStringLiteral("&Crear"), QStringLiteral("Crear archivo"), "crear"),
                  BotonPantalla(FilaBotones(), "bAccesar", QStringLiteral("&Accesar"), QStringLiteral("Cargar archivo"), "accesar"),
                  BotonPantalla(FilaBotones(), "bCargarExcel", QStringLiteral("&Excel"), QStringLiteral("Cargar archivo desde Excel"), "excel"),
                  bReporte()},
                 1);

  connect(bCalcular, &QPushButton::clicked, this, &AjusteDistribucion::Calcular);
  connect(bGraficar, &QPushButton::clicked, this, &AjusteDistribucion::Graficar);
  connect(bLimpiar, &QPushButton::clicked, this, &AjusteDistribucion::Limpiar);
  connect(bQ, &QPushButton::clicked, this, &AjusteDistribucion::CalcularQ);
  connect(bT, &QPushButton::clicked, this, &AjusteDistribucion::CalcularT);
  connect(bPmenor, &QPushButton::clicked, this, &AjusteDistribucion::CalcularPmenor);
  connect(bPmayor, &QPushButton::clicked, this, &AjusteDistribucion::CalcularPmayor);
  // An evaluated Q, T or P belongs to the value it was evaluated from and to
  // the fit that evaluated it.
  evaluados_ = new EnlaceEvaluados(this, {txtxq_, txtxt_, txtxp_});
  // The fit, its graph and its evaluations belong to the series and the
  // significance level shown.
  (new VigiaEntradas(this, [this] {
    // IniciarGrid is left out on purpose: the grid holds the very data whose change triggered this
    // callback. Only what was derived from the series is cleared.
    InicializarDistri();
    LimpiarDatos();
    LimpiarGrafico();
  }))->Vigilar(grid_).Vigilar({opt020_, opt010_, opt005_, opt001_});
  // The fit holds the parameters of both methods, and choosing one picks
  // those the evaluations use: what the other method evaluated goes.
  (new VigiaEntradas(this, [this] { evaluados_->VaciarEvaluados(); }))->Vigilar({optOrdinario_, optMomentoLi_});
}

// Looks a parameter box up by its configured name and returns null when there is none. Reporte
// relies on that to print a line of text without a value.
QLineEdit* AjusteDistribucion::Caja(const QString& nombre) const {
  for (QLineEdit* c : cajas_)
    if (c->objectName() == nombre) return c;
  return nullptr;
}

// ---- load and clearing ----

void AjusteDistribucion::Cargar() {
  // A screen that opens starts from nothing: no series, no fit.
  Estado() = EstadoAjuste();
  IniciarGrid();
  InicializarDistri();
}

// Kept as a method of the screen, under the name the file schemes use, so that Cargar and Limpiar
// share one way to empty the grid.
void AjusteDistribucion::IniciarGrid() { grid_->IniciarGrid(); }

// Empties the results table and rebuilds its header and sizes. It does not touch the stored fit or
// the parameter boxes, which LimpiarDatos clears, so callers that discard a fit need both.
void AjusteDistribucion::InicializarDistri() {
  grddis_->clear();
  grddis_->setRowCount(0);
  grddis_->setColumnCount(6);
  // clear() removes the header texts as well as the cells, so the titles have to be set again each
  // time. The fourth and fifth come from the configuration, since MostrarResultado fills those
  // columns according to the distribution.
  grddis_->setHorizontalHeaderLabels({QStringLiteral("m"), QStringLiteral("X"), QStringLiteral("P(X)"),
                                      config_.titulo3, config_.titulo4, QStringLiteral("Delta")});
  const int anchos[6] = {700, 1000, 1000, 1200, 1300, 1000};
  int total = 0;
  for (int c = 0; c < 6; ++c) {
    // Every title shows whole ("F(Z) Ordinario", "G(Y) Mom Lineal").
    grddis_->setColumnWidth(c, AnchoConTitulo(grddis_, c, TwipsAPixeles(anchos[c])));
    total += grddis_->columnWidth(c);
  }
  grddis_->horizontalHeader()->setFixedHeight(TwipsAPixeles(340));
  grddis_->setMinimumWidth(total + TwipsAPixeles(300));
  // Room for the header and four rows at least, plus the frame at top and bottom, so the table
  // stays readable when the graph shares the column with it.
  grddis_->setMinimumHeight(grddis_->horizontalHeader()->height() + 4 * grddis_->verticalHeader()->defaultSectionSize() +
                            2 * grddis_->frameWidth());
  // The table's holder in the layout asks for the table's new size.
  if (QWidget* soporte = grddis_->parentWidget()) soporte->updateGeometry();
  // Must stay last: the reserved height depends on the table's minimum size, which the lines above
  // have just changed.
  ReservarAltoGrafico(Zona(), graph_);
}

// Withdraws the fit by dropping the calculado flag. The last result itself stays in the state but
// is unreachable for the calculators and the graph, because they test the flag first.
void AjusteDistribucion::LimpiarDatos() {
  // The values the fit evaluated go with it; a Q, T or P the user typed
  // stays for the next fit (a load, other data or another level).
  evaluados_->VaciarEvaluados();
  for (QLineEdit* c : cajas_) c->clear();
  Estado().calculado = false;
  lblmensaje_->clear();
  lblAjuste_->setText(kAjuste);
}

void AjusteDistribucion::LimpiarGrafico() { graph_->Restablecer(7); }

// Goes further than the clearing done when data change: it also empties the grid and the values
// the user typed in the design boxes, so nothing entered survives.
void AjusteDistribucion::Limpiar() {
  IniciarGrid();
  InicializarDistri();
  LimpiarDatos();
  LimpiarGrafico();
  // The whole screen: the values typed too.
  txtxq_->clear();
  txtxt_->clear();
  txtxp_->clear();
}

// ---- calculation ----

bool AjusteDistribucion::CargarMatrices() {
  EstadoAjuste& e = Estado();
  // Row 0 and the last row are not data. A grid of 12 rows gives n = 10, read from rows 1 to 10
  // into serieX[0] to serieX[9].
  const int n = grid_->Rows() - 2;
  e.numValores = n;
  NumDatos = static_cast<std::int16_t>(n);
  // The capacity is checked before the copy, so on refusal serieX keeps its former content,
  // although the count has already been updated. Callers must not use the series after a false
  // return.
  if (n > kCapacidadAjuste) return false;
  e.serieX.assign(n, 0.0);
  for (int i = 1; i <= n; ++i) e.serieX[i - 1] = ValorCelda(grid_->TextMatrix(i, 1).toStdString());
  return true;
}

// The null test covers distributions with only the ordinary method, for which the option does not
// exist; they get Ordinario.
MetodoAjuste AjusteDistribucion::MetodoSeleccionado() const {
  return optMomentoLi_ && optMomentoLi_->isChecked() ? MetodoAjuste::Lineal : MetodoAjuste::Ordinario;
}

// The 0.05 level is not tested by name: it is the answer when none of the other three is checked.
NivelSignificacion AjusteDistribucion::NivelSeleccionado() const {
  if (opt020_->isChecked()) return NivelSignificacion::N020;
  if (opt010_->isChecked()) return NivelSignificacion::N010;
  if (opt001_->isChecked()) return NivelSignificacion::N001;
  return NivelSignificacion::N005;
}

// Reads the grid, computes, and only then changes the table, boxes and verdict. When the data
// cannot be loaded it returns after the message with the former fit still in force and still on
// screen.
void AjusteDistribucion::Calcular() {
  const auto& fd = config_.falloDatos;
  if (!CargarMatrices()) {
    Avisar(fd.texto, fd.titulo, fd.icono);
    return;
  }
  EstadoAjuste& e = Estado();
  const CalculoAjuste c = CalcularAjuste({config_.tipo, e.serieX, MetodoSeleccionado(), NivelSeleccionado()});
  if (!c.resultado) {
    // The configuration decides whether a failed calculation withdraws the former fit. When it
    // does not, the calculators and the graph go on working from the last successful result.
    if (config_.falloAnulaCalculo) {
      e.calculado = false;
      evaluados_->VaciarEvaluados();  // no fit is left in force
    }
    // Only a failure for non-positive data has a message of its own; the rest share the general
    // data message.
    const auto& m = c.fallo == FalloAjuste::NoPositivo ? config_.falloNoPositivo : fd;
    Avisar(m.texto, m.titulo, m.icono);
    return;
  }
  // Everything is computed: now the screen changes all at once, and what
  // the former fit evaluated goes.
  evaluados_->VaciarEvaluados();
  MostrarResultado(*c.resultado);
  // The result is stored before the flag is raised, so calculado is never true without a result
  // that belongs to the table shown.
  e.ultimo = *c.resultado;
  e.calculado = true;
}

// Writes a result to the screen without storing it. The result's vectors are read from index 1 to
// n, whereas table rows start at 0, so value i ends up in row i - 1.
void AjusteDistribucion::MostrarResultado(const ResultadoAjuste& r) {
  const QString m4 = QStringLiteral("#####0.0##0");
  // Three-parameter log-normal shows Zo and Fo in the fourth and fifth columns; the other
  // distributions show Fo and Fl. The titles set in InicializarDistri have to agree with this
  // choice.
  const bool conZ = config_.tipo == TipoDistribucion::LogNormal3;
  grddis_->clearContents();
  grddis_->setRowCount(r.n);
  // The whole grid in one pass, one repaint.
  std::vector<QStringList> columnas(6);
  for (int i = 1; i <= r.n; ++i) {
    columnas[0] << QString::number(i);
    columnas[1] << Formato(r.ordenada[i], QStringLiteral("#####0.0###"));
    columnas[2] << Formato(r.P[i], m4);
    columnas[3] << Formato(conZ ? r.Zo[i] : r.Fo[i], m4);
    columnas[4] << Formato(conZ ? r.Fo[i] : r.Fl[i], m4);
    columnas[5] << Formato(r.delta[i], m4);
  }
  LlenarColumnas(grddis_, 0, columnas);
  AnchoMinimoTitulos(grddis_);
  for (size_t k = 0; k < config_.cajas.size(); ++k) {
    const auto& cp = config_.cajas[k];
    // Both sets of parameters are shown whichever method was selected, since one calculation
    // yields both. Each box's configuration holds a pointer to the member it displays, so adding a
    // parameter needs no new code here.
    const Parametros& p = cp.metodo == MetodoAjuste::Lineal ? r.lineal : r.ordinario;
    cajas_[k]->setText(Formato(p.*(cp.campo), QStringLiteral("#####0.0###")));
  }
  lblAjuste_->setText(r.metodo == MetodoAjuste::Lineal ? kAjusteLineal : kAjusteOrdinario);
  lblmensaje_->setText(Texto(TextoVeredicto(r, config_.veredicto)));
}

// ---- calculators ----

void AjusteDistribucion::CalcularQ() { EjecutarCalculadora(Calculadora::Q); }
void AjusteDistribucion::CalcularT() { EjecutarCalculadora(Calculadora::T); }
void AjusteDistribucion::CalcularPmenor() { EjecutarCalculadora(Calculadora::Pmenor); }
void AjusteDistribucion::CalcularPmayor() { EjecutarCalculadora(Calculadora::Pmayor); }

// Common path of the four calculators: check that a fit exists, read the input box, evaluate, then
// show the answer or the reason for refusing. The boxes are left as they were on every early
// return.
void AjusteDistribucion::EjecutarCalculadora(Calculadora c) {
  static const QString sinCalculo[4] = {
      QString::fromUtf8(kSinCalculoCaudal),
      QStringLiteral("Efectuar cálculos antes de evaluar el período de retorno"),
      QStringLiteral("Efectuar cálculos antes de evaluar la probabilidad de no excedencia"),
      QStringLiteral("Efectuar cálculos antes de evaluar la probabilidad de excedencia")};
  // The enumerator's value is used as an index here and in Rechazar, so both message tables must
  // follow the enum's order: Q, T, Pmenor, Pmayor.
  const int k = static_cast<int>(c);
  EstadoAjuste& e = Estado();
  if (!e.calculado || !e.ultimo) {
    Avisar(sinCalculo[k], kTituloError, QMessageBox::Critical);
    return;
  }
  // Only the design flow starts from a return period; the other three start from a flow. For
  // instance, Q=f(T) reads txtxt and writes txtxq, while T=f(Q) goes the opposite way between the
  // same two boxes.
  QLineEdit* entrada = c == Calculadora::Q ? txtxt_ : txtxq_;
  if (entrada->text().isEmpty()) {
    Avisar(c == Calculadora::Q ? QStringLiteral("Ingresar un valor de T, antes de evaluar")
                               : QStringLiteral("Ingresar un valor para Q, antes de evaluar"),
           kTituloError, QMessageBox::Critical);
    return;
  }
  // The method is taken from the option as it stands now, not from the one used when calculating.
  // The stored result has the parameters of both, so switching needs no new calculation.
  const MetodoAjuste metodo = SoloOrdinario(config_.tipo) ? MetodoAjuste::Ordinario : MetodoSeleccionado();
  const auto v = LeerCaja(entrada);
  if (!v) return;
  const Parametros& p = ParametrosDe(*e.ultimo, metodo);
  Respuesta r;
  switch (c) {
    case Calculadora::Q: r = CaudalDiseno(config_.tipo, p, *v); break;
    case Calculadora::T: r = PeriodoRetorno(config_.tipo, p, *v); break;
    case Calculadora::Pmenor: r = ProbNoExcedencia(config_.tipo, p, *v); break;
    case Calculadora::Pmayor: r = ProbExcedencia(config_.tipo, p, *v); break;
  }
  if (!r) {
    Rechazar(c, r.rechazo, metodo);
    return;
  }
  QLineEdit* salida = c == Calculadora::Q ? txtxq_ : c == Calculadora::T ? txtxt_ : txtxp_;
  // The text is written inside the callback, with the input and output boxes named, so that the
  // answer is registered as coming from that input. Reporte later asks for this pairing, and
  // VaciarEvaluados removes such answers while leaving typed values alone.
  evaluados_->Evaluar(entrada, salida, [&] {
    switch (c) {
      case Calculadora::Q: txtxq_->setText(Formato(r.valor, config_.mascaraQ)); break;
      case Calculadora::T: txtxt_->setText(Formato(r.valor, config_.mascaraT)); break;
      default: txtxp_->setText(Formato(r.valor, config_.mascaraP)); break;
    }
    return true;
  });
}

// Turns the reason for a refusal into a message. Some texts depend on the method, because they
// come from separate configuration entries for ordinary and linear parameters, and others depend
// on which calculator was asked.
void AjusteDistribucion::Rechazar(Calculadora c, Rechazo motivo, MetodoAjuste metodo) {
  const bool lineal = metodo == MetodoAjuste::Lineal;
  switch (motivo) {
    case Rechazo::Incorrecto:
      Avisar(lineal ? config_.incorrectoLineal : config_.incorrectoOrdinario, kTituloError, QMessageBox::Critical);
      return;
    case Rechazo::VariableNegativa:
      Avisar(lineal ? config_.negativaLineal : config_.negativaOrdinario, kTituloError, QMessageBox::Information);
      return;
    case Rechazo::MenorQueXo: {
      QString t = c == Calculadora::T ? QStringLiteral(
                                            "Para este valor, no es posible calcular el período de retorno, además "
                                            "este valor es muy pequeño")
                  : c == Calculadora::Pmayor ? QStringLiteral("Para este valor, no es posible calcular la probabilidad de excedencia")
                                             : QStringLiteral("Para este valor, no es posible calcular la probabilidad de no excedencia");
      Avisar(t, QStringLiteral("Error"), QMessageBox::Information);
      return;
    }
    case Rechazo::NoConverge:
      Avisar(QStringLiteral("No se pudo calcular el caudal de diseño para este período de retorno"), kTituloError,
             QMessageBox::Critical);
      return;
    // Any other reason is treated as a value outside the domain and falls through to the table
    // below, where the calculator picks the text and the configuration gives the title and icon.
    default:
      break;
  }
  static const QString fuera[4] = {
      QStringLiteral("Para este período de retorno no es posible calcular el caudal de diseño; "
                     "ingresar un valor de T mayor que 1"),
      QStringLiteral("Para este valor, no es posible calcular el período de retorno"),
      QStringLiteral("Para este valor, no es posible calcular la probabilidad de no excedencia"),
      QStringLiteral("Para este valor, no es posible calcular la probabilidad de excedencia")};
  Avisar(fuera[static_cast<int>(c)], config_.tituloFueraDominio, config_.iconoFueraDominio);
}

// ---- graph ----

void AjusteDistribucion::Graficar() {
  // Draws from the stored result, so the graph matches the table and verdict even if the controls
  // that choose the method have moved since the calculation.
  EstadoAjuste& e = Estado();
  if (!e.calculado || !e.ultimo) {
    Avisar(QStringLiteral("Efectuar cálculos antes de graficar"), kTituloError, QMessageBox::Critical);
    return;
  }
  const ResultadoAjuste& r = *e.ultimo;
  if (r.n <= 1) {
    Avisar(QStringLiteral("Para graficar se requiere por lo menos dos puntos"), QStringLiteral("Error"),
           QMessageBox::Critical);
    return;
  }
  // The number of legends decides how many curves are drawn: P first, Fo with two or more, Fl with
  // three. The legends must be configured in that same order to name the right curve.
  const int series = static_cast<int>(config_.leyendas.size());
  graph_->Limpiar();
  graph_->FijarTipo(Grafico::Tipo::Linea);
  graph_->FijarColorFondo(7);
  graph_->FijarBorde(true);
  // One point more than there are flows, because the result vectors are handed over whole and
  // their data begin at index 1. Ten flows give 11 points, with the label "0" for index 0 and the
  // sorted flows for 1 to 10.
  graph_->FijarDimensiones(series, r.n + 1);
  for (int s = 0; s < series; ++s) graph_->FijarLeyenda(s + 1, config_.leyendas[s]);
  QStringList etiquetas{QStringLiteral("0")};
  for (int i = 1; i <= r.n; ++i) etiquetas << Texto(TextoNumero(r.ordenada[i]));
  graph_->FijarEtiquetas(etiquetas);
  graph_->FijarSerie(1, r.P);
  if (series >= 2) graph_->FijarSerie(2, r.Fo);
  if (series >= 3) graph_->FijarSerie(3, r.Fl);
  graph_->show();
  graph_->Dibujar();
}

// ---- report ----

void AjusteDistribucion::Reporte() {
  // The count comes from the grid, with the same subtraction of two rows as in CargarMatrices,
  // while the results are copied from the table and labels as displayed. The report can thus be
  // made without a fit, with its result fields blank.
  const int numDatos = grid_->Rows() - 2;
  ReportePantalla rep(windowTitle(), numDatos);
  const QString tab = QStringLiteral("\t");
  rep.Linea(QStringLiteral("Serie de datos X:"));
  rep.Linea();
  rep.Regla(40);
  rep.Linea(QStringLiteral(" N°\t\t X\t\t"));
  rep.Regla(40);
  // Both row loops also stop once the report has failed, instead of going on through the remaining
  // data.
  for (int i = 1; i <= numDatos && !rep.Fallo(); ++i)
    rep.Linea(grid_->TextMatrix(i, 0) + tab + tab + grid_->TextMatrix(i, 1) + tab + tab);
  rep.Regla(40);
  rep.Linea();
  rep.Linea();
  rep.Linea();
  rep.Linea(QStringLiteral("Cálculos del ajuste Smirnov Kolmogorov:"));
  rep.Linea();
  rep.Regla(130);
  rep.Linea(QStringLiteral("        m  ") + tab + QStringLiteral("        X  ") + tab +
            QStringLiteral("           P(X)  ") + QStringLiteral("      ") + config_.cabecera3 +
            QStringLiteral("   ") + config_.cabecera4 + QStringLiteral("   ") + config_.cabecera5 +
            QStringLiteral("   "));
  rep.Regla(130);
  for (int i = 1; i <= numDatos && !rep.Fallo(); ++i) {
    QString linea;
    for (int col = 0; col < 6; ++col) {
      // The table has no rows before a fit, or after the fit was discarded. Missing rows and cells
      // print as blanks of the same width, so the columns keep their place.
      const QTableWidgetItem* it = i <= grddis_->rowCount() ? grddis_->item(i - 1, col) : nullptr;
      if (i == 1) linea += QLatin1Char(' ');
      linea += ReportePantalla::Centrar(it ? it->text() : QString(), 18);
    }
    rep.Linea(linea);
  }
  rep.Regla(130);
  rep.Linea();
  rep.Regla(55);
  rep.Linea(lblAjuste_->text());
  rep.Regla(55);
  rep.Linea(lblmensaje_->text());
  rep.Linea();
  rep.Regla(config_.reglaParametros);
  rep.Linea(config_.tituloParametros);
  rep.Regla(config_.reglaParametros);
  for (const auto& l : config_.lineasParametros) {
    // A configured line may have no box, as with a heading or a spacer, and then only its text is
    // printed.
    QLineEdit* c = l.caja.isEmpty() ? nullptr : Caja(l.caja);
    rep.Linea(l.texto + (c ? c->text() : QString()));
  }
  rep.Linea();
  rep.Linea();
  rep.Regla(30);
  rep.Linea(QStringLiteral("Caudal de diseño:"));
  rep.Regla(30);
  // A design flow is stated only with the return period it was evaluated
  // from, or that was evaluated from it, by the fit shown.
  const bool par = evaluados_->Par(txtxt_, txtxq_);
  // Both figures are printed or neither is. If the user evaluates a flow for T = 50 the sentence
  // carries the two values; a T and a Q merely typed in leave the two gaps empty.
  rep.Linea(QStringLiteral("El caudal de diseño para un periodo de retorno de ") + (par ? txtxt_->text() : QString()) +
            QStringLiteral(" años, es ") + (par ? txtxq_->text() : QString()));
}

}  // namespace pluvi
