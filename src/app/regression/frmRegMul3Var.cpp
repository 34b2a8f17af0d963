/*
 * Sets up the multiple regression screen for three independent variables, that is, quartets of
 * data. Configurar fills in the count, texts and widths, and the constructor hands them to
 * RegresionMultiple, which supplies the behaviour.
 */
#include "app/regression/frmRegMul3Var.h"

namespace pluvi {
namespace {

ConfiguracionMultiple Configurar() {
  ConfiguracionMultiple c;
  c.variables = 3;
  c.ingreso = QStringLiteral("Ingreso de los cuartetos de datos:");
  c.nombres = {QStringLiteral("Lineal"), QStringLiteral("Potencial")};
  c.opcionLineal = QStringLiteral("correlación lineal múltiple");
  c.opcionPotencial = QStringLiteral("correlación potencial múltiple");
  c.faltaX = QStringLiteral("Ingresar un valor adecuado para X1 , X2 y X3");
  c.anchoEcuacion = 5600;
  // Linear first and potential second, as in nombres, each with an X3 term.
  c.muestrasEcuacion = {QStringLiteral("Y = -000000.0000 +000.0000 * X1 +000.0000 * X2+000.0000 * X3"),
                        QStringLiteral("Y = 0.000000E-000 *X1^(+000.0000) *X2^(+00.0000)* X3^(+00.0000)")};
  c.xMarco = 8640;
  c.anchoMarco = 3300;
  return c;
}

}  // namespace

frmRegMul3Var::frmRegMul3Var(QWidget* parent)
    : RegresionMultiple(QStringLiteral("frmRegMul3Var"), Configurar(), parent) {}

}  // namespace pluvi
