/*
 * Handles a stream gauging: verticals typed in a grid and the bank's depth and velocity become a
 * table of segments, a total discharge and a drawing of the section. Calcular reads the inputs
 * through CargarMatrices, fills the table and keeps the widths and depths that Graficar needs
 * later, with calculado_ telling whether they are valid. A change in the grid or the bank boxes
 * clears the results and that flag, so a graph requires a fresh calculation. The current-meter
 * calculator stands apart: its velocity is shown in its own box and is not copied to the grid.
 */
#include "app/precipitation/frmAforoCorren.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/comun/AnchoColumnas.h"
#include "app/comun/Botones.h"
#include "app/pantalla/BotonesParametros.h"
#include "app/comun/Cajas.h"
#include "app/comun/Colocacion.h"
#include "app/comun/Etiquetas.h"
#include "app/comun/LecturaCajas.h"
#include "app/comun/SerieGrid.h"
#include "app/comun/TablasResultados.h"
#include "app/comun/TextoQt.h"
#include "app/comun/VigiaEntradas.h"
#include "core/statistics/PantallasParametros.h"
#include "app/datafiles/ArchivosPantalla.h"
#include "app/grid/GridIngreso.h"
#include "core/grid/TextoNumero.h"
#include "app/plataforma/Grafico.h"
#include "app/plataforma/Mensajes.h"
#include "app/plataforma/Twips.h"
#include "app/comun/Ilustracion.h"
#include "app/pantalla/ReportePantalla.h"

namespace pluvi {
namespace {

constexpr int kColorFondoGrafico = 11;
constexpr int kXResultados = 12000;  // left edge of the result column, twips

// The picture of how a section is entered: the bank with ho and vo, then
// verticals whose width L is measured from the previous one.
class EsquemaIngreso : public Ilustracion {
 public:
  using Ilustracion::Ilustracion;

 protected:
  void Dibujar(QPainter& p, double w, double h) override {
    const double sup = h * 0.22;
    const double xs[] = {0.08, 0.30, 0.52, 0.74, 0.92};
    const double prof[] = {0.10, 0.45, 0.62, 0.40, 0.0};
    QPolygonF lecho;
    // Depths are fractions of 65% of the height, measured down from the surface at 22%. The
    // deepest vertical, 0.62, therefore ends at 0.22 + 0.65 · 0.62 = 0.623 of the height.
    for (int i = 0; i < 5; ++i) lecho << QPointF(w * xs[i], sup + (h * 0.65) * prof[i]);
    QPolygonF agua = lecho;
    // The bed runs left to right, so the surface is added right to left to close the water polygon
    // without crossing itself.
    agua << QPointF(w * xs[4], sup) << QPointF(w * xs[0], sup);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 210, 255));
    p.drawPolygon(agua);
    p.setPen(QPen(QColor(120, 80, 40), 2));
    p.drawPolyline(lecho);
    p.setPen(QPen(Qt::blue, 1));
    p.drawLine(QPointF(w * xs[0], sup), QPointF(w * xs[4], sup));
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    const char* nombres[] = {"ho, vo", "h1, v1", "h2, v2", "h3, v3"};
    // Four verticals for five points: the last point is the far bank with depth 0, where a line
    // would have no length.
    for (int i = 0; i < 4; ++i) {
      p.drawLine(QPointF(w * xs[i], sup), lecho[i]);
      p.drawText(QPointF(w * xs[i] + 3, sup + (lecho[i].y() - sup) / 2 + 4), QString::fromLatin1(nombres[i]));
    }
    p.setPen(Qt::black);
    // Starts at 1 because a width needs the vertical before it: L1 spans 0.08 to 0.30 of the
    // picture's width.
    for (int i = 1; i < 4; ++i) {
      const double y = sup * 0.55;
      p.drawLine(QPointF(w * xs[i - 1], y), QPointF(w * xs[i], y));
      p.drawText(QRectF(w * xs[i - 1], 0, w * (xs[i] - xs[i - 1]), y - 1), Qt::AlignHCenter | Qt::AlignBottom,
                 QStringLiteral("L%1").arg(i));
    }
  }
};

void Avisar(std::string_view texto) {
  // A message box with neither icon nor title of its own.
  MostrarMensaje(Mensaje{Q(std::string(texto)), QStringLiteral("Pluvinora"), QMessageBox::NoIcon,
                         QMessageBox::Ok});
}

}  // namespace

