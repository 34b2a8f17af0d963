#pragma once
// The polynomial-regression frame: the screens of the second- and
// third-degree polynomial. One equation in grdecua, evaluated for a typed X,
// and drawn against the pairs.
#include <QString>

#include "app/regression/PantallaRegresion.h"

class QLineEdit;

namespace pluvi {

struct ConfiguracionPolinomio {
  int grado = 2;
  QString nombre;  // column 0 of the equation row
  std::vector<int> anchosEcuacion;
  // The equation of ordinary data at its longest: the help's example over
  // calendar years, one digit more in the highest power.
  QString muestraEcuacion;
  int capacidad = 300;
  // The data-file follow-up resets the evaluation label (the second-degree
  // screen) or leaves it (the third-degree screen).
  bool restoFijaEtiqueta = true;
};

class RegresionPolinomial : public PantallaRegresion {
  Q_OBJECT
 public:
  RegresionPolinomial(const QString& nombre, const ConfiguracionPolinomio& config, QWidget* parent = nullptr);

  void Cargar() override;
  void Reporte() override;
  void IniciarResto() override;

  // Event handlers.
  void Calcular();
  void CalcularY();
  void Graficar();
  void Limpiar() override;

 private:
  ConfiguracionPolinomio config_;
  QLineEdit* txtvxx1_ = nullptr;
  QLineEdit* txtvyy_ = nullptr;
};

}  // namespace pluvi
