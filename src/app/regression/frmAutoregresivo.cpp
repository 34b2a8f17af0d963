/*
 * Runs the first-order autoregressive screens, plain or logarithmic by a flag: a measured series
 * typed in a grid gives statistics, model parameters and a synthetic series. The constructor lays
 * out both tabs and watches the inputs, so that a change in them clears the results. Calcular
 * reads the grid through CargarMatrices, leaves the arithmetic to CalcularAR1 and writes boxes,
 * table and stored state. Graficar draws from that state, while the report and the Excel export
 * take the generated values from the table as text and only their count from the state.
 */
#include "app/regression/frmAutoregresivo.h"

#include <QHeaderView>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QStandardPaths>
#include <QTabWidget>

#include "app/comun/Cajas.h"
#include "app/comun/Avisos.h"
#include "app/comun/Botones.h"
#include "app/pantalla/BotonesParametros.h"
#include "app/comun/Colocacion.h"
#include "app/comun/LecturaCajas.h"
#include "app/comun/SerieGrid.h"
#include "app/comun/TablasResultados.h"
#include "app/comun/TextoQt.h"
#include "app/comun/VigiaEntradas.h"
#include "core/datafiles/ExportarHoja.h"
#include "app/grid/GridIngreso.h"
#include "core/grid/TextoNumero.h"
#include "app/comun/FiltroNumerico.h"
#include "app/plataforma/Escritorio.h"
#include "app/plataforma/Grafico.h"
#include "app/plataforma/Mensajes.h"
#include "app/plataforma/Twips.h"
#include "core/shell/Compartido.h"
#include "app/pantalla/ReportePantalla.h"

