/*
 * Sets up the multiple regression screen for two independent variables, that is, trios of data.
 * Configurar fills in the count, texts and widths, and the constructor hands them to
 * RegresionMultiple, which supplies the behaviour.
 */
#include "app/regression/frmRegMul2Var.h"

namespace pluvi {
namespace {

ConfiguracionMultiple Configurar() {
  ConfiguracionMultiple c;
  c.variables = 2;
  c.ingreso = QStringLiteral("Ingreso de los tríos de datos:");
  c.nombres = {QStringLiteral("Lineal Múltiple"), QStringLiteral("Potencial Múltiple")};
  c.opcionLineal = QStringLiteral("con correlación lineal múltiple");
  c.opcionPotencial = QStringLiteral("con correlación potencial múltiple");
  c.faltaX = QStringLiteral("Ingresar un valor adecuado para X1 y X2");
  c.anchoEcuacion = 4200;
  // Linear first and potential second, the same order as nombres.
  c.muestrasEcuacion = {QStringLiteral("Y = -000000.0000 +000.0000 *X1 +000.0000 *X2"),
                        QStringLiteral("Y= 0.000000E-000*X1^(+000.0000) *X2^(+00.0000)")};
  c.xMarco = 7440;
  c.anchoMarco = 4200;
  return c;
}

}  // namespace

frmRegMul2Var::frmRegMul2Var(QWidget* parent)
    : RegresionMultiple(QStringLiteral("frmRegMul2Var"), Configurar(), parent) {}

}  // namespace pluvi
