/*
 * Sets up the polynomial regression screen for degree 3 by passing the settings from Configurar to
 * RegresionPolinomial.
 */
#include "app/regression/frmRegPoli3Gra.h"

#include "core/regression/RegresionPantallas.h"

namespace pluvi {
namespace {

ConfiguracionPolinomio Configurar() {
  ConfiguracionPolinomio c;
  c.grado = 3;
  c.nombre = QStringLiteral("Polinomio 3er grado");
  c.anchosEcuacion = {1800, 5400, 700, 700, 800};
  c.muestraEcuacion = QStringLiteral("Y = -000000000000.0000 +000000000.0000 * X +000000.0000 * X ^2+000.0000 * X ^3");
  // The capacity has its own constant for degree 3, so it must change along with grado.
  c.capacidad = kCapacidadPolinomio3;
  c.restoFijaEtiqueta = false;
  return c;
}

}  // namespace

frmRegPoli3Gra::frmRegPoli3Gra(QWidget* parent)
    : RegresionPolinomial(QStringLiteral("frmRegPoli3Gra"), Configurar(), parent) {}

}  // namespace pluvi
