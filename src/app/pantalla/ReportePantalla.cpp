#include "app/pantalla/ReportePantalla.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextEdit>
#include <limits>

#include "app/plataforma/Mensajes.h"
#include "app/plataforma/RtfQt.h"
#include "app/plataforma/Twips.h"
#include "core/shell/Compartido.h"
#include "core/shell/ConvencionReporte.h"
#include "core/shell/Rtf.h"

namespace pluvi {
namespace {
constexpr int kSangriaTwips = 200;

std::function<QTextEdit*()>& Destino() {
  static std::function<QTextEdit*()> destino;
  return destino;
}

// A report's text goes in as pasted text does: its marks in short stacks and
// its paragraphs no longer than the window takes (a name or a text typed in a
// box reaches the report as it was typed).
QString ComoLaVentana(const QString& texto, ReglaParrafo& regla) {
  const QByteArray u = texto.toUtf8();
  return QString::fromStdString(
      PrepararTextoPlano(std::string_view(u.constData(), static_cast<size_t>(u.size())), &regla));
}

// The reports' own character format: the window's fixed-pitch font, in
// which their tab-aligned columns line up, whatever the font at the caret
// (another writer's document may hold the caret in any font).
QTextCharFormat FormatoCaracteres(const QTextDocument& doc) {
  QTextCharFormat f;
  f.setFont(doc.defaultFont());
  return f;
}

QTextBlockFormat FormatoParrafo(Qt::Alignment alineacion) {
  QTextBlockFormat f;
  f.setLeftMargin(TwipsADocumento(kSangriaTwips));
  f.setRightMargin(TwipsADocumento(kSangriaTwips));
  f.setAlignment(alineacion);
  return f;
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
  // The report goes in whole at its end, once it is known to fit.
  encabezado_ = QStringLiteral("Resultados\n\n") + titulo_ + QStringLiteral("\n\n");
  Texto(QStringLiteral("\n"));
}

void ReportePantalla::FijarDestino(std::function<QTextEdit*()> destino) { Destino() = std::move(destino); }

ReportePantalla::~ReportePantalla() {
  if (fallo_ || !Listo()) return;
  // The document with the report must stay within the window's bounds (it
  // could not be laid out, or saved and opened again): a report that would
  // pass one is refused and the document stays as it was.
  // It joins the paragraph at the cursor, whose rest it may change.
  ReglaParrafo regla = ReglaEn(cursor_);
  const QString encabezado = ComoLaVentana(encabezado_, regla);
  const QString cuerpo = ComoLaVentana(pendiente_, regla);
  const CambiosCola cola = CambiosDeCola(cursor_, regla);
  const QByteArray texto = (encabezado + cuerpo).toUtf8();
  const QTextCharFormat caracteres = FormatoCaracteres(*caja_->document());
  MedidaRtf medida = MedirTextoPlano(std::string_view(texto.constData(), static_cast<size_t>(texto.size())),
                                     caracteres, FormatoParrafo(Qt::AlignLeft), *caja_->document());
  medida += cola.medida;
  const ExcesoRtf e = ExcesoAlAgregar(*caja_->document(), medida);
  if (e != ExcesoRtf::Ninguno) {
    Rechazar(e);
    return;
  }
  // One edit: one undo step, and one change for the layout, which lays out
  // only the new text (and what follows it).
  cursor_.beginEditBlock();
  cursor_.mergeBlockFormat(FormatoParrafo(Qt::AlignHCenter));
  cursor_.insertText(encabezado, caracteres);
  cursor_.mergeBlockFormat(FormatoParrafo(Qt::AlignLeft));
  cursor_.insertText(cuerpo, caracteres);
  AplicarCola(cursor_, cola);
  cursor_.endEditBlock();
  // The caret stays after the report, so the next one follows it. The box's
  // own caret, where the report went in, has moved there with the text;
  // setting it again would lay out the whole document at once to bring the
  // caret into view.
  const QTextCursor propio = caja_->textCursor();
  if (propio.position() != cursor_.position() || propio.hasSelection()) caja_->setTextCursor(cursor_);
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

void ReportePantalla::Rechazar(ExcesoRtf e) {
  NumDatos = 0;
  fallo_ = true;
  MostrarMensaje(QStringLiteral("No se puede editar el reporte: ") + titulo_ +
                     QString::fromUtf8("\nEl documento con el reporte pasaría el límite de la ventana de reportes (") +
                     MotivoExceso(e) +
                     QString::fromUtf8("). Guarde el documento y empiece uno nuevo (Archivo, Nuevo) para el reporte."),
                 QStringLiteral("Mensaje de error"), QMessageBox::Information);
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
  // A report this long could go into no document.
  if (pendiente_.size() > kBytesMaximoRtf) Rechazar(ExcesoRtf::Bytes);
}

void ReportePantalla::Linea(const QString& texto) { Texto(texto + QLatin1Char('\n')); }

void ReportePantalla::Regla(int n) { Linea(QString::fromStdString(ReglaGuiones(n))); }

void ReportePantalla::Fila(const QStringList& columnas) { Linea(columnas.join(QLatin1Char('\t'))); }

QString ReportePantalla::Centrar(const QString& texto, int ancho) {
  const QByteArray u = texto.toUtf8();
  return QString::fromStdString(CentrarTexto(std::string_view(u.constData(), static_cast<size_t>(u.size())), ancho));
}

}  // namespace pluvi
