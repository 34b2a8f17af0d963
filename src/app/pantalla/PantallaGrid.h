#pragma once
// A calculation screen with a data-entry grid: builds the grid's container
// (the window, a page of the tab control SSTab1, or the frame Frame4 on its
// first page) from the screen's grid configuration, and the start-year box on
// the year-labelled screens. Its load procedure sets the grid up.
#include "app/grid/GridIngreso.h"
#include "app/pantalla/Pantalla.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace pluvi {

class PantallaGrid : public Pantalla {
  Q_OBJECT
 public:
  PantallaGrid(const QString& nombre, QWidget* parent = nullptr);
  // Load procedure: start year 0 on the year screens, then the grid set-up.
  void Cargar() override;
  // Start year from the box txtanno; false when there is no box or the year
  // was refused.
  bool CargarannoInicio();

 protected:
  GridIngreso* grid_ = nullptr;  // grdt, txtt, mnuEdicion
  QTabWidget* SSTab1_ = nullptr;
  QGroupBox* Frame4_ = nullptr;
  QLabel* Label5_ = nullptr;      // "Año de inicio:"
  QLineEdit* txtanno_ = nullptr;  // start year of the series
};

}  // namespace pluvi

// A grid screen whose own controls have not been built yet.
#define PLUVI_PANTALLA_GRID(clase)                                      \
  class clase : public ::pluvi::PantallaGrid {                          \
   public:                                                              \
    explicit clase(QWidget* parent = nullptr)                           \
        : ::pluvi::PantallaGrid(QStringLiteral(#clase), parent) {}      \
  };
