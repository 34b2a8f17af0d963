/*
 * Sets up the polynomial regression screen for degree 2 by passing the settings from Configurar to
 * RegresionPolinomial.
 */
#include "app/regression/frmRegPoli2Gra.h"

#include "core/regression/RegresionPantallas.h"

namespace pluvi {
namespace {

ConfiguracionPolinomio Configurar() {
  ConfiguracionPolinomio c;
  c.grado = 2;
  c.nombre = QStringLiteral("Polinomio 2° grado");
  c.anchosEcuacion = {1750, 4200, 1050, 1050, 1050};
  c.muestraEcuacion = QStringLiteral("Y = -000000000.0000 +000000.0000 * X +000.0000 * X ^2");
  // The capacity belongs to this degree, so grado and this constant have to change together.
  c.capacidad = kCapacidadPolinomio2;
  c.restoFijaEtiqueta = true;
  return c;
}

}  // namespace

frmRegPoli2Gra::frmRegPoli2Gra(QWidget* parent)
    : RegresionPolinomial(QStringLiteral("frmRegPoli2Gra"), Configurar(), parent) {}

}  // namespace pluvi
