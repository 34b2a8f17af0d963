/*
 * Runs the shared areal screen with the isohyet method, supplying its name and texts.
 */
#include "app/precipitation/frmIsoyeta.h"

namespace pluvi {

frmIsoyeta::frmIsoyeta(QWidget* parent)
    : PantallaAreal({MetodoAreal::Isoyetas, "frmIsoyeta", "Ingreso de los pares de datos de las estaciones:",
                     "Resultado método de isoyetas:"},
                    parent) {}

}  // namespace pluvi
