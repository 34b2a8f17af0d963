/*
 * Builds the about window in code and keeps at most one reachable through Mostrar. The constructor
 * sets a white, fixed-size window with the picture, the descriptive text and the close button,
 * placed in twips converted for this widget. Closing deletes the window, so the next Mostrar
 * builds a new one. The close button also brings the main window back.
 */
#include "app/shell/frmacerc.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "app/shell/frmPluvinora.h"
#include "app/plataforma/Iconos.h"
#include "app/plataforma/Twips.h"
#include "app/plataforma/Ventanas.h"

namespace pluvi {

frmacerc::frmacerc() : QWidget(nullptr, Qt::Window) {
  setObjectName("frmacerc");
  // Deletion on close is what empties the pointer kept in Mostrar; without it a closed window
  // would stay in memory and be shown again.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Acerca de Pluvinora para Windows"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  setFixedSize(TwipsAPixeles(8025, this), TwipsAPixeles(8355, this));
  QFont f = font();
  f.setBold(true);
  setFont(f);

  auto* dibujo = new QLabel(this);
  dibujo->setObjectName("imgLogo");
  // Keeping the aspect ratio fits the picture inside 7500 by 2800 twips, so one side may come out
  // shorter than that.
  dibujo->setPixmap(FondoPrincipal().scaled(TwipsAPixeles(7500, this), TwipsAPixeles(2800, this),
                                            Qt::KeepAspectRatio, Qt::SmoothTransformation));
  dibujo->move(TwipsAPixeles(260, this), TwipsAPixeles(240, this));

  auto* texto = new QLabel(this);
  texto->setObjectName("lblDescripcion");
  texto->setWordWrap(true);
  texto->setText(QStringLiteral(
      "Pluvinora 2 es un programa para los cálculos hidrológicos y estadísticos de la ingeniería de "
      "recursos hídricos: parámetros estadísticos, ajuste de distribuciones, regresión, series "
      "sintéticas, intensidad de lluvia, precipitación areal, aforos, caudales de diseño, "
      "evapotranspiración y balance hídrico.\n\n"
      "Desarrollado por el equipo de Pluvinora como programa libre para ingenieros y estudiantes.\n\n"
      "Versión 2.0"));
  texto->setGeometry(TwipsAPixeles(360, this), TwipsAPixeles(3300, this), TwipsAPixeles(7300, this),
                     TwipsAPixeles(3700, this));

  auto* cerrar = new QPushButton(IconoDibujado("salir"), QStringLiteral("&Cerrar"), this);
  cerrar->setObjectName("bsalir");
  cerrar->setGeometry(TwipsAPixeles(5880, this), TwipsAPixeles(7320, this), TwipsAPixeles(1455, this),
                      TwipsAPixeles(855, this));
  // Only this button leads back to the main window: closing from the title bar does not run this
  // code.
  connect(cerrar, &QPushButton::clicked, this, [this] {
    close();
    frmPluvinora::Mostrar();
  });
  move(TwipsAPixeles(1125, this), TwipsAPixeles(945, this));
}

// The QPointer turns null when the window is deleted, so a stale address is not reused after a
// close.
frmacerc* frmacerc::Mostrar() {
  static QPointer<frmacerc> w;
  if (!w) w = new frmacerc();
  TraerAlFrente(w);
  return w;
}

}  // namespace pluvi
