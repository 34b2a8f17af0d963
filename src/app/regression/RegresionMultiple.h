#pragma once
// The multiple-regression frame: the screens of two and three independent
// variables. Linear and potential equations in grdecua, evaluated for typed
// X values by the two options of the frame "Aplicar ecuación:".
#include <QString>
#include <QStringList>

#include "app/regression/PantallaRegresion.h"

class QLineEdit;
class QRadioButton;

namespace pluvi {

struct ConfiguracionMultiple {
  int variables = 2;            // independent variables: 2 or 3
  QString ingreso;              // caption above the data grid
  QStringList nombres;          // column 0 of the two equation rows
  QString opcionLineal, opcionPotencial;
  QString faltaX;               // refusal of an empty X box
  int anchoEcuacion = 3500;     // twips of the equation column
  // The two equations of ordinary data at their longest (calendar years as X1).
  QStringList muestrasEcuacion;
  int xMarco = 7440, anchoMarco = 4200;
};

class RegresionMultiple : public PantallaRegresion {
  Q_OBJECT
 public:
  RegresionMultiple(const QString& nombre, const ConfiguracionMultiple& config, QWidget* parent = nullptr);

  void Cargar() override;
  void Reporte() override;
  void IniciarResto() override;

  // Event handlers.
  void Calcular();
  void Evaluar(bool potencial);
  void LimpiarDatos();

 private:
  ConfiguracionMultiple config_;
  std::vector<QLineEdit*> txtvxx_;
  QLineEdit* txtvyy_ = nullptr;
  QRadioButton* optLineal_ = nullptr;
  QRadioButton* optPotencial_ = nullptr;
};

}  // namespace pluvi
