#pragma once
// The two synthetic-series screens of the AR(1) model: a historical annual
// series in, its statistics, the model's parameters and a generated series
// out, with the graphs of both series, the report and the export of the
// generated series to a new workbook. The plain screen models the values,
// the log screen their decimal logarithms; one class serves both.
#include <QLineEdit>
#include <QTableWidget>
#include <array>
#include <vector>

#include "app/pantalla/PantallaGrid.h"
#include "core/regression/ModeloAR1.h"
#include "app/pantalla/RegistroPantallas.h"

namespace pluvi {

class Grafico;

struct EstadoAutoregresivo : EstadoPantalla {
  std::vector<float> SerieX;      // the historical series of the last reading
  int NumValores = 0;
  std::vector<double> generada;   // what grdGenerada shows: G, or 10^G on the log screen
  int NumGenerados = 0;           // N of the last calculation
  bool Calculado = false;
};

class PantallaAutoregresiva : public PantallaGrid {
  Q_OBJECT
 public:
  PantallaAutoregresiva(const QString& nombre, bool logaritmica, QWidget* parent = nullptr);

  void Cargar() override;
  // ReporteAutoregresivo.
  void Reporte() override;

  // Procedures the data files run.
  Q_INVOKABLE void LimpiarGrafico();
  Q_INVOKABLE void IniciarGridGenerado();
  Q_INVOKABLE void LimpiarResultados();
  // Reads the historical series; false after its message (a value not
  // greater than 0, more rows than the capacity).
  Q_INVOKABLE bool CargarMatrices();
  // "Crear Excel": the generated series into a new workbook, opened with the
  // desktop's spreadsheet program.
  void ExportarSerieGenerada();

  GridIngreso* Grid() const { return grid_; }
  EstadoAutoregresivo& Estado() const;
  bool Logaritmica() const { return logaritmica_; }

  // The program's uniform source unless a test sets another.
  static void FijarFuente(FuenteUniforme fuente);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Calcular();
  void Graficar();
  void Limpiar();
  void FijarFilaGenerada(int fila, const QString& etiqueta, const QString& valor);

  bool logaritmica_;
  QLineEdit* txtNgen_ = nullptr;
  std::array<QLineEdit*, 6> historicos_{};  // txtMedia ... txtCurtosis
  std::array<QLineEdit*, 6> generados_{};   // txtMediag ... txtCurtosisg
  std::array<QLineEdit*, 4> modelo_{};      // txtc0, txtc1, txtro1, txts2e
  QTableWidget* grdGenerada_ = nullptr;
  Grafico* Graph1_ = nullptr;  // historical series
  Grafico* Graph2_ = nullptr;  // generated series
  QPushButton* bCalcular_ = nullptr;
};

class frmAutoregresivo : public PantallaAutoregresiva {
 public:
  explicit frmAutoregresivo(QWidget* parent = nullptr)
      : PantallaAutoregresiva(QStringLiteral("frmAutoregresivo"), false, parent) {}
};

class frmAutoregTrans : public PantallaAutoregresiva {
 public:
  explicit frmAutoregTrans(QWidget* parent = nullptr)
      : PantallaAutoregresiva(QStringLiteral("frmAutoregTrans"), true, parent) {}
};

}  // namespace pluvi
