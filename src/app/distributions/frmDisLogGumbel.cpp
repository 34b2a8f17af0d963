/*
 * Supplies the log-Gumbel screen with its settings and passes them to AjusteDistribucion. The
 * boxes use the same names and Parametros members as the plain Gumbel screen; the distribution
 * type, the texts and the message for non-positive data set it apart.
 */
#include "app/distributions/frmDisLogGumbel.h"

namespace pluvi {
namespace {

ConfiguracionAjuste Configurar() {
  ConfiguracionAjuste c;
  c.tipo = TipoDistribucion::LogGumbel;
  c.grupoParametros = QStringLiteral("Parámetros distribución logGumbel:");
  c.cajas = {{"txtmodau", "De posición (µ):", MetodoAjuste::Ordinario, &Parametros::ubicacion},
             {"txtalfa", "De escala (alfa):", MetodoAjuste::Ordinario, &Parametros::escala},
             {"txtmodaul", "De posición (µl):", MetodoAjuste::Lineal, &Parametros::ubicacion},
             {"txtalfal", "De escala (alfal):", MetodoAjuste::Lineal, &Parametros::escala}};
  c.tituloGrafico = QStringLiteral("Distribución log-Gumbel");
  c.veredicto.nombre = "logGumbel";
  c.mascaraT = QStringLiteral("###0.0");
  c.reglaParametros = 60;
  c.tituloParametros = QStringLiteral("Parámetros de la distribución logGumbel:");
  // Each box named here must exist in cajas above, so renaming txtmodau, for example, means
  // changing both lists.
  c.lineasParametros = {{"Con momentos ordinarios:", ""},
                        {"Parámetro de posición (µ)= ", "txtmodau"},
                        {"Parámetro de escala (alfa)= ", "txtalfa"},
                        {"", ""},
                        {"Con momentos lineales:", ""},
                        {"Parámetro de posición (µl)= ", "txtmodaul"},
                        {"Parámetro de escala (alfal)= ", "txtalfal"}};
  // A logarithm exists only for values above zero, hence a message of its own. By default this
  // field is a copy of falloDatos made when c is constructed; assigning it replaces text, title
  // and icon together and leaves falloDatos as it was for other data errors.
  c.falloNoPositivo = {QStringLiteral("Para esta distribución, los valores de la serie no pueden ser iguales a 0, "
                                      "¡Corregir valores¡"),
                       QStringLiteral("Mensaje de error"), QMessageBox::Information};
  return c;
}

}  // namespace

frmDisLogGumbel::frmDisLogGumbel(QWidget* parent)
    : AjusteDistribucion(QStringLiteral("frmDisLogGumbel"), Configurar(), parent) {}

}  // namespace pluvi
