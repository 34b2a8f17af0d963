/*
 * Holds the inputs of the design flow and the box that shows it, and keeps track of whether that
 * result still belongs to the inputs on display. C and the area arrive through
 * FijarCoeficienteYArea and the intensity through FijarIntensidad, or the user types them.
 * Calcular checks the boxes, computes the text of Q and records it through evaluados_ together
 * with its inputs. Textos asks the same object before it states Q in a report. The slope box
 * exists for Mac Math alone, so a null txtsp_ marks the rational method throughout.
 */
#include "app/maxflows/PestanaCaudal.h"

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
#include "app/comun/Colocacion.h"
#include "app/comun/EnlaceEvaluados.h"
#include "app/comun/LecturaCajas.h"
#include "app/comun/TextoQt.h"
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

// ===================================================================== Q

PestanaCaudal::PestanaCaudal(QWidget* pagina, MetodoCaudal metodo) : QObject(pagina), metodo_(metodo) {
  const bool mac = metodo == MetodoCaudal::MacMath;
  auto* frame1 = Marco(pagina, "Frame1", QStringLiteral("Datos para calcular Q:"), 600, 480, 8400,
                       mac ? 3000 : 2500);
  int y = 360;
  // Adds one row and moves y down by 480, so the order of the calls is the order on the screen.
  // With the slope row the boxes stand at 360, 840, 1320 and 1800; without it the last one is at
  // 1320.
  auto fila = [&](const char* nombre, const QString& etiqueta, const QString& unidad) {
    Etiqueta(frame1, etiqueta, 240, y + 30);
    QLineEdit* c = Caja(frame1, nombre, 3600, y, 1400);
    if (!unidad.isEmpty()) Etiqueta(frame1, unidad, 5100, y + 30);
    y += 480;
    return c;
  };
  if (mac) txtsp_ = fila("txtsp", QStringLiteral("Pendiente cauce (S):"), QStringLiteral("o/oo"));
  txtcq_ = fila("txtcq", mac ? QStringLiteral("Coeficiente (C):") : QStringLiteral("Coeficiente C:"), {});
  txtaq_ = fila("txtaq", mac ? QStringLiteral("Área cuenca (A):") : QStringLiteral("Área cuenca:"),
                QStringLiteral("has"));
  txtiq_ = fila("txtiq", QStringLiteral("Intensidad máxima (I):"), QStringLiteral("mm/hr"));
  // y already points past the last row, so the note sits 360 below the top of the intensity box:
  // at 2160 on Mac Math, at 1680 on the rational screen.
  Etiqueta(frame1,
                        QStringLiteral("para una duración igual al tiempo de concentración y un "
                                       "período de retorno T"),
                        240, y - 120, "lblMensajeI", "color: red;");

  auto* frame5 = Marco(pagina, "Frame5", QStringLiteral("Resultado:"), 9600, 480, 4800, 1100);
  Etiqueta(frame5, QStringLiteral("Q máximo:"), 240, 420);
  txtqmax_ = Caja(frame5, "txtqmax", 1500, 390, 1800);
  txtqmax_->setReadOnly(true);
  Etiqueta(frame5, QStringLiteral("m3/s"), 3450, 420);
  // The basin, its outlet and the formula, under the result.
  Colocar(CrearIlustracion(pagina, "Picture1", mac ? Dibujo::CuencaMacMath : Dibujo::CuencaRacional), 9600, 1800,
          4800, 3600);

  // Enter follows the rows from top to bottom. The intensity box has no next box here; its filter
  // is kept so that FijarDestinoIntensidad can give it one.
  if (txtsp_) FiltroNumerico::Instalar(txtsp_, txtcq_);
  FiltroNumerico::Instalar(txtcq_, txtaq_);
  FiltroNumerico::Instalar(txtaq_, txtiq_);
  filtroIq_ = FiltroNumerico::Instalar(txtiq_);
  // Q belongs to the inputs shown, typed or copied from the other tabs; the
  // copied intensity belongs to the intensity tab's inputs.
  evaluados_ = new EnlaceEvaluados(this, {txtsp_, txtcq_, txtaq_, txtiq_, txtqmax_});
}

