/*
 * Shows one month's evapotranspiration together with each intermediate figure. Calcular sends the
 * entry texts and the month number in Nmes_ to CalcularPenman and spreads the 22 returned texts
 * over the result boxes. One index ties everything together: box names, labels, units, returned
 * texts and report texts all follow the order of kCajasPenman. A watcher empties the results when
 * an entry changes, and Reporte prints the boxes as they stand.
 */
#include "app/evapotranspiration/frmPenman.h"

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
// The texts are UTF-8 bytes, hence the fromUtf8 calls in the constructor; an empty unit marks a
// figure without one.
struct CajaResultado {
  const char* etiqueta;
  const char* unidad;
};
// Labels and units of the result boxes, in the order of kCajasPenman.
const CajaResultado kResultados[22] = {
    {"Ra:", "mm/día"},     {"N:", "hr/día"},        {"n/N:", ""},          {"f(z)2m:", ""},
    {"Vviento2m:", "km/hr"}, {"ea:", "mbar"},       {"ed:", "mbar"},       {"ea-ed:", "mbar"},
    {"w:", ""},            {"1-w:", ""},            {"f(u):", ""},         {"f(t):", ""},
    {"f(ed):", ""},        {"f(n/N):", ""},         {"Rn1:", "mm/dia"},    {"Rs:", "mm/día"},
    {"Rns:", "mm/día"},    {"Rn:", "mm/día"},       {"C:", ""},            {"Término Radiación:", "mm/día"},
    {"Término Advección:", "mm/día"}, {"ETo:", "mm/día"}};
}  // namespace

frmPenman::frmPenman(QWidget* parent) : PantallaRadiacion(QStringLiteral("frmPenman"), parent) {
  QWidget* z = Zona();
  QGroupBox* datos = Marco("Frame1", QStringLiteral("Datos:"), 120, 120, 5520, 4560);
  const int x = 3000;
  // Latitude goes to row 0 and the month to row 2, which leaves row 1 for the altitude.
  FilasLatitudMes(datos, 0, 2, x);
  txth_ = Fila(datos, 1, "txth", QStringLiteral("Altitud (h):"), QStringLiteral("m.s.n.m"), 120, x, 1095, false);
  txtT_ = Fila(datos, 3, "txtT", QStringLiteral("Tmedia (T):"), QStringLiteral("ºC"), 120, x, 1095, false);
  txtHRmed_ = Fila(datos, 4, "txtHRmed", QStringLiteral("HRmedia"), QStringLiteral("%"), 120, x, 1095, false);
  txtHRmax_ = Fila(datos, 5, "txtHRmax", QStringLiteral("HRmáxima"), QStringLiteral("%"), 120, x, 1095, false);
  txtUz_ = Fila(datos, 6, "txtUz", QStringLiteral("Velocidad viento:"), QStringLiteral("km/hr"), 120, x, 1095, false);
  txtHz_ = Fila(datos, 7, "txtHz", QStringLiteral("Altura medición viento (z):"), QStringLiteral("m"), 120, x, 1095,
                false);
  txtRVdVn_ = Fila(datos, 8, "txtRVdVn", QStringLiteral("Relación Vdía/Vnoche"), QString(), 120, x, 1095, false);
  txtnp_ = Fila(datos, 9, "txtnp", QStringLiteral("Horas de insolación real (n):"), QStringLiteral("hr/día"), 120, x,
                1095, false);

  QGroupBox* parciales = Marco("Frame2", QStringLiteral("Resultados parciales:"), 5880, 120, 7440, 4080);
  // The first 18 results fill two columns of nine. For k = 13, "f(n/N):", k / 9 gives column 1 and
  // k % 9 gives row 4, so its label starts at 120 + 3600 = 3720 and its box at 1440 + 3600 = 5040.
  for (int k = 0; k < 18; ++k) {
    const int columna = k / 9;
    resultados_[k] = Fila(parciales, k % 9, kCajasPenman[k], QString::fromUtf8(kResultados[k].etiqueta),
                          QString::fromUtf8(kResultados[k].unidad), 120 + 3600 * columna, 1440 + 3600 * columna, 1095,
                          true);
  }
  QGroupBox* finales = Marco("Frame3", QStringLiteral("Resultados finales:"), 5880, 4320, 7440, 2080);
  // The last four results continue the same index in a second frame, where k - 18 starts the rows
  // again at 0. Changing the split means changing both loops, or a box would be left null.
  for (int k = 18; k < 22; ++k)
    resultados_[k] = Fila(finales, k - 18, kCajasPenman[k], QString::fromUtf8(kResultados[k].etiqueta),
                          QString::fromUtf8(kResultados[k].unidad), 120, 2160, 1095, true);
  // The radiation balance, beside the final results.
  Colocar(CrearIlustracion(z, "Picture1", Dibujo::BalanceRadiacion), 120, 4800, 5520, 1600);
  // The width leaves 120 past the results frames: 5880 + 7440 + 120 = 13440.
  z->setMinimumSize(TwipsAPixeles(13440, z), TwipsAPixeles(6500, z));
  // Results shown belong to the inputs shown.
  (new VigiaEntradas(this, [this] {
    for (QLineEdit* c : resultados_) c->clear();
  }))->Vigilar(z);
}

