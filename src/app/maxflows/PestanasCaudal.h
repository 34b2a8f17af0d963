#pragma once
// The three tabs of the rainfall-runoff screens as pieces that each screen
// builds on its own tab pages, with the screen's method as their parameter:
// "Cálculo de Q" (the design flow), "Cálculo de C" (runoff groups and their
// weighted coefficient) and the intensity tab, from province curves or
// recorded trios, or from a Dyck-Peschke analysis of annual 24-hour maxima.
// The tabs meet only through the boxes of "Cálculo de Q". Each piece keeps
// its own state; nothing is shared between screens.
#include <QObject>
#include <QString>
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/comun/SeriePantalla.h"
#include "core/maxflows/CoeficientesEscorrentia.h"
#include "core/maxflows/ReporteCaudal.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QWidget;

namespace pluvi {

class FiltroNumerico;
class GridIngreso;

// ---- "Cálculo de Q"
class PestanaCaudal : public QObject {
  Q_OBJECT
 public:
  PestanaCaudal(QWidget* pagina, MetodoCaudal metodo);

  // "Calc&ular": Q from the boxes as they stand; an empty box is refused.
  void Calcular();
  // "&Limpiar" on this tab.
  void Limpiar();
  // Focus on entering the tab: the slope on Mac Math, else C.
  void Foco();
  // The control Enter in the intensity box leads to ("Calc&ular").
  void FijarDestinoIntensidad(QWidget* destino);
  // Written by the other two tabs.
  void FijarCoeficienteYArea(const QString& c, const QString& area);
  void FijarIntensidad(const QString& i);

  TextosCaudal Textos() const;

 private:
  MetodoCaudal metodo_;
  QLineEdit* txtsp_ = nullptr;  // Mac Math only
  QLineEdit* txtcq_ = nullptr;
  QLineEdit* txtaq_ = nullptr;
  QLineEdit* txtiq_ = nullptr;
  QLineEdit* txtqmax_ = nullptr;
  FiltroNumerico* filtroIq_ = nullptr;
};

// ---- "Cálculo de C"
class PestanaCoeficiente : public QObject {
  Q_OBJECT
 public:
  PestanaCoeficiente(QWidget* pagina, MetodoCaudal metodo, PestanaCaudal* caudal);

  void Agregar();           // "&Agregar"
  void Ponderar();          // "C ponderado"
  void ReiniciarC();        // "&Limpiar" on this tab
  void InicializarTablaC();
  void Foco();              // the group's area box
  // For the screen's loading: no groups, " 1" as the next number, empty table.
  void Iniciar();

  // The group rows as the report copies them, and the two result texts.
  FilasTexto FilasReporte() const;
  std::string TextoCPonderado() const;
  std::string TextoAreaTotal() const;

 private:
  MetodoCaudal metodo_;
  PestanaCaudal* caudal_;
  GruposEscorrentia grupos_;
  QLineEdit* txtgrupo_ = nullptr;
  QLineEdit* txtac_ = nullptr;
  QLineEdit* txts_ = nullptr;
  QComboBox* cboZUrbana_ = nullptr;  // rational only
  QComboBox* cboCobertura_ = nullptr;
  QComboBox* cboTextura_ = nullptr;
  QTableWidget* grdC_ = nullptr;
  QLineEdit* txtCponderado_ = nullptr;
  QLineEdit* txtatotal_ = nullptr;
};

// ---- What both intensity tabs share: L, H and T, the known-duration
// question, the result boxes tc and I, and "Calcular I".
struct PosicionesDatosIntensidad {
  int xDatos, yDatos;          // frame "Datos:"
  int xDuracion, yDuracion;    // frame "La duración es conocida ?"
  int xBoton, yBoton;          // "Calcular I"
  int xResultados, yResultados, anchoResultados;  // frame "Resultados:"
};

class DatosIntensidad : public QObject {
  Q_OBJECT
 public:
  DatosIntensidad(QWidget* pagina, const PosicionesDatosIntensidad& p);

