#pragma once
// Column widths of the result tables that never cut a title or a text.
#include <QStringList>

class QTableWidget;

namespace pluvi {

// A column width in pixels no narrower than the column's title needs, so that
// no title is cut ("G(Y) Mom Lineal").
int AnchoConTitulo(const QTableWidget* t, int columna, int pixeles);

// Widens every column whose title, or a text it holds, does not fit in it,
// so that no title and no cell is cut. Called after fixed labels or results
// are written, it widens to them. The table widens with its columns while it
// keeps its place (see CrecerTabla).
void AnchoMinimoTitulos(QTableWidget* t);

// Widens column c, and the table with it, so that each of these texts fits
// whole in one of its cells (the items a column may come to show).
void AnchoMinimoColumna(QTableWidget* t, int c, const QStringList& textos);

// A table whose columns grew by `extra` pixels widens by as much, up to the
// control beside it on its right or its container's edge: it never runs
// under another control. Past that, or when a layout sizes it, it keeps its
// width and scrolls sideways; a table that shows all its rows then grows by
// the scroll bar's height when the room below it allows.
void CrecerTabla(QTableWidget* t, int extra);

}  // namespace pluvi
