/*
 * Supplies the two-parameter Gamma screen with its distribution, captions, parameter boxes and
 * report lines. Configurar fills a fresh ConfiguracionAjuste and the constructor passes it to
 * AjusteDistribucion, so a field not set here keeps the struct's default.
 */
#include "app/distributions/frmDisGamma2par.h"

namespace pluvi {
namespace {

ConfiguracionAjuste Configurar() {
  ConfiguracionAjuste c;
  c.tipo = TipoDistribucion::Gamma2;
  c.grupoParametros = QStringLiteral("Parámetros distribución Gamma 2 par:");
  // Boxes of both methods point at the same members of Parametros: txtgamma and txtgammal both use
  // forma, and only the MetodoAjuste value tells them apart.
  c.cajas = {{"txtgamma", "De forma (gamma):", MetodoAjuste::Ordinario, &Parametros::forma},
             {"txtbeta", "De escala (beta):", MetodoAjuste::Ordinario, &Parametros::escala},
             {"txtgammal", "De forma (gammal):", MetodoAjuste::Lineal, &Parametros::forma},
             {"txtbetal", "De escala (betal):", MetodoAjuste::Lineal, &Parametros::escala}};
  c.tituloGrafico = QStringLiteral("Distribución Gamma 2 parámetros");
  c.veredicto.nombre = "Gamma de 2 parámetros";
  c.mascaraT = QStringLiteral("###0.0");
  c.reglaParametros = 65;
  c.tituloParametros = QStringLiteral("Los 2 parámetros de la distribución Gamma:");
  // The second string must repeat a box name from cajas; when empty, the line has only its text,
  // so two empty strings give a blank line.
  c.lineasParametros = {{"Con momentos ordinarios:", ""},
                        {"Parámetro de forma (gamma)= ", "txtgamma"},
                        {"Parámetro de escala (beta)= ", "txtbeta"},
                        {"", ""},
                        {"Con momentos lineales:", ""},
                        {"Parámetro de forma (gammal)= ", "txtgammal"},
                        {"Parámetro de escala (betal)= ", "txtbetal"}};
  return c;
}

}  // namespace

frmDisGamma2par::frmDisGamma2par(QWidget* parent)
    : AjusteDistribucion(QStringLiteral("frmDisGamma2par"), Configurar(), parent) {}

}  // namespace pluvi
