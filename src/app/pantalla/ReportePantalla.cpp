#include "app/pantalla/ReportePantalla.h"

#include <QTextBlockFormat>
#include <QTextEdit>
#include <limits>

#include "app/plataforma/Mensajes.h"
#include "app/plataforma/Twips.h"
#include "core/shell/Compartido.h"
#include "core/shell/ConvencionReporte.h"

namespace pluvi {
namespace {
constexpr int kSangriaTwips = 200;

std::function<QTextEdit*()>& Destino() {
  static std::function<QTextEdit*()> destino;
  return destino;
}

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
  QTextEdit* caja = Destino() ? Destino()() : nullptr;
  if (!caja) {
    Falla();
    return;
  }
  caja_ = caja;
  cursor_ = caja_->textCursor();
  // The whole report is one edit: one undo step, one relayout. A document
  // without a page size is not laid out while it changes; the page size put
  // back at the end lays it out anew, in steps, from what is in view.
  tamPagina_ = caja_->document()->pageSize();
  caja_->document()->setPageSize(QSizeF(0, 0));
  cursor_.beginEditBlock();

  FijarParrafo(cursor_, Qt::AlignHCenter);
  Texto(QStringLiteral("Resultados\n"));
  Texto(QStringLiteral("\n"));
  Texto(titulo_);
  Texto(QStringLiteral("\n"));
  Texto(QStringLiteral("\n"));
  if (!Listo()) return;
  Volcar();
  FijarParrafo(cursor_, Qt::AlignLeft);
  Texto(QStringLiteral("\n"));
}

void ReportePantalla::FijarDestino(std::function<QTextEdit*()> destino) { Destino() = std::move(destino); }

ReportePantalla::~ReportePantalla() {
  if (!fallo_ && !pendiente_.isEmpty() && Listo()) Volcar();
  if (caja_ && !cursor_.isNull()) {
    cursor_.endEditBlock();
    caja_->document()->setPageSize(tamPagina_);
    // The caret stays after the report, so the next one follows it. The
    // box's own caret, where the report went in, has moved there with the
    // text; setting it again would lay out the whole document at once to
    // bring the caret into view.
    const QTextCursor propio = caja_->textCursor();
    if (propio.position() != cursor_.position() || propio.hasSelection()) caja_->setTextCursor(cursor_);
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
  pendiente_ += pieza;
  if (pendiente_.size() > (1 << 20)) Volcar();
}

void ReportePantalla::Volcar() {
  if (pendiente_.isEmpty() || !caja_ || cursor_.isNull()) return;
  // Plain text in the paragraph format in force at the caret.
  cursor_.insertText(pendiente_);
  pendiente_.clear();
}

void ReportePantalla::Linea(const QString& texto) { Texto(texto + QLatin1Char('\n')); }

void ReportePantalla::Regla(int n) { Linea(QString::fromStdString(ReglaGuiones(n))); }

void ReportePantalla::Fila(const QStringList& columnas) { Linea(columnas.join(QLatin1Char('\t'))); }

QString ReportePantalla::Centrar(const QString& texto, int ancho) {
  const QByteArray u = texto.toUtf8();
  return QString::fromStdString(CentrarTexto(std::string_view(u.constData(), static_cast<size_t>(u.size())), ancho));
}

}  // namespace pluvi
