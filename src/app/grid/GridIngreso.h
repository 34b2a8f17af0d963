#pragma once
// The data-entry grid of a calculation screen: the table grdt, the floating
// cell editor txtt and the popup menu mnuEdicion, configured by the screen's
// ConfiguracionGrid record.
//
// Model (as the screens see it): row 0 holds the column titles, column 0 the
// row labels, rows 1 .. Rows()-2 are the data rows and the last row is the
// entry row, where a new data row is typed. Rows and columns count from 0.
// Setting Row or Col to another cell runs the cell-change handling (editor
// closed, entry-row marker rewritten) before the call returns; setting the
// cell that is already current only shrinks the selection to it.
#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/grid/ConfiguracionGrid.h"

class QAbstractButton;
class QAction;
class QEvent;
class QLineEdit;
class QMenu;
class QTableWidget;
class QWidget;

namespace pluvi {

class GridIngreso : public QObject {
  Q_OBJECT
 public:
  // `pantalla` is the screen's window name ("frmDisNormal"); the grid and its
  // editor are created in `contenedor` at the place of the screen's record.
  GridIngreso(const QString& pantalla, QWidget* contenedor);
  ~GridIngreso() override;

  const ConfiguracionGrid& Configuracion() const { return *cfg_; }

  // Set-up and reset: titles, widths, size, one empty entry row marked "[?]".
  // An open editor is closed and its text discarded first.
  void IniciarGrid();
  // Every cell emptied, titles and labels included (rows and columns stay).
  void Clear();

  int Rows() const;
  int Cols() const;
  int Row() const { return row_; }
  int Col() const { return col_; }
  void SetRow(int fila);
  void SetCol(int columna);
  int RowSel() const { return rowSel_; }
  int ColSel() const { return colSel_; }
  void SetRowSel(int fila);
  void SetColSel(int columna);
  // First data row in view. Setting a value below 1 fails (false, nothing
  // moves); a value past the last full view is taken as that view.
  int TopRow() const;
  bool SetTopRow(int fila);

  QString TextMatrix(int fila, int columna) const;
  void SetTextMatrix(int fila, int columna, const QString& texto);
  // Appends a row; `etiqueta` goes into its column 0.
  void AddItem(const QString& etiqueta);
  // Removes a row (not the title row, never the last remaining row).
  void RemoveItem(int fila);

  // Number of data rows: Rows() - 2.
  int NumDatos() const;
  // Values of data rows 1..n of data column c (index 0 = row 1), read by the
  // leading-number rule; a number past the double range reads 0.
  std::vector<double> Columna(int columna) const;
  // The same, or nothing when a cell holds a number past the double range
  // (`filaFallida` then receives that row).
  std::optional<std::vector<double>> ColumnaLeida(int columna, int* filaFallida = nullptr) const;

  // Loader and import: rebuilds the grid with these data rows (texts of
  // columns 1.. in order), labels them, marks the entry row "[->]" and puts
  // the cursor in its column 1.
  void CargarFilas(const std::vector<std::vector<QString>>& celdas);

  // Row labels by the screen's scheme; relabels every data row and writes the
  // marker on the entry row.
  QString EtiquetaFila(int fila) const;
  void RotularFilas(const QString& marcador);

  // Start year of the year-labelled screens (0 when the screen loads).
  std::int16_t AnnoInicio() const { return annoInicio_; }
  void SetAnnoInicio(std::int16_t anno) { annoInicio_ = anno; }
  // Ties the screen's start-year box: its key filter (digits, '.', Backspace;
  // Enter gives the grid the focus) and CargarannoInicio when it loses focus.
  void VincularCajaAnno(QLineEdit* txtanno);
  // Reads the start year from the tied box. A number that does not fit a
  // 16-bit year shows a message and keeps the previous year (false).
  bool CargarannoInicio();

  // Cursor placement after a too-few-data refusal: grid focused, column 1,
  // row min(Rows-1, N).
  void MenorQue2Celdas() { MenorQueNCeldas(2); }
  void MenorQue4Celdas() { MenorQueNCeldas(4); }
  void MenorQue5Celdas() { MenorQueNCeldas(5); }
  void MenorQueNCeldas(int n);
  // The same with the screen's own N from its grid record (2, 4 or 5 on the
  // ten screens that refuse too few data); nothing on the other screens.
  void MenorQueCeldas();
  // Cursor on a cell a refusal names: grid focused (its tab page brought
  // forward), then column and row set.
  void EnfocarCelda(int fila, int columna);

  // The popup's two commands ("Insertar Fila", "Eliminar Fila").
  void InsertarFila();
  void EliminarFila();
  // Cursor advance after Enter (down a data row, right along the entry row,
  // growth at its last column).
  void MoverCelda();

