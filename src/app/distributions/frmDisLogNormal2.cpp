/*
 * Sets up the two-parameter log-normal fitting screen entirely through data. Configurar fills a
 * ConfiguracionAjuste with the boxes, captions, messages and report lines, and the constructor
 * hands it to AjusteDistribucion. Ordinary and linear moments stand side by side, each with its
 * own scale and shape box.
 */
#include "app/distributions/frmDisLogNormal2.h"

namespace pluvi {
namespace {

ConfiguracionAjuste Configurar() {
  ConfiguracionAjuste c;
  c.tipo = TipoDistribucion::LogNormal2;
  c.grupoParametros = QStringLiteral("Parámetros distribución log-normal:");
  // Each entry joins a box name and caption to the fitting method and the Parametros member it
  // belongs to. ubicacion and escala each appear twice, once per method, so the method is what
  // tells the two boxes apart.
  c.cajas = {{"txtux", "De escala (µy):", MetodoAjuste::Ordinario, &Parametros::ubicacion},
             {"txtsx", "De forma (Sy):", MetodoAjuste::Ordinario, &Parametros::escala},
             {"txtmedial", "De escala (µyl):", MetodoAjuste::Lineal, &Parametros::ubicacion},
             {"txtsl", "De forma (Syl):", MetodoAjuste::Lineal, &Parametros::escala}};
  c.titulo3 = QStringLiteral("F(Z) Ordinario");
  c.titulo4 = QStringLiteral("F(Z) Mom Lineal");
  c.cabecera3 = QStringLiteral("F(Z) Ordinario ");
  c.cabecera4 = QStringLiteral("F(Z) Mom Lineal ");
  c.tituloGrafico = QStringLiteral("Distribución log-Normal 2 parámetros");
  c.veredicto.nombre = "logNormal 2 parámetros";
  c.reglaParametros = 60;
  c.tituloParametros = QStringLiteral("Parámetros de la distribución logNormal:");
  // The second string repeats a box name from cajas, so a box renamed there must be renamed here
  // too. Headings and the blank separator have an empty name.
  c.lineasParametros = {{"Con momentos ordinarios:", ""},
                        {"Parámetro de escala (µy)= ", "txtux"},
                        {"Parámetro de forma (Sy)= ", "txtsx"},
                        {"", ""},
                        {"Con momentos lineales:", ""},
                        {"Parámetro de escala (µyl)= ", "txtmedial"},
                        {"Parámetro de forma (Syl)= ", "txtsl"}};
  c.falloNoPositivo = {QStringLiteral("Para esta distribución, los valores de la serie no pueden ser iguales a 0, "
                                      "¡Corregir valores¡"),
                       QStringLiteral("Mensaje de error"), QMessageBox::Critical};
  return c;
}

}  // namespace

frmDisLogNormal2::frmDisLogNormal2(QWidget* parent)
    : AjusteDistribucion(QStringLiteral("frmDisLogNormal2"), Configurar(), parent) {}

}  // namespace pluvi
