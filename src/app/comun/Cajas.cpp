/*
 * Creates the screens' text boxes, works out how wide they must be, and marks those whose text
 * does not fit. Widths come from font metrics in pixels, while positions are given in twips and
 * converted. The mark is kept by an event filter attached to each box, which looks again whenever
 * the text, size, focus, font or style changes and then adjusts the box's right margin, tooltip
 * and cursor.
 */
#include "app/comun/Cajas.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <algorithm>

#include "app/comun/Colocacion.h"
#include "app/plataforma/Twips.h"

namespace pluvi {

QLineEdit* CajaPantalla(QWidget* padre, const char* nombre, int x, int y, int ancho) {
  auto* c = new QLineEdit(padre);
  c->setObjectName(nombre);
  c->setAlignment(Qt::AlignCenter);
  Colocar(c, x, y, ancho, 315);
  return c;
}

// The font is the application's one for line edits, not the reference's, which gives only style
// and frame. A sample 50 pixels wide with a frame of 2 needs 50 + 4 + 4 + 2 = 60.
int AnchoCajaPara(const QWidget* referencia, const QString& muestra) {
  const QFontMetrics fm(QApplication::font("QLineEdit"));
  const int marco = referencia->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, referencia);
  // The box keeps two pixels on each side of its text, inside its frame.
  return fm.horizontalAdvance(muestra) + 2 * marco + 4 + 2;
}

int TrasEtiquetas(std::initializer_list<const QLabel*> etiquetas, int separacion) {
  int derecha = 0;
  const QWidget* ref = nullptr;
  for (const QLabel* l : etiquetas) {
    // QRect's right() is the last pixel inside, so a label at 10 and 50 wide gives 59, and the
    // free space starts at 60.
    derecha = std::max(derecha, l->geometry().right() + 1);
    ref = l;
  }
  return PixelesATwips(derecha, ref) + separacion;
}

}  // namespace pluvi

namespace pluvi {

void AnchoParaMuestra(QLineEdit* caja, const QString& muestra) {
  const int ancho = AnchoCajaPara(caja, muestra);
  const QWidget* p = caja->parentWidget();
  // A layout would undo a resize, so there the minimum width is raised instead. Neither branch
  // ever narrows the box.
  if (p && p->layout() && p->layout()->indexOf(caja) >= 0) {
    caja->setMinimumWidth(std::max(caja->minimumWidth(), ancho));
    return;
  }
  if (caja->width() < ancho) caja->resize(ancho, caja->height());
}

namespace {

class InicioVisible : public QObject {
 public:
  explicit InicioVisible(QLineEdit* caja) : QObject(caja), caja_(caja) {
    setObjectName(QStringLiteral("inicioVisible"));
    marca_ = new QLabel(QStringLiteral("…"), caja);
    marca_->setObjectName(QStringLiteral("marcaCorte"));
    marca_->setAlignment(Qt::AlignCenter);
    marca_->setAutoFillBackground(true);
    marca_->setBackgroundRole(QPalette::Base);
    marca_->setForegroundRole(QPalette::Text);
    marca_->setStyleSheet(QStringLiteral("font-weight: bold;"));
    marca_->hide();
    caja->installEventFilter(this);
    connect(caja, &QLineEdit::textChanged, this, [this] { Revisar(); });
  }

  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::Resize:
      case QEvent::FocusIn:
      case QEvent::FocusOut:
      case QEvent::FontChange:
      case QEvent::StyleChange:
      case QEvent::Show:
        Revisar();
        break;
      default:
        break;
    }
    // The event is only observed; the box still handles it.
    return false;
  }

 private:
  bool Cabe() const {
    const int marco = caja_->hasFrame() ? caja_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, caja_) : 0;
    // The box keeps two pixels on each side of its text.
    const int disponible = caja_->width() - 2 * marco - caja_->textMargins().left() - margenPropio_ - 4;
    return caja_->fontMetrics().horizontalAdvance(caja_->text()) <= disponible;
  }

  void Revisar() {
    // Changing the margins may bring events of the box back here; a nested call returns at once.
    if (revisando_) return;
    revisando_ = true;
    const bool editando = caja_->hasFocus() && !caja_->isReadOnly();
    // A box being edited shows no mark. Other echo modes are left out too, since the tooltip would
    // reveal a hidden password.
    const bool cortada = !editando && caja_->echoMode() == QLineEdit::Normal && !Cabe();
    QMargins m = caja_->textMargins();
    if (cortada) {
      const int marco = caja_->hasFrame() ? caja_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, caja_) : 0;
      const int ancho = marca_->sizeHint().width() + 2;
      marca_->setGeometry(caja_->width() - marco - ancho, marco, ancho, caja_->height() - 2 * marco);
      // The mark's previous share is taken out before the new one goes in, so repeated calls do
      // not pile up: a right margin of 20 with 18 of its own stays 20.
      m.setRight(m.right() - margenPropio_ + ancho);
      margenPropio_ = ancho;
      caja_->setTextMargins(m);
      caja_->setCursorPosition(0);
      // Saved only when the box first becomes cut; on later passes the tooltip is already the
      // box's text, and saving it would lose the original.
      if (!tooltipPropio_) tooltipAnterior_ = caja_->toolTip();
      caja_->setToolTip(caja_->text());
      tooltipPropio_ = true;
      marca_->show();
    } else {
      marca_->hide();
      m.setRight(m.right() - margenPropio_);
      margenPropio_ = 0;
      caja_->setTextMargins(m);
      if (tooltipPropio_) caja_->setToolTip(tooltipAnterior_);
      tooltipPropio_ = false;
    }
    revisando_ = false;
  }

  QLineEdit* caja_;
  QLabel* marca_;
  int margenPropio_ = 0;
  QString tooltipAnterior_;
  bool tooltipPropio_ = false;
  bool revisando_ = false;
};

}  // namespace

void MostrarInicio(QLineEdit* caja) {
  // The filter's object name tells that a box already has one, so calling twice adds nothing. The
  // box owns the filter and deletes it.
  if (!caja || caja->findChild<QObject*>(QStringLiteral("inicioVisible"), Qt::FindDirectChildrenOnly)) return;
  new InicioVisible(caja);
}

// Reaches the boxes at any depth that exist at the time of the call; one created later needs its
// own MostrarInicio.
void MostrarInicioEnCajas(QWidget* ventana) {
  for (QLineEdit* c : ventana->findChildren<QLineEdit*>()) {
    // A list's own line and a grid's cell editor are not boxes of the screen.
    if (qobject_cast<QComboBox*>(c->parentWidget()) || c->objectName() == QLatin1String("txtt")) continue;
    MostrarInicio(c);
  }
}

}  // namespace pluvi
