/*
 * Works out one month's evapotranspiration from a latitude, a month, two temperatures and a Kc,
 * and shows three figures. The Kc comes either from a crop list, one list for each growth stage,
 * or from a typed box, and the mode and stage methods keep just the matching controls in view.
 * Calcular gathers the entries through Entrada, passes them to CalcularHargreaves with the month
 * number held in Nmes_, and writes the result boxes. A watcher empties those boxes when the inputs
 * change, and Reporte prints what they hold.
 */
#include "app/evapotranspiration/frmHargreaves.h"

#include "app/comun/Ilustraciones.h"
#include "app/comun/Colocacion.h"
#include "app/comun/LecturaCajas.h"
#include "app/comun/TextoQt.h"
#include "app/comun/VigiaEntradas.h"
#include "app/plataforma/Twips.h"
#include "core/shell/Compartido.h"
#include "app/pantalla/ReportePantalla.h"

namespace pluvi {

namespace {
// These three arrays and the control arrays share one index, which is cast to and from
// EtapaCultivo. Reordering one of them alone would pair a stage with another stage's caption or
// list.
const char* kEtapas[3] = {"Fase inicial", "Mediados de temporada", "Fin de temporada"};
const char* kOpcionesEtapa[3] = {"OptInicio", "OptMediano", "OptFin"};
const char* kListas[3] = {"cobKcIni", "cobKcMed", "cobKcFin"};

QRadioButton* Opcion(QWidget* padre, const char* nombre, const QString& texto, int x, int y, int ancho) {
  auto* o = new QRadioButton(texto, padre);
  o->setObjectName(QString::fromLatin1(nombre));
  Colocar(o, x, y, ancho, 315);
  return o;
}
}  // namespace

frmHargreaves::frmHargreaves(QWidget* parent) : PantallaRadiacion(QStringLiteral("frmHargreaves"), parent) {
  QWidget* z = Zona();
  QGroupBox* datos = Marco("Frame1", QStringLiteral("Datos:"), 120, 120, 4800, 2100);
  // Latitude and month take rows 0 and 1, so the temperatures start at row 2.
  FilasLatitudMes(datos, 0, 1, 1440);
  txtTmin_ = Fila(datos, 2, "txtTmin", QStringLiteral("Tmínima:"), QStringLiteral("ºC"), 120, 1440, 1095, false);
  txtTmax_ = Fila(datos, 3, "txtTmax", QStringLiteral("Tmáxima:"), QStringLiteral("ºC"), 120, 1440, 1095, false);

  QGroupBox* resultados = Marco("Frame2", QStringLiteral("Resultados:"), 5160, 120, 4800, 1700);
  txtRa_ = Fila(resultados, 0, "txtRa", QStringLiteral("Radiación extraterrestre:"), QStringLiteral("mm/día"), 120,
                2400, 1095, true);
  txtETo_ = Fila(resultados, 1, "txtETo", QStringLiteral("ETo:"), QStringLiteral("mm/día"), 120, 2400, 1095, true);
  txtETc_ = Fila(resultados, 2, "txtETc", QStringLiteral("Etc:"), QStringLiteral("mm/día"), 120, 2400, 1095, true);

  QGroupBox* modo = Marco("Frame4", QStringLiteral("Datos Kc cultivo:"), 120, 2400, 4800, 720);
  optKcEstimado_ = Opcion(modo, "optKcEstimado", QStringLiteral("Estimado"), 240, 300, 1800);
  optKcTabla_ = Opcion(modo, "optKcTabla", QStringLiteral("Tabla"), 2400, 300, 1800);

  fraEtapaCul_ = Marco("fraEtapaCul", QStringLiteral("Etapa del cultivo:"), 120, 3240, 4800, 1500);
  // The options stand at 300, 680 and 1060; the last ends at 1375, inside the frame's 1500.
  for (int i = 0; i < 3; ++i)
    optEtapa_[i] = Opcion(fraEtapaCul_, kOpcionesEtapa[i], QString::fromUtf8(kEtapas[i]), 240, 300 + 380 * i, 4200);

  fraKcEstimado_ = Marco("fraKcEstimado", QStringLiteral("Dato Kc cultivo estimado:"), 5160, 2400, 4800, 1300);
  lblMensajeKC_ = new QLabel(fraKcEstimado_);
  lblMensajeKC_->setObjectName(QStringLiteral("lblMensajeKC"));
  Colocar(lblMensajeKC_, 240, 330, 4300, 300);
  // The three lists lie on top of one another, and the stage decides which is visible. Each is
  // filled in the order of TablaKcHargreaves, so the same index means the same crop in each, and
  // Entrada can pass it as the crop number.
  for (int i = 0; i < 3; ++i) {
    cobKc_[i] = new QComboBox(fraKcEstimado_);
    cobKc_[i]->setObjectName(QString::fromLatin1(kListas[i]));
    for (std::size_t c = 0; c < TablaKcHargreaves().size(); ++c)
      cobKc_[i]->addItem(Q(ItemKcHargreaves(c, static_cast<EtapaCultivo>(i))));
    cobKc_[i]->setMaxVisibleItems(16);
    Colocar(cobKc_[i], 240, 720, 4300, 315);
  }
  fraKcTabla_ = Marco("fraKcTabla", QStringLiteral("Dato Kc cultivo tabla:"), 5160, 2400, 4800, 1300);
  txtKcTabla_ = Fila(fraKcTabla_, 0, "txtKcTabla", QStringLiteral("Kc:"), QString(), 240, 960, 1095, false);

  for (int i = 0; i < 3; ++i)
    connect(optEtapa_[i], &QRadioButton::clicked, this, [this, i] { CambiarEtapa(static_cast<EtapaCultivo>(i)); });
  connect(optKcEstimado_, &QRadioButton::clicked, this, [this] { ModoEstimado(); });
  connect(optKcTabla_, &QRadioButton::clicked, this, [this] { ModoTabla(); });
  // Runs once the controls it touches exist. It also clears the selection that each list made for
  // itself when its first item was added.
  InicializarDatosKc();
  // The radiation balance, beside the results.
  Colocar(CrearIlustracion(z, "Picture1", Dibujo::BalanceRadiacion), 10200, 120, 3240, 4620);
  // Leaves 120 past the picture's right edge: 10200 + 3240 + 120 = 13560.
  z->setMinimumSize(TwipsAPixeles(13560, z), TwipsAPixeles(4900, z));
  // Results shown belong to the inputs shown.
  (new VigiaEntradas(this, [this] {
    for (QLineEdit* c : {txtRa_, txtETo_, txtETc_}) c->clear();
  }))->Vigilar(z);
}

// Falls back to Fin when no option is checked, so ListaEtapa has a valid index even then.
EtapaCultivo frmHargreaves::Etapa() const {
  for (int i = 0; i < 3; ++i)
    if (optEtapa_[i]->isChecked()) return static_cast<EtapaCultivo>(i);
  return EtapaCultivo::Fin;
}

// Drops the crop chosen in each list, so a choice made for one stage does not carry over to
// another. Index 1, for example, shows "Mediados de temporada" and only the second list.
void frmHargreaves::CambiarEtapa(EtapaCultivo etapa) {
  const int e = static_cast<int>(etapa);
  optEtapa_[e]->setChecked(true);
  lblMensajeKC_->setText(QString::fromUtf8(kEtapas[e]));
  for (int i = 0; i < 3; ++i) {
    cobKc_[i]->setCurrentIndex(-1);
    cobKc_[i]->setVisible(i == e);
  }
  // isVisible is false while the parent frame is hidden, so the focus stays where it is in that
  // case.
  if (cobKc_[e]->isVisible()) cobKc_[e]->setFocus();
}

// Returns to the last stage unless it is already selected; if it is, the chosen crop survives
// another click on this option. The frame is shown first so that CambiarEtapa finds its list
// visible and can focus it.
void frmHargreaves::ModoEstimado() {
  optKcEstimado_->setChecked(true);
  fraKcEstimado_->show();
  fraEtapaCul_->show();
  fraKcTabla_->hide();
  if (Etapa() != EtapaCultivo::Fin || !optEtapa_[2]->isChecked()) CambiarEtapa(EtapaCultivo::Fin);
}

// Switching to a typed Kc discards the crop choices and any earlier typed value, while the stage
// option keeps its state.
void frmHargreaves::ModoTabla() {
  optKcTabla_->setChecked(true);
  fraKcTabla_->show();
  txtKcTabla_->setFocus();  // the focus leaves the frames before they hide
  fraKcEstimado_->hide();
  fraEtapaCul_->hide();
  for (QComboBox* c : cobKc_) c->setCurrentIndex(-1);
  txtKcTabla_->clear();
  txtKcTabla_->setFocus();
}

// Reaches the same stage as CambiarEtapa(Fin) without moving the focus, which lets Limpiar send
// the focus to the latitude box.
void frmHargreaves::InicializarDatosKc() {
  optKcEstimado_->setChecked(true);
  fraEtapaCul_->show();
  fraKcEstimado_->show();
  fraKcTabla_->hide();
  optEtapa_[2]->setChecked(true);
  lblMensajeKC_->setText(QString::fromUtf8(kEtapas[2]));
  for (int i = 0; i < 3; ++i) {
    cobKc_[i]->setCurrentIndex(-1);
    cobKc_[i]->setVisible(i == 2);
  }
  txtKcTabla_->clear();
}

// Passes the boxes on as text. With no crop selected cultivo is -1, and kcEstimado tells whether
// the crop or the typed Kc applies.
EntradaHargreaves frmHargreaves::Entrada() const {
  EntradaHargreaves e;
  e.latitud = S(txtLatitud_->text());
  e.hemisferio = S(cobNS_->currentText());
  e.mes = S(cobMes_->currentText());
  e.tmin = S(txtTmin_->text());
  e.tmax = S(txtTmax_->text());
  e.kcEstimado = optKcEstimado_->isChecked();
  e.etapa = Etapa();
  e.cultivo = ListaEtapa()->currentIndex();
  e.kc = S(txtKcTabla_->text());
  return e;
}

void frmHargreaves::Calcular() {
  if (!CajasLegibles({txtLatitud_, txtTmin_, txtTmax_, txtKcTabla_})) return;
  const ResultadoHargreaves r = CalcularHargreaves(Entrada(), Nmes_);
  // The month number is stored before the notice is looked at, so it is updated even when the
  // entries are refused.
  Nmes_ = r.mes;
  if (r.aviso) {
    Rechazar(*r.aviso, r.foco);
    return;
  }
  txtRa_->setText(Q(r.textoRa));
  txtETo_->setText(Q(r.textoETo));
  txtETc_->setText(Q(r.textoETc));
}

void frmHargreaves::Limpiar() {
  LimpiarLatitudMes();
  for (QLineEdit* c : {txtTmin_, txtTmax_, txtRa_, txtETc_, txtETo_}) c->clear();
  InicializarDatosKc();
  txtLatitud_->setFocus();
}

// The Kc is printed as the selected item's whole text or as typed, and the figures are read from
// the result boxes rather than calculated again.
void frmHargreaves::Reporte() {
  const EntradaHargreaves e = Entrada();
  const QString kc = e.kcEstimado ? ListaEtapa()->currentText() : txtKcTabla_->text();
  ReportePantalla r(windowTitle(), NumDatos);
  if (r.Fallo()) return;
  r.Texto(Q(CuerpoReporteHargreaves(e, S(kc), S(txtRa_->text()), S(txtETo_->text()), S(txtETc_->text()))));
}

}  // namespace pluvi
