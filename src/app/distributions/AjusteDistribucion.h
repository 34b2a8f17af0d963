#pragma once
// The distribution-fitting frame: the window shared by the eight fitting
// screens. It lays out the data-entry grid, the result grid, the parameter
// boxes, the method and significance options, the verdict, the four design
// calculators, the graph and the report; each screen hands it a
// ConfiguracionAjuste with its distribution, texts, masks and messages.
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

#include "core/distributions/CalculoAjuste.h"
#include "app/pantalla/Pantalla.h"
#include "app/pantalla/RegistroPantallas.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace pluvi {

class EnlaceEvaluados;

class GridIngreso;
class Grafico;

// A parameter box of the screen.
struct CajaParametro {
  QString nombre;      // objectName (txtux, txtgamma...)
  QString etiqueta;    // label beside it
  MetodoAjuste metodo;
  double Parametros::*campo;
};

// A line of the report's parameter section: the text, followed by the text
// of a box when `caja` names one.
struct LineaParametro {
  QString texto;
  QString caja;
};

struct MensajeAjuste {
  QString texto;
  QString titulo;
  QMessageBox::Icon icono = QMessageBox::Information;
};

struct ConfiguracionAjuste {
  TipoDistribucion tipo = TipoDistribucion::Normal;
  QString grupoParametros;              // caption of the parameter group
  QString encabezadoOrdinario = QStringLiteral("Con momentos ordinarios:");
  QString encabezadoLineal = QStringLiteral("Con momentos lineales:");
  std::vector<CajaParametro> cajas;
  // Result-grid columns 3 and 4 and the report table's header pieces of
  // columns 3 to 5; most screens show the fitted probability G(Y).
  QString titulo3 = QStringLiteral("G(Y) Ordinario");
  QString titulo4 = QStringLiteral("G(Y) Mom Lineal");
  QString cabecera3 = QStringLiteral("G(Y) Ordinario ");
  QString cabecera4 = QStringLiteral("G(Y) Mom Lineal ");
  QString cabecera5 = QStringLiteral("Delta ");
  // Graph series legends: empirical, ordinary and linear-moment fits.
  QStringList leyendas = {QStringLiteral("Exp"), QStringLiteral("Ord"), QStringLiteral("ML")};
  QString tituloGrafico;
  TextosVeredicto veredicto;
  QString mascaraQ = QStringLiteral("#####0.#0");
  QString mascaraT = QStringLiteral("###.0");
  QString mascaraP = QStringLiteral("###.#0");
  // Report parameter section: a title between two rules of `reglaParametros`.
  int reglaParametros = 55;
  QString tituloParametros;
  std::vector<LineaParametro> lineasParametros;
  // Failure policy of the calculation.
  MensajeAjuste falloDatos{QStringLiteral("Ingresar datos adecuadamente "), QStringLiteral("Mensaje de error"),
                           QMessageBox::Information};
  MensajeAjuste falloNoPositivo = falloDatos;
  // Calculator refusals of an incorrect set and of a negative reduced variable.
  QString incorrectoOrdinario, incorrectoLineal;
  QString negativaOrdinario, negativaLineal;
  // Title and icon of a refusal of an input outside the calculator's domain.
  QString tituloFueraDominio = QStringLiteral("Mensaje de Error");
  QMessageBox::Icon iconoFueraDominio = QMessageBox::Critical;
  // A failed calculation clears the calculated flag, so that the calculators
  // and the graph refuse instead of answering from the previous series
  // (log-Pearson); otherwise the last completed calculation stays in force.
  bool falloAnulaCalculo = false;
};

// Working values of a fitting screen while its window is open; closing the
// screen discards them and the next showing starts afresh.
struct EstadoAjuste : EstadoPantalla {
  int numValores = 0;                     // data count as last read from the grid
  std::vector<double> serieX;             // values as last read
  std::optional<ResultadoAjuste> ultimo;  // last completed calculation
  bool calculado = false;
};

class AjusteDistribucion : public Pantalla {
  Q_OBJECT
 public:
  AjusteDistribucion(const QString& nombre, const ConfiguracionAjuste& config, QWidget* parent = nullptr);

  void Cargar() override;
  void Reporte() override;

  // Procedures the data-file and spreadsheet buttons run (found by name).
  Q_INVOKABLE bool CargarMatrices();   // false when the grid holds more values than the series
  Q_INVOKABLE void InicializarDistri();
  Q_INVOKABLE void LimpiarDatos();     // the fit and what it evaluated; typed values stay
  Q_INVOKABLE void LimpiarGrafico();
  Q_INVOKABLE void IniciarGrid();

  GridIngreso* Grid() const { return grid_; }
  EstadoAjuste& Estado() const;
  const ConfiguracionAjuste& Configuracion() const { return config_; }

  // Event handlers (public so that tests and other screens may run them).
  void Calcular();
  void Graficar();
  void Limpiar();
  void CalcularQ();
  void CalcularT();
  void CalcularPmenor();
  void CalcularPmayor();

 private:
  enum class Calculadora { Q, T, Pmenor, Pmayor };
  void EjecutarCalculadora(Calculadora c);
  void Rechazar(Calculadora c, Rechazo motivo, MetodoAjuste metodo);
  MetodoAjuste MetodoSeleccionado() const;
  NivelSignificacion NivelSeleccionado() const;
  QLineEdit* Caja(const QString& nombre) const;
  void Construir();
  void MostrarResultado(const ResultadoAjuste& r);

  QString nombre_;
  ConfiguracionAjuste config_;
  GridIngreso* grid_ = nullptr;
  QTableWidget* grddis_ = nullptr;
  Grafico* graph_ = nullptr;
  QRadioButton* optOrdinario_ = nullptr;
  QRadioButton* optMomentoLi_ = nullptr;
  QRadioButton* opt020_ = nullptr;
  QRadioButton* opt010_ = nullptr;
  QRadioButton* opt005_ = nullptr;
  QRadioButton* opt001_ = nullptr;
  QLabel* lblAjuste_ = nullptr;
  QLabel* lblmensaje_ = nullptr;
  QLineEdit* txtxq_ = nullptr;
  QLineEdit* txtxt_ = nullptr;
  QLineEdit* txtxp_ = nullptr;
  std::vector<QLineEdit*> cajas_;
  // The evaluation boxes hold either a typed value or a result the fit in
  // force computed from another of them; a change of that box, or another
  // fit (method, series, level, load, calculation), clears the result and
  // keeps what was typed.
  EnlaceEvaluados* evaluados_ = nullptr;
};

}  // namespace pluvi
