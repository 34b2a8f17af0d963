/*
 * Describes the normal distribution fitting screen as configuration data for AjusteDistribucion.
 * Configurar pairs location and scale boxes for ordinary and linear moments, and the constructor
 * passes the finished value on.
 */
#include "app/distributions/frmDisNormal.h"

namespace pluvi {
namespace {

ConfiguracionAjuste Configurar() {
  ConfiguracionAjuste c;
  c.tipo = TipoDistribucion::Normal;
  c.grupoParametros = QStringLiteral("Parámetros distribución normal:");
  // The pointers select the same two Parametros members for both methods; the MetodoAjuste value
  // decides whose result a box stands for.
  c.cajas = {{"txtux", "De localización (Xm):", MetodoAjuste::Ordinario, &Parametros::ubicacion},
             {"txtsx", "De escala (S):", MetodoAjuste::Ordinario, &Parametros::escala},
             {"txtmedial", "Media  lineal (Xl):", MetodoAjuste::Lineal, &Parametros::ubicacion},
             {"txtsl", "Des. Estandar (S l):", MetodoAjuste::Lineal, &Parametros::escala}};
  c.titulo3 = QStringLiteral("F(Z) Ordinario");
  c.titulo4 = QStringLiteral("F(Z) Mom Lineal");
  c.cabecera3 = QStringLiteral("F(Z) Ordinario ");
  c.cabecera4 = QStringLiteral("F(Z) Mom Lineal ");
  c.tituloGrafico = QStringLiteral("Distribución normal");
  c.veredicto.nombre = "Normal";
  c.reglaParametros = 55;
  c.tituloParametros = QStringLiteral("Parámetros de la distribución normal:");
  // Rows with an empty second string are headings or spacing; the others name a box declared in
  // cajas and must stay in step with it. No falloNoPositivo is set in this function, since a
  // normal variable may be zero or negative.
  c.lineasParametros = {{"Con momentos ordinarios:", ""},
                        {"Parámetro de localización (Xm)= ", "txtux"},
                        {"Parámetro de escala (S)= ", "txtsx"},
                        {"", ""},
                        {"Con momentos lineales:", ""},
                        {"Media lineal (Xl)= ", "txtmedial"},
                        {"Desviación estándar lineal (Sl)= ", "txtsl"}};
  return c;
}

}  // namespace

frmDisNormal::frmDisNormal(QWidget* parent)
    : AjusteDistribucion(QStringLiteral("frmDisNormal"), Configurar(), parent) {}

}  // namespace pluvi
