/*
 * Lays out the monthly evapotranspiration screen and carries its entries into
 * CalcularBlaneyCriddle. Two pairs of radio buttons choose where the climate and the Kc come from,
 * and each pair switches between two frames that share one place. Calcular joins the temperatures
 * and latitude rows from PrepararCalculo with the lists and boxes, then fills the table and keeps
 * the result in resultado_. Graficar draws from resultado_, while Reporte reads the controls and
 * the table back, so it prints what the screen shows at that moment.
 */
#include "app/evapotranspiration/frmBlaneyCriddle.h"

#include "app/comun/AnchoColumnas.h"
#include "app/comun/Avisos.h"
#include "app/comun/Cajas.h"
#include "app/comun/Colocacion.h"
#include "app/comun/Etiquetas.h"
#include "app/comun/LecturaCajas.h"
#include "app/comun/TablasResultados.h"
#include "app/comun/TextoQt.h"
#include "app/plataforma/Grafico.h"
#include "app/plataforma/Twips.h"

namespace pluvi {

namespace {
// Steps of 5 degrees up to 40, then of 2 degrees up to 60. The constructor gives this list to
// PantallaMensual along with the two latitude tables that Calcular later looks up.
const QStringList kLatitudes{"0",  "5",  "10", "15", "20", "25", "30", "35", "40", "42",
                             "44", "46", "48", "50", "52", "54", "56", "58", "60"};

QGroupBox* Marco(QWidget* padre, const char* nombre, const QString& titulo, int x, int y, int ancho, int alto) {
  auto* g = new QGroupBox(titulo, padre);
  g->setObjectName(QString::fromLatin1(nombre));
  g->setStyleSheet(QStringLiteral("QGroupBox { color: blue; } QLabel, QRadioButton { color: black; }"));
  Colocar(g, x, y, ancho, alto);
  return g;
}

QRadioButton* Opcion(QWidget* padre, const char* nombre, const QString& texto, int x, int y) {
  auto* o = new QRadioButton(texto, padre);
  o->setObjectName(QString::fromLatin1(nombre));
  Colocar(o, x, y, 1320, 315);
  return o;
}

QLabel* Texto(QWidget* padre, const char* nombre, const QString& texto, int x, int y) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(QString::fromLatin1(nombre));
  Colocar(l, x, y);
  return l;
}

// A class list that also takes a typed text; what is typed never becomes an
// item of the list.
QComboBox* Lista(QWidget* padre, const char* nombre, const QStringList& items, int x, int y, int ancho) {
  auto* c = new QComboBox(padre);
  c->setObjectName(QString::fromLatin1(nombre));
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  c->addItems(items);
  // Adding items to an empty combo box selects the first one. That selection is undone here, or an
  // untouched list would count as item 0 in Calcular.
  c->setCurrentIndex(-1);
  c->clearEditText();
  Colocar(c, x, y, ancho, 315);
  return c;
}

// The object name matters beyond layout: Calcular finds the control to focus by the name in
// r.foco, so a renamed box would no longer be found.
QLineEdit* Caja(QWidget* padre, const char* nombre, int x, int y) {
  auto* c = new QLineEdit(padre);
  c->setObjectName(QString::fromLatin1(nombre));
  c->setAlignment(Qt::AlignCenter);
  Colocar(c, x, y, 1095, 315);
  return c;
}

// The item the list's text names (typed or chosen), or -1.
int ItemNombrado(const QComboBox* c) { return c->findText(c->currentText()); }

// Keeps the order of the vector, so a position in the list is also the index of the entry it came
// from. Calcular relies on this when it passes on the result of ItemNombrado.
template <class T>
QStringList Textos(const std::vector<T>& items) {
  QStringList l;
  for (const auto& i : items) l << QString::fromUtf8(i.texto);
  return l;
}
}  // namespace

