#pragma once
// The frame of the three monthly evapotranspiration screens (Thornthwaite,
// water balance, Blaney-Criddle): the data grid of twelve months, the
// latitude boxes, the latitude tables read on loading, the result grid, the
// graph of the months, the button frames with the data files, and the steps
// every calculation starts with.
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "app/pantalla/BotonesParametros.h"
#include "app/comun/TablasResultados.h"
#include "app/comun/TextoQt.h"
#include "core/statistics/PantallasParametros.h"
#include "core/evapotranspiration/TablasLatitud.h"
#include "core/evapotranspiration/Thornthwaite.h"
#include "app/pantalla/PantallaGrid.h"

namespace pluvi {

class Grafico;
struct BotonesParametros;

class PantallaMensual : public PantallaGrid {
  Q_OBJECT
 public:
  // `latitudes`: the degree items of cobLatitud; `tablas`: the tables the
  // screen reads; `mensajeMeses`: CargarMatrices' refusal of fewer than 12
  // months; `colorGrafico`: the graph's background.
  PantallaMensual(const QString& nombre, const QStringList& latitudes, std::vector<TablaLatitudId> tablas,
                  const char* mensajeMeses, bool conPrecipitacion, int colorGrafico, QWidget* parent);

  // Grid and result grid set up, tables read (a missing or short table is
  // named in a message), results and flag cleared.
  void Cargar() override;

  // The data files' procedures.
  virtual void InicializarDistri() = 0;
  virtual void LimpiarDatos() = 0;
  void LimpiarGrafico();
  // Reads the twelve months of the grid (pending editor text first); shows
  // the screen's message for fewer than 12 rows. NumDatos is set.
  DatosMensuales CargarMatrices();

  bool Calculado() const { return calculado_; }
  GridIngreso* Grid() const { return grid_; }
  Grafico* Grafico1() const { return Graph1_; }
  QTableWidget* Resultados() const { return grddis_; }
  // The table as read on loading.
  const TablaLatitud* Tabla(TablaLatitudId id) const;

 protected:
  // Places the latitude frame below the data grid, the button frames along
  // the bottom, under everything already placed, and ties the action and
  // file buttons; call at the end of the constructor.
  void MontarComunes(int anchoZona);
  QLabel* EtiquetaAzul(const char* nombre, const QString& texto, int x, int y, int ancho = 0);
  // Latitude key, the rows of the screen's tables, refusals shown.
  std::optional<std::map<TablaLatitudId, ValoresMes>> ElegirFilas();
  // The graph of one or two monthly series over the points 0..11.
  void GraficarMeses(const std::vector<std::pair<QString, std::array<double, 12>>>& series);
  // The shared opening of Calcular: tables, latitude, grid. Nothing when a
  // refusal was shown.
  struct Entrada {
    DatosMensuales datos;
    std::map<TablaLatitudId, ValoresMes> filas;
  };
  std::optional<Entrada> PrepararCalculo();
  // Data-grid rows as the report copies them: rows 1..min(n, 12).
  FilasTexto DatosReporte(int columnas) const;
  // The result rows of a calculation into grddis, from row 1, in one pass.
  template <class Filas>
  void EscribirResultados(const Filas& filas) {
    grddis_->setUpdatesEnabled(false);
    int f = 1;
    for (const auto& fila : filas) {
      int c = 0;
      for (const auto& texto : fila) FijarTextoTabla(grddis_, f, c++, Q(texto));
      ++f;
    }
    grddis_->setUpdatesEnabled(true);
  }
  // The report: the drawn graph copied, the pending entry committed, the
  // common opening and the body that `cuerpo` writes from the controls.
  void EscribirReporte(const std::function<std::string()>& cuerpo);
  QString TextoLatitud() const;

  virtual void Calcular() = 0;
  virtual void Graficar() = 0;
  void Limpiar();

  QComboBox* cobLatitud_ = nullptr;
  QComboBox* cobLatitudNS_ = nullptr;
  QTableWidget* grddis_ = nullptr;
  Grafico* Graph1_ = nullptr;
  bool calculado_ = false;

 private:
  std::vector<TablaLatitudId> idTablas_;
  std::vector<TablaLatitud> tablas_;
  const char* mensajeMeses_;
  bool conPrecipitacion_;
  int colorGrafico_;
  QWidget* Frame1_ = nullptr;
};

}  // namespace pluvi