// Hands over the texts unconverted. Calcular and Reporte both use it, so the report lists the
// entries as they are on screen.
EntradaPenman frmPenman::Entrada() const {
  EntradaPenman e;
  e.latitud = S(txtLatitud_->text());
  e.hemisferio = S(cobNS_->currentText());
  e.mes = S(cobMes_->currentText());
  e.altitud = S(txth_->text());
  e.T = S(txtT_->text());
  e.HRmed = S(txtHRmed_->text());
  e.HRmax = S(txtHRmax_->text());
  e.Uz = S(txtUz_->text());
  e.z = S(txtHz_->text());
  e.r = S(txtRVdVn_->text());
  e.n = S(txtnp_->text());
  return e;
}

void frmPenman::Calcular() {
  // The nine typed boxes are checked before any calculation; hemisphere and month come from lists
  // and are not part of this check.
  if (!CajasLegibles({txtLatitud_, txth_, txtT_, txtHRmed_, txtHRmax_, txtUz_, txtHz_, txtRVdVn_, txtnp_})) return;
  const ResultadoPenman r = CalcularPenman(Entrada(), Nmes_);
  // Kept even when the result carries a notice, since it is stored before that test. The result
  // boxes, by contrast, are written only after it.
  Nmes_ = r.mes;
  if (r.aviso) {
    Rechazar(*r.aviso, r.foco);
    return;
  }
  // Box k takes text k, so the order of r.textos must match kCajasPenman; a swap would show a
  // figure under the wrong label and unit.
  for (std::size_t k = 0; k < resultados_.size(); ++k) resultados_[k]->setText(Q(r.textos[k]));
}

// Empties the results as well as the entries, then leaves the cursor on the latitude, the first
// entry.
void frmPenman::Limpiar() {
  LimpiarLatitudMes();
  for (QLineEdit* c : {txth_, txtT_, txtHRmed_, txtHRmax_, txtUz_, txtHz_, txtRVdVn_, txtnp_}) c->clear();
  for (QLineEdit* c : resultados_) c->clear();
  txtLatitud_->setFocus();
}

void frmPenman::Reporte() {
  std::array<std::string, 22> textos;
  // Taken from the boxes, so results that were cleared after a change of entry reach the report as
  // empty texts.
  for (std::size_t k = 0; k < textos.size(); ++k) textos[k] = S(resultados_[k]->text());
  // The shared data count is left alone: this screen has no grid.
  const std::int16_t antes = NumDatos;
  ReportePantalla r(windowTitle(), antes);
  if (r.Fallo()) return;
  r.Texto(Q(CuerpoReportePenman(Entrada(), textos)));
}

}  // namespace pluvi