frmBlaneyCriddle::frmBlaneyCriddle(QWidget* parent)
    : PantallaMensual(QStringLiteral("frmBlaneyCriddle"), kLatitudes,
                      {TablaLatitudId::PorcentajeP, TablaLatitudId::InsolacionN},
                      "Ingresar las temperaturas promedios mensuales, para los 12 meses", false, 11, parent) {
  QWidget* z = Zona();
  EtiquetaAzul("lbl1", QStringLiteral("Ingreso de datos de temperaturas:"), 360, 120);
  auto* nota = EtiquetaAzul("Label2", QStringLiteral("Nota:"), 360, 480);
  EstiloEtiqueta(nota, "color: red; font-weight: bold;");
  auto* pista = EtiquetaAzul("Label1", QStringLiteral("Una vez que digite el dato, presionar ENTER"), 960, 360, 2280);
  EstiloEtiqueta(pista, "color: red;");

  // Radio buttons exclude one another within one parent, so each pair needs its own frame. In a
  // common parent, choosing a Kc option would uncheck the climate option.
  QGroupBox* frame2 = Marco(z, "Frame2", QStringLiteral("Datos climáticos:"), 3600, 60, 2880, 720);
  OptMedido_ = Opcion(frame2, "OptMedido", QStringLiteral("Medidos"), 120, 330);
  OptEstimado_ = Opcion(frame2, "OptEstimado", QStringLiteral("Estimados"), 1440, 330);
  QGroupBox* frame4 = Marco(z, "Frame4", QStringLiteral("Datos Kc cultivo:"), 6480, 60, 2880, 720);
  optKcTabla_ = Opcion(frame4, "optKcTabla", QStringLiteral("Tabla"), 120, 330);
  optKcEstimado_ = Opcion(frame4, "optKcEstimado", QStringLiteral("Estimado"), 1440, 330);

  fraClimaEstimado_ = Marco(z, "fraClimaEstimado", QStringLiteral("Datos climáticos estimados:"), 3600, 840, 6000, 1500);
  auto* l3 = Texto(fraClimaEstimado_, "Label3", QStringLiteral("Insolación relativa (n/N):"), 120, 300);
  auto* l7 = Texto(fraClimaEstimado_, "Label7", QStringLiteral("(en función de la nubosidad)"), 120, 520);
  QFont chica = l7->font();
  chica.setPointSizeF(chica.pointSizeF() * 0.85);
  l7->setFont(chica);
  cobInsolacion_ = Lista(fraClimaEstimado_, "cobInsolacion", Textos(ItemsInsolacion()), 2880, 300, 2880);
  auto* l4 = Texto(fraClimaEstimado_, "Label4", QStringLiteral("Humedad relativa mínima (%):"), 120, 780);
  cobHumedad_ = Lista(fraClimaEstimado_, "cobHumedad", Textos(ItemsHumedad()), 2880, 740, 2880);
  auto* l6 = Texto(fraClimaEstimado_, "Label6", QStringLiteral("Velocidad del viento (Km/hr):"), 120, 1160);
  cobViento_ = Lista(fraClimaEstimado_, "cobViento", Textos(ItemsViento()), 2880, 1120, 2880);
  // The three lists a gap past the widest caption, inside the frame.
  {
    // The small note l7 is left out of the measure. The right edge stays at 5880 in a frame 6000
    // wide: x = 2880 gives lists 3000 wide, and a caption that pushes x to 3200 narrows them to
    // 2680.
    const int x = std::max(2880, TrasEtiquetas({l3, l4, l6}, 90));
    // y() is in pixels and Colocar takes twips, so each list's row is converted back before it is
    // placed again.
    for (QComboBox* c : {cobInsolacion_, cobHumedad_, cobViento_})
      Colocar(c, x, PixelesATwips(c->y(), fraClimaEstimado_), 5880 - x, 315);
  }

  // Same corner as fraClimaEstimado_, so the two must never be visible together; ClimaEstimado
  // keeps that rule after the constructor hides this one.
  fraClimaMedido_ = Marco(z, "fraClimaMedido", QStringLiteral("Datos climáticos medidos:"), 3600, 840, 5880, 1500);
  Texto(fraClimaMedido_, "Label8", QStringLiteral("Número de horas de insolación real (n):"), 120, 340);
  txtcn_ = Caja(fraClimaMedido_, "txtcn", 4320, 300);
  Texto(fraClimaMedido_, "Label9", QStringLiteral("Humedad relativa mínima (HRmin) (%):"), 120, 780);
  txtchrmin_ = Caja(fraClimaMedido_, "txtchrmin", 4320, 740);
  Texto(fraClimaMedido_, "Label10", QStringLiteral("Velocidad del viento  (Km/hr):"), 120, 1160);
  txtcv_ = Caja(fraClimaMedido_, "txtcv", 4320, 1120);

  fraKcEstimado_ = Marco(z, "fraKcEstimado", QStringLiteral("Dato Kc cultivo estimado:"), 3600, 2400, 5880, 720);
  cobKc_ = Lista(fraKcEstimado_, "cobKc", Textos(CultivosBlaneyCriddle()), 240, 300, 3600);
  cobKc_->setMaxVisibleItems(19);
  fraKcTabla_ = Marco(z, "fraKcTabla", QStringLiteral("Dato Kc cultivo tabla:"), 3600, 2400, 5880, 720);
  Texto(fraKcTabla_, "Label11", QStringLiteral("Kc:"), 240, 340);
  txtKcTabla_ = Caja(fraKcTabla_, "txtKcTabla", 720, 300);

  Colocar(grddis_, 3600, 3240);
  // Must run before xGrafico is worked out, because that reads the table's right edge, which
  // depends on the column widths set here.
  InicializarDistri();
  // The graph clear of the results table, which is as wide as its titles ask.
  const int xGrafico = std::max(9840, PixelesATwips(grddis_->geometry().right() + 1, z) + 120);
  Colocar(Graph1_, xGrafico, 120, 6600, 7200);

  // setChecked does not emit clicked, so ClimaEstimado and KcDeLista do not run for these
  // defaults, and the two unused frames are hidden by hand below.
  OptEstimado_->setChecked(true);
  optKcEstimado_->setChecked(true);
  fraClimaMedido_->hide();
  fraKcTabla_->hide();
  connect(OptEstimado_, &QRadioButton::clicked, this, [this] { ClimaEstimado(true); });
  connect(OptMedido_, &QRadioButton::clicked, this, [this] { ClimaEstimado(false); });
  connect(optKcEstimado_, &QRadioButton::clicked, this, [this] { KcDeLista(true); });
  connect(optKcTabla_, &QRadioButton::clicked, this, [this] { KcDeLista(false); });
  // The width leaves 240 past the graph, which is 6600 wide. At the smallest xGrafico, 9840 + 6840
  // gives the same 16680 as the lower limit; a wider table moves both on.
  MontarComunes(std::max(16680, xGrafico + 6840));
}

