#include "ReportePantalla.h"

#include <QTextBlockFormat>
#include <QTextEdit>
#include <limits>

#include "frmDocumento.h"
#include "frmPadre.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Twips.h"
#include "shell/Compartido.h"
#include "shell/ConvencionReporte.h"

namespace pluvi {
namespace {
constexpr int kSangriaTwips = 200;

void FijarParrafo(QTextCursor& c, Qt::Alignment alineacion) {
  QTextBlockFormat f;
  f.setLeftMargin(TwipsADocumento(kSangriaTwips));
  f.setRightMargin(TwipsADocumento(kSangriaTwips));
  f.setAlignment(alineacion);
  c.mergeBlockFormat(f);
}
}  // namespace

ReportePantalla::ReportePantalla(const QString& tituloPantalla, int numDatos) : titulo_(tituloPantalla) {
  if (!FijarNumDatos(numDatos)) return;
  frmPadre* padre = frmPadre::Abierta();
  if (!padre) padre = frmPadre::Mostrar();
  frmDocumento* doc = padre->DocumentoActivo();
  if (!doc) {
    // No document open: make one and take it.
    padre->nuevodoc();
    doc = padre->DocumentoActivo();
  }
  if (!doc || !doc->rtfText()) {
    Falla();
    return;
  }
  caja_ = doc->rtfText();
  cursor_ = caja_->textCursor();
  // The whole report is one edit: one undo step, one relayout.
  cursor_.beginEditBlock();

  FijarParrafo(cursor_, Qt::AlignHCenter);
  Texto(QStringLiteral("Resultados\n"));
  Texto(QStringLiteral("\n"));
  Texto(titulo_);
  Texto(QStringLiteral("\n"));
  Texto(QStringLiteral("\n"));
  if (!Listo()) return;
  FijarParrafo(cursor_, Qt::AlignLeft);
  Texto(QStringLiteral("\n"));
}

ReportePantalla::~ReportePantalla() {
  if (caja_ && !cursor_.isNull()) {
    cursor_.endEditBlock();
    // The caret stays after the report, so the next one follows it.
    caja_->setTextCursor(cursor_);
  }
}

bool ReportePantalla::FijarNumDatos(int numDatos) {
  if (fallo_) {
    NumDatos = 0;
    return false;
  }
  if (numDatos < std::numeric_limits<std::int16_t>::min() || numDatos > std::numeric_limits<std::int16_t>::max()) {
    Falla();
    return false;
  }
  NumDatos = static_cast<std::int16_t>(numDatos);
  return true;
}

bool ReportePantalla::Listo() {
  if (fallo_) return false;
  if (!caja_ || cursor_.isNull()) {
    // The document went away under the report.
    Falla();
    return false;
  }
  return true;
}

void ReportePantalla::Falla() {
  // The report ends at its first failure: the row loops bounded by NumDatos
  // run no further, and none runs on a count left over from an earlier
  // report.
  NumDatos = 0;
  if (fallo_) return;
  fallo_ = true;
  MostrarMensaje(QStringLiteral("No se puede editar el reporte: ") + titulo_, QStringLiteral("Mensaje de error"),
                 QMessageBox::Information);
}

bool ReportePantalla::Fallo() const { return fallo_; }

void ReportePantalla::Texto(const QString& pieza) {
  if (!Listo()) return;
  // Plain text in the paragraph format in force at the caret.
  cursor_.insertText(pieza);
}

void ReportePantalla::Linea(const QString& texto) { Texto(texto + QLatin1Char('\n')); }

void ReportePantalla::Regla(int n) { Linea(QString::fromStdString(ReglaGuiones(n))); }

void ReportePantalla::Fila(const QStringList& columnas) { Linea(columnas.join(QLatin1Char('\t'))); }

QString ReportePantalla::Centrar(const QString& texto, int ancho) {
  const QByteArray u = texto.toUtf8();
  return QString::fromStdString(CentrarTexto(std::string_view(u.constData(), static_cast<size_t>(u.size())), ancho));
}

}  // namespace pluvi
