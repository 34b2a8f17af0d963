/*
 * Turns the notices of the calculations into message boxes, converting their texts for Qt and
 * choosing the icon.
 */
#include "app/comun/Avisos.h"

#include "app/comun/TextoQt.h"
#include "app/plataforma/Mensajes.h"

namespace pluvi {

void AvisarCapacidad(int capacidad) {
  const AvisoCalculo a = AvisoCapacidad(capacidad);
  MostrarMensaje(Q(a.texto), Q(a.titulo), QMessageBox::Critical);
}

bool MostrarAviso(const std::optional<AvisoCalculo>& aviso) {
  if (!aviso) return false;
  // The order matters: a notice marked sinIcono shows no icon even when it is also critico.
  MostrarMensaje(Q(aviso->texto), Q(aviso->titulo),
                 aviso->sinIcono ? QMessageBox::NoIcon
                 : aviso->critico ? QMessageBox::Critical
                                  : QMessageBox::Information);
  return true;
}

}  // namespace pluvi