// Swaps the climate frames and leaves their contents alone, so going back to a mode finds its
// earlier entries. The focus moves last, since a control in a hidden frame cannot take it.
void frmBlaneyCriddle::ClimaEstimado(bool estimado) {
  fraClimaEstimado_->setVisible(estimado);
  fraClimaMedido_->setVisible(!estimado);
  if (estimado) cobInsolacion_->setFocus();
  else txtcn_->setFocus();
}

void frmBlaneyCriddle::KcDeLista(bool lista) {
  fraKcEstimado_->setVisible(lista);
  fraKcTabla_->setVisible(!lista);
  if (lista) cobKc_->setFocus();
  else txtKcTabla_->setFocus();
}

// Titles and widths pair up by position. Reporte reads six columns from this table, so a column
// added or removed here must be matched there.
void frmBlaneyCriddle::InicializarDistri() {
  FormatearTabla(grddis_,
                 {QStringLiteral("Mes"), QStringLiteral("T"), QStringLiteral("P(%)"), QStringLiteral("ETo diaria (mm)"),
                  QStringLiteral("ETr diaria"), QStringLiteral("ETr mensual")},
                 {700, 700, 700, 1500, 1100, 1200}, 12, 12, true);
  AnchoMinimoTitulos(grddis_);
}

// Empties the entries of both modes, including those in the hidden frames, but leaves the radio
// buttons as chosen. A list may hold typed text that is no item, so its edit text is cleared as
// well as its index.
void frmBlaneyCriddle::LimpiarDatos() {
  for (QLineEdit* c : {txtcn_, txtchrmin_, txtcv_, txtKcTabla_}) c->clear();
  for (QComboBox* c : {cobInsolacion_, cobHumedad_, cobViento_, cobKc_}) {
    c->setCurrentIndex(-1);
    c->clearEditText();
  }
}

