/*
 * Shows a sorted series in a two-column result table with its label. Filling and showing are
 * separate: Llenar rebuilds the rows without changing visibility, and Filas reads the texts back
 * from the cells, so it works on a hidden grid too. Both widgets belong to `padre`, which deletes
 * them.
 */
#include "app/comun/VistaOrdenada.h"

#include "app/comun/Colocacion.h"
#include "app/comun/TablasResultados.h"
#include "app/comun/TextoQt.h"
#include "core/statistics/Estadistica.h"

namespace pluvi {

VistaOrdenada::VistaOrdenada(QWidget* padre, int xGrid, int yGrid, int xEtiqueta, int yEtiqueta,
                             bool etiquetaNegrita) {
  lblOrdenado_ = new QLabel(QStringLiteral("Datos ordenados:"), padre);
  lblOrdenado_->setObjectName("lblOrdenado");
  lblOrdenado_->setStyleSheet(etiquetaNegrita ? "color: blue; font-weight: bold;" : "color: blue;");
  Colocar(lblOrdenado_, xEtiqueta, yEtiqueta);
  grdorden_ = CrearTablaResultados(padre, "grdorden");
  Colocar(grdorden_, xGrid, yGrid, 2415, 3615);
  IniciarGridOrdenado(0);
  lblOrdenado_->hide();
  grdorden_->hide();
}

void VistaOrdenada::MostrarGrid() {
  lblOrdenado_->show();
  grdorden_->show();
}

void VistaOrdenada::OcultarGrid() {
  lblOrdenado_->hide();
  grdorden_->hide();
}

void VistaOrdenada::IniciarGridOrdenado(int n) {
  // Room for 14 rows is kept whatever n is, so the grid's size does not change with the series.
  FormatearTabla(grdorden_, {QString::fromUtf8("N°"), "X"}, {700, 1800}, n, 14, true);
}

void VistaOrdenada::Llenar(const std::vector<double>& ordenada) {
  const auto filas = FilasOrdenadas(ordenada);
  // Painting stays off until the rows are written, so the emptied grid does not flash.
  grdorden_->setUpdatesEnabled(false);
  IniciarGridOrdenado(static_cast<int>(filas.size()));
  for (int r = 1; r <= static_cast<int>(filas.size()); ++r) {
    FijarTextoTabla(grdorden_, r, 0, Q(filas[r - 1][0]));
    FijarTextoTabla(grdorden_, r, 1, Q(filas[r - 1][1]));
  }
  grdorden_->setUpdatesEnabled(true);
}

FilasTexto VistaOrdenada::Filas() const { return FilasDeTabla(grdorden_, grdorden_->rowCount(), 2); }

void VistaOrdenada::LlenarOrdenando(const std::vector<double>& serie, std::vector<double>& ordenada) {
  // The caller's vector is overwritten and left sorted, while `serie` keeps its order if it is a
  // different vector.
  ordenada = serie;
  OrdenarSerie(ordenada);
  Llenar(ordenada);
}

}  // namespace pluvi