namespace pluvi {

namespace {

constexpr int kFilasGenerada = kCapacidadAR1;  // data rows of grdGenerada

// One random source serves every screen of this class and lasts as long as the program. It starts
// unset; Calcular fills it on first use unless FijarFuente has given one before.
FuenteUniforme& Fuente() {
  static FuenteUniforme f;
  return f;
}

// Without a width the label stays on one line; giving one turns word wrap on.
QLabel* Etiqueta(QWidget* padre, const QString& texto, const char* estilo, int x, int y, int ancho = 0,
                 int alto = 0) {
  auto* l = new QLabel(texto, padre);
  l->setStyleSheet(QString::fromLatin1(estilo));
  if (ancho > 0) l->setWordWrap(true);
  Colocar(l, x, y, ancho, alto);
  return l;
}

QGroupBox* Marco(QWidget* padre, const char* nombre, const QString& titulo, int x, int y, int ancho, int alto) {
  auto* g = new QGroupBox(titulo, padre);
  g->setObjectName(QString::fromLatin1(nombre));
  // Only a frame with a title gets the blue style; the one around the Excel button has none.
  if (!titulo.isEmpty()) g->setStyleSheet(QStringLiteral("QGroupBox { color: blue; }"));
  Colocar(g, x, y, ancho, alto);
  return g;
}

// A right-aligned, read-only result box with its label, in rows of a frame.
QLineEdit* Caja(QWidget* marco, const char* nombre, const QString& etiqueta, int fila, int xCaja, int anchoCaja) {
  // Rows are 345 twips apart: row 0 stands at 300 and row 5 at 2025, so a box of 300 ends at 2325,
  // within the 2480 of the statistics frames. More rows would need taller frames.
  const int y = 300 + 345 * fila;
  Etiqueta(marco, etiqueta, "color: black;", 120, y + 30);
  auto* t = new QLineEdit(marco);
  t->setObjectName(QString::fromLatin1(nombre));
  t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  t->setReadOnly(true);
  t->setStyleSheet(QStringLiteral("color: black;"));
  Colocar(t, xCaja, y, anchoCaja, 300);
  return t;
}

QString Texto(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void PantallaAutoregresiva::FijarFuente(FuenteUniforme fuente) { Fuente() = std::move(fuente); }

// The state lives in the screen registry under this widget's object name, not in the widget.
// Callers get a reference, so what they assign is kept there for the other methods.
EstadoAutoregresivo& PantallaAutoregresiva::Estado() const {
  return RegistroPantallas::Instancia().Estado<EstadoAutoregresivo>(objectName());
}

// The tab widget with its two pages, Frame4_ and grid_ are used here without being created, so
// they have to exist before this body runs.
PantallaAutoregresiva::PantallaAutoregresiva(const QString& nombre, bool logaritmica, QWidget* parent)
    : PantallaGrid(nombre, parent), logaritmica_(logaritmica) {
  QWidget* z = Zona();
  QWidget* pagina1 = SSTab1_->widget(0);
  QWidget* pagina2 = SSTab1_->widget(1);
  Colocar(SSTab1_, 120, 120, 11520, 7800);

  // ---- data entry
  Frame4_->setStyleSheet(QStringLiteral("QGroupBox { color: blue; }"));
  Etiqueta(Frame4_, QStringLiteral("Nota:"), "color: red; font-weight: bold;", 120, 240);
  Etiqueta(Frame4_, QStringLiteral("Una vez que digite"), "color: red;", 720, 240);
  Etiqueta(Frame4_, QStringLiteral("el dato, presionar ENTER"), "color: red;", 720, 450);
  // The grid is set up before its bottom edge is read, because the label, the number box and the
  // frame's height all follow from that edge. From here on positions are in pixels, with only the
  // gaps converted from twips.
  grid_->IniciarGrid();
  const int bajoGrid = grid_->grdt()->geometry().bottom();
  auto* lblNgen = new QLabel(QStringLiteral("Ingresar número de datos a generar:"), Frame4_);
  lblNgen->setObjectName(QStringLiteral("lblNgen"));
  lblNgen->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
  lblNgen->setWordWrap(true);
  lblNgen->setGeometry(TwipsAPixeles(240, this), bajoGrid + TwipsAPixeles(120, this), TwipsAPixeles(2600, this),
                       TwipsAPixeles(450, this));
  txtNgen_ = new QLineEdit(Frame4_);
  txtNgen_->setObjectName(QStringLiteral("txtNgen"));
  txtNgen_->setGeometry(TwipsAPixeles(240, this), lblNgen->geometry().bottom() + TwipsAPixeles(60, this),
                        TwipsAPixeles(1200, this), TwipsAPixeles(300, this));
  // Digits and one "."; Enter has a rule of its own (eventFilter).
  FiltroNumerico::Instalar(txtNgen_);
  // Qt calls the event filter installed last first. Installed after the numeric filter, this one
  // gets Enter before it.
  txtNgen_->installEventFilter(this);
  Frame4_->resize(std::max(Frame4_->width(), TwipsAPixeles(3060, this)),
                  txtNgen_->geometry().bottom() + TwipsAPixeles(180, this));

  // ---- statistics and model
  auto* frmMuestra = Marco(pagina1, "Frame1", QStringLiteral("Parámetros muestrales:"), 3240, 120, 3360, 2480);
  auto* frmGenerada = Marco(pagina1, "Frame2", QStringLiteral("Parámetros de la serie generada:"), 3240, 2700,
                            3360, 2480);
  // The order of these names and captions is the order in which Calcular writes its results, by
  // index. Moving an entry here alone would put a value under the wrong caption.
  const char* nombresH[6] = {"txtMedia", "txtVarianza", "txtDesviacion", "txtCVar", "txtSesgo", "txtCurtosis"};
  const char* nombresG[6] = {"txtMediag", "txtVarianzag", "txtDesviaciong", "txtCvarg", "txtSesgog", "txtCurtosisg"};
  const QString etiquetasH[6] = {QStringLiteral("Media:"),         QStringLiteral("Varianza:"),
                                 QStringLiteral("Desviación Estandar:"), QStringLiteral("Coeficiente Variación:"),
                                 QStringLiteral("Sesgo:"),         QStringLiteral("Curtosis:")};
  for (int i = 0; i < 6; ++i) {
    historicos_[static_cast<std::size_t>(i)] = Caja(frmMuestra, nombresH[i], etiquetasH[i], i, 2100, 1140);
    const QString eg = i == 2 ? QStringLiteral("Desviación Estándar:") : etiquetasH[i];
    generados_[static_cast<std::size_t>(i)] = Caja(frmGenerada, nombresG[i], eg, i, 2100, 1140);
  }
  auto* frmModelo = Marco(pagina1, "Frame3", QStringLiteral("Parámetros para el modelo AR(1):"), 3240, 5280, 3360,
                          1800);
  const char* nombresM[4] = {"txtc0", "txtc1", "txtro1", "txts2e"};
  const QString etiquetasM[4] = {QStringLiteral("c0:"), QStringLiteral("c1:"), QStringLiteral("ro1:"),
                                 QStringLiteral("Se:")};
  for (int i = 0; i < 4; ++i)
    modelo_[static_cast<std::size_t>(i)] = Caja(frmModelo, nombresM[i], etiquetasM[i], i, 840, 2340);
  // The statistics of a series of flows in the thousands show whole (a
  // variance, the square of such flows, of nine digits): the boxes widen,
  // and their frames with them.
  int extra = 0;
  for (auto* cajas : {&historicos_, &generados_})
    for (QLineEdit* c : *cajas) {
      AnchoParaMuestra(c, QStringLiteral("-000000000.0000"));
      // Finds how far the widest box, plus a margin of 120 twips, passes the frame's edge. right()
      // is the last pixel inside the box, hence the + 1: a box ending at pixel 249 with a margin
      // of 8 needs 258, so a frame of 224 gives 34. Both frames are equally wide, so measuring
      // against one is enough.
      extra = std::max(extra, c->geometry().right() + 1 + TwipsAPixeles(120, this) - frmMuestra->width());
    }

  // ---- the generated series
  auto* frmSerie = Marco(pagina1, "frmSerie", QStringLiteral("Generación de serie sintética con modelo AR(1):"), 6660,
                         120, 4740, 5400);
  auto* picture1 = new QLabel(frmSerie);
  picture1->setObjectName(QStringLiteral("Picture1"));
  picture1->setTextFormat(Qt::RichText);
  picture1->setAlignment(Qt::AlignCenter);
  picture1->setFrameShape(QFrame::Box);
  picture1->setStyleSheet(QStringLiteral("background: white; color: black; font-size: 12pt;"));
  picture1->setText(QStringLiteral("<i>y</i>(<i>t</i>) = μ + φ<sub>1</sub> (<i>y</i>(<i>t</i>−1) − μ) + "
                                   "ε(<i>t</i>)"));
  Colocar(picture1, 180, 300, 4380, 720);
  Etiqueta(frmSerie, QStringLiteral("Serie generada:"), "color: black;", logaritmica_ ? 720 : 840, 1080);
  grdGenerada_ = CrearTablaResultados(frmSerie, "grdGenerada");
  // The table is formatted inside its frame, whose height must already be set, as the number of
  // visible rows is worked out from it.
  IniciarGridGenerado();
  grdGenerada_->move(TwipsAPixeles(logaritmica_ ? 720 : 840, this), TwipsAPixeles(1320, this));
  auto* frmExcel = Marco(pagina1, "Frame5", QString(), 6660, 5640, 2100, 900);
  auto* bCrearExcel = BotonPantalla(frmExcel, "bCrearExcel", QStringLiteral("Crear Excel"), QString(), "excel");
  bCrearExcel->setToolTip(QString());
  Colocar(bCrearExcel, 120, 180, 1860, 600);
  GridIngreso::MarcarSinLectura(bCrearExcel);  // exports the series generated
  // The left column of frames widens by the overrun and everything to its right moves by the same
  // amount. The tab widget grows too, and the minimum width set further down includes it, so
  // nothing is cut off.
  if (extra > 0) {
    for (QWidget* w : {static_cast<QWidget*>(frmMuestra), static_cast<QWidget*>(frmGenerada),
                       static_cast<QWidget*>(frmModelo)})
      w->resize(w->width() + extra, w->height());
    for (QWidget* w : {static_cast<QWidget*>(frmSerie), static_cast<QWidget*>(frmExcel)}) w->move(w->x() + extra, w->y());
    SSTab1_->resize(SSTab1_->width() + extra, SSTab1_->height());
  }

  // ---- graphs
  Graph2_ = new Grafico(pagina2);
  Graph2_->setObjectName(QStringLiteral("Graph2"));
  Colocar(Graph2_, 120, 480, 10815, 3015);
  Graph1_ = new Grafico(pagina2);
  Graph1_->setObjectName(QStringLiteral("Graph1"));
  Colocar(Graph1_, 120, 3720, 10815, 3015);
  // Needs both graphs, so it comes after the second one is created.
  LimpiarGrafico();

  // ---- buttons
  const BotonesParametros b = MontarBotones(this, z, true, false, 8040);
  bCalcular_ = b.bCalcular;
  b.bGraficar->setToolTip(QStringLiteral("Mostrar serie ordenada"));
  FilaBotones()->hide();
  z->setMinimumSize(TwipsAPixeles(11760, z) + std::max(extra, 0), TwipsAPixeles(9360, z));

  connect(bCalcular_, &QPushButton::clicked, this, &PantallaAutoregresiva::Calcular);
  connect(b.bGraficar, &QPushButton::clicked, this, &PantallaAutoregresiva::Graficar);
  connect(b.bLimpiar, &QPushButton::clicked, this, &PantallaAutoregresiva::Limpiar);
  connect(bCrearExcel, &QPushButton::clicked, this, &PantallaAutoregresiva::ExportarSerieGenerada);
  // The statistics, the generated series and its graphs belong to the
  // series and the number of years shown.
  (new VigiaEntradas(this, [this] {
    // The results are cleared one by one rather than with LimpiarResultados, which would also
    // empty txtNgen_. That box is itself watched, and the number being typed in it would be lost.
    for (auto* t : historicos_) t->clear();
    for (auto* t : generados_) t->clear();
    for (auto* t : modelo_) t->clear();
    IniciarGridGenerado();
    LimpiarGrafico();
    Estado().Calculado = false;
  }))->Vigilar(grid_).Vigilar(txtNgen_);
}

void PantallaAutoregresiva::Cargar() {
  // A screen that opens starts from nothing.
  Estado() = EstadoAutoregresivo();
  // The clearing steps follow the base load, and the last of them leaves both graphs reset.
  PantallaGrid::Cargar();
  IniciarGridGenerado();
  LimpiarResultados();
  LimpiarGrafico();
}

// ---- clearing -----------------------------------------------------------------

void PantallaAutoregresiva::IniciarGridGenerado() {
  // Painting is held back while the table is rebuilt and turned on again at the end.
  grdGenerada_->setUpdatesEnabled(false);
  FormatearTabla(grdGenerada_, {QString::fromUtf8("N°"), QStringLiteral("X")}, {700, logaritmica_ ? 1200 : 1415},
                 kFilasGenerada, 13, true);
  // The table ends inside its frame: it shows as many whole rows as fit
  // under its top there.
  const QWidget* marco = grdGenerada_->parentWidget();
  const int fila = grdGenerada_->verticalHeader()->defaultSectionSize();
  const int limite = marco->height() - TwipsAPixeles(60, marco) - TwipsAPixeles(1320, this);
  // Whole rows are taken off until the table fits, but never down to two row heights or less. With
  // a limit of 268 pixels and rows of 24, a height of 340 goes to 316, 292 and then 268, where it
  // stops.
  int alto = grdGenerada_->minimumHeight();
  while (alto > limite && alto - fila > 2 * fila) alto -= fila;
  grdGenerada_->setFixedHeight(alto);
  grdGenerada_->setUpdatesEnabled(true);
}

// Also empties the number of years, so it suits a full restart and not a mere change of the
// inputs.
void PantallaAutoregresiva::LimpiarResultados() {
  for (auto* t : historicos_) t->clear();
  for (auto* t : generados_) t->clear();
  for (auto* t : modelo_) t->clear();
  txtNgen_->clear();
}

void PantallaAutoregresiva::LimpiarGrafico() {
  Graph1_->Restablecer(11);
  Graph2_->Restablecer(11);
}

void PantallaAutoregresiva::Limpiar() {
  grid_->IniciarGrid();
  LimpiarGrafico();
  IniciarGridGenerado();
  LimpiarResultados();
  // With the flag down, Graficar refuses until the next calculation.
  Estado().Calculado = false;
}

// ---- calculation -------------------------------------------------------------

bool PantallaAutoregresiva::CargarMatrices() {
  // A value still in the open cell editor is confirmed first, so that the count and the texts read
  // below include it.
  if (grid_->EditorAbierto()) grid_->ConfirmarEditor();
  const int n = std::max(grid_->NumDatos(), 0);
  std::vector<std::string> celdas;
  celdas.reserve(static_cast<std::size_t>(std::min(n, kCapacidadAR1 + 1)));
  // Reads at most one row beyond the capacity: that extra cell is enough to show that the series
  // is too long, however many rows follow.
  for (int r = 1; r <= n && r <= kCapacidadAR1 + 1; ++r) celdas.push_back(S(grid_->TextMatrix(r, 1)));
  SerieAR1 s = CargarSerieAR1(celdas);
  if (s.aviso) {
    // More rows than the capacity: the caller tells it (the save with its
    // own failure message).
    if (s.aviso->texto == kTextoValoresPositivos)
      MostrarMensaje({Q(s.aviso->texto), QStringLiteral("Pluvinora"), QMessageBox::NoIcon, QMessageBox::Ok});
    return false;
  }
  EstadoAutoregresivo& e = Estado();
  e.SerieX = std::move(s.X);
  // Counted from the stored series, since s.X has been moved from by now.
  e.NumValores = static_cast<int>(e.SerieX.size());
  return true;
}

void PantallaAutoregresiva::FijarFilaGenerada(int fila, const QString& etiqueta, const QString& valor) {
  FijarTextoTabla(grdGenerada_, fila, 0, etiqueta);
  FijarTextoTabla(grdGenerada_, fila, 1, valor);
}

void PantallaAutoregresiva::Calcular() {
  if (txtNgen_->text().isEmpty()) {
    MostrarMensaje(QStringLiteral("Para generar la serie sintética debe ingresar el número de años a generar"),
                   QStringLiteral("Error de datos faltantes"), QMessageBox::Information);
    txtNgen_->setFocus();
    return;
  }
  if (!CajasLegibles({txtNgen_})) return;
  // Tested before loading because CargarMatrices returns false without a message when there are
  // too many rows.
  if (grid_->NumDatos() > kCapacidadAR1) {
    AvisarCapacidad(kCapacidadAR1);
    return;
  }
  if (!CargarMatrices()) return;
  EstadoAutoregresivo& e = Estado();
  // The program's own source is taken only when none is set, so a source given through FijarFuente
  // is kept.
  if (!Fuente()) Fuente() = FuenteDelPrograma();
  ResultadoAR1 r = CalcularAR1(e.SerieX, S(txtNgen_->text()), logaritmica_, Fuente());
  if (MostrarAviso(r.aviso)) {
    // The notice is recognised by its exact title, so that text has to stay equal to the one
    // CalcularAR1 returns. Only then does the focus go to the number box.
    if (r.aviso->titulo == "Error de ingreso de datos") txtNgen_->setFocus();
    return;
  }
  for (std::size_t i = 0; i < 6; ++i) {
    historicos_[i]->setText(Texto(r.historicos[i]));
    generados_[i]->setText(Texto(r.generados[i]));
  }
  for (std::size_t i = 0; i < 4; ++i) modelo_[i]->setText(Texto(r.modelo[i]));

  // Rows past the new N are emptied: no value of an older series stays.
  grdGenerada_->setUpdatesEnabled(false);
  // Table rows count from 1, as row 0 holds the titles, while textos counts from 0: row 1 shows
  // textos[0].
  for (int t = 1; t <= r.N; ++t)
    FijarFilaGenerada(t, Texto(TextoEtiqueta(static_cast<long long>(t))),
                      Texto(r.textos[static_cast<std::size_t>(t - 1)]));
  // Uses the count of the previous run, so it has to come before NumGenerados is replaced. After
  // 50 values, a run of 20 empties rows 21 to 50; after 20, a run of 50 empties none.
  for (int t = r.N + 1; t <= std::min(e.NumGenerados, kFilasGenerada); ++t) FijarFilaGenerada(t, {}, {});
  grdGenerada_->setUpdatesEnabled(true);
  e.NumGenerados = r.N;
  e.generada = std::move(r.serie);
  // Raised last, when the table and the stored series already belong to this run.
  e.Calculado = true;
}

// Enter in txtNgen: to "Calc&ular" when the box holds a number, otherwise
// the message; the box's filter sees every other key.
bool PantallaAutoregresiva::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == txtNgen_ && evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      if (txtNgen_->text().isEmpty())
        MostrarMensaje(QStringLiteral("Ingresar el número de datos a generar"),
                       QStringLiteral("Error de ingreso de datos"), QMessageBox::Information);
      else
        bCalcular_->setFocus();
      // Returning true consumes the key, so the line edit does not handle Enter itself. Both the
      // main and the keypad key are covered; other events go on to the base class.
      return true;
    }
  }
  return PantallaGrid::eventFilter(objeto, evento);
}