// Calcular records Q against this list and Textos checks it against the same list, so both must go
// on using it. The slope is left out when there is no such box.
std::vector<QLineEdit*> PestanaCaudal::EntradasQ() const {
  std::vector<QLineEdit*> e{txtcq_, txtaq_, txtiq_};
  if (txtsp_) e.push_back(txtsp_);
  return e;
}

void PestanaCaudal::FijarDestinoIntensidad(QWidget* destino) { filtroIq_->FijarDestino(destino); }

// Refuses empty boxes first, then values RevisarDatosCaudal objects to, then a result that has no
// text. A refusal returns before Q is written.
void PestanaCaudal::Calcular() {
  if (Vacia(txtcq_, QStringLiteral("Ingresar un valor adecuado para C"), kTituloDatoInadecuado)) return;
  if (Vacia(txtaq_, QStringLiteral("Ingresar un valor adecuado para el área"), kTituloDatoInadecuado)) return;
  if (Vacia(txtiq_, QStringLiteral("Ingresar un valor adecuado para la Imáx"), kTituloDatoInadecuado)) return;
  if (txtsp_ &&
      Vacia(txtsp_, QStringLiteral("Ingresar un valor adecuado para la pendiente"), kTituloDatoInadecuado))
    return;
  // The rational method has no slope box and passes 0.0 in its place.
  const double c = ValorCaja(txtcq_), i = ValorCaja(txtiq_), a = ValorCaja(txtaq_), sp = txtsp_ ? ValorCaja(txtsp_) : 0.0;
  const RevisionCaudal revision = RevisarDatosCaudal(metodo_, c, i, a, sp);
  if (MostrarAviso(revision.aviso)) {
    // The focus goes to the box the check names; C is the fallback when it names none of the other
    // three.
    QLineEdit* caja = txtcq_;
    if (revision.caja == CajaCaudal::Area) caja = txtaq_;
    if (revision.caja == CajaCaudal::Intensidad) caja = txtiq_;
    if (revision.caja == CajaCaudal::Pendiente && txtsp_) caja = txtsp_;
    caja->setFocus();
    return;
  }
  const auto q = TextoCaudal(metodo_, c, i, a, sp);
  if (!q) {
    MostrarAviso(AvisoDatosInadecuados());
    return;
  }
  // The text is written inside the callback, so that the change to the result box is made as part
  // of the evaluation and tied to its inputs.
  evaluados_->Evaluar(EntradasQ(), txtqmax_, [&] {
    txtqmax_->setText(Q(*q));
    return true;
  });
}

void PestanaCaudal::Limpiar() {
  for (QLineEdit* c : {txtcq_, txtaq_, txtiq_, txtqmax_}) c->clear();
  if (txtsp_) txtsp_->clear();
  Foco();
}

void PestanaCaudal::Foco() { (txtsp_ ? txtsp_ : txtcq_)->setFocus(); }

// Replaces whatever the two boxes held, typed values included.
void PestanaCaudal::FijarCoeficienteYArea(const QString& c, const QString& area) {
  txtcq_->setText(c);
  txtaq_->setText(area);
}

void PestanaCaudal::FijarIntensidad(const QString& i) {
  // An empty text means the intensity tab has no result now, not that the intensity is an empty
  // value to be copied.
  if (i.isEmpty()) {
    evaluados_->VaciarEvaluado(txtiq_);
    return;
  }
  // Evaluated from the intensity tab's inputs, none of them a box here.
  evaluados_->Evaluar(std::vector<QLineEdit*>{}, txtiq_, [&] {
    txtiq_->setText(i);
    return true;
  });
}

// The texts are handed over as shown, without parsing. On the rational method the slope is an
// empty string, and so is Q when it does not belong to the current inputs.
TextosCaudal PestanaCaudal::Textos() const {
  // An intensity shown is typed or the copy of the intensity tab's result
  // (which goes with that tab's inputs); Q is stated only beside the inputs
  // it was computed from.
  const bool q = evaluados_->EvaluadoDe(txtqmax_, EntradasQ());
  return {txtsp_ ? S(txtsp_->text()) : std::string(), S(txtcq_->text()), S(txtaq_->text()),
          S(txtiq_->text()), q ? S(txtqmax_->text()) : std::string()};
}

}  // namespace pluvi
