#pragma once
// The two flood-frequency screens: annual maximum flows labelled by year
// from a start year, a design return period, and the design flood by the
// Gumbel method or by Nash's method (which also shows its ranked table and
// sums). One class serves both.
#include <QLineEdit>
#include <QTableWidget>
#include <array>
#include <vector>

#include "app/pantalla/PantallaGrid.h"
#include "app/pantalla/RegistroPantallas.h"

class QLabel;

namespace pluvi {

struct EstadoCrecida : EstadoPantalla {
  int n = 0;
  std::vector<double> Q;  // the flows of the last CargarMatrices
};

class PantallaCrecida : public PantallaGrid {
  Q_OBJECT
 public:
  PantallaCrecida(const QString& nombre, bool nash, QWidget* parent = nullptr);

  void Cargar() override;
  // ReporteQmaxGumbel / ReporteQmaxNash.
  void Reporte() override;

  // Procedures the data files run.
  Q_INVOKABLE void InicializarDistri();
  Q_INVOKABLE void InicializarTablaQX();  // Nash only; nothing on Gumbel
  Q_INVOKABLE void LimpiarDatos();
  // Reads n and the flows (also sets NumDatos); false when the grid holds
  // more rows than the capacity or a number past the range of a double.
  Q_INVOKABLE bool CargarMatrices();

  GridIngreso* Grid() const { return grid_; }
  EstadoCrecida& Estado() const;
  bool Nash() const { return nash_; }

 private:
  void Calcular();
  void Limpiar();

  bool nash_;
  QLineEdit* txtTdato_ = nullptr;
  QTableWidget* grddis_ = nullptr;
  QTableWidget* grdTablaQX_ = nullptr;   // Nash
  std::array<QLineEdit*, 5> sumas_{};    // Nash: txtSQ, txtSX, txtSQX, txtSQ2, txtSX2
};

class frmQmaxGumbel : public PantallaCrecida {
 public:
  explicit frmQmaxGumbel(QWidget* parent = nullptr)
      : PantallaCrecida(QStringLiteral("frmQmaxGumbel"), false, parent) {}
};

class frmQmaxNash : public PantallaCrecida {
 public:
  explicit frmQmaxNash(QWidget* parent = nullptr) : PantallaCrecida(QStringLiteral("frmQmaxNash"), true, parent) {}
};

}  // namespace pluvi
