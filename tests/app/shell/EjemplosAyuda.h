#pragma once
// The worked examples of the help document, as steps a user takes on a
// screen and the numbers the screen then shows. The help test checks the
// numbers; the readability walk runs the same steps and looks at the texts.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace ejemplos {

// One step of a worked example, as a user does it.
struct Paso {
  enum Tipo { Filas, Texto, Combo, Indice, Clic, Pestana } tipo;
  QString control;
  QString texto;
  std::vector<std::vector<QString>> filas = {};
};

// A number the screen shows: a box (fila 0) or cell (fila, col) of a table
// with data rows from 1.
struct Esperado {
  const char* control;
  int fila;
  int col;
  QString texto;
};

struct Ejemplo {
  const char* pantalla;
  std::vector<Paso> pasos;
  std::vector<Esperado> esperados;
};

// The examples, in the order of the help's contents (a screen may have more
// than one), and one step run on an open screen.
std::vector<Ejemplo> Ejemplos();
void Ejecutar(QWidget* w, const Paso& p);
// The text a number of an example shows on the open screen.
QString Mostrado(QWidget* w, const Esperado& e);

}  // namespace ejemplos
