#pragma once
#include <QPushButton>
#include <QString>
#include <functional>
#include <map>
#include <vector>

#include "app/comun/Colocacion.h"

namespace pluvi {

class GridIngreso;
class Pantalla;

// The two button frames of the three screens: Frame6 (calculate, sort,
// [graph,] clear, print, main menu) and Frame7 "Archivos y resultados:"
// (create, open, spreadsheet, report), and the calculator button between
// them. The common buttons of the screen are moved into them.
struct BotonesParametros {
  QPushButton* bCalcular = nullptr;
  QPushButton* bOrdenar = nullptr;
  QPushButton* bGraficar = nullptr;  // only with conGraficar
  QPushButton* bLimpiar = nullptr;
  QPushButton* bCrear = nullptr;
  QPushButton* bAccesar = nullptr;
  QPushButton* bCargarExcel = nullptr;
};
// The buttons of both frames show their picture above the caption and break
// a long caption between its words. Without `conOrdenar` the frame has no
// "&Ordenar"; `fila` is the top of both frames, in twips.
BotonesParametros MontarBotones(Pantalla* pantalla, QWidget* zona, bool conGraficar,
                                bool conOrdenar = true, int fila = kFilaBotones);

// True when the caption of a frame button, laid out as the button draws it,
// fits inside the button. The frames' buttons carry the property
// "leyendaPartida".
bool LeyendaCabeEnBoton(const QPushButton* boton);

// Ties "&Crear", "&Accesar" and "&Excel" to the data files: the screen's
// clearing procedures by name (which clear its results: they run too when
// the user changes the series), and its series reading for the save
// (`leerSerie` gives the series read from the grid, or null when the grid
// holds more rows than the series can take).
void EnlazarArchivos(Pantalla* pantalla, GridIngreso* grid,
                     std::map<QString, std::function<void()>> procedimientos,
                     std::function<const std::vector<double>*()> leerSerie);

}  // namespace pluvi