frmAforoCorren::frmAforoCorren(QWidget* parent) : PantallaGrid(QStringLiteral("frmAforoCorren"), parent) {
  QWidget* z = Zona();

  // Data entry.
  EtiquetaPantalla(z, "lblIngreso", QStringLiteral("Ingreso de datos:"), 360, 120, "color: blue; font-weight: bold;");
  auto* lblho = EtiquetaPantalla(z, "lblho", QStringLiteral("Profundidad en el margen (ho):"), 360, 500);
  auto* lblvo = EtiquetaPantalla(z, "lblvo", QStringLiteral("Velocidad en el margen (vo):"), 360, 860);
  // Both boxes share one left edge, taken from the two captions together, so a longer caption
  // shifts them as a pair.
  const int xMargen = TrasEtiquetas({lblho, lblvo});
  txtho_ = CajaPantalla(z, "txtho", xMargen, 460, 1000);
  EtiquetaPantalla(z, "lblhoUnidad", QStringLiteral("m"), xMargen + 1100, 500);
  txtvo_ = CajaPantalla(z, "txtvo", xMargen, 820, 1000);
  EtiquetaPantalla(z, "lblvoUnidad", QStringLiteral("m/s"), xMargen + 1100, 860);
  EtiquetaPantalla(z, "lblNota", QStringLiteral("Nota:"), 360, 1220, "color: red; font-weight: bold;");
  EtiquetaPantalla(z, "lblNota1", QStringLiteral("Una vez que digite el dato, presionar ENTER"), 960, 1220,
                   "color: red;");

  // The entry scheme, the velocity option and the meter calculator.
  EtiquetaPantalla(z, "lblEsquema", QStringLiteral("Esquema de ingreso de datos:"), 5600, 120,
                   "color: blue; font-weight: bold;");
  auto* esquema = new EsquemaIngreso(z);
  esquema->setObjectName("picEsquema");
  Colocar(esquema, 5600, 420, 6000, 1900);

  auto* fraOpcion = new QGroupBox(QStringLiteral("¿Calcular velocidad?"), z);
  fraOpcion->setObjectName("fraOpcion");
  fraOpcion->setStyleSheet("QGroupBox { color: blue; }");
  Colocar(fraOpcion, 5600, 2520, 2700, 1560);
  optSi_ = new QRadioButton(QStringLiteral("Si"), fraOpcion);
  optSi_->setObjectName("optSi");
  Colocar(optSi_, 240, 320);
  optNo_ = new QRadioButton(QStringLiteral("No"), fraOpcion);
  optNo_->setObjectName("optNo");
  Colocar(optNo_, 1320, 320);
  EtiquetaPantalla(fraOpcion, "lblEcuacion", QStringLiteral("v = a n + b"), 240, 760);
  EtiquetaPantalla(fraOpcion, "lblDonde", QStringLiteral("donde: n = NR/ t"), 240, 1060);

  fraVelocidad_ = new QGroupBox(QStringLiteral("Datos para velocidad:"), z);
  fraVelocidad_->setObjectName("fraVelocidad");
  fraVelocidad_->setStyleSheet("QGroupBox { color: blue; }");
  Colocar(fraVelocidad_, 8520, 2520, 3300, 2760);
  auto* lblNR = EtiquetaPantalla(fraVelocidad_, "lblNR", QStringLiteral("Nº revoluciones (NR):"), 120, 340);
  auto* lblTiempo = EtiquetaPantalla(fraVelocidad_, "lblTiempo", QStringLiteral("Tiempo (t):"), 120, 700);
  auto* lblA = EtiquetaPantalla(fraVelocidad_, "lblA", QStringLiteral("a:"), 120, 1060);
  auto* lblB = EtiquetaPantalla(fraVelocidad_, "lblB", QStringLiteral("b: "), 120, 1420);
  const int xMolinete = TrasEtiquetas({lblNR, lblTiempo, lblA, lblB});
  txtNR_ = CajaPantalla(fraVelocidad_, "txtNR", xMolinete, 300, 900);
  txtTiempo_ = CajaPantalla(fraVelocidad_, "txtTiempo", xMolinete, 660, 900);
  EtiquetaPantalla(fraVelocidad_, "lblTiempoUnidad", QStringLiteral("s"), xMolinete + 980, 700);
  txtA_ = CajaPantalla(fraVelocidad_, "txtA", xMolinete, 1020, 900);
  txtB_ = CajaPantalla(fraVelocidad_, "txtB", xMolinete, 1380, 900);
  bVelocidad_ = BotonPantalla(fraVelocidad_, "bVelocidad", QStringLiteral("Valor de v"),
                              QStringLiteral("Calcular la velocidad"));
  Colocar(bVelocidad_, 120, 1860, 1200, 400);
  GridIngreso::MarcarSinLectura(bVelocidad_);  // works from the meter's boxes
  txtV_ = CajaPantalla(fraVelocidad_, "txtV", 1440, 1900, 1000);
  txtV_->setReadOnly(true);
  EtiquetaPantalla(fraVelocidad_, "lblVUnidad", QStringLiteral("m/s"), 2520, 1940);
  // Second placing of the same frame: its width can only be settled once the captions have been
  // measured. The extra 1500 twips hold the 900-wide boxes and the "s" that starts 980 after their
  // left edge.
  Colocar(fraVelocidad_, 8520, 2520, std::max(3300, xMolinete + 1500), 2760);

  // Results: the segment grid, the total discharge and the section graph,
  // clear of the velocity frame, which is as wide as its captions ask.
  const int xResultados = std::max(kXResultados,
                                    PixelesATwips(fraVelocidad_->geometry().right() + 1, z) + 120);
  grdavq_ = CrearTablaResultados(z, "grdavq");
  Colocar(grdavq_, xResultados, 420);
  // The table is formatted before its bottom edge is read, because the discharge line is placed
  // from that edge and the graph from the discharge box.
  InicializarEcua();
  const int yQ = PixelesATwips(grdavq_->geometry().bottom(), z) + 160;
  auto* lblQ = EtiquetaPantalla(z, "lblQ", QStringLiteral("Caudal total (Q):"), xResultados, yQ,
                                "color: blue; font-weight: bold;");
  const int xQ = TrasEtiquetas({lblQ});
  txtQ_ = CajaPantalla(z, "txtQ", xQ, yQ - 40, 1300);
  txtQ_->setReadOnly(true);
  EtiquetaPantalla(z, "lblQUnidad", QStringLiteral("m3/s"), xQ + 1400, yQ);
  Graph1_ = new Grafico(z);
  Graph1_->setObjectName("Graph1");
  Colocar(Graph1_, xResultados, PixelesATwips(txtQ_->geometry().bottom(), z) + 200, 6000, 3600);
  Graph1_->FijarTipo(Grafico::Tipo::Linea);
  Graph1_->FijarTituloEjeX(QStringLiteral("Distancia (m)"));
  Graph1_->FijarTituloEjeY(QStringLiteral("Cota (m)"));
  Graph1_->Restablecer(kColorFondoGrafico);

  // The button frames below everything.
  const int abajo = std::max({grid_->grdt()->geometry().bottom(), Graph1_->geometry().bottom(),
                              fraVelocidad_->geometry().bottom()});
  const int fila = std::max(kFilaBotones, PixelesATwips(abajo + 1, z) + 240);
  const BotonesParametros b = MontarBotones(this, z, true, false, fila);
  FilaBotones()->hide();
  z->setMinimumSize(Graph1_->geometry().right() + 1 + TwipsAPixeles(240, z),
                    TwipsAPixeles(fila + 1215 + 240, z));

  EnlaceArchivos e;
  e.pantalla = this;
  e.grid = grid_;
  // The file code finds these resets by name, so the strings must stay in step with what it asks
  // for.
  e.procedimientos = {{"LimpiarGrafico", [this] { LimpiarGrafico(); }},
                      {"IniciarResto", [this] { IniciarResto(); }},
                      {"InicializarEcua", [this] { InicializarEcua(); }}};
  // The save writes the verticals and then the bank record (0, ho, vo);
  // more verticals than the arrays hold fail it.
  e.prepararGuardado = [this](std::vector<double>& valores) {
    const auto s = CargarMatrices();
    if (!s) return Preparacion::Falla;
    valores = RegistrosAforo(*s);
    return Preparacion::Bien;
  };
  ConectarArchivos(e);

  connect(b.bCalcular, &QPushButton::clicked, this, &frmAforoCorren::Calcular);
  connect(b.bGraficar, &QPushButton::clicked, this, &frmAforoCorren::Graficar);
  connect(b.bLimpiar, &QPushButton::clicked, this, &frmAforoCorren::Limpiar);
  connect(bVelocidad_, &QPushButton::clicked, this, &frmAforoCorren::ValorVelocidad);
  connect(optSi_, &QRadioButton::clicked, this, [this] { ElegirVelocidad(true); });
  connect(optNo_, &QRadioButton::clicked, this, [this] { ElegirVelocidad(false); });
  // Enter in these six boxes is handled by eventFilter, which decides where the focus goes next.
  for (QLineEdit* c : {txtho_, txtvo_, txtNR_, txtTiempo_, txtA_, txtB_}) c->installEventFilter(this);

  // Runs once the boxes and option buttons exist, and before the watchers are attached, so the
  // starting zeros are not taken for an edit.
  IniciarResto();
  // Q, its table and the section's graph belong to the verticals and banks
  // shown; the meter velocity to its four boxes.
  (new VigiaEntradas(this, [this] {
    InicializarEcua();
    txtQ_->clear();
    LimpiarGrafico();
  }))->Vigilar(grid_).Vigilar({txtho_, txtvo_});
  (new VigiaEntradas(this, [this] { txtV_->clear(); }))->Vigilar({txtNR_, txtTiempo_, txtA_, txtB_});
}

