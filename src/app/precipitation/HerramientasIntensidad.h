#pragma once
// The tools every maximum-intensity screen builds on its fitted equation
// Imáx = K·T^m·D^n: the equation grid grdecua, the design intensity for a
// typed T and D (frame "Calcular Imáx de diseño:"), the intensity table
// grdImaxTD for D = 10…120 min and T = 5/10/20/50 years with its button
// "Cálculo valores I,D,T", the graph of that table and the report lines of
// those pieces. The screen places the controls and owns its "&Graficar".
#include <QObject>
#include <QString>
#include <array>
#include <optional>
#include <string>

#include "core/precipitation/AjusteIDT.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace pluvi {

class Grafico;
class ReportePantalla;

struct OpcionesIntensidad {
  int anchoColumnaT = 900;   // width in twips of the four T columns of grdImaxTD
  int altoTituloEcua = 340;  // height in twips of the equation grid's title row
  // "&Graficar" is disabled by LimpiarDatos (and enabled by the table).
  bool limpiarDeshabilitaGraficar = true;
  // "&Graficar" is disabled by LimpiarGrafico as well.
  bool limpiarGraficoDeshabilitaGraficar = false;
};

class HerramientasIntensidad : public QObject {
  Q_OBJECT
 public:
  // The design frame and the equation grid go on `pagina1`; the table, its
  // button and the graph on `pagina2`.
  HerramientasIntensidad(QWidget* pagina1, QWidget* pagina2, QPushButton* bGraficar,
                         OpcionesIntensidad opciones = {});

  // A completed fit: its equation for the table and the design intensity, row
  // 1 of the equation grid, and the focus to the return-period box.
  void FijarAjuste(const EcuacionIDT& e, const std::array<std::string, 4>& filaEcuacion);
  bool AjusteRealizado() const { return ajusteRealizado_; }
  bool TablaRealizada() const { return tabla_.has_value(); }
  const EcuacionIDT& Ecuacion() const { return ecuacion_; }

  // Clearing procedures the screens and their file loaders run.
  void InicializarEcua();
  void InicializarImaxTD();
  void LimpiarGrafico();
  // Empties the design boxes, clears both flags.
  void LimpiarDatos();
  // Empties the three design boxes only.
  void IniciarResto();
  // Clears the fit-done flag only.
  void LimpiarAjuste() { ajusteRealizado_ = false; }
  // Everything computed from the fit goes (equation, table, graph, design
  // intensity): the screen's inputs changed.
  void LimpiarResultados();

  // The three tools.
  void CalcularTabla();
  void IntensidadDiseno();
  void Graficar();

  // Report pieces: the design intensity under its heading ("Para T: …")
  // followed by the table; the intensity table's title row and its twelve
  // rows of centred cells.
  void ReporteDisenoYTabla(ReportePantalla& r) const;
  void ReporteTabla(ReportePantalla& r) const;
  // A table row's cells centred in fields of 18 characters, as the reports
  // of these screens write them.
  static QString FilaCentrada(const QTableWidget* t, int fila, int columnas);

  QGroupBox* MarcoDiseno() const { return fraDiseno_; }
  QLineEdit* txtvT() const { return txtvT_; }
  QLineEdit* txtvD() const { return txtvD_; }
  QLineEdit* txtvI() const { return txtvI_; }
  QPushButton* bImax() const { return bImax_; }
  QTableWidget* grdecua() const { return grdecua_; }
  QTableWidget* grdImaxTD() const { return grdImaxTD_; }
  QPushButton* bCalPreviosIDT() const { return bCalPreviosIDT_; }
  QLabel* lblTabla() const { return lblTabla_; }
  Grafico* Graph1() const { return Graph1_; }

 private:
  OpcionesIntensidad opciones_;
  QPushButton* bGraficar_;
  QGroupBox* fraDiseno_;
  QLineEdit *txtvT_, *txtvD_, *txtvI_;
  QPushButton* bImax_;
  QTableWidget* grdecua_;
  QTableWidget* grdImaxTD_;
  QPushButton* bCalPreviosIDT_;
  QLabel* lblTabla_;
  Grafico* Graph1_;

  EcuacionIDT ecuacion_;
  bool ajusteRealizado_ = false;
  std::optional<TablaIDT> tabla_;
};

}  // namespace pluvi
