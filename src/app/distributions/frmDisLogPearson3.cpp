#include "frmDisLogPearson3.h"

namespace pluvi {
namespace {

ConfiguracionAjuste Configurar() {
  ConfiguracionAjuste c;
  c.tipo = TipoDistribucion::LogPearson3;
  c.grupoParametros = QStringLiteral("Parámetros distribución LogPearson3:");
  c.encabezadoOrdinario = QStringLiteral("Momentos ordinarios:");
  c.encabezadoLineal = QStringLiteral("Momentos lineales:");
  c.cajas = {{"txtxo", "De posición (x0):", MetodoAjuste::Ordinario, &Parametros::x0},
             {"txtgamma", "De forma (gamma):", MetodoAjuste::Ordinario, &Parametros::forma},
             {"txtbeta", "De escala (beta):", MetodoAjuste::Ordinario, &Parametros::escala},
             {"txtxol", "De posición (x0l):", MetodoAjuste::Lineal, &Parametros::x0},
             {"txtgammal", "De forma (gammal):", MetodoAjuste::Lineal, &Parametros::forma},
             {"txtbetal", "De escala (betal):", MetodoAjuste::Lineal, &Parametros::escala}};
  c.tituloGrafico = QStringLiteral("Distribución log-Pearson tipo 3");
  c.veredicto.nombre = "Log-Pearson tipo 3";
  c.veredicto.mascaraDelta = "#####0.0####";
  c.veredicto.mascaraTabular = "###0.0###";
  c.veredicto.incorrectoOrdinario =
      "Los parámetros: Xo, gamma y ß calculada por momentos ordinarios, son incorrectos, por lo que los datos no "
      "se ajustan a la distribución Log-Pearson tipo 3";
  c.veredicto.incorrectoLineal =
      "Los parámetros: Xo, gamma y ß calculada por momentos lineales, son incorrectos, por lo que los datos no se "
      "ajustan a la distribución Log-Pearson tipo 3";
  c.mascaraT = QStringLiteral("###0.0");
  c.mascaraP = QStringLiteral("###.0#");
  c.reglaParametros = 65;
  c.tituloParametros = QStringLiteral("Los 3 parámetros de la distribución Log-Pearson tipo 3:");
  c.lineasParametros = {{"Con momentos ordinarios:", ""},
                        {"Parámetro de localización (Xo)= ", "txtxo"},
                        {"Parámetro de forma (gamma)= ", "txtgamma"},
                        {"Parámetro de escala (beta)= ", "txtbeta"},
                        {"", ""},
                        {"Con momentos lineales:", ""},
                        {"Parámetro de localización (Xol)= ", "txtxol"},
                        {"Parámetro de forma (gammal)= ", "txtgammal"},
                        {"Parámetro de escala (betal)= ", "txtbetal"}};
  c.incorrectoOrdinario = QString::fromStdString(c.veredicto.incorrectoOrdinario);
  c.incorrectoLineal = QString::fromStdString(c.veredicto.incorrectoLineal);
  c.leyendas = {QStringLiteral("Teo"), QStringLiteral("Ord"), QStringLiteral("ML")};
  c.falloDatos = {QStringLiteral("Sus datos no se ajustan a la distribución log-Pearson tipo 3. Guarde sus datos y "
                                 "pruebe ajustar con otra distribución "),
                  QStringLiteral("Mensaje de error"), QMessageBox::Information};
  c.falloNoPositivo = c.falloDatos;
  c.negativaOrdinario = QStringLiteral(
      "Para los parámetros: Xo y ß la variable reducida y, por momentos ordinarios, es negativa, por lo que por "
      "lo que no se puede calcular su probabilidad");
  c.negativaLineal = QStringLiteral(
      "Para los parámetros: Xo y ß la variable reducida y, por momentos lineales, es negativa, por lo que por lo "
      "que no se puede calcular su probabilidad");
  return c;
}

}  // namespace

frmDisLogPearson3::frmDisLogPearson3(QWidget* parent)
    : AjusteDistribucion(QStringLiteral("frmDisLogPearson3"), Configurar(), parent) {}

}  // namespace pluvi