// The flag and the stored section are dropped first, so a reopened screen cannot draw the section
// of its previous use.
void frmAforoCorren::Cargar() {
  calculado_ = false;
  L_.clear();
  h_.clear();
  PantallaGrid::Cargar();
  InicializarEcua();
  // Selects the whole entry, so that typing replaces the initial "0" instead of adding to it.
  txtho_->setSelection(0, static_cast<int>(txtho_->text().trimmed().size()));
}

// ---- resets -----------------------------------------------------------------

void frmAforoCorren::LimpiarGrafico() {
  Graph1_->Restablecer(kColorFondoGrafico);
  calculado_ = false;
}

void frmAforoCorren::IniciarResto() {
  for (QLineEdit* c : {txtQ_, txtNR_, txtTiempo_, txtA_, txtB_, txtV_}) c->clear();
  txtho_->setText(QStringLiteral("0"));
  txtvo_->setText(QStringLiteral("0"));
  // Hidden explicitly because setChecked below does not emit clicked, and ElegirVelocidad is
  // connected to that signal alone.
  fraVelocidad_->hide();
  optNo_->setChecked(true);
}

// Serves both as setup and as reset: the constructor, load, clear, the input watcher and Calcular
// run it to get an empty table with its titles, minimum widths and centred columns.
void frmAforoCorren::InicializarEcua() {
  FormatearTabla(grdavq_,
                 {QStringLiteral("Tramo"), QStringLiteral("Area (m2)"), QStringLiteral("Velocidad (m/s)"),
                  QStringLiteral("Caudal (m3/s)")},
                 {700, 1300, 1300, 1300}, kMaximoTramosAforo, 8, true);
  AnchoMinimoTitulos(grdavq_);
  for (int c = 0; c < 4; ++c) AlinearColumna(grdavq_, c, Qt::AlignCenter);
}

