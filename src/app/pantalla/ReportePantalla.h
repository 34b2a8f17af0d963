#pragma once
// The report writer every screen's report procedure uses. It writes plain
// text at the caret of the report window's active document: paragraphs
// ended by a line feed, columns separated by tabs, rules of "-", with the
// frame all reports share (NumDatos first, 200-twip indents, "Resultados"
// and the screen caption centred, then left-aligned sections).
//
// Usage in a screen's Reporte():
//   ReportePantalla r(windowTitle(), filasGrid - 2);
//   r.Linea("Datos:");
//   r.Regla(45);
//   r.Fila({"N°", "X"});
//   for (int i = 1; i <= NumDatos; ++i) r.Fila({...});   // read cell texts; do not move the current cell
//
// A failure shows "No se puede editar el reporte: " + caption once; every
// later write does nothing, so the caller may simply go on (or test Fallo()).
// A failure also sets NumDatos to 0, so row loops bounded by it stop.
// The report goes into the document whole when it ends, and only when the
// document with it stays within the report window's bounds; otherwise the
// message says so and asks for a new document, and the document stays as it
// was.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTextCursor>
#include <functional>

#include "core/shell/Rtf.h"

class QTextEdit;

namespace pluvi {

class ReportePantalla {
 public:
  // Sets NumDatos first, finds the active document of frmPadre
  // (currentSubWindow), opening one through nuevodoc when none is open; the
  // report begins with the heading: indents 200 twips, "Resultados" and the
  // caption centred, then left alignment.
  ReportePantalla(const QString& tituloPantalla, int numDatos);
  ~ReportePantalla();  // writes the report, or refuses it

  // Where reports go: the text box of the report window's active document,
  // the window shown and a document opened when there is none; null when
  // there is nowhere to write. Given by the shell at start.
  static void FijarDestino(std::function<QTextEdit*()> destino);
  ReportePantalla(const ReportePantalla&) = delete;
  ReportePantalla& operator=(const ReportePantalla&) = delete;

  void Linea(const QString& texto = {});          // a left-aligned paragraph ended by a line feed
  void Regla(int n);                              // n "-" as one line
  void Fila(const QStringList& columnas);         // columns separated by tabs, one line
  static QString Centrar(const QString& texto, int ancho); // pad by the centring rule
  bool Fallo() const;                             // a failure already showed "No se puede editar el reporte: " + caption

  // A piece of text written as it is (it may hold line feeds and tabs).
  void Texto(const QString& pieza);
  // Sets NumDatos again in the middle of a report (before a second table); a
  // count outside the 16-bit range is a report failure. After a failure
  // NumDatos stays 0. Returns !Fallo().
  bool FijarNumDatos(int numDatos);

 private:
  void Falla();
  // The report would take the document past a bound of the window.
  void Rechazar(ExcesoRtf e);
  bool Listo();

  QString titulo_;
  QPointer<QTextEdit> caja_;
  QTextCursor cursor_;
  bool fallo_ = false;
  // The centred heading and the rest, written when the report ends.
  QString encabezado_;
  QString pendiente_;
};

}  // namespace pluvi
