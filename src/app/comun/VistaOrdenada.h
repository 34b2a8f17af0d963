#pragma once
#include <QLabel>
#include <QTableWidget>
#include <vector>

#include "core/statistics/PantallasParametros.h"

namespace pluvi {

// The sorted-series view behind "&Ordenar": the label "Datos ordenados:" and
// the read-only grid grdorden. It starts hidden and with no data rows.
class VistaOrdenada {
 public:
  // (x, y) of the grid and of the label, in twips.
  VistaOrdenada(QWidget* padre, int xGrid, int yGrid, int xEtiqueta, int yEtiqueta,
                bool etiquetaNegrita);

  void MostrarGrid();
  void OcultarGrid();
  // Lays the grid out for n values and writes the sorted series.
  void Llenar(const std::vector<double>& ordenada);
  // Sorts a copy of the series into `ordenada` and writes it.
  void LlenarOrdenando(const std::vector<double>& serie, std::vector<double>& ordenada);
  // Its rows as the report writes them.
  FilasTexto Filas() const;

  QTableWidget* Tabla() const { return grdorden_; }
  QLabel* Etiqueta() const { return lblOrdenado_; }

 private:
  void IniciarGridOrdenado(int n);
  QTableWidget* grdorden_;
  QLabel* lblOrdenado_;
};

}  // namespace pluvi