// Nothing is stored until each check has passed: the boxes, then PrepararCalculo, then the notice
// in the result. A stop at any of them leaves resultado_ as the last successful calculation set
// it.
void frmBlaneyCriddle::Calcular() {
  if (!CajasLegibles({txtcn_, txtchrmin_, txtcv_, txtKcTabla_})) return;
  const auto e = PrepararCalculo();
  if (!e) return;
  // Both the estimated and the measured entries are filled in, and climaEstimado and kcDeLista
  // tell the calculation which of them apply.
  EntradaBlaneyCriddle entrada;
  entrada.climaEstimado = OptEstimado_->isChecked();
  // The match is exact and case-sensitive, so typed text counts as a class only when it equals an
  // item; otherwise the index is -1.
  entrada.insolacion = ItemNombrado(cobInsolacion_);
  entrada.humedad = ItemNombrado(cobHumedad_);
  entrada.viento = ItemNombrado(cobViento_);
  entrada.n = S(txtcn_->text());
  entrada.rhmin = S(txtchrmin_->text());
  entrada.velocidad = S(txtcv_->text());
  entrada.kcDeLista = optKcEstimado_->isChecked();
  entrada.cultivo = ItemNombrado(cobKc_);
  entrada.kc = S(txtKcTabla_->text());
  // at() throws for a missing key; these two ids are the ones requested from PantallaMensual in
  // the constructor and must stay in step with it.
  ResultadoBlaneyCriddle r = CalcularBlaneyCriddle(e->datos, e->filas.at(TablaLatitudId::PorcentajeP),
                                                   e->filas.at(TablaLatitudId::InsolacionN), entrada);
  if (MostrarAviso(r.aviso)) {
    // The named control may sit in the frame of the mode not in use, so it gets the focus only if
    // it exists and is visible.
    if (auto* w = findChild<QWidget*>(Q(r.foco)); w && w->isVisible()) w->setFocus();
    return;
  }
  EscribirResultados(r.filas);
  // The move comes after the table is written, because r.filas can no longer be relied on once r
  // has been moved from.
  resultado_ = std::move(r);
  calculado_ = true;
}

void frmBlaneyCriddle::Graficar() { GraficarMeses({{QString(), resultado_.diaria}}); }

// The lambda takes the climate texts and the frame title from the mode in use, so the same three
// fields carry class names in one mode and measured figures in the other.
void frmBlaneyCriddle::Reporte() {
  EscribirReporte([this] {
    TextosReporteBlaneyCriddle t;
    t.latitud = S(cobLatitud_->currentText());
    t.hemisferio = S(cobLatitudNS_->currentText());
    t.climaEstimado = OptEstimado_->isChecked();
    if (t.climaEstimado) {
      t.tituloClima = S(fraClimaEstimado_->title());
      t.insolacion = S(cobInsolacion_->currentText());
      t.humedad = S(cobHumedad_->currentText());
      t.viento = S(cobViento_->currentText());
    } else {
      t.tituloClima = S(fraClimaMedido_->title());
      t.insolacion = S(txtcn_->text());
      t.humedad = S(txtchrmin_->text());
      t.viento = S(txtcv_->text());
    }
    t.kcDeLista = optKcEstimado_->isChecked();
    t.tituloKc = S(t.kcDeLista ? fraKcEstimado_->title() : fraKcTabla_->title());
    t.kc = S(t.kcDeLista ? cobKc_->currentText() : txtKcTabla_->text());
    return CuerpoReporteBlaneyCriddle(DatosReporte(2), t, FilasDeTabla(grddis_, 12, 6));
  });
}

}  // namespace pluvi
