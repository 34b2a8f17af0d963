/*
 * Builds the rainfall-intensity inputs and result boxes on a tab page and moves values between
 * them and the calculation. Duracion supplies the duration, either typed by the user or derived
 * from L and H, and CapturarT supplies T; both return nothing once they have refused the input
 * with a message. The finished texts come back through MostrarResultados, which also hands the
 * intensity to the linked flow tab. A change in the watched input frames empties those results
 * again, so shown results match the shown inputs.
 */
#include "app/maxflows/DatosIntensidad.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <algorithm>

#include "app/comun/FiltroNumerico.h"
#include "app/comun/Ilustraciones.h"
#include "app/comun/Avisos.h"
#include "app/comun/Botones.h"
#include "app/comun/Colocacion.h"
#include "app/comun/LecturaCajas.h"
#include "app/comun/TextoQt.h"
#include "app/comun/VigiaEntradas.h"
#include "core/statistics/PantallasParametros.h"
#include "app/maxflows/PestanaCaudal.h"
#include "app/maxflows/PiezasPestanas.h"
#include "app/grid/GridIngreso.h"
#include "core/grid/TextoNumero.h"
#include "core/maxflows/CaudalMaximo.h"
#include "app/plataforma/Mensajes.h"
#include "app/plataforma/Twips.h"
#include "core/precipitation/DyckPeschke.h"
#include "core/shell/Compartido.h"

