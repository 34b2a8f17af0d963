/*
 * Configures the three-parameter log-normal fitting screen. Configurar builds the whole
 * description as a value and the constructor passes it to AjusteDistribucion, so this screen
 * differs from its siblings in data and not in methods. It works with ordinary moments alone,
 * which leaves the third and fourth columns for Z and F(Z).
 */
#include "app/distributions/frmDisLogNormal3.h"

namespace pluvi {
namespace {

ConfiguracionAjuste Configurar() {
  ConfiguracionAjuste c;
  c.tipo = TipoDistribucion::LogNormal3;
  c.grupoParametros = QStringLiteral("Parámetros distribución log-normal:");
  // The position parameter goes to x0, apart from the ubicacion and escala pair used by the
  // two-parameter screen. With no MetodoAjuste::Lineal entry, the report lines below need no
  // headings per method.
  c.cajas = {{"txtxo", "De posición (xo):", MetodoAjuste::Ordinario, &Parametros::x0},
             {"txtux", "De escala (µy):", MetodoAjuste::Ordinario, &Parametros::ubicacion},
             {"txtsx", "De forma (Sy):", MetodoAjuste::Ordinario, &Parametros::escala}};
  c.titulo3 = QStringLiteral("Z");
  c.titulo4 = QStringLiteral("F(Z)");
  c.cabecera3 = QStringLiteral("           Z  ");
  c.cabecera4 = QStringLiteral("             F(Z)  ");
  c.cabecera5 = QStringLiteral("            Delta ");
  c.leyendas = {QStringLiteral("Exp"), QStringLiteral("Teo")};
  c.tituloGrafico = QStringLiteral("Distribución log-Normal 3 parámetros");
  c.veredicto.nombre = "logNormal 3 parámetros";
  c.reglaParametros = 55;
  c.tituloParametros = QStringLiteral("Parámetros de la distribución lognormal:");
  // The names on the right must match those in cajas, here in the same order.
  c.lineasParametros = {{"Parámetro de posición (xo)= ", "txtxo"},
                        {"Parámetro de escala (µy)= ", "txtux"},
                        {"Parámetro de forma (Sy)= ", "txtsx"}};
  c.falloNoPositivo = {QStringLiteral("Verificar que los datos sean positivos y mayor que 0 ¡ Corregir datos!"),
                       QStringLiteral("Mensaje de Error"), QMessageBox::Information};
  // An unusable value is refused as the screen refuses a flow below xo.
  c.tituloFueraDominio = QStringLiteral("Error");
  c.iconoFueraDominio = QMessageBox::Information;
  return c;
}

}  // namespace

frmDisLogNormal3::frmDisLogNormal3(QWidget* parent)
    : AjusteDistribucion(QStringLiteral("frmDisLogNormal3"), Configurar(), parent) {}

}  // namespace pluvi
