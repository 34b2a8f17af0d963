/*
 * Runs the shared areal screen with the arithmetic mean method, supplying just its name and two
 * texts.
 */
#include "app/precipitation/frmPromArit.h"

namespace pluvi {

frmPromArit::frmPromArit(QWidget* parent)
    : PantallaAreal({MetodoAreal::PromedioAritmetico, "frmPromArit", "Ingreso de las precipitaciones de las estaciones:",
                     "Resultado método del promedio aritmético:"},
                    parent) {}

}  // namespace pluvi
