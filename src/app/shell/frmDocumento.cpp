#include "app/shell/frmDocumento.h"

#include <QMimeData>
#include <QPointer>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <algorithm>
#include <memory>
#include <optional>

#include "app/plataforma/RtfQt.h"
#include "app/plataforma/Iconos.h"
#include "app/plataforma/Mensajes.h"
#include "app/plataforma/Twips.h"

namespace pluvi {

QFont FuenteReporte() {
  // Fixed-pitch by its family and hint (a machine without it draws another
  // monospace face). It asks for no pitch: the formats of other writers'
  // fonts resolve against it, and a variable pitch cannot be asked back.
  QFont f(QStringLiteral("DejaVu Sans Mono"));
  f.setStyleHint(QFont::TypeWriter);
  f.setPointSizeF(9.0);
  return f;
}

CajaRtf::CajaRtf(QWidget* parent) : QTextEdit(parent) {
  setObjectName("rtfText");
  setAcceptRichText(true);
  setLineWrapMode(QTextEdit::FixedPixelWidth);
  // Lines break between words, and a word longer than the line anywhere.
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  // Reports line up their centred, tab-separated columns: the document's
  // default font is fixed-pitch.
  document()->setDefaultFont(FuenteReporte());
  // Tab stops every half inch, as rich-text files assume by default.
  setTabStopDistance(TwipsADocumento(kTabulacionRtf));
  Seguir();
}

void CajaRtf::Seguir() {
  QTextDocument* d = document();
  connect(d, &QTextDocument::contentsChange, this,
          [this, d](int posicion, int, int agregados) { RevisarPalabras(*d, posicion, agregados); });
  SeguirMedida(*d);
}

ExcesoRtf CajaRtf::Cargar(const DocumentoRtf& d) {
  std::unique_ptr<QTextDocument> nuevo = DocumentoDesdeRtf(d, *document());
  const ExcesoRtf e = Exceso(MedirDocumento(*nuevo));
  if (e != ExcesoRtf::Ninguno) return e;
  // The box shows the new document from its start (laying out only what is
  // in view, the rest in steps), its lines broken as its words need, and
  // drops the one it showed.
  RevisarPalabras(*nuevo, 0, nuevo->characterCount());
  const QPointer<QTextDocument> viejo = document();
  nuevo->setParent(this);
  setDocument(nuevo.release());
  if (viejo) delete viejo.data();
  Seguir();
  return ExcesoRtf::Ninguno;
}

namespace {
const QString kMimeRtf = QStringLiteral("text/rtf");
const QString kMimeRtfAplicacion = QStringLiteral("application/rtf");
}  // namespace

QMimeData* CajaRtf::createMimeDataFromSelection() const {
  const QTextCursor c = textCursor();
  auto* m = new QMimeData;
  // Plain text for every program, rich text for those that read it.
  m->setText(c.selection().toPlainText());
  const QByteArray rtf = RtfDeSeleccion(c);
  m->setData(kMimeRtf, rtf);
  m->setData(kMimeRtfAplicacion, rtf);
  return m;
}

bool CajaRtf::canInsertFromMimeData(const QMimeData* source) const {
  return source && (source->hasFormat(kMimeRtf) || source->hasFormat(kMimeRtfAplicacion) || source->hasText());
}

namespace {
// imagenes: the bytes of the pictures the document would hold with the paste.
void RechazarPegado(ExcesoRtf e, long long imagenes = 0) {
  MostrarMensaje(QStringLiteral("El texto pegado es demasiado grande para la ventana de reportes (") +
                     MotivoExceso(e, imagenes, QStringLiteral("del documento con el texto pegado")) +
                     QStringLiteral(")"),
                 QStringLiteral("Mensaje de error"), QMessageBox::NoIcon);
}

// A paste that would take the document past the window's bounds is refused
// before anything changes.
bool PegadoCabe(const QTextDocument& doc, const MedidaRtf& pegado) {
  const ExcesoRtf e = ExcesoAlAgregar(doc, pegado);
  if (e == ExcesoRtf::Ninguno) return true;
  RechazarPegado(e, e == ExcesoRtf::Imagenes ? MedirDocumento(doc).imagenes + pegado.imagenes : 0);
  return false;
}
}  // namespace

void CajaRtf::insertFromMimeData(const QMimeData* source) {
  if (!source || isReadOnly()) return;
  const int tamano = MedioPuntosDe(textCursor().charFormat(), document()->defaultFont());
  std::optional<DocumentoRtf> rico;
  const auto leer = [&](const QByteArray& b) {
    if (b.size() > kBytesArchivoRtf) {
      RechazarPegado(ExcesoRtf::Archivo);
      return false;
    }
    rico = LeerRtf(std::string_view(b.constData(), static_cast<size_t>(b.size())));
    return true;
  };
  for (const QString& tipo : {kMimeRtf, kMimeRtfAplicacion}) {
    if (rico || !source->hasFormat(tipo)) continue;
    if (!leer(source->data(tipo))) return;
  }
  if (!rico && source->hasText()) {
    const QString t = source->text();
    // Rich-text markup carried as plain text comes in with its formatting.
    if (t.trimmed().startsWith(QStringLiteral("{\\rtf")) && !leer(t.toLatin1())) return;
    if (!rico) {
      if (t.size() > kBytesMaximoRtf) {
        RechazarPegado(ExcesoRtf::Bytes);
        return;
      }
      // The text comes in as a file's text would: its paragraph breaks as
      // the paragraphs they make, its control characters as a file holds
      // them, the paragraph it joins going on in new ones when overlong.
      QTextCursor c = textCursor();
      ReglaParrafo regla = ReglaEn(c);
      const QByteArray u = t.toUtf8();
      const std::string partido =
          PrepararTextoPlano(std::string_view(u.constData(), static_cast<size_t>(u.size())), &regla);
      const CambiosCola cola = CambiosDeCola(c, regla);
      MedidaRtf medida = MedirTextoPlano(partido, c.charFormat(), c.blockFormat(), *document());
      medida += cola.medida;
      if (!PegadoCabe(*document(), medida)) return;
      c.beginEditBlock();
      c.insertText(QString::fromUtf8(partido.data(), static_cast<qsizetype>(partido.size())));
      AplicarCola(c, cola);
      c.endEditBlock();
      setTextCursor(c);
      return;
    }
  }
  if (!rico) return;
  if (rico->incompleto) {
    if (rico->bytesImagenes > kBytesImagenesRtf)
      RechazarPegado(ExcesoRtf::Imagenes, MedirDocumento(*document()).imagenes + rico->bytesImagenes);
    else
      RechazarPegado(ExcesoRtf::Bytes);
    return;
  }
  // The first paragraph joins the cursor's, and the last the rest of it.
  QTextCursor c = textCursor();
  ReglaParrafo regla = ReglaEn(c);
  AcotarParrafos(*rico, regla);
  const CambiosCola cola = CambiosDeCola(c, regla);
  MedidaRtf medida = MedirModelo(*rico, tamano, *document());
  medida += cola.medida;
  if (!PegadoCabe(*document(), medida)) return;
  c.beginEditBlock();
  c.removeSelectedText();
  InsertarRtf(c, *rico, false);
  AplicarCola(c, cola);
  c.endEditBlock();
  setTextCursor(c);
  if (rico->omitidos)
    MostrarMensaje(AvisoOmitidos(QStringLiteral("El texto pegado"), rico->omitidos), QStringLiteral("Guardar datos"),
                   QMessageBox::Information);
}

namespace {
// Qt lays out each line of a word longer than the line by first measuring the
// rest of the word, so a word of n letters takes time in n squared (a word of
// 0.3 million letters, half a minute). Words up to this length cost little;
// a document holding a longer one breaks its lines anywhere, which Qt lays
// out in linear time. The longest words of reports are their rules (under
// 200 dashes).
constexpr int kPalabraLarga = 256;

bool TienePalabraLarga(const QString& texto) {
  int seguidas = 0;
  for (QChar c : texto) {
    // Qt never breaks a line at a no-break space: it is a letter of its word.
    const bool corte = c.isSpace() && c != QChar(0x00A0) && c != QChar(0x202F) && c != QChar(0x2007);
    seguidas = corte ? 0 : seguidas + 1;
    if (seguidas > kPalabraLarga) return true;
  }
  return false;
}
}  // namespace

void CajaRtf::RevisarPalabras(const QTextDocument& d, int posicion, int agregados) {
  // A new text (a file opened) is looked at afresh.
  const bool todo = posicion == 0 && agregados >= d.characterCount() - 1;
  if (!todo && wordWrapMode() == QTextOption::WrapAnywhere) return;
  QTextOption::WrapMode modo = QTextOption::WrapAtWordBoundaryOrAnywhere;
  const QTextBlock fin = d.findBlock(posicion + agregados);
  for (QTextBlock b = d.findBlock(posicion); b.isValid(); b = b.next()) {
    if (TienePalabraLarga(b.text())) {
      modo = QTextOption::WrapAnywhere;
      break;
    }
    if (b == fin) break;
  }
  if (todo || modo == QTextOption::WrapAnywhere) {
    if (wordWrapMode() != modo) setWordWrapMode(modo);
  }
}

void CajaRtf::resizeEvent(QResizeEvent* e) {
  QTextEdit::resizeEvent(e);
  // Lines wrap 400 twips short of the box's width, and never narrower than
  // the narrowest line the document's bounds allow for: a narrower box
  // scrolls sideways (at one letter a line, a long text would be too tall
  // for Qt to lay out).
  const int minimo = TwipsAPixeles(static_cast<int>(kAnchoMinimoLineaRtf * 20.0), this);
  setLineWrapColumnOrWidth(std::max(minimo, width() - TwipsAPixeles(400, this)));
}

frmDocumento::frmDocumento(QWidget* parent) : QMdiSubWindow(parent) {
  setObjectName("frmDocumento");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Crear archivo"));
  setWindowIcon(IconoDibujado(QStringLiteral("reporte")));
  auto* hoja = new QWidget(this);
  auto* capa = new QVBoxLayout(hoja);
  const int margen = TwipsAPixeles(100, this);
  capa->setContentsMargins(margen, margen, margen, margen);
  rtfText_ = new CajaRtf(hoja);
  capa->addWidget(rtfText_);
  setWidget(hoja);
}

}  // namespace pluvi
