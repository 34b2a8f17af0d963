/*
 * Derives the log-Pearson type 3 fitting screen from the three-parameter gamma configuration.
 * Configurar takes that configuration as its base, replaces the distribution type, wording,
 * legends and failure handling, and the constructor gives the result to AjusteDistribucion.
 */
#include "app/distributions/frmDisLogPearson3.h"

#include "app/distributions/frmDisGamma3par.h"

namespace pluvi {
namespace {

ConfiguracionAjuste Configurar() {
  // Whatever is not assigned below, such as cajas and lineasParametros, comes from the gamma
  // screen, so a change made there reaches this one as well.
  ConfiguracionAjuste c = ConfiguracionGamma3par();
  c.tipo = TipoDistribucion::LogPearson3;
  c.grupoParametros = QStringLiteral("Parámetros distribución LogPearson3:");
  c.tituloGrafico = QStringLiteral("Distribución log-Pearson tipo 3");
  c.veredicto.nombre = "Log-Pearson tipo 3";
  c.veredicto.incorrectoOrdinario =
      "Los parámetros: Xo, gamma y ß calculada por momentos ordinarios, son incorrectos, por lo que los datos no "
      "se ajustan a la distribución Log-Pearson tipo 3";
  c.veredicto.incorrectoLineal =
      "Los parámetros: Xo, gamma y ß calculada por momentos lineales, son incorrectos, por lo que los datos no se "
      "ajustan a la distribución Log-Pearson tipo 3";
  c.tituloParametros = QStringLiteral("Los 3 parámetros de la distribución Log-Pearson tipo 3:");
  // These copies must follow the veredicto assignments above; taken earlier, they would carry the
  // gamma wording. fromStdString decodes UTF-8, which the accented letters and ß depend on.
  c.incorrectoOrdinario = QString::fromStdString(c.veredicto.incorrectoOrdinario);
  c.incorrectoLineal = QString::fromStdString(c.veredicto.incorrectoLineal);
  c.leyendas = {QStringLiteral("Teo"), QStringLiteral("Ord"), QStringLiteral("ML")};
  c.falloDatos = {QStringLiteral("Sus datos no se ajustan a la distribución log-Pearson tipo 3. Guarde sus datos y "
                                 "pruebe ajustar con otra distribución "),
                  QStringLiteral("Mensaje de error"), QMessageBox::Information};
  // Non-positive values get the same notice as data that do not fit, so falloDatos has to be
  // complete before this copy.
  c.falloNoPositivo = c.falloDatos;
  c.falloAnulaCalculo = true;
  return c;
}

}  // namespace

frmDisLogPearson3::frmDisLogPearson3(QWidget* parent)
    : AjusteDistribucion(QStringLiteral("frmDisLogPearson3"), Configurar(), parent) {}

}  // namespace pluvi