  // D of the calculation: the known duration, or Kirpich's tc from L and H.
  // Nothing after the refusal's message (focus on the box to fill).
  std::optional<double> Duracion();
  // T from its box; nothing after the refusal's message.
  std::optional<float> CapturarT();
  // A design intensity refused past the range of its curve: the message,
  // the focus on the box the duration comes from (known duration, else L).
  void RechazarDuracion(const AvisoCalculo& aviso);
  // T refused after the caller's message: kept, selected and focused.
  void VaciarT();
  // Empties L, H, T, tc and I; focus on L.
  void Limpiartextbox();
  // Chooses "No" (which hides the known-duration box).
  void ElegirNo();
  // Entering the tab: focus on L, then "No".
  void Foco();
  void MostrarResultados(const QString& tc, const QString& imax);
  void MostrarDuracion(const QString& tc);

  QPushButton* bcalcularI() const { return bcalcularI_; }
  TextosIntensidad Textos() const;

 private:
  QLineEdit* txtLi_ = nullptr;
  QLineEdit* txtHi_ = nullptr;
  QLineEdit* txtTi_ = nullptr;
  QRadioButton* optDuracionAdiNo_ = nullptr;
  QRadioButton* optDuracionAdiSi_ = nullptr;
  QLineEdit* txtDuracionAdi_ = nullptr;
  QLabel* lblDuracionAdi_ = nullptr;
  QPushButton* bcalcularI_ = nullptr;
  QLineEdit* txttci_ = nullptr;
  QLineEdit* txtImaxi_ = nullptr;
};

// ---- "Cálculo de I": province curves or a fit on recorded trios.
class PestanaIntensidad : public QObject {
  Q_OBJECT
 public:
  PestanaIntensidad(QWidget* pagina, GridIngreso* grid, PestanaCaudal* caudal);

  void CalcularI();
  // The trios of the grid into the arrays; false when the grid holds more
  // than they take.
  bool CargarMatrices();
  void OcultarEcuacion();
  // "&Limpiar" on this tab.
  void Limpiar();
  void Foco() { datos_->Foco(); }

  OpcionIntensidad Opcion() const;
  // The trio count after a data-file load or a spreadsheet import.
  void FijarNumTrios(int n) { numTrios_ = std::max(n, 0); }
  // The rows of the trios last read, as the report copies them.
  FilasTexto FilasTrios() const;
  TextosIntensidad Textos() const { return datos_->Textos(); }

 private:
  void ElegirProvincias();
  void ElegirRegistros();
  void MostrarEtiquetas();
  void OcultarEtiquetas();

  GridIngreso* grid_;
  PestanaCaudal* caudal_;
  DatosIntensidad* datos_;
  QRadioButton* optRegistros_ = nullptr;
  QRadioButton* optProvincias_ = nullptr;
  QGroupBox* fraProvincias_ = nullptr;
  std::array<QRadioButton*, 6> provincias_{};
  std::array<QLabel*, 3> etiquetas_{};
  QLabel* lblecuacioni_ = nullptr;
  QLineEdit* txtecuacioni_ = nullptr;
  std::vector<double> T_, D_, I_;  // trios of the last reading
  // Trios read by the last reading, load or import (the report's rows).
  int numTrios_ = 0;
};

// ---- "Cálculo de I con Dyck y Peschke".
class PestanaIntensidadDyckPeschke : public QObject {
  Q_OBJECT
 public:
  PestanaIntensidadDyckPeschke(QWidget* pagina, GridIngreso* grid, PestanaCaudal* caudal);

  void CalcularI();
  // The daily maxima of the grid; false when the grid holds more than 1500.
  bool CargarMatrices();
  void InicializarIDT();
  void InicializarEcua();
  // "&Limpiar" on this tab.
  void Limpiar();
  void Foco() { datos_->Foco(); }

  TextosIntensidad Textos() const { return datos_->Textos(); }
  // Rows 1..n of the sorted-intensity table (no more than it has).
  FilasTexto FilasOrdenadas(int n) const;
  std::array<std::string, 4> FilaEcuacion() const;
  const std::vector<double>& Serie() const { return P_; }

 private:
  GridIngreso* grid_;
  PestanaCaudal* caudal_;
  DatosIntensidad* datos_;
  QTableWidget* grdImaxOrdT_ = nullptr;
  QTableWidget* grdecua_ = nullptr;
  std::vector<double> P_;
};

}  // namespace pluvi