  bool EditorAbierto() const;
  // Writes an open editor's text into its cell as typed and closes it, as the
  // grid's focus rule does; on the entry row, which no reading looks at, it
  // commits as ConfirmarEntrada does. For controls that read the grid
  // without taking the focus (a button that never takes it).
  void ConfirmarEditor();
  // Commits an open editor as Enter does: a text that is not one number is
  // refused with a message, the editor staying open with its text selected
  // (false); otherwise the value goes into the cell, masked, and the cursor
  // advances (the entry row grows at its last column). An emptied editor is
  // no 0.0 here (only Enter writes one): a data cell is left empty, and on
  // the entry row nothing is written. True when no editor was open.
  bool ConfirmarValorEditor();
  // Before a procedure reads the grid: the editor committed as above, then a
  // data cell with no text refused with a message naming its row and column,
  // the cursor on it, and a half-typed entry row (values shown that no
  // reading counts) refused with a message naming its row, the cursor on its
  // first empty cell (false).
  bool ConfirmarEntrada();
  // The same for every grid of a window; false when one refused.
  static bool ConfirmarEntradas(QWidget* ventana);
  // A click, access key or key press on a button of a window commits an open
  // editor of its grids first (a refused text stops the button); a command
  // button that reads the grid (a calculation, "&Crear", "&Reporte") is also
  // stopped as ConfirmarEntrada says. Installed once on the application, at
  // start.
  static void InstalarConfirmacionBotones();
  // Marks a command button that reads no grid of its window (it works from
  // boxes or from results): it only commits an open editor. The buttons that
  // clear or print are known by name.
  static void MarcarSinLectura(QAbstractButton* boton);

  QTableWidget* grdt() const { return grdt_; }
  QLineEdit* txtt() const { return txtt_; }
  QMenu* mnuEdicion() const { return mnuEdicion_; }
  QAction* mnuEditInsertar() const { return mnuEditInsertar_; }
  QAction* mnuEditEliminar() const { return mnuEditEliminar_; }

 signals:
  // The user changed the data: a cell written from the editor with another
  // text, a row inserted or removed, rows loaded. The screen's results of
  // the former data no longer hold.
  void DatosCambiados();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  enum class Cierre { Descartar, Escribir };

  void SetRows(int filas);
  void SincronizarVista();
  void CambioCeldaVista(int fila, int columna);
  void CambioCelda(int fila, int columna);
  void RowColChange();
  void CerrarEditor(Cierre modo);
  void GridEdit(int codigo, const QString& caracter);
  void AlRecibirFocoGrid();
  bool EnFilaEntrada() const { return row_ == Rows() - 1; }
  bool TeclaGrid(QEvent* evento);
  bool TeclaEditor(QEvent* evento);
  bool AceptarEditor();
  bool AceptarSinEnter();
  void RechazarTexto(const QString& mensaje);
  // The refusal of an editor text that is not one number within the range
  // of a double; an out-of-range number names its cell.
  QString MensajeRechazo(const std::string& texto) const;
  bool PegadoRechazado(const QString& pegado);
  bool PresionRaton(QObject* objeto, QEvent* evento);
  bool PreguntarVaciado();
  // The scroll positions of the view (vertical, horizontal).
  struct Vista {
    int vertical = 0, horizontal = 0;
  };
  Vista VistaActual() const;
  void RestaurarVista(Vista v);
  void ConfirmarPorRaton();
  void ConfirmarAlDesplazar();
  bool TeclaCajaAnno(QEvent* evento);
  void DarFocoGrid();
  void MostrarPista(bool mostrar);
  void AjustarContenedores();
  void SeleccionarBloque();

  const ConfiguracionGrid* cfg_ = nullptr;
  QString pantalla_;
  QTableWidget* grdt_ = nullptr;
  QLineEdit* txtt_ = nullptr;
  QMenu* mnuEdicion_ = nullptr;
  QAction* mnuEditInsertar_ = nullptr;
  QAction* mnuEditEliminar_ = nullptr;
  QWidget* esquina_ = nullptr;
  QLineEdit* txtanno_ = nullptr;
  QString tituloEsquina_;

  int row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1;
  std::int16_t annoInicio_ = 0;
  bool sincronizando_ = false;  // our own moves of the view's current cell
  bool cerrando_ = false;       // the editor is being closed by us
  bool desplazando_ = false;    // the view is being scrolled by us
  Vista vistaEditor_;           // the view when the editor opened
  QString textoPrevio_;         // the editor's text before the last edit
};

}  // namespace pluvi
