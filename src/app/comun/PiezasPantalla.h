#pragma once
// Pieces every calculation screen shares: placement in twips, action
// buttons, the display-only result tables, series reading, refusal messages,
// and the sorted-series view and button frames of the parameter screens.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/statistics/PantallasParametros.h"

namespace pluvi {

// The grids of this program draw their rows a little taller than the 240
// twips of the original layout, so the result grids and the button frames
// sit lower than there, and the screens are a little taller.
inline constexpr int kFilaBotones = 7620;
inline constexpr int kAltoZona = 8900;

// Places a widget at (x, y) with size (w, h), all in twips; a size of 0
// keeps the widget's own.
void Colocar(QWidget* w, int x, int y, int ancho = 0, int alto = 0);

// A button of the screen's own frames.
QPushButton* BotonPantalla(QWidget* padre, const char* nombre, const QString& texto,
                           const QString& ayuda, const char* icono = nullptr);

// A caption at (x, y), in twips, with its style sheet.
QLabel* EtiquetaPantalla(QWidget* padre, const char* nombre, const QString& texto, int x, int y,
                         const char* estilo = "color: black;");
// Gives a caption another style sheet and, unless it breaks its lines, the
// size its text takes in that style (a bold text is wider), keeping its place.
void EstiloEtiqueta(QLabel* etiqueta, const char* estilo);
// A one-line box with centred text at (x, y), `ancho` twips wide.
QLineEdit* CajaPantalla(QWidget* padre, const char* nombre, int x, int y, int ancho);
// The width in pixels a one-line box needs to show `muestra` whole, in the
// boxes' font, with their frame and margins.
int AnchoCajaPara(const QWidget* referencia, const QString& muestra);
// The left edge, in twips, a gap past the widest of these captions: boxes
// placed there never cover a caption, whatever the font.
int TrasEtiquetas(std::initializer_list<const QLabel*> etiquetas, int separacion = 120);

// A display-only result table. Row 0 of the original grids (the titles) is
// the table's header; data row r (1-based) is table row r - 1.
QTableWidget* CrearTablaResultados(QWidget* padre, const char* nombre);

// Clears the table and lays it out: titles, column widths in twips, number of
// data rows, number of visible data rows (0: all), border.
void FormatearTabla(QTableWidget* t, const QStringList& titulos, const std::vector<int>& anchos,
                    int filasDatos, int filasVisibles, bool borde);

// Gives a table laid out by FormatearTabla a title row `twips` high; the
// table's height follows, so that it still shows its rows whole.
void FijarAltoTitulos(QTableWidget* t, int twips);

// For a table that a layout sizes: the holder to put in the layout in its
// place. The table takes the holder's width and the most of its height that
// shows whole rows, so that no row shows in part whatever room it is given.
QWidget* EnFilasEnteras(QTableWidget* t);

// A column width in pixels no narrower than the column's title needs, so that
// no title is cut ("G(Y) Mom Lineal").
int AnchoConTitulo(const QTableWidget* t, int columna, int pixeles);

// Widens every column whose title, or a text it holds, does not fit in it,
// and the table with them, so that no title and no cell is cut. Called after
// fixed labels or results are written, it widens to them.
void AnchoMinimoTitulos(QTableWidget* t);

// Widens column c, and the table with it, so that each of these texts fits
// whole in one of its cells (the items a column may come to show).
void AnchoMinimoColumna(QTableWidget* t, int c, const QStringList& textos);

// Text of data row r (1-based), column c; "" for an empty or missing cell.
QString TextoTabla(const QTableWidget* t, int r, int c);
void FijarTextoTabla(QTableWidget* t, int r, int c, const QString& texto);
// Writes whole columns at once: column primeraColumna + j receives
// columnas[j], data rows 1.. (the table keeps its row count; texts past it
// are dropped). One pass with the view's updates and the model's per-cell
// notices off, then one repaint: thousands of cells fill in a few
// milliseconds.
void LlenarColumnas(QTableWidget* t, int primeraColumna, const std::vector<QStringList>& columnas);
// Left or centred alignment of a whole column.
void AlinearColumna(QTableWidget* t, int c, Qt::Alignment a);
// Data rows 1..filas, columns 0..columnas-1, as UTF-8 texts for the report.
FilasTexto FilasDeTabla(const QTableWidget* t, int filas, int columnas);

inline QString Q(const std::string& s) { return QString::fromStdString(s); }
inline std::string S(const QString& s) { return s.toStdString(); }

class GridIngreso;
// The series of a data column of the grid (column 1 by default); nothing when
// the grid holds more rows than the screen can take.
std::optional<std::vector<double>> LeerSerieGrid(const GridIngreso& grid,
                                                 int capacidad = kCapacidadParametros,
                                                 int columna = 1);
// Label and value texts of the data rows 1..n, as the report copies them.
FilasTexto FilasDatosReporte(const GridIngreso& grid, int n);
// Texts of data columns 1..columnas of the data rows, at most `maximo` rows
// (one past a screen's capacity tells it that the grid is too long); an open
// editor's text is committed first.
std::vector<std::vector<std::string>> TextosDatosGrid(GridIngreso& grid, int columnas, int maximo);
// Every column's text (label included) of the data rows 1..n, read the way a
// report walks the cells: an open editor's text is committed first and the
// cursor ends on the last cell read.
FilasTexto RecorrerFilasReporte(GridIngreso& grid, int n);
// The message of a grid past the screens' capacity.
void AvisarCapacidad(int capacidad = kCapacidadParametros);
// Shows a calculation's refusal, when there is one; true when it was shown.
bool MostrarAviso(const std::optional<AvisoCalculo>& aviso);

// ---- the boxes a calculation reads
//
// A box's text is read whole: a text that is not wholly one number ("30,5"
// pasted, "1.234,5", "12abc") is refused, never read by its leading number.
// An empty box passes here: each screen has its own message for it.

// The name of a box in messages: the text given by NombrarCaja, or the
// caption beside it (to its left on its row, else right above it) without
// its access key and colon, or else the box's object name.
QString EtiquetaDeCaja(const QLineEdit* caja);
void NombrarCaja(QLineEdit* caja, const QString& etiqueta);
// True when each box is empty or holds one number. The first that does not
// is refused: the grid's message naming the box, the focus on the box with
// its text selected; the caller then writes nothing.
bool CajasLegibles(std::initializer_list<QLineEdit*> cajas);
// The value of a box that passed: its number (0 when empty or past the
// range of a double).
double ValorCaja(const QLineEdit* caja);
// Both at once: nothing when the box was refused.
std::optional<double> LeerCaja(QLineEdit* caja);

class GridIngreso;

// ---- results belong to the inputs on the screen
//
// Watches the inputs that a screen's shown results were computed from: when
// one changes (a box typed, pasted or written, a list item chosen, an option
// switched, a grid cell written, rows inserted or removed, a load), `limpiar`
// runs and clears the results, their graph and the calculated flag, so that
// the screen and its report never pair results with other inputs.
class VigiaEntradas : public QObject {
 public:
  VigiaEntradas(QObject* padre, std::function<void()> limpiar);
  // A box (read-only boxes are results and change nothing), a list, an
  // option or check box, or every such control inside a container; the
  // grid's floating editor is watched through its grid.
  VigiaEntradas& Vigilar(QWidget* control);
  VigiaEntradas& Vigilar(std::initializer_list<QWidget*> controles);
  VigiaEntradas& Vigilar(GridIngreso* grid);
  // A control inside a watched container whose changes leave the results.
  VigiaEntradas& Ignorar(QWidget* control);
  // An input changed: the results go.
  void Cambio(QObject* origen = nullptr);

 private:
  void VigilarUno(QWidget* control);
  std::function<void()> limpiar_;
  std::vector<QObject*> ignorados_;
  bool limpiando_ = false;
};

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
  int NumFilas() const { return grdorden_->rowCount(); }

  QTableWidget* Tabla() const { return grdorden_; }
  QLabel* Etiqueta() const { return lblOrdenado_; }

 private:
  void IniciarGridOrdenado(int n);
  QTableWidget* grdorden_;
  QLabel* lblOrdenado_;
};

}  // namespace pluvi

namespace pluvi {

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

class GridIngreso;

// Ties "&Crear", "&Accesar" and "&Excel" to the data files: the screen's
// clearing procedures by name (which clear its results: they run too when
// the user changes the series), and its series reading for the save
// (`leerSerie` gives the series read from the grid, or null when the grid
// holds more rows than the series can take).
void EnlazarArchivos(Pantalla* pantalla, GridIngreso* grid,
                     std::map<QString, std::function<void()>> procedimientos,
                     std::function<const std::vector<double>*()> leerSerie);

}  // namespace pluvi