// ---- graph --------------------------------------------------------------------

void PantallaAutoregresiva::Graficar() {
  // The graphs are reset before the checks, so a refusal leaves no earlier curve on show.
  LimpiarGrafico();
  const EstadoAutoregresivo& e = Estado();
  if (!e.Calculado) {
    MostrarMensaje(QStringLiteral("Efectuar cálculos antes de graficar"), QStringLiteral("Mensaje de Error"),
                   QMessageBox::Critical);
    return;
  }
  if (grid_->NumDatos() > kCapacidadAR1) {
    AvisarCapacidad(kCapacidadAR1);
    return;
  }
  // Reads the grid again for the measured series. The reference e points to the stored state, so
  // it sees the series just loaded.
  if (!CargarMatrices()) return;
  auto dibujar = [](Grafico* g, const std::vector<double>& valores) {
    if (valores.empty()) return;  // an emptied grid has nothing to draw
    g->FijarTipo(Grafico::Tipo::Linea);
    g->FijarBorde(true);
    g->FijarColorFondo(11);
    g->FijarDimensiones(1, static_cast<int>(valores.size()));
    std::vector<double> x(valores.size());
    // Values are drawn against their position in the series, counted from 1: three values stand at
    // 1, 2 and 3.
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = static_cast<double>(i + 1);
    g->FijarPosicionesX(x);
    g->FijarSerie(1, valores);
    g->show();
    g->Dibujar();
  };
  dibujar(Graph1_, std::vector<double>(e.SerieX.begin(), e.SerieX.end()));
  // The count is held between 0 and the length of the stored series, which keeps the iterator
  // range valid: a count of 50 with 40 values would draw 40.
  const std::size_t N = std::min(static_cast<std::size_t>(std::max(e.NumGenerados, 0)), e.generada.size());
  dibujar(Graph2_, std::vector<double>(e.generada.begin(), e.generada.begin() + static_cast<std::ptrdiff_t>(N)));
}

