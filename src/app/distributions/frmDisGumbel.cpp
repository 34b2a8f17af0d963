/*
 * Supplies the Gumbel screen with its distribution, captions, parameter boxes and report lines.
 * Configurar starts from the defaults of ConfiguracionAjuste and changes only what differs, so the
 * failure messages stay the common ones.
 */
#include "app/distributions/frmDisGumbel.h"

namespace pluvi {
namespace {

ConfiguracionAjuste Configurar() {
  ConfiguracionAjuste c;
  c.tipo = TipoDistribucion::Gumbel;
  c.grupoParametros = QStringLiteral("Parámetros distribución Gumbel:");
  // Position goes to ubicacion and scale to escala, once per method; swapping two member pointers
  // would still compile, since both are double members of Parametros.
  c.cajas = {{"txtmodau", "De posición (µ):", MetodoAjuste::Ordinario, &Parametros::ubicacion},
             {"txtalfa", "De escala (alfa):", MetodoAjuste::Ordinario, &Parametros::escala},
             {"txtmodaul", "De posición (µl):", MetodoAjuste::Lineal, &Parametros::ubicacion},
             {"txtalfal", "De escala (alfal):", MetodoAjuste::Lineal, &Parametros::escala}};
  c.tituloGrafico = QStringLiteral("Distribución Gumbel");
  c.veredicto.nombre = "Gumbel";
  c.mascaraT = QStringLiteral("###0.0");
  c.reglaParametros = 55;
  c.tituloParametros = QStringLiteral("Parámetros de la distribución Gumbel:");
  c.lineasParametros = {{"Con momentos ordinarios:", ""},
                        {"Parámetro de posición (µ)= ", "txtmodau"},
                        {"Parámetro de escala (alfa)= ", "txtalfa"},
                        {"", ""},
                        {"Con momentos lineales:", ""},
                        {"Parámetro de posición (µl)= ", "txtmodaul"},
                        {"Parámetro de escala (alfal)= ", "txtalfal"}};
  return c;
}

}  // namespace

// Configurar runs as an argument, before the base is constructed, so it has to remain independent
// of the screen object.
frmDisGumbel::frmDisGumbel(QWidget* parent)
    : AjusteDistribucion(QStringLiteral("frmDisGumbel"), Configurar(), parent) {}

}  // namespace pluvi
