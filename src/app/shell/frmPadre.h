#pragma once
// The report window: a multiple-document window of rich-text documents
// (frmDocumento) where the screens write their reports and the user edits,
// opens, saves and prints them.
#include <QMainWindow>

class QAction;
class QLabel;
class QMdiArea;
class QPrinter;

namespace pluvi {

class frmDocumento;

class frmPadre : public QMainWindow {
  Q_OBJECT
 public:
  // Shows the single report window. When it is not open it is built, placed
  // by the stored settings and opened with a new empty document; when it is
  // open it comes to the front unchanged.
  static frmPadre* Mostrar();
  // The open report window, or null.
  static frmPadre* Abierta();

  // Makes a new document ("Documento " + the next counter value), which
  // becomes the active document.
  void nuevodoc();

  // The active document: the MDI area's current child (also while another
  // window has the focus), or null when no document is open.
  frmDocumento* DocumentoActivo() const;
  QMdiArea* Area() const { return area_; }

  // Documents made in this run; never reset while the program runs.
  static int ContadorDocumentos();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  frmPadre();
  void CargarPosicion();
  void GuardarPosicion();
  void ActualizarReloj();

  void Abrir();
  void Guardar();
  void GuardarComo();
  void Imprimir();
  void Cortar();
  void Copiar();
  void Pegar();
  // Writes the document to the file; a failure shows its message and changes
  // nothing. Returns whether the file was written.
  bool Escribir(frmDocumento* doc, const QString& ruta);

  QMdiArea* area_ = nullptr;
  QLabel* fecha_ = nullptr;
  QLabel* hora_ = nullptr;
  // The placement as loaded, in twips and in the pixels it gave, so that an
  // unmoved window stores exactly what it read.
  int twipsLeidos_[4] = {};
  int pixelesFijados_[4] = {};
};

}  // namespace pluvi
