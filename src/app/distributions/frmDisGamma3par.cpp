/*
 * Supplies the three-parameter Gamma screen with its settings, including the refusal texts for
 * parameter sets that do not fit. ConfiguracionGamma3par builds the whole configuration by value,
 * and the constructor passes it with the screen's name to AjusteDistribucion.
 */
#include "app/distributions/frmDisGamma3par.h"

namespace pluvi {

// Kept out of an unnamed namespace because the header declares it for use elsewhere. Each call
// returns a separate object, so a caller may alter its copy without affecting this screen, but an
// edit here reaches every caller that does not override the field.
ConfiguracionAjuste ConfiguracionGamma3par() {
  ConfiguracionAjuste c;
  c.tipo = TipoDistribucion::Gamma3;
  c.grupoParametros = QStringLiteral("Parámetros distribución Gamma 3 par:");
  c.encabezadoOrdinario = QStringLiteral("Momentos ordinarios:");
  c.encabezadoLineal = QStringLiteral("Momentos lineales:");
  // Three boxes per method, in the order position, shape, scale. The names ending in l belong to
  // linear moments and share their Parametros member with the ordinary box, as txtxo and txtxol do
  // with x0.
  c.cajas = {{"txtxo", "De posición (x0):", MetodoAjuste::Ordinario, &Parametros::x0},
             {"txtgamma", "De forma (gamma):", MetodoAjuste::Ordinario, &Parametros::forma},
             {"txtbeta", "De escala (beta):", MetodoAjuste::Ordinario, &Parametros::escala},
             {"txtxol", "De posición (x0l):", MetodoAjuste::Lineal, &Parametros::x0},
             {"txtgammal", "De forma (gammal):", MetodoAjuste::Lineal, &Parametros::forma},
             {"txtbetal", "De escala (betal):", MetodoAjuste::Lineal, &Parametros::escala}};
  c.tituloGrafico = QStringLiteral("Distribución Gamma 3 parámetros");
  c.veredicto.nombre = "Gamma de 3 parámetros";
  c.veredicto.mascaraDelta = "#####0.0####";
  c.veredicto.mascaraTabular = "###0.0###";
  // These two texts belong to the verdict. The calculators have their own pair, set further down
  // in c itself, so a change of wording has to be made in both places.
  c.veredicto.incorrectoOrdinario =
      "Los parámetros: Xo, gamma y ß calculada por momentos ordinarios, son incorrectos, por lo que los datos no "
      "se ajustan a la distribución gamma de 3 parámetros";
  c.veredicto.incorrectoLineal =
      "Los parámetros: Xo, gamma y ß calculada por momentos lineales, son incorrectos, por lo que los datos no se "
      "ajustan a la distribución gamma de 3 parámetros";
  c.mascaraT = QStringLiteral("###0.0");
  c.mascaraP = QStringLiteral("###.0#");
  c.reglaParametros = 65;
  c.tituloParametros = QStringLiteral("Los 3 parámetros de la distribución Gamma:");
  c.lineasParametros = {{"Con momentos ordinarios:", ""},
                        {"Parámetro de localización (Xo)= ", "txtxo"},
                        {"Parámetro de forma (gamma)= ", "txtgamma"},
                        {"Parámetro de escala (beta)= ", "txtbeta"},
                        {"", ""},
                        {"Con momentos lineales:", ""},
                        {"Parámetro de localización (Xol)= ", "txtxol"},
                        {"Parámetro de forma (gammal)= ", "txtgammal"},
                        {"Parámetro de escala (betal)= ", "txtbetal"}};
  c.incorrectoOrdinario =
      QStringLiteral("Los datos no se ajustan a la distribución Gamma de 3 parámetros, con momentos ordinarios");
  c.incorrectoLineal =
      QStringLiteral("Los datos no se ajustan a la distribución Gamma de 3 parámetros, con momentos lineales");
  // The reduced variable is conventionally y = (x - x0) / beta, and the Gamma distribution has no
  // values below y = 0. With x0 = 10 and beta = 2, an input of x = 8 gives y = -1, which calls for
  // this refusal.
  c.negativaOrdinario = QStringLiteral(
      "Para los parámetros: Xo y ß la variable reducida y, por momentos ordinarios, es negativa, por lo que por "
      "lo que no se puede calcular su probabilidad");
  c.negativaLineal = QStringLiteral(
      "Para los parámetros: Xo y ß la variable reducida y, por momentos lineales, es negativa, por lo que por lo "
      "que no se puede calcular su probabilidad");
  return c;
}

frmDisGamma3par::frmDisGamma3par(QWidget* parent)
    : AjusteDistribucion(QStringLiteral("frmDisGamma3par"), ConfiguracionGamma3par(), parent) {}

}  // namespace pluvi