// ---- report -------------------------------------------------------------------

void PantallaAutoregresiva::Reporte() {
  // Confirms an open editor before the rows are counted, so the value in it is reported too.
  if (grid_->EditorAbierto()) grid_->ConfirmarEditor();
  // Two of the grid's rows are not data: a grid of 12 rows reports 10, and one with fewer than two
  // gives 0.
  const int n = std::max(grid_->Rows() - 2, 0);
  ReportePantalla rep(windowTitle(), n);
  if (rep.Fallo()) return;
  auto textos = [](const auto& cajas) {
    // The array takes its size from the boxes passed in, so one function serves both the six
    // statistics and the four model parameters.
    std::array<std::string, std::tuple_size_v<std::decay_t<decltype(cajas)>>> t;
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = S(cajas[i]->text());
    return t;
  };
  const int N = Estado().NumGenerados;
  const std::string cuerpo = CuerpoReporteAR1(FilasDatosReporte(*grid_, n), textos(historicos_), textos(modelo_),
                                              FilasDeTabla(grdGenerada_, std::min(N, kFilasGenerada), 2),
                                              textos(generados_));
  // The body is written only if the count of generated values is accepted first.
  if (!rep.FijarNumDatos(N)) return;
  rep.Texto(Q(cuerpo));
}