namespace pluvi {

using namespace pestanas;

DatosIntensidad::DatosIntensidad(QWidget* pagina, const PosicionesDatosIntensidad& p) : QObject(pagina) {
  auto* fra = Marco(pagina, "fraDatosI", QStringLiteral("Datos:"), p.xDatos, p.yDatos, 5500, 1560);
  Etiqueta(fra, QStringLiteral("Distancia al punto más alejado (L):"), 120, 330);
  txtLi_ = Caja(fra, "txtLi", 3600, 300, 1100);
  Etiqueta(fra, QStringLiteral("m"), 4800, 330);
  Etiqueta(fra, QStringLiteral("Desnivel (H):"), 120, 750);
  txtHi_ = Caja(fra, "txtHi", 3600, 720, 1100);
  Etiqueta(fra, QStringLiteral("m"), 4800, 750);
  Etiqueta(fra, QStringLiteral("Período de retorno (T):"), 120, 1170);
  txtTi_ = Caja(fra, "txtTi", 3600, 1140, 1100);
  Etiqueta(fra, QStringLiteral("años"), 4800, 1170);

  auto* frame4 = Marco(pagina, "Frame4", QStringLiteral("La duración es conocida ?"), p.xDuracion,
                       p.yDuracion, 5500, 780);
  optDuracionAdiNo_ = BotonOpcion(frame4, "optDuracionAdiNo", QStringLiteral("No"), 240, 360);
  optDuracionAdiSi_ = BotonOpcion(frame4, "optDuracionAdiSi", QStringLiteral("Sí"), 1200, 360);
  txtDuracionAdi_ = Caja(frame4, "txtDuracionAdi", 2400, 330, 1100);
  lblDuracionAdi_ = Etiqueta(frame4, QStringLiteral("min"), 3600, 360, "lblDuracionAdi");
  // The toggled handlers are connected further down, so this choice runs none of them and the box
  // and its unit must be hidden by hand.
  optDuracionAdiNo_->setChecked(true);
  txtDuracionAdi_->hide();
  lblDuracionAdi_->hide();

  bcalcularI_ = BotonPantalla(pagina, "bcalcularI", QStringLiteral("Calcular I"),
                              QStringLiteral("Calcular la intensidad máxima de diseño"));
  Colocar(bcalcularI_, p.xBoton, p.yBoton, 1500, 450);

  // Labels beside their boxes, or above them (wrapped) in a narrow frame.
  const bool apilado = p.anchoResultados < 6000;
  auto* res = Marco(pagina, "fraResultadoI", QStringLiteral("Resultados:"), p.xResultados,
                    p.yResultados, p.anchoResultados, apilado ? 2100 : 1000);
  // Builds one result row and returns its box. When stacked, y is the top of the label and the box
  // sits 500 lower: the second row starts at 1150, its box at 1650, inside a frame 2100 high. Side
  // by side, y is the top of the box.
  auto fila = [&](const char* nombre, const QString& etiqueta, const QString& unidad, int y) {
    QLabel* l = Etiqueta(res, etiqueta, 120, y + 30);
    QLineEdit* c;
    if (apilado) {
      l->setWordWrap(true);
      Colocar(l, 120, y, p.anchoResultados - 240, 480);
      c = Caja(res, nombre, 120, y + 500, 1100);
      Etiqueta(res, unidad, 1320, y + 530);
    } else {
      c = Caja(res, nombre, 3900, y, 1100);
      Etiqueta(res, unidad, 5100, y + 30);
    }
    c->setReadOnly(true);
    return c;
  };
  txttci_ = fila("txttci", QStringLiteral("Tiempo de concentración ó duración (tc):"), QStringLiteral("min"), 270);
  txtImaxi_ = fila("txtImaxi", QStringLiteral("Intensidad máxima (I):"), QStringLiteral("mm/hr"),
                   apilado ? 1150 : 630);

  FiltroNumerico::Instalar(txtLi_, txtHi_);
  FiltroNumerico::Instalar(txtHi_, txtTi_);
  FiltroNumerico::Instalar(txtTi_);
  FiltroNumerico::Instalar(txtDuracionAdi_);
  // tc and I belong to the L, H, T and duration shown.
  vigia_ = new VigiaEntradas(this, [this] { MostrarResultados({}, {}); });
  // The results frame is left out of the watch because the callback itself writes there.
  vigia_->Vigilar({fra, frame4});

  // A switch between the two options toggles both buttons, so each handler ignores the signal for
  // being turned off. Choosing Sí always starts from an empty box, even if a duration was typed
  // earlier.
  connect(optDuracionAdiSi_, &QRadioButton::toggled, this, [this](bool si) {
    if (!si) return;
    txtDuracionAdi_->clear();
    txtDuracionAdi_->show();
    lblDuracionAdi_->show();
    txtDuracionAdi_->setFocus();
  });
  connect(optDuracionAdiNo_, &QRadioButton::toggled, this, [this](bool no) {
    if (!no) return;
    // Hiding a focused widget makes Qt pass the focus on to another one, so it is first moved to
    // the option just chosen.
    if (txtDuracionAdi_->hasFocus()) optDuracionAdiNo_->setFocus();
    txtDuracionAdi_->hide();
    lblDuracionAdi_->hide();
  });
}

std::optional<double> DatosIntensidad::Duracion() {
  if (optDuracionAdiSi_->isChecked()) {
    if (Vacia(txtDuracionAdi_, QStringLiteral("Ingresar un valor adecuado para la duración D ó tc"),
              kTituloError, QMessageBox::Information, false))
      return std::nullopt;
    return ValorCaja(txtDuracionAdi_);
  }
  if (Vacia(txtLi_, QStringLiteral("Ingresar un valor adecuado para la distancia L"), kTituloError,
            QMessageBox::Information, false))
    return std::nullopt;
  // A value too small for a float becomes 0 in this conversion; for H, the zero test below then
  // refuses it too.
  const float L = static_cast<float>(ValorCaja(txtLi_));
  if (Vacia(txtHi_, QStringLiteral("Ingresar un valor adecuado para el desnivel H"), kTituloError,
            QMessageBox::Information, false))
    return std::nullopt;
  const float H = static_cast<float>(ValorCaja(txtHi_));
  if (H == 0) {
    MostrarMensaje(QStringLiteral("El valor para el desnivel H no puede ser 0"), kTituloError);
    txtHi_->setFocus();  // the typed H stays, selected, for the user to correct
    txtHi_->selectAll();
    return std::nullopt;
  }
  // H = 0 has already had its own message, so an empty result here gets the general notice.
  const auto tc = TiempoConcentracion(L, H);
  if (!tc) {
    MostrarAviso(AvisoDatosInadecuados());
    return std::nullopt;
  }
  return tc;
}

std::optional<float> DatosIntensidad::CapturarT() {
  if (Vacia(txtTi_, QStringLiteral("Ingresar un valor adecuado para el período de retorno T"),
            kTituloError, QMessageBox::Information, false))
    return std::nullopt;
  return static_cast<float>(ValorCaja(txtTi_));
}

// The cursor goes to the source of the refused duration: the typed box, or L when it was computed.
void DatosIntensidad::RechazarDuracion(const AvisoCalculo& aviso) {
  MostrarAviso(aviso);
  (optDuracionAdiSi_->isChecked() ? txtDuracionAdi_ : txtLi_)->setFocus();
}

void DatosIntensidad::VaciarT() {
  // A refused T stays as typed, selected, for the user to correct.
  txtTi_->setFocus();
  txtTi_->selectAll();
}

// The duration option and its typed text are kept; only L, H, T and the results are emptied.
void DatosIntensidad::Limpiartextbox() {
  for (QLineEdit* c : {txtLi_, txtHi_, txtTi_}) c->clear();
  MostrarResultados({}, {});
  txtLi_->setFocus();
}

// Checking an already checked button emits no toggled signal, so that case hides the box directly;
// otherwise the handler does it.
void DatosIntensidad::ElegirNo() {
  if (optDuracionAdiNo_->isChecked()) {
    txtDuracionAdi_->hide();
    lblDuracionAdi_->hide();
  } else {
    optDuracionAdiNo_->setChecked(true);
  }
}

void DatosIntensidad::Foco() {
  // Focus moves to L before ElegirNo runs, so the handler no longer finds it in the duration box
  // and does not pull it to the No option.
  txtLi_->setFocus();
  // A visit to the tab is no input: the known duration's text stays (hidden)
  // and so do the results computed from it.
  vigia_->SinCambio([this] { ElegirNo(); });
}

void DatosIntensidad::MostrarResultados(const QString& tc, const QString& imax) {
  txttci_->setText(tc);
  txtImaxi_->setText(imax);
  // Empty text is passed on as well, so clearing here also withdraws the intensity from the flow
  // tab. Without a linked tab only the boxes change.
  if (caudal_) caudal_->FijarIntensidad(imax);
}

// Shows tc alone; the intensity box and the flow tab keep what they had.
void DatosIntensidad::MostrarDuracion(const QString& tc) { txttci_->setText(tc); }

TextosIntensidad DatosIntensidad::Textos() const {
  return {S(txtTi_->text()), S(txttci_->text()), S(txtImaxi_->text())};
}

}  // namespace pluvi
