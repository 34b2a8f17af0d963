#pragma once
// The tab "Cálculo de C": runoff groups and their weighted coefficient.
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
#include "app/maxflows/PestanaCaudal.h"

class QComboBox;
class QLineEdit;
class QTableWidget;
class QWidget;

namespace pluvi {

// "Cálculo de C"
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

}  // namespace pluvi
