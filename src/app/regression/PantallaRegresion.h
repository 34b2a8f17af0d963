#pragma once
// What the six regression screens share: the data grid with its caption and
// note, the equation grid grdecua, the evaluation frame, the button frames,
// the data-file buttons, the reading of the grid into the screen's series,
// the graph of the pairs and the calculated flag. Each screen adds its
// evaluation boxes, its calculation and its report.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/pantalla/BotonesParametros.h"
#include "core/statistics/PantallasParametros.h"
#include "app/pantalla/PantallaGrid.h"
#include "core/regression/RegresionPantallas.h"
#include "app/pantalla/RegistroPantallas.h"

class QGroupBox;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace pluvi {

class EnlaceEvaluados;
class Grafico;

// Working values of a regression screen while its window is open.
struct EstadoRegresion : EstadoPantalla {
  std::vector<std::vector<double>> columnas;      // grid data columns 1.. as last read
  std::vector<std::vector<double>> coeficientes;  // per equation, last completed calculation
  std::vector<EcuacionPares> pares;               // the pair screens' equations, last completed calculation
  std::array<EcuacionMultiple, 2> multiples;       // the multiple screens' equations, last completed calculation
  PolinomioAjustado polinomio;                     // the polynomial screens' fit, in its scaled form
  // The pairs of the last completed calculation and their fitted Y: the
  // polynomial graph draws them, whatever the grid holds since.
  std::vector<std::vector<double>> columnasCalculo;
  std::vector<double> yCalculada;
  bool calculado = false;
  int N() const { return columnas.empty() ? 0 : static_cast<int>(columnas[0].size()); }
};

// Twips rectangle.
struct Lugar {
  int x = 0, y = 0, ancho = 0, alto = 0;
};

struct DisenoRegresion {
  QString ingreso;  // caption above the data grid
  int capacidad = 1500;
  bool conGraficar = false;
  QString textoLimpiar = QStringLiteral("&Limpiar");
  // Equation grid: titles, widths, data rows, place.
  QStringList titulosEcuacion;
  std::vector<int> anchosEcuacion;
  // Texts each column of the equation grid holds whole from the start, as
  // ordinary data give them (the help's examples, calendar years as X): the
  // grid is that wide when the screen opens, and the evaluation frame stands
  // past it. Longer equations widen the grid up to the frame, then scroll.
  std::vector<QStringList> muestrasEcuacion;
  int filasEcuacion = 1;
  int xEcuacion = 360, yEcuacion = 5160;
  Lugar grafico;  // where the graph stands, when there is one
  QString tituloMarco;  // the evaluation frame
  Lugar marco;
};

// The part of the design the two pair screens share: the pairs grid of 1550
// rows, the graph, and `ecuaciones` rows of "Correlación", "Ecuación", "R",
// "R2".
DisenoRegresion DisenoPares(int ecuaciones);

// The equation grid the multiple and polynomial screens share: "Correlación",
// "Ecuación", "R", "R^2", "Se", the equation column holding `muestras` whole
// and the others their ordinary values from the start.
void EcuacionesConSe(DisenoRegresion& d, const QStringList& muestras);

class PantallaRegresion : public PantallaGrid {
  Q_OBJECT
 public:
  PantallaRegresion(const QString& nombre, const DisenoRegresion& diseno, QWidget* parent = nullptr);

  // Load: the grid set up, the equation grid laid out, nothing calculated.
  void Cargar() override;

  // Procedures the data files run.
  void InicializarEcua();
  virtual void IniciarResto() = 0;
  void LimpiarCalculado() { Estado().calculado = false; }
  // Reads the data rows into the series; false when the grid holds more rows
  // than the screen can take (nothing is changed then).
  bool CargarMatrices();

  EstadoRegresion& Estado() const;
  GridIngreso* Grid() const { return grid_; }

  // "&Limpiar": no data rows, the equation grid empty, the evaluation reset
  // (the values typed too), nothing calculated.
  virtual void Limpiar();

 protected:
  // Results belong to the inputs shown: a change of the data clears the
  // equations, the graph, the calculated flag and the evaluated values; a
  // value typed in the evaluation frame empties what was evaluated from it,
  // and another equation chosen in it empties every evaluated value. Set up
  // once, on the first load, when the screen's own boxes exist.
  void VigilarEntradas();
  // The link of the evaluation frame's boxes: every evaluation runs through
  // it, a new or cleared fit empties what it evaluated (the values typed
  // stay), and the report states X and Y only as a pair it links.
  EnlaceEvaluados& Evaluados();
  // CargarMatrices with the capacity message.
  bool LeerDatos();
  // Writes a completed calculation into grdecua: names in column 0 (left
  // aligned), then equation, R, R² (, Se). The values the former equations
  // evaluated go.
  void MostrarEcuaciones(const QStringList& nombres, const std::vector<std::vector<std::string>>& filas);
  // The checks before an evaluation from one box: the equations calculated
  // (else `sinCalculo`), the result box emptied (when given), a value typed
  // in `entrada` (else `sinValor` and the focus to it). Nothing when
  // refused, else the typed number.
  std::optional<double> LeerEntrada(const QString& sinCalculo, QLineEdit* entrada, QLineEdit* salida,
                                    const QString& sinValor = QStringLiteral("Ingresar un valor adecuado para X"));
  // Writes an evaluated value into its box, or empties the box and says the
  // equation has no value there.
  static void MostrarEvaluado(QLineEdit* salida, const std::optional<Evaluado>& valor);
  // A plain message box: the text, the program's title, no icon.
  static void MensajeSimple(const QString& texto);
  // The report: the common heading, then the screen's body text.
  void EscribirReporte(const std::function<std::string()>& cuerpo);
  // Rows as the reports copy them: the data grid (label first) and grdecua.
  FilasTexto FilasDatos() const;
  FilasTexto FilasEcuaciones() const;
  // A text box of the evaluation frame at (xCaja, yCaja), its label at (x, y).
  QLineEdit* CajaMarco(const char* nombre, const QString& etiqueta, int x, int y, int xCaja, int yCaja,
                       int ancho);
  // A picture button of the evaluation frame.
  QPushButton* BotonMarco(const char* nombre, const QString& ayuda, int x, int y);
  QRadioButton* OpcionMarco(const char* nombre, const QString& texto, int x, int y);
  // Turns the options off (none selected).
  static void Deseleccionar(const std::vector<QRadioButton*>& opciones);
  // "&Graficar" of the pair screens: the Y values of the pairs as one line,
  // labelled by their X values; it needs no calculation.
  void GraficarPares();
  // Draws sets of values against the X texts of the pairs.
  void DibujarContraX(const std::vector<double>& x, const std::vector<std::vector<double>>& series,
                      const QStringList& leyendas);
  void OcultarGrafico();

  DisenoRegresion diseno_;
  QTableWidget* grdecua_ = nullptr;
  QGroupBox* marco_ = nullptr;
  bool vigilando_ = false;
  EnlaceEvaluados* evaluados_ = nullptr;
  QLabel* lblCalculoY_ = nullptr;
  Grafico* Graph1_ = nullptr;
  BotonesParametros botones_;

 private:
  QString nombre_;
};

}  // namespace pluvi