void frmAforoCorren::Limpiar() {
  grid_->IniciarGrid();
  InicializarEcua();
  IniciarResto();
  LimpiarGrafico();
}

// ---- calculation --------------------------------------------------------------

std::optional<SeccionAforo> frmAforoCorren::CargarMatrices() {
  return LeerSeccionAforo(TextosDatosGrid(*grid_, 3, kCapacidadVerticales + 1), S(txtho_->text()),
                          S(txtvo_->text()));
}

// Both ways of failing return before anything is written, so the table, Q and the stored section
// change together or not at all. The flag is raised last, after L_ and h_ hold the section just
// calculated.
void frmAforoCorren::Calcular() {
  if (!CajasLegibles({txtho_, txtvo_})) return;
  const auto s = CargarMatrices();
  if (!s) {
    Avisar(kTextoAforoInadecuado);
    return;
  }
  const ResultadoAforo r = CalcularAforo(*s);
  if (r.aviso) {
    Avisar(*r.aviso);
    return;
  }
  grdavq_->setUpdatesEnabled(false);
  InicializarEcua();  // no row of an earlier, longer section stays
  // Result rows count from 0 while the table helper counts data rows from 1, hence i + 1.
  for (int i = 0; i < static_cast<int>(r.filas.size()); ++i)
    for (int c = 0; c < 4; ++c) FijarTextoTabla(grdavq_, i + 1, c, Q(r.filas[i][c]));
  grdavq_->setUpdatesEnabled(true);
  txtQ_->setText(Q(r.textoQ));
  // Copies are kept because the graph is drawn on a later click, when `s` no longer exists.
  L_ = s->L;
  h_ = s->h;
  calculado_ = true;
}

