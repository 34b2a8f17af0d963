#pragma once
// The display-only result tables of the screens: made, laid out, written and
// read back for the report.
#include <QStringList>
#include <QTableWidget>
#include <vector>

#include "core/statistics/PantallasParametros.h"

namespace pluvi {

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

}  // namespace pluvi
