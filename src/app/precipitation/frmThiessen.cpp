/*
 * Runs the shared areal screen with the Thiessen method, supplying its name and two texts.
 */
#include "app/precipitation/frmThiessen.h"

namespace pluvi {

frmThiessen::frmThiessen(QWidget* parent)
    : PantallaAreal({MetodoAreal::Thiessen, "frmThiessen", "Ingreso de los pares de datos de las estaciones:",
                     "Resultado método de Thiessen:"},
                    parent) {}

}  // namespace pluvi