void frmAforoCorren::Graficar() {
  if (!calculado_) {
    MostrarMensaje(QString::fromUtf8(kTextoGraficarSinCalculo.data(), kTextoGraficarSinCalculo.size()),
                   QStringLiteral("Mensaje de Error"), QMessageBox::Critical);
    return;
  }
  // Widths and depths come from the last calculation but ho is read from its box now. The two
  // agree because editing ho clears calculado_ through the watcher.
  const auto puntos = PuntosSeccion(L_, h_, ValorCelda(S(txtho_->text())));
  std::vector<double> x, y;
  for (const auto& [distancia, cota] : puntos) {
    x.push_back(distancia);
    y.push_back(cota);
  }
  Graph1_->Limpiar();
  Graph1_->FijarColorFondo(kColorFondoGrafico);
  Graph1_->FijarBorde(true);
  // One series with as many points as the section has; x and y were filled in the same loop, so
  // their lengths match this count.
  Graph1_->FijarDimensiones(1, static_cast<int>(puntos.size()));
  Graph1_->FijarPosicionesX(x);
  Graph1_->FijarSerie(1, y);
  Graph1_->show();
  Graph1_->Dibujar();
}

// ---- meter velocity -------------------------------------------------------------

void frmAforoCorren::ValorVelocidad() {
  if (!CajasLegibles({txtNR_, txtTiempo_, txtA_, txtB_})) return;
  const ResultadoMolinete r = VelocidadMolinete(S(txtNR_->text()), S(txtTiempo_->text()),
                                                S(txtA_->text()), S(txtB_->text()));
  if (r.rechazo) {
    QLineEdit* cajas[] = {txtNR_, txtTiempo_, txtA_, txtB_};
    MostrarMensaje(Q(std::string(TextoRechazoMolinete(*r.rechazo))), QStringLiteral("Error de ingreso de dato"),
                   QMessageBox::Information);
    // The rejection's numeric value is used as an index, so the order of `cajas` must follow the
    // order of that enumeration: value 1 sends the focus to the time box.
    cajas[static_cast<int>(*r.rechazo)]->setFocus();
    return;
  }
  txtV_->setText(Q(r.texto));
}

// Only showing the frame moves the focus; hiding it leaves the boxes' contents alone, so choosing
// "Si" again brings them back.
void frmAforoCorren::ElegirVelocidad(bool calcular) {
  fraVelocidad_->setVisible(calcular);
  if (calcular) txtNR_->setFocus();
}

// Enter walks the boxes: NR, t, a, b, "Valor de v"; ho, vo, the data grid.
bool frmAforoCorren::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(evento);
    // Both the main Enter key and the one on the numeric keypad count.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      if (objeto == txtho_) {
        txtvo_->setFocus();
        txtvo_->setSelection(0, static_cast<int>(txtvo_->text().trimmed().size()));
      } else if (objeto == txtvo_) {
        grid_->grdt()->setFocus();
      } else if (objeto == txtNR_) {
        txtTiempo_->setFocus();
      } else if (objeto == txtTiempo_) {
        txtA_->setFocus();
      } else if (objeto == txtA_) {
        txtB_->setFocus();
      } else if (objeto == txtB_) {
        bVelocidad_->setFocus();
      } else {
        // Objects other than the six boxes belong to the base class, whose own handling of Enter
        // would be lost if this returned true.
        return PantallaGrid::eventFilter(objeto, evento);
      }
      // The key is consumed, so the box itself does not process Enter as well.
      return true;
    }
  }
  return PantallaGrid::eventFilter(objeto, evento);
}

// ---- report -------------------------------------------------------------------------

void frmAforoCorren::Reporte() {
  grid_->ConfirmarEditor();
  const int n = std::max(grid_->NumDatos(), 0);
  ReportePantalla rep(windowTitle(), n);
  if (rep.Fallo()) return;
  // The segment grid holds at most 49 segments: a longer section (never
  // calculated) prints the rows the grid has.
  const FilasTexto tramos = FilasDeTabla(grdavq_, std::min(n, grdavq_->rowCount()), 4);
  const FilasTexto datos = RecorrerFilasReporte(*grid_, n);
  rep.Texto(Q(CuerpoReporteAforo(S(txtho_->text()), S(txtvo_->text()), datos, tramos, S(txtQ_->text()))));
}

}  // namespace pluvi