// ---- export -------------------------------------------------------------------

void PantallaAutoregresiva::ExportarSerieGenerada() {
  const int N = std::min(std::max(Estado().NumGenerados, 0), kFilasGenerada);
  std::vector<std::string> textos;
  textos.reserve(static_cast<std::size_t>(N));
  // Takes the texts shown in the table, so the workbook gets the values as formatted there and not
  // the stored doubles.
  for (int i = 1; i <= N; ++i) textos.push_back(S(TextoTabla(grdGenerada_, i, 1)));

  // Each press makes a new workbook of its own, named by the moment.
  const QString carpeta =
      QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation)).filePath(QStringLiteral("Pluvinora"));
  // mkpath creates missing parent folders and also succeeds when the folder is already there.
  QDir().mkpath(carpeta);
  // The time is written with dots because Windows does not allow colons in file names. It goes
  // down to the second, so two presses within one second start from the same name.
  const QString base = QStringLiteral("Serie generada AR1 ") +
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"));
  QString ruta = QDir(carpeta).filePath(base + QStringLiteral(".xlsx"));
  // A name already taken gets a number, from (2) up to (9999), until a free one is found.
  for (int k = 2; QFileInfo::exists(ruta) && k < 10000; ++k)
    ruta = QDir(carpeta).filePath(base + QStringLiteral(" (%1).xlsx").arg(k));

  // If even the last name is taken, nothing is written: an existing workbook is not overwritten,
  // and the same message covers a failed write.
  if (QFileInfo::exists(ruta) || !EscribirColumnaXlsx(ruta.toStdString(), textos)) {
    MostrarMensaje(QStringLiteral("No se pudo crear el libro de Excel ") + QDir::toNativeSeparators(ruta),
                   QStringLiteral("Mensaje de error"), QMessageBox::Information);
    return;
  }
  // The workbook is already written here, so a failure to open it only tells the user where it is.
  if (!AbrirConEscritorio(ruta))
    MostrarMensaje(QStringLiteral("La serie generada se escribió en el libro ") + QDir::toNativeSeparators(ruta) +
                       QStringLiteral(", pero ningún programa de hojas de cálculo lo abrió."),
                   QStringLiteral("Crear Excel"), QMessageBox::Information);
}

}  // namespace pluvi
